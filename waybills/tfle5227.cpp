/*
 * Lists the stored return scans, saves corrections made in the grid and deletes rows. wf_Find_CA
 * turns the search area into one SELECT over M007 and its lookup tables and fills the grid from
 * it. Edits reach the database through grdEndRowEdit, whether the grid ends a row edit, the focus
 * leaves the grid or the save button is pressed. Saving and deleting both need an agency in the
 * search area and a row that rowOpen accepts. New scans are not typed here; they come from dialogs
 * opened by the Nick buttons.
 */
#include "tfle5227.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "logging.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tfle5114w.h"
#include "tfle5227scans.h"
#include "tfle5227search.h"
#include "tflw5127.h"
#include "tfmr0008.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

// Runs while static objects are initialised, so the class is known to the form registry under this
// name without any call from here.
static const bool registered = framework::formclasses::add<TfLE5227>(u"TfLE5227"_s);

namespace {

// Marks the visible columns declared here as ReadOnly; the courier name has no colour because its
// column is hidden.
constexpr TColor kReadOnly = 0xFFF4F0;
const QString kClosed = QStringLiteral(" 정산마감  이전의 자료는  수정 또는 삭제가 불가능 합니다. ");
const QString kNoAgency = QStringLiteral("대리점 코드를 등록해 주세요. ");
// Shown when the cut-off cannot be read or a delete fails, and handed to saveFailureText together
// with the error of a failed row save.
const QString kNotWritten = QStringLiteral("데이타가 저장이 안되었습니다");

} // namespace

TfLE5227::TfLE5227() : TSuperForm(u"LE5227"_s, u"반품 입고스캔등록"_s)
{
    CA = addNavigator({FindB, SaveB, DeleteB, Nick1B, Nick2B, Nick3B, CloseB});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"등 록"_s);
    CA->SetBtnCaption(Nick2B, u"출 력"_s);
    CA->SetBtnCaption(Nick3B, u"일괄등록"_s);

    SA = newSearchArea(this, CA, u"A102"_s, 2);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    ADDDAT_SA = range.from;
    ADDDA1_SA = range.to;
    ADDDAT_SA->setObjectName(u"ADDDAT_SA"_s);
    ADDDA1_SA->setObjectName(u"ADDDA1_SA"_s);
    const auto customer = screens::addCustomer(SA);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    // A number typed here takes the place of the other conditions in wf_Find_CA.
    DUNCDE_SA = SA->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"송장번호"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 13, .chars = 14});
    const auto agency = screens::addSalesAgency(SA);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    body()->addWidget(SA);

    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = shell::rowNumberColumn();
    rowNumber.Width = 40;
    cols.add(rowNumber);
    // Hidden, yet needed: courier and waybill number are both marked ftPrimaryKey, so together
    // they identify the M007 row to write. The workbook batch looks for duplicates by the same
    // pair.
    cols.add({.Title = u"택배사코드"_s,
              .Width = 60,
              .Visible = false,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"TAKCUS"_s,
              .FieldType = ftPrimaryKey,
              .Length = 4,
              .Query =
                  u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' AND TONJAE = 'Y' "
                  u"AND JOBNME = '택배사코드' "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-025"_s});
    // This name and WIPGBNDSC are display columns with ttNone. Their field names match aliases in
    // the SELECT of wf_Find_CA, so a rename has to be made in both places.
    cols.add({.Title = u"택배사명"_s,
              .Width = 80,
              .Visible = false,
              .ReadOnly = true,
              .FieldName = u"TAKNME"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
    cols.add({.Title = u"거래처"_s,
              .Width = 90,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"CUSCDE"_s,
              .Length = 13,
              .Query = TfKDM::gm_cuscdeauthority_make(QString()),
              .JoinTable = u"L003"_s,
              .JoinField = u"CUSNME"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add(shell::joinedNameColumn(u"CUSNME"_s, u"거래처명"_s, 130));
    cols.add({.Title = u"송장번호"_s,
              .Width = 100,
              .ReadOnly = true,
              .BackColor = kReadOnly,
              .FieldName = u"DUNCDE"_s,
              .FieldType = ftPrimaryKey,
              .Length = 20});
    // Not written back (ttNone), but the column must stay in the grid: rowOpen reads the row's
    // date from this cell to compare it with the settlement cut-off.
    cols.add({.Title = u"집하일자"_s,
              .Width = 70,
              .ReadOnly = true,
              .BackColor = kReadOnly,
              .FieldName = u"GIPDAT"_s,
              .TransactionType = ttNone,
              .DataType = dttDate,
              .Length = 10});
    cols.add({.Title = u"정산구분"_s,
              .Width = 40,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"WIPGBN"_s,
              .Length = 1,
              .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-010"_s,
              .IsChkValidation = true});
    cols.add({.Title = u"정산구분"_s,
              .Width = 50,
              .ReadOnly = true,
              .BackColor = kReadOnly,
              .FieldName = u"WIPGBNDSC"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
    cols.add({.Title = u"추가요금"_s,
              .Width = 70,
              .Align = alRight,
              .FieldName = u"YOOGUM"_s,
              .DataType = dttNumeric,
              .Length = 9,
              .MaskDefsPicture = u"#,##0"_s});
    cols.add({.Title = u"송화인"_s, .Width = 140, .FieldName = u"SNDNME"_s, .Length = 100});
    // The endRowEdit callback hands each finished row edit to grdEndRowEdit, which sets Cancel to
    // refuse it.
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"M007"_s,
         .grid = {.GridType = gtEditOnly, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    // A second way into the same handler, for focus that moves from the grid to another control of
    // this screen. The handler asks rowSaveApplies first, so arriving without a row to save does
    // nothing.
    screens::saveRowOnLeaving(this, grd,
                              [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
    body()->addWidget(DG, 1);

    NumTotCount = new QLabel(u"0"_s, this);
    NumTotCount->setObjectName(u"NumTotCount"_s);
    NumTotCount->setMinimumWidth(80);
    NumTotCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumTotCount->setFrameShape(QFrame::StyledPanel);
    body()->addLayout(Row{u"전체레코드 :"_s, NumTotCount, Stretch{}}.create());
    resize(800, 600);
}

void TfLE5227::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

QString TfLE5227::cell(const QString &field, int DataRow) const
{
    return screens::cellText(grd, field, DataRow);
}

// Sets both ends of the date range to the workstation's current day, so the first search covers
// today only.
void TfLE5227::wf_InitForm()
{
    SA->clearData();
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    ADDDAT_SA->setText(today);
    ADDDA1_SA->setText(today);
    // Users of this class get their own code and name as the agency and cannot edit the code. A
    // search by date is then narrowed to that agency, and the filled field also meets the agency
    // check made before saving and deleting.
    if (gUserClass == u"지사"_s) {
        BIZSAB_SA->setText(gSABUNN);
        BIZSABDSC_SA->setText(gKORNME);
        BIZSAB_SA->setEnabled(false);
    }
    ADDDAT_SA->setFocus(Qt::OtherFocusReason);
}

// Builds the condition and its parameters side by side, then loads the grid. The start date is
// required even when a waybill number is given. If the query fails, the grid and the count keep
// their previous contents.
void TfLE5227::wf_Find_CA()
{
    if (ADDDAT_SA->valueText().isEmpty()) {
        info(u"조회일자를 입력하여 주세요"_s);
        ADDDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    QString where;
    // Typed values travel as parameters and only fixed fragments are joined into the SQL. A new
    // condition has to add its parameter in the same branch, so that names and values stay paired.
    QVariantHash params;
    const QString number = DUNCDE_SA->text().trimmed();
    // A waybill number searches alone: date range, customer and agency are then ignored, so a scan
    // is found whatever its pickup date.
    if (!number.isEmpty()) {
        where = u"   A.duncde  = :DUNCDE "_s;
        params.insert(u"DUNCDE"_s, number);
    } else {
        where = u" A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
        params.insert(u"FRMDAT"_s, ADDDAT_SA->valueText());
        params.insert(u"TOODAT"_s, gf_RPadHigh(ADDDA1_SA->valueText(), 8));
        if (!CUSCDE_SA->text().trimmed().isEmpty()) {
            where += u" AND A.CUSCDE  = :CUSCDE "_s;
            params.insert(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
        }
        // The agency belongs to the customer (L003), not to the scan. With this condition, scans
        // whose customer code has no L003 row drop out, because the outer join leaves C.BIZSAB
        // null.
        if (!BIZSAB_SA->text().trimmed().isEmpty()) {
            where += u" AND C.BIZSAB  = :BIZSAB "_s;
            params.insert(u"BIZSAB"_s, BIZSAB_SA->text().trimmed());
        }
    }
    TXDataset q(fKDM->db);
    // Outer joins keep a scan in the list when its fare class, customer or courier has no lookup
    // row; the name is then empty. Sorting by entry stamp puts the newest first, with courier and
    // number settling ties.
    q.setSQL(u"SELECT 0 AS COLCNT, A.*, B.CDENME AS WIPGBNDSC, C.CUSNME, D.CDENME AS TAKNME FROM M007 A "
             u"LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'C-010' AND B.CDEKEY = A.WIPGBN) "
             u"LEFT OUTER JOIN L003 C ON (C.CUSCDE = A.CUSCDE) "
             u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-025' AND D.CDEKEY = A.TAKCUS) WHERE "_s +
             where + u" ORDER BY A.ENTTME DESC, A.TAKCUS, A.DUNCDE"_s);
    q.setParams(params);
    if (!q.Open()) {
        qCDebug(lcWaybills).noquote() << "return scans not listed:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    const int rows = grd->RecordCount();
    NumTotCount->setText(QLocale(QLocale::English).toString(rows));
    if (rows == 0)
        grd->goCell(grd->FindCi(u"WIPGBN"_s), 1);
}

// Does nothing in browse state. The column passed on is one less than the current one and never
// below 0: column 3 gives 2, column 0 gives 0.
void TfLE5227::wf_Save_CA()
{
    if (CA->GetCurStateMode() == smBrowse)
        return;
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

// Also queued by grdEndRowEdit after a save that met a conflict.
void TfLE5227::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

// Reads the cut-off anew on each call, so a period settled while the list is open already counts.
// A failed read refuses the row too, with a different message from that of a closed period.
// Callers need not show a message of their own.
bool TfLE5227::rowOpen(int DataRow)
{
    const platform::Result<QString> cutoff = returnscans::settlementCutoff(fKDM->db);
    if (!cutoff) {
        qCDebug(lcWaybills).noquote() << "settlement cut-off not read:" << cutoff.error();
        info(kNotWritten);
        return false;
    }
    if (!returnscans::afterCutoff(cell(u"GIPDAT"_s, DataRow), *cutoff)) {
        info(kClosed);
        return false;
    }
    return true;
}

// The checks run from cheap to costly: is there a row to save, was it loaded, is an agency set, is
// its date still open, are its cells valid. Only then is the row written. Cancel set to true tells
// the caller that the edit was refused; the early return for nothing to save leaves it untouched.
void TfLE5227::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    // A row the search did not load.
    if (grd->GetCellOfTextArray(grd->FindCi(u"COLCNT"_s), DataRow - 1).toInt() == 0) {
        Cancel = true;
        grd->goCell(grd->FindCi(u"DUNCDE"_s), DataRow);
        return;
    }
    // Only tested for being filled: no grid column declared here carries the agency, so it does
    // not become part of the saved row.
    if (BIZSAB_SA->text().trimmed().isEmpty()) {
        info(kNoAgency);
        Cancel = true;
        return;
    }
    // rowOpen stands first so that a row in a settled period is refused with that reason before
    // its cells are validated.
    if (!rowOpen(DataRow) || !grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    // TransactionRow needs this argument, but its value is not used here.
    bool unused = false;
    if (!grd->TransactionRow(DataRow, unused)) {
        const QString error = grd->lastError();
        qCDebug(lcWaybills).noquote() << "return scan not saved:" << error;
        info(saveFailureText(error, kNotWritten));
        grd->goCell(grd->FindCi(u"GIPDAT"_s), DataRow);
        Cancel = true;
        // Another user changed the row first. The bar has no 취소: the row goes
        // back to its values as read, once this edit has ended, so that 조회 is
        // offered to show the stored row.
        if (sql::isConflict(error))
            QMetaObject::invokeMethod(
                this, [this] { wf_Cancel_CA(); }, Qt::QueuedConnection);
    }
}

// Applies the same agency and cut-off checks as a save, since removing a scan from a settled
// period would change it just as an edit would. Without a current row it returns silently.
void TfLE5227::wf_Delete_CA()
{
    if (grd->RecordCount() <= 0 || grd->CurrentDataRow() < 1)
        return;
    if (BIZSAB_SA->text().trimmed().isEmpty()) {
        info(kNoAgency);
        return;
    }
    if (!rowOpen(grd->CurrentDataRow()))
        return;
    if (!grd->DeleteRecord()) {
        qCDebug(lcWaybills).noquote() << "return scan not deleted:" << grd->lastError();
        info(kNotWritten);
        return;
    }
    // The list is not searched again after a delete, so the count is taken from the rows left in
    // the grid.
    NumTotCount->setText(QLocale(QLocale::English).toString(grd->RecordCount()));
}

// deleteLater frees the dialog once control is back in the event loop; without it, each opening
// would leave another dialog behind. The other two openers follow the same pattern.
void TfLE5227::wf_Nick1_CA()
{
    auto *dialog = new TfLE5114W(this);
    dialog->ShowModal();
    dialog->deleteLater();
}

void TfLE5227::wf_Nick2_CA()
{
    auto *dialog = new TfMR0008(this);
    dialog->ShowModal();
    dialog->deleteLater();
}

// Nothing reloads the list afterwards, so scans registered by the batch show up after the next
// search.
void TfLE5227::wf_Nick3_CA()
{
    auto *dialog = new TfLW5127(this);
    dialog->ShowModal();
    dialog->deleteLater();
}
