/*
 * Turns waybill numbers into rows of the owner form's list, each looked up in L111 and appended
 * with the values found, or with blank ones when nothing matched. Single entry is confirmed with
 * Enter and left to the subclass. Batch entry runs from the file dialog through a workbook or text
 * reader into one shared step that skips numbers already listed. OwnForm has to be set before a
 * row is appended, and the trunk flag decides whether text files are read and which widgets exist.
 */
#include "waybillcollectdialog.h"

#include "framework/filedialog.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "scancodes.h"
#include "scanform.h"
#include "scanupload.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace waybills {

namespace {

// The columns that lookup reads from its result and appendRow writes under the same names. Both
// statements in lookup select all of them, so a name added here must be added to both. WIPNME and
// DUNCDE are handled apart.
const QStringList kRowFields = {u"CUSCDE"_s, u"CUSNME"_s, u"ADDDAT"_s, u"ADMCHH"_s, u"ADMSER"_s,
                                u"MEMNME"_s, u"OWNADD"_s, u"SNDNME"_s, u"ORDCDE"_s, u"CHNCDE"_s};

} // namespace

WaybillCollectDialog::WaybillCollectDialog(const QString &id, QWidget *owner, bool trunk)
    : TSuperForm(id, u"송장등록"_s, owner), m_trunk(trunk)
{
    // Keeps the form a window of its own although it has an owner widget.
    setWindowFlag(Qt::Dialog);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);

    auto *single = new QWidget(PageControl1);
    single->setObjectName(u"TabSheet1"_s);
    kcEdit1 = new QLineEdit(single);
    kcEdit1->setObjectName(u"kcEdit1"_s);
    kcEdit1->setMaxLength(trunk ? 13 : 30);
    auto *total = new QLabel(u"TOTAL :"_s, single);
    total->setObjectName(u"Label2"_s);
    Label3 = new QLabel(u"0"_s, single);
    Label3->setObjectName(u"Label3"_s);
    Grid{{u"송장번호"_s, span(2, kcEdit1)}, {total, Label3}}.columnStretch(2, 1).rowStretch(3, 1).attachTo(
        single);
    PageControl1->addTab(single, u"개별등록"_s);

    auto *batch = new QWidget(PageControl1);
    batch->setObjectName(u"TabSheet2"_s);
    Panel1 = new QWidget(batch);
    Panel1->setObjectName(u"Panel1"_s);
    rb1 = new QRadioButton(u"엑셀파일"_s, Panel1);
    rb1->setObjectName(u"rb1"_s);
    rb1->setChecked(true);
    rb2 = new QRadioButton(u"스캔파일(텍스트)"_s, Panel1);
    rb2->setObjectName(u"rb2"_s);
    Group(Panel1, Row{rb1, rb2, Stretch{}}.margins(0));
    EdFilePath = new QLineEdit(batch);
    EdFilePath->setObjectName(u"EdFilePath"_s);
    EdFilePath->setReadOnly(true);
    // Read-only and out of the tab order: the path only changes through wf_OpenDialog_Find.
    EdFilePath->setFocusPolicy(Qt::NoFocus);
    SpeedButton6 = new QPushButton(u"찾기"_s, batch);
    SpeedButton6->setObjectName(u"SpeedButton6"_s);
    // Keeps Enter from pressing this button, since Enter confirms the number in kcEdit1.
    SpeedButton6->setAutoDefault(false);
    // Stays empty outside the trunk dialog, where Label4 remains null; any use of Label4 must
    // therefore be guarded by m_trunk.
    Item counter;
    if (trunk) {
        Label4 = new QLabel(u"0"_s, batch);
        Label4->setObjectName(u"Label4"_s);
        counter = Row{u"Count:"_s, Label4, Stretch{}};
    }
    Column{Panel1, Row{stretch(1, EdFilePath), SpeedButton6}, counter, Stretch{}}.attachTo(batch);
    PageControl1->addTab(batch, u"일괄등록"_s);
    body()->addWidget(PageControl1, 1);

    Exit_SA = new QPushButton(u"닫기"_s, this);
    Exit_SA->setObjectName(u"Exit_SA"_s);
    Exit_SA->setAutoDefault(false);
    body()->addLayout(Row{Stretch{}, Exit_SA}.create());
    resize(420, 240);

    connect(Exit_SA, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(SpeedButton6, &QPushButton::clicked, this, &WaybillCollectDialog::SpeedButton6Click);
}

// Enter in kcEdit1 is used up here: the entry runs, the key is zeroed and the base class does not
// see it. Other keys, and Enter elsewhere, take the base class's way.
void WaybillCollectDialog::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && kcEdit1->hasFocus()) {
        wf_addBarCode();
        gSkipKeyMove = true;
        Key = 0;
        return;
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

// appendRow only raises m_count; the label follows when this is called.
void WaybillCollectDialog::showCount()
{
    Label3->setText(QString::number(m_count));
}

void WaybillCollectDialog::lookupFailed()
{
    ShowMessageDlg(u"송장을 조회하지 못했습니다.\r잠시 후 다시 하여 주세요."_s, dkWarning, {dlgOK}, this,
                   windowTitle());
}

// A number without a waybill is no failure: ok is true, found is false and values is empty. Only a
// statement that did not run leaves ok false, and callers stop on that.
WaybillCollectDialog::Lookup WaybillCollectDialog::lookup(const QString &number, bool shortForm) const
{
    TXDataset q(fKDM->db);
    // Several matches (a number that is also another waybill's changed number): the oldest receipt.
    if (shortForm)
        q.setSQL(u" select A.CUSCDE,B.CUSNME,A.ADDDAT,A.ADMCHH,A.ADMSER,A.MEMNME,A.OWNADD,A.ORDCDE,A.SNDNME,"
                 u"A.CHNCDE  from  L111 AS A  LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE) "
                 u"where (A.DUNCDE = :DUNCDE OR A.CHNCDE = :DUNCDE) ORDER BY A.ADDDAT, A.DUNCDE LIMIT 1"_s);
    else
        q.setSQL(u" select A.CUSCDE, B.CUSNME, A.ADDDAT, A.ADMCHH, A.ADMSER, A.CHNCDE, A.MEMNME, A.OWNADD, "
                 u"A.ORDCDE, A.SNDNME, C.CDENME AS WIPNME, A.WIPGBN from L111 A "
                 u"LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE) "
                 u"LEFT OUTER JOIN J104 C ON('C-010' = C.JOBCDE AND A.WIPGBN = C.CDEKEY) "
                 u"where (A.DUNCDE = :DUNCDE OR A.CHNCDE = :DUNCDE) ORDER BY A.ADDDAT, A.DUNCDE LIMIT 1"_s);
    q.setParam(u"DUNCDE"_s, number);
    Lookup result;
    if (!q.Open()) {
        qCDebug(lcWaybills).noquote() << "waybill collection: the look-up failed:" << q.lastError();
        return result;
    }
    result.ok = true;
    result.found = !q.IsEmpty();
    if (result.found) {
        for (const QString &field : kRowFields)
            result.values.insert(field, q.FieldByName(field).AsString());
        // The short statement has no WIPNME column to read.
        if (!shortForm)
            result.values.insert(u"WIPNME"_s, q.FieldByName(u"WIPNME"_s).AsString());
    }
    return result;
}

// Fields the look-up did not find come out as empty text, so an unknown number still gets its row.
int WaybillCollectDialog::appendRow(const QString &number, const Lookup &found, bool withFare)
{
    const int row = OwnForm->appendListRow();
    // The index counts from 0 and the shown number from 1: index 4 shows 5.
    OwnForm->setListText(u"COLCNT"_s, row, row + 1);
    for (const QString &field : kRowFields)
        OwnForm->setListText(field, row, found.value(field));
    if (withFare)
        OwnForm->setListText(u"WIPNME"_s, row, found.value(u"WIPNME"_s));
    // The number as collected, also when it matched a changed number.
    OwnForm->setListText(u"DUNCDE"_s, row, number);
    ++m_count;
    return row;
}

// A cancelled dialog leaves the earlier path in the edit. Text files are offered in the trunk
// dialog only, whatever rb2 says.
QString WaybillCollectDialog::wf_OpenDialog_Find()
{
    framework::FileDialogRequest request;
    const bool text = m_trunk && rb2->isChecked();
    request.caption = text ? u"Open Text File"_s : u"Open Excel File"_s;
    request.filter = text ? u"Text Files (*.txt)"_s : u"Excel Files (*.xls *.xlsx)"_s;
    request.owner = this;
    const QString path = framework::askFileName(request);
    if (!path.isEmpty())
        EdFilePath->setText(path);
    return path;
}

void WaybillCollectDialog::SpeedButton6Click()
{
    const QString path = wf_OpenDialog_Find();
    if (!path.isEmpty())
        wf_AddBarcode1(path);
}

bool WaybillCollectDialog::wf_AddBarcode1(const QString &path)
{
    PARVEX_CHECK(OwnForm, return false);
    // The count starts anew with each batch, while the duplicate check below covers all rows of
    // the list, those of earlier batches included.
    m_count = 0;
    QSet<QString> listed;
    for (int r = 0; r < OwnForm->listCount(); ++r)
        listed.insert(OwnForm->listText(u"DUNCDE"_s, r));
    const bool ok = m_trunk && rb2->isChecked() ? addText(path, listed) : addExcel(path, listed);
    // Runs after a failure too, because the rows appended before it stay in the list.
    OwnForm->showList(m_trunk);
    OwnForm->Gauge1->setValue(0);
    return ok;
}

// True means go on with the next number, whether this one was appended or skipped as a duplicate;
// a caller that needs the difference compares the list's length.
bool WaybillCollectDialog::addBatchNumber(const QString &number, const QString &SCNDAT, const QString &SCNTIM,
                                          bool withFare, QSet<QString> &listed)
{
    if (listed.contains(number))
        return true;
    const Lookup found = lookup(number, false);
    if (!found.ok)
        return false;
    const int row = appendRow(number, found, withFare);
    // Workbook numbers come without date and time, so their rows keep these two columns untouched.
    if (!SCNDAT.isEmpty() || !SCNTIM.isEmpty()) {
        OwnForm->setListText(u"SCNDAT"_s, row, SCNDAT);
        OwnForm->setListText(u"SCNTIM"_s, row, SCNTIM);
    }
    // Noted only after the row exists; a second occurrence in the same file is then skipped
    // without a query.
    listed.insert(number);
    return true;
}

bool WaybillCollectDialog::addExcel(const QString &path, QSet<QString> &listed)
{
    const workbook::ReadResult read = workbook::Workbook::open(path);
    if (!read) {
        ShowMessageDlg(read.error.message, dkWarning, {dlgOK}, this, windowTitle());
        return false;
    }
    const workbook::Sheet &sheet = read.workbook->activeSheet();
    // Rows count from 1 and the first one is read as data like the others.
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        // A long file can outlast the connection, so it is renewed at every row number divisible
        // by kRenewEvery, blank rows included. The trunk dialog does this below, after an appended
        // row.
        if (!m_trunk && r % kRenewEvery == 0 && !renewConnection(fKDM->db)) {
            lookupFailed();
            return false;
        }
        const QString number = sheet.text(r, 1).trimmed();
        if (number.isEmpty())
            continue;
        const int before = OwnForm->listCount();
        if (!addBatchNumber(number, {}, {}, false, listed)) {
            lookupFailed();
            return false;
        }
        if (m_trunk && OwnForm->listCount() > before) {
            Label4->setText(QString::number(r));
            // Paints at once, as the loop has not yet returned to the event loop.
            Label4->repaint();
            if (r % kRenewEvery == 0 && !renewConnection(fKDM->db)) {
                lookupFailed();
                return false;
            }
        }
        // Lets the window redraw but holds back keys and clicks, so the dialog cannot be closed
        // nor a second batch started inside the loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

bool WaybillCollectDialog::addText(const QString &path, QSet<QString> &listed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageDlg(u"파일을 읽을 수 없습니다.\r"_s + path, dkWarning, {dlgOK}, this, windowTitle());
        return false;
    }
    // Positions count bytes, as the scanner writes them.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    for (int l = 0; l < lines.size(); ++l) {
        // Zero passes the test as well, so the connection is renewed before the first line and
        // then every kRenewEvery lines.
        if (l % kRenewEvery == 0 && !renewConnection(fKDM->db)) {
            lookupFailed();
            return false;
        }
        QString line = lines[l];
        // Splitting at the line feed leaves the carriage return of a Windows line end, which would
        // otherwise count as part of the record.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const scan::ScannerLine scanned = scan::parseScannerLine(line);
        if (scanned.DUNCDE.isEmpty())
            continue;
        if (!addBatchNumber(scanned.DUNCDE, scanned.SCNDAT, scanned.SCNTIM, true, listed)) {
            lookupFailed();
            return false;
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

} // namespace waybills
