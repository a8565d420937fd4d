/*
 * Builds a date and customer search over L111 and keeps pointers to its fields.
 * startDateCustomerSearch() works on those pointers, which are null until addDateCustomerSearch()
 * has run, so the area must be added before a search is started.
 */
#include "datecustomersearch.h"

#include "framework/areas/tkcpanel.h"
#include "inquiryfields.h"

using namespace Qt::StringLiterals;

namespace tracking {

void DateCustomerSearch::addDateCustomerSearch(QWidget *parent, TkcNavigator *navigator, int fieldColumns,
                                               const QString &dateCaption, const QString &level)
{
    SA = newSearchArea(parent, navigator, u"L111"_s, fieldColumns);
    const DateRange range = addDateRange(SA, dateCaption);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    const framework::areas::CodeField customer = addCustomerField(SA, u"거래처"_s, level);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
}

void DateCustomerSearch::startDateCustomerSearch()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    holdToOwnCustomer(SA, {CUSCDE_SA, CUSNME_SA});
}

} // namespace tracking
