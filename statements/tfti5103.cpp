/*
 * Configures the shared shipment statement to group by the branch of the employee in WIPSAB. The
 * class has no logic of its own: the base class receives column bands, SQL fragments and join
 * fields, whose names must agree with each other.
 */
#include "tfti5103.h"

#include "framework/formclasses.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfTI5103>(u"TfTI5103"_s);

// A missing branch name shows as '미스캔', an empty one as '미등록'. SACDAE and its name are not
// grouping keys, so MIN reduces them to one value per group.
TfTI5103::TfTI5103()
    : ShipmentStatement(
          {.id = u"TI5103"_s,
           .title = u"지점별 출고 조회"_s,
           .groupBands = {{.visible = false,
                           .width = 50,
                           .columns = {{u"SACDAE"_s, u"대리점"_s}, {u"SACDAEDSC"_s, u"대리점"_s}},
                           .align = alLeft},
                          {.width = 70,
                           .columns = {{u"YCAPCD"_s, u"배송지점"_s}, {u"YCAPCM"_s, u"배송지점"_s}},
                           .hiddenColumns = {u"YCAPCD"_s},
                           .align = alLeft}},
           // Staff without a staff row and those of an empty branch code are one group.
           .keys = {{u"YCAPCD"_s, u"COALESCE(C.YCAPCD, '')"_s}},
           .nameColumn = u"YCAPCM"_s,
           .nameExpression = u"IF(F.CDENME IS NULL, '미스캔', IF(F.CDENME = '', '미등록', F.CDENME))"_s,
           .extraSelect = u", MIN(A.SACDAE) AS SACDAE, MIN(D.KORNME) AS SACDAEDSC"_s,
           .extraColumns = {u"SACDAE"_s, u"SACDAEDSC"_s},
           .staffJoin = u"A.WIPSAB"_s,
           .staffAgency = u"A.SABUNN"_s})
{
}
