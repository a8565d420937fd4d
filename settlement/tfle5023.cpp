/*
 * Keeps the commission rows of L010 for one customer and year, and creates them in bulk. Two areas
 * work independently: SA holds the year range, customer and fee that RbButton2Click turns into a
 * generation run, while SA1 holds the year and customer that wf_Display binds to its query. Rows
 * typed in the grid go through grdEndRowEdit, both when the grid ends a row and when wf_Save_CA
 * asks for it, so a refused write is handled in one place. A caller that wants a certain customer
 * listed fills SA1 with presetSearch before wf_InitForm, which clears SA alone and then runs the
 * list.
 */
#include "tfle5023.h"

#include "framework/grid/gridarea.h"
#include "framework/grid/rowtowrite.h"
#include "settlementsearch.h"

#include "commissiongeneration.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QDate>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE5023>(u"TfLE5023"_s);

namespace {

// Offered by both the GIPSAB and the BAESAB column, so a change of the condition reaches both
// pickers.
const QString kPickupStaff =
    u"Select SABUNN[코드], KORNME[코드명] from L101 where (ENDDAT = '' AND GIPCHK = 'Y') "_s;

QString thisYear()
{
    return QString::number(QDate::currentDate().year());
}

// The mask takes four digits and the button has no width, so the field is typed as a bare year
// such as 2024.
TkcCalEdit *yearEdit(TkcPanel *area, const QString &field, const QString &title)
{
    TkcCalEdit *edit = area->addCalEdit(
        {.FieldName = field, .Title = title, .TransactionType = ttNone, .IsModeChange = false, .Length = 4},
        {.maxLength = 4, .chars = 6, .mask = u"####;0;_"_s});
    edit->setButtonWidth(0);
    return edit;
}

// The default picture shows whole numbers; the two rate columns pass one with up to two decimals,
// so 12.5 keeps its fraction.
TkcGridColAttr numberColumn(const QString &title, const QString &field, const QString &picture = u"#,#0"_s)
{
    return {.Title = title,
            .Width = 80,
            .Align = alRight,
            .InputType = itNone,
            .FieldName = field,
            .DataType = dttNumeric,
            .Length = 10,
            .MaskDefsPicture = picture};
}

// Code column of an employee picker whose popup runs query. Each use is followed by a
// joinedNameColumn named after this field plus DSC, the alias under which wf_Display selects the
// name.
TkcGridColAttr staffColumn(const QString &title, const QString &field, const QString &query,
                           bool shown = true)
{
    return {.Title = title,
            .Width = 80,
            .Visible = shown,
            .InputType = itPopup,
            .PopupType = ptDefault,
            .FieldName = field,
            .Length = 10,
            .Query = query,
            .JoinTable = u"L101"_s,
            .JoinField = u"KORNME"_s,
            .IsChkValidation = true};
}

} // namespace

TfLE5023::TfLE5023() : TSuperForm(u"LE5023"_s, u"월별 집화/영업수수료등록"_s)
{
    framework::setPlainWindow(this);
    CA = addNavigator({FindB, NewB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L111"_s, 4);
    const auto customer = settlement::addCustomerEdit(SA, u"거래처명"_s, true);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    FRMYMM_SA = yearEdit(SA, u"FRMYMM"_s, u"발생일자"_s);
    TOOYMM_SA = yearEdit(SA, u"TOOYMM"_s, u"∼"_s);
    BANSUU_SA = SA->addNumEdit({.FieldName = u"BANSUU"_s,
                                .Title = u"반품배송수수료"_s,
                                .TransactionType = ttNone,
                                .IsModeChange = false},
                               {.maxLength = 9, .chars = 9});
    // Whole won, up to the nine digits that maxLength lets in.
    BANSUU_SA->setDigits(0);
    BANSUU_SA->setMax(999999999);
    RbButton2 = new QPushButton(u"일괄생성"_s, SA);
    RbButton2->setObjectName(u"RbButton2"_s);
    SA->addWidget(RbButton2);
    connect(RbButton2, &QPushButton::clicked, this, &TfLE5023::RbButton2Click);
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);

    // SA1 shares the table and navigator with SA but has an area mode of its own. Its OnEnter sets
    // that mode, so CA follows whichever of the two areas was entered last.
    SA1 = new TkcPanel(this);
    SA1->setObjectName(u"SA1"_s);
    SA1->init({.AreaMode = amSAA,
               .AreaType = atWorkROnly,
               .AreaModeIndex = 1,
               .Navigator = CA,
               .TableName = u"L111"_s});
    SA1->setFieldColumns(4);
    const auto searched = settlement::addCustomerEdit(SA1, u"거래처명"_s, true);
    CUSCDE_SA1 = searched.code;
    CUSNME_SA1 = searched.name;
    FRMYMM_SA1 = yearEdit(SA1, u"FRMYMM"_s, u"발생일자"_s);
    connect(SA1, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSAA); });
    body()->addWidget(SA1);

    // The field names have to match the columns and aliases of the SELECT in wf_Display, since the
    // rows reach the grid from there.
    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add({.Title = u"적용일자"_s,
              .Width = 60,
              .InputType = itNone,
              .FieldName = u"JUKDAT"_s,
              .FieldType = ftPrimaryKey,
              .Length = 16,
              .IsChkPilsoo = true});
    TkcGridColAttr customerCode = shell::customerCodeColumn();
    customerCode.Align = alCenter;
    cols.add(customerCode);
    cols.add(shell::joinedNameColumn(u"CUSNME"_s, u"거래처명"_s, 120));
    cols.add(numberColumn(u"택배단가"_s, u"CUSDAN"_s));
    cols.add(numberColumn(u"반품단가"_s, u"BANDAN"_s));
    cols.add(numberColumn(u"반품완료수수료"_s, u"BANSUU"_s));
    cols.add(staffColumn(u"집화사원"_s, u"GIPSAB"_s, kPickupStaff));
    cols.add(shell::joinedNameColumn(u"GIPSABDSC"_s, u"집화사원명"_s, 100));
    // The rates are percentages with a fraction; the editor takes the point.
    cols.add(numberColumn(u"집화수수료정률"_s, u"GIPSUR"_s, u"#,##0.##"_s));
    cols.add(numberColumn(u"집화수수료정액"_s, u"GIPSUW"_s));
    cols.add(staffColumn(u"영업사원"_s, u"BIZSAB"_s,
                         u"Select SABUNN[코드], KORNME[코드명] from L101 where (ENDDAT = '') "_s));
    cols.add(shell::joinedNameColumn(u"BIZSABDSC"_s, u"영업사원명"_s, 100));
    cols.add(numberColumn(u"영업수수료정률"_s, u"BIZSUR"_s, u"#,##0.##"_s));
    cols.add(numberColumn(u"영업수수료정액"_s, u"BIZSUW"_s));
    cols.add(staffColumn(u"반품배송사원"_s, u"BAESAB"_s, kPickupStaff, false));
    cols.add(shell::joinedNameColumn(u"BAESABDSC"_s, u"반품배송사원명"_s, 100, false));
    framework::grid::addGridArea(
        DG, grd, this,
        {.modeIndex = 3,
         .navigator = CA,
         .table = u"L010"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    body()->addWidget(DG, 1);

    resize(800, 750);
}

void TfLE5023::presetSearch(const QString &year, const QString &cuscde, const QString &cusnme)
{
    // Only the fields are filled here; no query runs until wf_Display. Clearing first drops what
    // an earlier search left.
    SA1->clearData();
    FRMYMM_SA1->setText(year);
    CUSCDE_SA1->setText(cuscde);
    CUSNME_SA1->setText(cusnme);
}

void TfLE5023::wf_InitForm()
{
    SA->clearData();
    BANSUU_SA->setValue(0);
    FRMYMM_SA->setText(thisYear());
    TOOYMM_SA->setText(thisYear());
    // Focus is set before the list is read, because wf_Display moves it into the grid when rows
    // are found.
    FRMYMM_SA->setFocus(Qt::OtherFocusReason);
    wf_Display();
}

void TfLE5023::wf_Find_CA()
{
    wf_Display();
}

void TfLE5023::wf_Display()
{
    // A year and a customer: without either the list is empty.
    TXDataset q(fKDM->db);
    // The outer joins keep a commission row whose employee or customer has no record in L101 or
    // L003. L101 is joined three times because pickup, sales and return delivery each have their
    // own employee. The year is compared with the first four characters, so 2024 finds the rows
    // whose JUKDAT starts with 2024.
    q.setSQL(u" SELECT 0 as COLCNT,A.*, B.KORNME AS GIPSABDSC, C.KORNME AS BIZSABDSC,D.CUSNME AS CUSNME,"
             u"E.KORNME AS BAESABDSC  FROM L010 A  LEFT OUTER JOIN L101 B ON(B.SABUNN = A.GIPSAB)  LEFT "
             u"OUTER JOIN L101 C ON(C.SABUNN = A.BIZSAB)  LEFT OUTER JOIN L003 D ON(D.CUSCDE = A.CUSCDE)  "
             u"LEFT OUTER JOIN L101 E ON(E.SABUNN = A.BAESAB)  Where SUBSTRING(A.JUKDAT,1,4) = :YEAR AND "
             u"A.CUSCDE = :CUSCDE order by A.JUKDAT "_s);
    q.setParam(u"YEAR"_s, FRMYMM_SA1->valueText());
    q.setParam(u"CUSCDE"_s, CUSCDE_SA1->text().trimmed());
    // A failed query leaves the rows listed before in place, as the grid is filled only after this
    // check.
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    // Nothing found: no entry row is entered, so the window stays closable.
    if (grd->RecordCount() == 0)
        return;
    grd->setFocus(Qt::OtherFocusReason);
    grd->goCell(grd->FindCi(u"JUKDAT"_s), 1);
}

void TfLE5023::grdEndRowEdit(int DataRow, bool &Cancel)
{
    // Without a row to write, Cancel stays as rowToWrite() left it.
    if (!framework::grid::rowToWrite(grd, DataRow, Cancel))
        return;
    // A row given another month or customer is one update under the key it
    // had, so a refused move (the new key taken) keeps the stored row.
    bool unused = false;
    // The flag only satisfies the signature. The return value decides, and a false one hands the
    // caller's Cancel to refuseUnwrittenRow().
    if (!grd->TransactionRow(DataRow, unused))
        shell::refuseUnwrittenRow(this, grd, u"JUKDAT"_s, DataRow, Cancel);
}

void TfLE5023::wf_New_CA()
{
    framework::grid::newRow(grd, [this] { wf_Display(); });
}

void TfLE5023::wf_Save_CA()
{
    // Column 3 becomes index 2, and qMax keeps a current column of 0 from turning into -1.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE5023::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

void TfLE5023::wf_Delete_CA()
{
    framework::grid::deleteCurrentRow(grd, this);
}

void TfLE5023::RbButton2Click()
{
    const std::optional<settlement::YearRange> years =
        settlement::generationYears(FRMYMM_SA->valueText(), TOOYMM_SA->valueText());
    if (!years) {
        ShowMessageDlg(u"생성년도를 입력하여 주세요. "_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    // Four-digit years compare correctly as text. A range of 2024 to 2022 is then shown as 2024 to
    // 2024; the run uses the range already held in years.
    if (FRMYMM_SA->valueText().trimmed() > TOOYMM_SA->valueText().trimmed())
        TOOYMM_SA->setText(FRMYMM_SA->valueText().trimmed());
    settlement::CommissionRun run{.years = *years, .cuscde = CUSCDE_SA->text().trimmed()};
    // A blank customer stands for all of them, hence the question; any answer but yes ends here
    // before the run starts. The return fee is passed on only in this case, rounded to whole won,
    // while a run for one customer leaves bansuu at its default.
    if (run.cuscde.isEmpty()) {
        if (ShowMessageDlg(u"전체 거래처에 적용하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this,
                           u"적용"_s) != mrYes)
            return;
        run.bansuu = std::llround(BANSUU_SA->Value());
    }
    // The callback turns the month reached and the number of months into the status text, 3 of 12
    // reading (3/12).
    const platform::Result<> done = settlement::generateCommissions(fKDM->db, run, [](int month, int total) {
        gf_ShowStatus(u"수수료 생성중... (%1/%2)"_s.arg(month).arg(total), true);
    });
    // Cleared before the result is looked at, so the progress text goes away after success and
    // failure alike.
    gf_ShowStatus(QString(), false);
    // The error's own text goes to the log and the user gets a fixed message. Success ends without
    // a message or a reload; the list shows new rows at the next find.
    if (!done) {
        qCDebug(lcSettlement).noquote() << "commission generation failed:" << done.error();
        ShowMessageDlg(u"수수료 일괄생성중 에러가 발생하여 생성되지 않았습니다."_s, dkError, {dlgOK}, this,
                       windowTitle());
    }
}
