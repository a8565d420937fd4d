/*
 * Configures the shared shipment statement with two grouping keys, the branch and then the
 * delivery employee in SACSAB. All behaviour comes from the base class; only the settings are made
 * here.
 */
#include "tfti5203.h"

#include "framework/formclasses.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfTI5203>(u"TfTI5203"_s);

// An empty SACSAB is shown as '미스캔', while a filled one without a staff name gives an empty text.
// MIN(C.KORNME) is needed because the name is not a grouping key. SACSABDSC must be spelled alike
// in the band, the select and extraColumns.
TfTI5203::TfTI5203()
    : ShipmentStatement(
          {.id = u"TI5203"_s,
           .title = u"지점별 배송사원출고 조회"_s,
           .groupBands = {{.width = 70,
                           .columns = {{u"YCAPCD"_s, u"배송지점"_s}, {u"YCAPCM"_s, u"배송지점"_s}},
                           .hiddenColumns = {u"YCAPCD"_s},
                           .align = alLeft},
                          {.width = 70,
                           .columns = {{u"SACSAB"_s, u"배송사원"_s}, {u"SACSABDSC"_s, u"배송사원"_s}},
                           .hiddenColumns = {u"SACSAB"_s},
                           .align = alLeft}},
           // An employee without a staff row keeps his waybills: his branch is the empty one.
           .keys = {{u"YCAPCD"_s, u"COALESCE(C.YCAPCD, '')"_s}, {u"SACSAB"_s, u"A.SACSAB"_s, u"미스캔"_s}},
           .nameColumn = u"YCAPCM"_s,
           .nameExpression = u"IFNULL(F.CDENME, '')"_s,
           .extraSelect = u", IF(A.SACSAB = '', '미스캔', IFNULL(MIN(C.KORNME), '')) AS SACSABDSC"_s,
           .extraColumns = {u"SACSABDSC"_s},
           .staffJoin = u"A.SACSAB"_s,
           .staffAgency = u"A.SACDAE"_s,
           .branchSearch = true,
           .groupBandForAgency = true,
           .dateBasis = 1})
{
}
