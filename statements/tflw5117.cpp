/*
 * Lists the waybills of the customer and day in the opener's current grid row and counts the
 * credit and collect ones above the list. wf_InitForm takes the pair from OwnForm, so the opener
 * must be set before it runs; without one nothing is loaded. detailSql supplies the query, and
 * loaded() derives both counts from the rows in the grid.
 */
#include "tflw5117.h"

#include "framework/areas/tkcnumedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/tkcnavigator.h"
#include "statements/tfli5117.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLW5117>(u"TfLW5117"_s);

TfLW5117::TfLW5117() : DailyDetail(u"LW5117"_s, u"일별내역서상세조회"_s, {Nick1B, CloseB}, waybillColumns())
{
    CA->SetBtnCaption(Nick1B, u"엑셀 저장"_s);
    auto *counts = new QWidget(this);
    SINQTY_MR = new TkcNumEdit(counts);
    SINQTY_MR->setObjectName(u"SINQTY_MR"_s);
    CHKQTY_MR = new TkcNumEdit(counts);
    CHKQTY_MR->setObjectName(u"CHKQTY_MR"_s);
    for (TkcNumEdit *edit : {SINQTY_MR, CHKQTY_MR}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(100);
    }
    using namespace framework::layout;
    Row{u"신용수량 :"_s, SINQTY_MR, u"착불수량 :"_s, CHKQTY_MR, Stretch{}}
        .margins(4, 2, 4, 2)
        .attachTo(counts);
    body()->insertWidget(0, counts);
    // Sets both counts from the grid's present rows. It has to come after the two edits are
    // created, since loaded() writes to them.
    loaded();
}

// The text after namedFrom() starts directly with WHERE, so that part must end in white space and
// define the aliases C to G used above. A waybill whose pickup and entry dates both equal DAY
// still matches the OR only once.
QString TfLW5117::detailSql() const
{
    return u"SELECT A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.MEMNME, A.OWNAD1, A.OWNAD2, A.OWNADD, "
           u"A.OWNTEL, "
           u"A.MODTEL, A.AIRAMT, A.DOOAMT, A.DUNCDE, A.ORDCDE, A.ORDNME, A.ORDQTY, A.ORDAMT, A.ITMLST, "
           u"A.ITMOPT, A.ITMOP1, A.SNDNME, A.SNDZIP, A.SNDAD1, A.SNDAD2, A.SNDADD, A.SNDTEL, A.SNDMOD, "
           u"IF(A.INNEND = '', '미등록', '등록') AS INNENDDSC, E.CDENME AS WIPGBNDSC, F.CDENME AS PIKCHKDSC, "
           u"G.CDENME AS AIRGBNDSC, C.CUSNME AS CUSNME, D.LAYNME AS LAYNME"_s +
           namedFrom() +
           u"WHERE A.CUSCDE = :CUSCDE AND (A.GIPDAT = :DAY OR A.ADDDAT = :DAY) "
           u"ORDER BY A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER"_s;
}

void TfLW5117::wf_InitForm()
{
    QString cuscde, day;
    if (OwnForm && ownerRow(OwnForm->grd, cuscde, day))
        wf_Display(cuscde, day);
}

void TfLW5117::wf_Nick1_CA()
{
    wf_Open_Save();
}

// Counts by the displayed fare name, not by a code, so the literals must equal the names the query
// delivers as WIPGBNDSC. Each comparison adds 1 or 0; other fares enter neither count.
void TfLW5117::loaded()
{
    int credit = 0, collect = 0;
    const int c = grd1->FindCi(u"WIPGBNDSC"_s);
    for (int r = 0; r < grd1->RecordCount(); ++r) {
        const QString fare = grd1->GetCellOfTextArray(c, r).toString();
        credit += fare == u"신용"_s;
        collect += fare == u"착불"_s;
    }
    SINQTY_MR->setValue(credit);
    CHKQTY_MR->setValue(collect);
}
