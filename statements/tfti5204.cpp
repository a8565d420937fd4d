/*
 * Configures the shared shipment statement to group by delivery zone, using the zone join in place
 * of the staff join fields. The class only passes settings to its base.
 */
#include "tfti5204.h"

#include "framework/formclasses.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfTI5204>(u"TfTI5204"_s);

// The key falls back to '' when F has no row, and the name does likewise, so such a group has a
// blank caption. The agency band is hidden, yet its two fields are still selected through MIN.
TfTI5204::TfTI5204()
    : ShipmentStatement(
          {.id = u"TI5204"_s,
           .title = u"배송구역별 출고 조회"_s,
           .groupBands = {{.visible = false,
                           .width = 50,
                           .columns = {{u"SACDAE"_s, u"대리점"_s}, {u"SACDAEDSC"_s, u"대리점"_s}},
                           .align = alLeft},
                          {.width = 70,
                           .columns = {{u"BAEGUU"_s, u"배송구역"_s}, {u"BAEGUUDSC"_s, u"배송구역"_s}},
                           .hiddenColumns = {u"BAEGUU"_s},
                           .align = alLeft}},
           // The zips without a zone are one group with an empty key.
           .keys = {{u"BAEGUU"_s, u"COALESCE(F.CDEKEY, '')"_s}},
           .nameColumn = u"BAEGUUDSC"_s,
           .nameExpression = u"IFNULL(F.CDENME, '')"_s,
           .extraSelect = u", MIN(A.SACDAE) AS SACDAE, MIN(D.KORNME) AS SACDAEDSC"_s,
           .extraColumns = {u"SACDAE"_s, u"SACDAEDSC"_s},
           .zoneJoin = true})
{
}
