/*
 * Sets up the TfLE4999 screen for table L500, without the quantity column and with new lines
 * starting on today's date.
 */
#include "tfle5000.h"

#include "framework/formclasses.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE5000>(u"TfLE5000"_s);

TfLE5000::TfLE5000()
    : TfLE4999(Kind{.id = u"LE5000"_s,
                    .title = u"본사청구기타비용 등록"_s,
                    .table = u"L500"_s,
                    .customerLabel = u"거래처코드"_s})
{
}
