/*
 * Lists the items picked up per day over all customers from one grouped statement. The constructor
 * declares which result field fills which column, so the names there must match the aliases in
 * statement(), which wf_Find_CA hands to showList.
 */
#include "tfli5131.h"

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/formclasses.h"
#include "shell/listcolumns.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5131>(u"TfLI5131"_s);

TfLI5131::TfLI5131() : PickupCountScreen(u"LI5131"_s, u"일별집하내역서조회"_s)
{
    TkcGridColAttrs cols;
    cols.add(shell::listColumn(u"ADDDAT"_s, u"집하일자"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT1"_s, u"접수일자"_s, 80));
    declareList({.columns = {{u"ADDDAT"_s, u"GIPDAT"_s}, {u"ADDDAT1"_s, u"GIPDAT1"_s}},
                 .labelColumn = u"ADDDAT1"_s,
                 .countColumn = u"ITMCNT"_s},
                cols, u"집하수량"_s);
}

InquiryStatement TfLI5131::statement() const
{
    // ITMCNT is summed, not the rows counted: two waybills of 3 and 1 items give 4, not 2.
    return {
        u" SELECT A.GIPDAT,CONCAT(A.GIPDAT,'(',C.KSYOIL,')') AS GIPDAT1, SUM(ITMCNT) AS ITMCNT  FROM L111 A  "
        u"LEFT OUTER JOIN L003 AS B ON(A.CUSCDE = B.CUSCDE)  LEFT OUTER JOIN J107 AS C ON(A.GIPDAT = "
        u"C.CALDAT) "
        u"WHERE  A.GIPDAT between :FRMDAT and :TOODAT and  A.PIKCHK = '1'  GROUP BY A.GIPDAT "
        u"ORDER BY A.GIPDAT "_s,
        dateParams()};
}

void TfLI5131::wf_Find_CA()
{
    showList(statement());
}
