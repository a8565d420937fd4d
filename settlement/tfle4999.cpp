/*
 * Lists cost lines of a date range in an entry grid and writes them row by row. Kind supplies the
 * table, the texts and optional features, so the class can serve more than one screen. wf_Display
 * loads and totals the rows; ending a row edit and the save command both go through grdEndRowEdit,
 * which has saveLine write the row and then renews the total. A line is identified by date and
 * serial, and saveLine assigns the serial under a lock. Rows count from 1 in DataRow and goCell
 * but from 0 in the text array, hence the DataRow - 1 conversions.
 */
#include "tfle4999.h"

#include "costlines.h"
#include "framework/areas/checkedcodefield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/gridstatements.h"
#include "framework/grid/rowtowrite.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/serialnumber.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// Static initialisation enters the class in the form registry, from which it can be found by name.
static const bool registered = framework::formclasses::add<TfLE4999>(u"TfLE4999"_s);

namespace {

// kNotSaved is the fallback text for a refused write, kSaveError the text for a serial that could
// not be read.
const QString kNotSaved = u"데이타가 저장이 안되었습니다"_s;
const QString kSaveError = u"데이타 저장중 에러 발생."_s;

// Taken from the clock of this computer, in the YYYYMMDD form in which the dates are compared and
// stored.
QString today()
{
    return QDate::currentDate().toString(u"yyyyMMdd"_s);
}

} // namespace

// Delegates to the constructor below; members of Kind not named here keep their defaults.
TfLE4999::TfLE4999()
    : TfLE4999(Kind{.id = u"LE4999"_s,
                    .title = u"지급기타비용 등록"_s,
                    .table = u"L501"_s,
                    .customerLabel = u"거래처코드"_s})
{
}

// The base class is built before m_kind, so it takes id and title from the parameter. The body can
// use m_kind, which decides the label, the table and the columns.
TfLE4999::TfLE4999(const Kind &kind) : TSuperForm(kind.id, kind.title), m_kind(kind)
{
    CA = addNavigator({FindB, NewB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L111"_s, 2);
    FRMDAT_SA = SA->addCalEdit(
        {.FieldName = u"FRMDAT"_s, .Title = u"발생일자"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.chars = 12});
    TOODAT_SA = SA->addCalEdit(
        {.FieldName = u"TOODAT"_s, .Title = u"∼"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.chars = 12});
    const auto agency = addCheckedCodeField(
        SA, u"BIZSAB"_s, u"대리점"_s, u"select SABUNN[사 번],KORNME[사원명] from L101 WHERE DPTCDE = '701'"_s,
        u"L101"_s, QString(), 16, {.validated = false}, {.nameLength = 10, .place = {}});
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    // Shown only: the search takes every customer.
    const auto customer =
        SA->addCodeEdit({.FieldName = u"CUSCDE"_s,
                         .Title = m_kind.customerLabel,
                         .TransactionType = ttSelectOnly,
                         .IsModeChange = false,
                         .Length = 13,
                         .Query = u"Select CUSCDE[코드], CUSNME[코드명] from L003 where (ENDDAT = '') "_s,
                         .JoinTable = u"L003"_s,
                         .IsChkPilsoo = true,
                         .IsChkValidation = true},
                        {.FieldName = u"CUSCDEDSC"_s, .Length = 10});
    CUSCDE_SA = customer.code;
    CUSCDEDSC_SA = customer.name;
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    // A line is its date and serial; the customer is a column like the others,
    // so that a change of the customer alone finds the line.
    cols.add({.Title = u"발생일자"_s,
              .Width = 100,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = u"BALDAT"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttDate,
              .Length = 16,
              .IsChkPilsoo = true});
    // The second half of the key. The user does not type it; saveLine fills it in just before the
    // write.
    TkcGridColAttr serial = shell::hiddenKeyColumn(u"BALSLN"_s, u"일련번호"_s, 80, 10, dttNumeric);
    serial.Align = alRight;
    cols.add(serial);
    cols.add({.Title = u"거래처코드"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"CUSCDE"_s,
              .Length = 10,
              .Query = u"Select CUSCDE[코드], CUSNME[코드명] from L003 where (ENDDAT = '') "_s,
              .JoinTable = u"L003"_s,
              .JoinField = u"CUSCDE"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add(shell::joinedNameColumn(u"CUSNME"_s, u"거래처명"_s, 100));
    // The column exists only for kinds with a quantity, so code that looks up ORDQTY has to allow
    // for its absence.
    if (m_kind.quantity)
        cols.add({.Title = u"수량"_s,
                  .Width = 60,
                  .Align = alRight,
                  .InputType = itNone,
                  .FieldName = u"ORDQTY"_s,
                  .DataType = dttNumeric,
                  .Length = 10,
                  .MaskDefsPicture = u"#,#0"_s});
    cols.add({.Title = u"금액"_s,
              .Width = 80,
              .Align = alRight,
              .InputType = itNone,
              .FieldName = u"BALAMT"_s,
              .DataType = dttNumeric,
              .Length = 10,
              .MaskDefsPicture = u"#,#0"_s});
    cols.add(
        {.Title = u"비고"_s, .Width = 250, .InputType = itNone, .FieldName = u"REMARK"_s, .Length = 200});
    // Creates DG and grd, so the connection below has to come after it. The endRowEdit callback is
    // what makes leaving a row save it.
    framework::grid::addGridArea(
        DG, grd, this,
        {.modeIndex = 3,
         .navigator = CA,
         .table = m_kind.table,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    connect(grd, &TktGrid::OnRowCountChanged, this,
            [this](QObject *, int OldCount, int NewCount) { grdRowCountChanged(OldCount, NewCount); });
    body()->addWidget(DG, 1);

    kcPanel1 = new TkcPanel(this);
    kcPanel1->setObjectName(u"kcPanel1"_s);
    auto *totalLabel = new QLabel(u"총금액 :"_s, kcPanel1);
    totamt_1 =
        kcPanel1->addNumEdit({.FieldName = u"totamt"_s, .TransactionType = ttNone, .IsModeChange = false},
                             {.chars = 16, .name = u"totamt_1"_s, .inGrid = false});
    totamt_1->setDigits(0);
    // The limits leave room for negative totals and stay below 2^53, so every whole amount within
    // them is exact in the double the box holds.
    totamt_1->setMin(-1e15);
    totamt_1->setMax(1e15);
    totamt_1->setReadOnly(true);
    totamt_1->setFocusPolicy(Qt::NoFocus);
    using namespace framework::layout;
    Row{Stretch{}, totalLabel, totamt_1}.margins(4, 2, 4, 2).attachTo(kcPanel1);
    body()->addWidget(kcPanel1);

    resize(800, 750);
}

int TfLE4999::col(const QString &field) const
{
    return grd->FindCi(field);
}

QString TfLE4999::cell(const QString &field, int DataRow) const
{
    return framework::grid::valueText(grd->GetCellOfTextArray(col(field), DataRow - 1)).trimmed();
}

// Reads the current row as the grid keeps it from before the edit, for comparison with cell(). An
// unknown column or a row too short for it gives empty text instead of an access out of range.
QString TfLE4999::before(const QString &field) const
{
    const int c = col(field);
    const std::vector<QVariant> &row = grd->CurrentTextArray();
    return c >= 0 && c < int(row.size()) ? framework::grid::valueText(row[size_t(c)]).trimmed() : QString();
}

void TfLE4999::wf_InitForm()
{
    SA->clearData();
    FRMDAT_SA->setText(today());
    TOODAT_SA->setText(today());
}

void TfLE4999::wf_Find_CA()
{
    wf_Display();
}

void TfLE4999::wf_Display()
{
    QString sql = u" SELECT 0 as COLCNT,A.*, B.CUSNME AS CUSNME  FROM "_s + m_kind.table +
                  u" A  LEFT OUTER JOIN L003 B ON(B.CUSCDE = A.CUSCDE)  Where A.BALDAT BETWEEN :FRMDAT AND "
                  u":TOODAT AND  A.CUSCDE LIKE :CUSCDE "_s;
    const QString agency = BIZSAB_SA->text().trimmed();
    // The condition on B also drops lines whose customer has no row in L003, although the join is
    // an outer one.
    if (!agency.isEmpty())
        sql += u"\n AND B.BIZSAB = :BIZSAB "_s;
    sql += u"\n ORDER BY A.BALDAT, A.BALSLN"_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // A partly typed start date needs no padding: as text, 202606 already sorts before 20260601.
    q.setParam(u"FRMDAT"_s, FRMDAT_SA->valueText());
    // A partly typed end date covers its whole period.
    q.setParam(u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8));
    // The box works as a prefix: C01 finds C01 and C012, and an empty box becomes a lone % that
    // fits any code.
    q.setParam(u"CUSCDE"_s, QString(CUSCDE_SA->text().trimmed() + u'%'));
    q.setParam(u"BIZSAB"_s, agency);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    // Comes before the return for an empty list, so that a search without result sets the total to
    // 0.
    wf_total();
    // Nothing found: no entry row is entered, so the screen stays closable.
    if (grd->RecordCount() == 0)
        return;
    grd->setFocus(Qt::OtherFocusReason);
    grd->goCell(col(u"BALDAT"_s), 1);
}

void TfLE4999::wf_total()
{
    // Whole amounts, summed exactly.
    qint64 total = 0;
    // Looked up once for all rows. Each amount is rounded to a whole number before it is added, so
    // fractions do not build up in the sum.
    const int amount = col(u"BALAMT"_s);
    for (int row = 0; row < grd->RecordCount(); ++row)
        total += std::llround(framework::grid::valueNumber(grd->GetCellOfTextArray(amount, row)));
    totamt_1->setValue(double(total));
}

void TfLE4999::grdRowCountChanged(int OldCount, int NewCount)
{
    // The row count also grows while a search fills the grid, so the browse state is excluded;
    // otherwise today's date would overwrite a loaded one. A shrinking count means there is no new
    // row to fill.
    if (!m_kind.todayOnNew || CA->GetCurStateMode() == smBrowse || NewCount <= OldCount)
        return;
    grd->SetCellOfTextArray(today(), col(u"BALDAT"_s), NewCount - 1);
}

// Writes one row and reports success; message is meaningful only when the result is false. An
// edited line of 20260605 with serial 2 keeps that serial if only its amount changes, but gets a
// new one when its date becomes 20260606.
bool TfLE4999::saveLine(int DataRow, TStateMode state, QString &message)
{
    bool unused = false;
    message = kNotSaved;
    const QString date = cell(u"BALDAT"_s, DataRow);
    // A line that keeps its date is updated where it is, found by its date and serial.
    if (state == smEdit && date == before(u"BALDAT"_s)) {
        if (grd->TransactionRow(DataRow, unused))
            return true;
        message = saveFailureText(grd->lastError(), message); // the grid logged why
        return false;
    }
    // A new line, or one moved to another date, takes the date's next serial.
    // A moved line is one update under its old date and serial, so a refused
    // move keeps the stored line.
    platform::SerialLock lock(fKDM->db, settlement::costSerialLockName(m_kind.table, date));
    if (!lock) {
        message = lock.lastError();
        return false;
    }
    const platform::Result<int> serial = settlement::nextCostSerial(fKDM->db, m_kind.table, date);
    if (!serial) {
        // The cause goes to the log and the user gets the general text, whereas a lock that could
        // not be had is reported in its own words.
        qCDebug(lcSettlement).noquote() << m_kind.table << "serial not read:" << serial.error();
        message = kSaveError;
        return false;
    }
    // TransactionRow writes what the grid holds, so the serial has to be in its cell first.
    grd->SetCellOfTextArray(*serial, col(u"BALSLN"_s), DataRow - 1);
    if (grd->TransactionRow(DataRow, unused))
        return true;
    message = saveFailureText(grd->lastError(), message);
    return false;
}

void TfLE4999::grdEndRowEdit(int DataRow, bool &Cancel)
{
    // When there is nothing to write, Cancel stays as rowToWrite left it and the total is not
    // touched.
    if (!framework::grid::rowToWrite(grd, DataRow, Cancel))
        return;
    QString message;
    if (!saveLine(DataRow, CA->GetCurStateMode(), message)) {
        ShowMessageDlg(message, dkInformation, {dlgOK}, this, windowTitle());
        // After a failed save the cursor returns to the date of the same row, and Cancel tells the
        // grid that the edit has not ended.
        grd->goCell(col(u"BALDAT"_s), DataRow);
        Cancel = true;
        return;
    }
    wf_total();
}

void TfLE4999::wf_New_CA()
{
    // wf_Display is handed over as the way to load the list; whether it is called is up to newRow.
    framework::grid::newRow(grd, [this] { wf_Display(); });
}

void TfLE4999::wf_Save_CA()
{
    // The column is passed counting from 0, and qMax keeps it at 0 when no column is current: 5
    // becomes 4, 0 stays 0.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE4999::wf_Cancel_CA()
{
    // The total needs no renewal, because grdEndRowEdit adds up again only after a successful
    // save.
    framework::grid::cancelRow(grd);
}

void TfLE4999::wf_Delete_CA()
{
    // The total follows the lines the grid still holds.
    if (framework::grid::deleteCurrentRow(grd, this) == framework::grid::DeleteResult::Deleted)
        wf_total();
}
