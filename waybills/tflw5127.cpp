/*
 * Registers return scans in bulk from an Excel sheet. Button1Click asks for a file and
 * wf_addBarCode reads the active sheet into m_rows, leaving out incomplete rows and those already
 * known. wf_inser_excel then writes m_rows to M007 inside one transaction. Reading finishes before
 * writing starts, so a bad surcharge or a failed lookup ends the run with nothing inserted.
 */
#include "tflw5127.h"

#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "waybillrules.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLW5127>(u"TfLW5127"_s);

namespace {

// 65 accepted rows go out as three INSERT statements of 30, 30 and 5 rows.
constexpr int kRowsPerInsert = 30;

} // namespace

TfLW5127::TfLW5127(QWidget *owner) : TSuperForm(u"LW5127"_s, u"엑셀일괄등록"_s, owner)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Label2 = new QLabel(this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setText(u"입력방법\n첫행은 타이틀 2번째 행부터 적용\n열 위치:\n"
                    u"A. 택배사코드: 2:우체국, 3:CJ, 4:한진, 6: 롯데 (필수)\nB. 운송장번호(필수)\n"
                    u"C. 착지신용: 2, 선불:1(필수)\nD. 추가운임: (선택)\nE. 거래처코드:(필수)"_s);
    body()->addWidget(Label2);
    EdFilePath = new QLineEdit(this);
    EdFilePath->setObjectName(u"EdFilePath"_s);
    EdFilePath->setReadOnly(true);
    EdFilePath->setMinimumWidth(320);
    Button1 = new QPushButton(u"불러오기"_s, this);
    Button1->setObjectName(u"Button1"_s);
    body()->addLayout(Row{stretch(1, EdFilePath), Button1}.create());
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    body()->addWidget(Gauge1);
    Label3 = new QLabel(this);
    Label3->setObjectName(u"Label3"_s);
    body()->addWidget(Label3);
    connect(Button1, &QPushButton::clicked, this, &TfLW5127::Button1Click);
}

void TfLW5127::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLW5127::Button1Click()
{
    const QString path = wf_OpenDialog_Find();
    if (!path.isEmpty() && !EdFilePath->text().isEmpty())
        wf_addBarCode(path);
}

// Returns an empty path when no file was chosen; the path shown from an earlier choice then stays,
// and Button1Click starts nothing.
QString TfLW5127::wf_OpenDialog_Find()
{
    framework::FileDialogRequest request;
    request.caption = u"Open Excel File"_s;
    request.filter = u"excel (*.xls *.xlsx)"_s;
    request.owner = this;
    const QString path = framework::askFileName(request);
    if (!path.isEmpty())
        EdFilePath->setText(path);
    return path;
}

// Starts from an empty m_rows, so a second run does not write the rows of the first again. Returns
// true only when the rows were committed.
bool TfLW5127::wf_addBarCode(const QString &path)
{
    m_rows.clear();
    Gauge1->setValue(0);
    const workbook::ReadResult read = workbook::Workbook::open(path);
    // Workbooks only, whatever the file is named.
    if (!read || (read.workbook->format() != workbook::Format::Xlsx &&
                  read.workbook->format() != workbook::Format::Xls)) {
        if (!read)
            qCInfo(lcWaybills).noquote() << "return scan workbook not read:" << read.error.message;
        info(
            u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."_s);
        return false;
    }
    const workbook::Sheet &sheet = read.workbook->activeSheet();
    const int last = sheet.lastRow();
    // Read once before the loop, so all rows of a batch carry the same pickup date even if it runs
    // past midnight. An empty answer ends the run, as the rows would have no date.
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    if (today.isEmpty()) {
        info(u"등록중 에러가 발생하였습니다. 중복 송장이 있는지 확인하시고  다시 작업해 주세요.."_s);
        return false;
    }
    Label3->setText(u"중복검사중 "_s);
    QSet<QString> taken; // courier and waybill of the rows accepted so far
    TXDataset q(fKDM->db);
    // The statement is set once; each row binds its own values, opens the query and closes it
    // again before the next row.
    q.setSQL(u"SELECT DUNCDE FROM M007 WHERE DUNCDE = :DUNCDE AND TAKCUS = :TAKCUS"_s);
    // Rows and columns count from 1, and row 1 holds the titles.
    for (int row = 2; row <= last; ++row) {
        ExcelRow r;
        // Courier and number are brought to one form before any comparison, with hyphens taken out
        // of the number; otherwise the same waybill written in two ways would pass as two.
        r.TAKCUS = gf_LPadZero(sheet.text(row, 1).trimmed(), 2);
        r.DUNCDE = gf_DelString(sheet.text(row, 2).trimmed(), u"-"_s);
        r.WIPGBN = sheet.text(row, 3).trimmed();
        // The surcharge is optional: an empty cell is no surcharge.
        const QString surcharge = gf_DelString(sheet.text(row, 4).trimmed(), u","_s);
        bool ok = true;
        // Commas are already removed, so "1,500" gives 1500. Text that is not a whole number stops
        // the entire batch, even on a row that would have been left out for a missing value,
        // because this test comes first.
        r.YOOGUM = surcharge.isEmpty() ? 0 : surcharge.toLongLong(&ok);
        if (!ok) {
            m_rows.clear();
            Label3->clear();
            info(u"%1행의 추가운임(D열) 값이 숫자가 아닙니다. 확인하시고 다시 작업해 주세요."_s.arg(row));
            return false;
        }
        r.CUSCDE = sheet.text(row, 5).trimmed();
        r.GIPDAT = today;
        // The tab keeps the two parts apart, so that different pairs do not run together into one
        // key.
        const QString key = r.TAKCUS + u'\t' + r.DUNCDE;
        // Rows lacking a number, fare class or customer, and repeats of an accepted row, are
        // passed over without a message; the first occurrence in the sheet is the one kept.
        if (!r.DUNCDE.isEmpty() && !r.WIPGBN.isEmpty() && !r.CUSCDE.isEmpty() && !taken.contains(key)) {
            q.setParam(u"DUNCDE"_s, r.DUNCDE);
            q.setParam(u"TAKCUS"_s, r.TAKCUS);
            if (!q.Open()) {
                qCDebug(lcWaybills).noquote() << "return scans not looked up:" << q.lastError();
                m_rows.clear();
                Label3->clear();
                info(u"등록중 에러가 발생하였습니다. 중복 송장이 있는지 확인하시고  다시 작업해 주세요.."_s);
                return false;
            }
            // A waybill already stored for this courier is left as it is and not updated.
            if (q.IsEmpty()) {
                m_rows.append(r);
                taken.insert(key);
            }
            q.Close();
        }
        Gauge1->setValue(row * 100 / last);
        // Lets the label and the bar repaint but holds back clicks and keys, so the button cannot
        // start a second run while this one is filling m_rows.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_rows.isEmpty()) {
        Label3->clear();
        info(u"등록할 자료가 없습나다."_s);
        return false;
    }
    const bool done = wf_inser_excel();
    info(done ? u"완료 되었습니다."_s
              : u"등록중 에러가 발생하였습니다. 중복 송장이 있는지 확인하시고  다시 작업해 주세요.."_s);
    return done;
}

// error keeps the first failure and steers the rest: once it is set, the loop ends, flush does
// nothing and commit is not reached.
bool TfLW5127::wf_inser_excel()
{
    Label3->setText(u"DB 등록중 "_s);
    const QString head =
        u"INSERT INTO `M007` (GIPDAT ,  TAKCUS, CUSCDE, DUNCDE,  WIPGBN, YOOGUM, ENTTME  ) VALUES  "_s;
    KdmTransaction tx(fKDM->db);
    // If the transaction did not start, its reason is set before the loop, so no row is sent.
    QString error = tx ? QString() : tx.lastError();
    QStringList pending;
    // Sends the collected rows as one INSERT. With nothing collected it returns, since VALUES
    // without a row is not valid SQL.
    const auto flush = [&] {
        if (pending.isEmpty() || !error.isEmpty())
            return;
        TXDataset insert(fKDM->db);
        insert.setSQL(head + pending.join(u','));
        if (!insert.ExecSQL())
            error = insert.lastError();
        pending.clear();
    };
    const qsizetype n = m_rows.size();
    for (qsizetype i = 0; i < n && error.isEmpty(); ++i) {
        const ExcelRow &r = m_rows.at(i);
        // The values must stay in the order of the columns named in head. The entry stamp is taken
        // per row from the workstation's clock, unlike the pickup date, which was fetched through
        // fKDM; the return list sorts by this stamp.
        pending << u"("_s + sqlQuote(r.GIPDAT) + u","_s + sqlQuote(r.TAKCUS) + u","_s + sqlQuote(r.CUSCDE) +
                       u","_s + sqlQuote(r.DUNCDE) + u","_s + sqlQuote(r.WIPGBN) + u","_s +
                       sqlQuote(r.YOOGUM) + u","_s +
                       sqlQuote(waybills::entryStamp(QDateTime::currentDateTime())) + u")"_s;
        if ((i + 1) % kRowsPerInsert == 0)
            flush();
        Gauge1->setValue(int((i + 1) * 100 / n));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Sends the rows left after the last full block; when the count is a multiple of 30 there are
    // none.
    flush();
    // A failed commit is treated like a failed insert, so both end in the same log entry and
    // return false.
    if (error.isEmpty() && !tx.commit())
        error = tx.lastError();
    if (!error.isEmpty()) {
        qCDebug(lcWaybills).noquote() << "return scans not registered:" << error;
        Label3->clear();
        return false;
    }
    Label3->clear();
    ShowMessageDlg(u" 등록이 완료 되었습니다.."_s, dkConfirmation, {dlgYes},
                   parentWidget() ? parentWidget() : this, u"확인"_s);
    return true;
}
