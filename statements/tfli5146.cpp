/*
 * Counts waybills per customer of one pickup agency over a date range and lists them through the
 * inherited screen. The agency code typed or preset in the search area becomes a bound parameter
 * of the count, next to the inherited date parameters. A double click on a customer's row hands
 * this form to the order popup, which can ask it for the customer and the dates.
 */
#include "tfli5146.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "shell/listcolumns.h"
#include "tracking/inquiryfields.h"
#include "tracking/inquirygrid.h"
#include "tracking/tfli514w.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5146>(u"TfLI5146"_s);

TfLI5146::TfLI5146() : PickupCountScreen(u"LI5146"_s, u"거래처별집하내역서조회"_s)
{
    const framework::areas::CodeField agency =
        addCodeField(SA, u"GIPSAB"_s, u"집하대리점"_s,
                     u"Select SABUNN[사원코드], KORNME[사원명] from L101 where   DPTCDE in ('401', '601')"_s,
                     u"L101"_s, u"KORNME"_s, 16);
    GIPSAB_SA = agency.code;
    GIPNME_SA = agency.name;
    TkcGridColAttrs cols;
    cols.add(shell::listColumn(u"CUSCDE"_s, u"거래처코드"_s, 80, false));
    cols.add(shell::listColumn(u"CUSNME"_s, u"거래처"_s, 170));
    // These column names must match the aliases in statement(): CUSCDE, CUSNME and ITMCNT.
    declareList({.columns = {{u"CUSCDE"_s, u"CUSCDE"_s}, {u"CUSNME"_s, u"CUSNME"_s}},
                 .labelColumn = u"CUSNME"_s,
                 .countColumn = u"ITMCNT"_s},
                cols, u"집하수량"_s);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI5146::grdDblClick);
}

void TfLI5146::wf_InitForm()
{
    // The agency preset comes after the base initialisation, so nothing done there can overwrite
    // it.
    PickupCountScreen::wf_InitForm();
    // An agency counts its own customers only.
    if (gDPTCDE == u"601"_s) {
        GIPSAB_SA->setText(gSABUNN);
        GIPNME_SA->setText(gKORNME);
        GIPSAB_SA->setEnabled(false);
    } else {
        GIPSAB_SA->setEnabled(true);
    }
}

// TAXNME "A" with CUSNME "B" shows as "A(B)"; an empty, NULL or equal TAXNME shows "B". The
// condition on B.GIPSAB also drops waybills whose customer has no L003 row, despite the outer
// join.
InquiryStatement TfLI5146::statement() const
{
    // A customer without a business name shows its own name alone.
    InquiryStatement s{u" SELECT A.CUSCDE, Count(*) AS ITMCNT, if(B.TAXNME <> '' AND B.TAXNME <> B.CUSNME, "
                       u"CONCAT(B.TAXNME, '(',  B.CUSNME, ')'), B.CUSNME) AS CUSNME  FROM L111 A "
                       u"LEFT OUTER JOIN L003 AS B ON(A.CUSCDE = B.CUSCDE) "
                       u"WHERE A.GIPDAT between :FRMDAT and :TOODAT AND A.INNEND = 'Y' AND A.PIKCHK = '1' "
                       u"AND B.GIPSAB = :GIPSAB GROUP BY A.CUSCDE ORDER BY A.CUSCDE "_s,
                       dateParams()};
    s.params.insert(u"GIPSAB"_s, GIPSAB_SA->text());
    return s;
}

void TfLI5146::wf_Find_CA()
{
    // Without a code no query is run.
    if (GIPSAB_SA->text().isEmpty()) {
        ShowMessageDlg(u"영업대리점 코드를 입력하여 주세요.."_s, dkInformation, {dlgOK}, this, windowTitle());
        GIPSAB_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    showList(statement());
}

void TfLI5146::grdDblClick()
{
    // Record 0 is the total row.
    if (grd->RecordCount() > 0 && grd->CurrentDataRow() > 1)
        TfLI514W::openFor(this);
}

QString TfLI5146::orderCustomer() const
{
    // Read from the grid at each call, so the answer follows the current row.
    return tracking::currentText(grd, u"CUSCDE"_s);
}

QString TfLI5146::orderFromDate() const
{
    // Needs no filling up: as text, "202403" already sorts before "20240301".
    return FRMDAT_SA->valueText();
}

QString TfLI5146::orderToDate() const
{
    // Filled up as for the count, so a partly typed date lists what was counted.
    return gf_RPadHigh(TOODAT_SA->valueText(), 8);
}
