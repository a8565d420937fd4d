/*
 * Loads a workbook chosen by the user into the delivery areas. Button1Click asks for the file and
 * passes it to wf_AddBarcode1, which runs one UPDATE for each row inside a single transaction.
 * Every failure shows its message where it happens and comes back as false, so the caller only
 * reports success.
 */
#include "tfli6136w.h"

#include "customers/logging.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/keeppainted.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/tkcexcel.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLI6136W>(u"TfLI6136W"_s);

namespace {

// Columns of the upload form; the inquiry's export has "KG분류코드" in 9 and "가능여부" in 10.
constexpr int kZipCol = 1, kAgencyCol = 6, kAgencyCodeCol = 7, kSortCol = 8, kDeliverableCol = 9;

// Tells the two accepted layouts apart by their titles in row 1. Both titles must match, since the
// export has one column more before the deliverability; any other sheet is read in the layout of
// the upload form, with that value in column 9.
int deliverableColumn(const workbook::Sheet &sheet)
{
    const bool ownExport =
        sheet.text(1, 9).trimmed() == u"KG분류코드"_s && sheet.text(1, 10).trimmed() == u"가능여부"_s;
    return ownExport ? 10 : kDeliverableCol;
}

} // namespace

TfLI6136W::TfLI6136W(QWidget *parent) : TSuperForm(u"LI6136W"_s, u"배송권역마스터등록"_s, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *hint = new QLabel(u"다운받은 양식 칼럼 순서대로 맞춰주세요."_s, this);
    hint->setObjectName(u"Label1"_s);
    body()->addWidget(hint);
    EdFilePath = new QLineEdit(this);
    EdFilePath->setObjectName(u"EdFilePath"_s);
    EdFilePath->setReadOnly(true);
    Button1 = new QPushButton(u"불러오기"_s, this);
    Button1->setObjectName(u"Button1"_s);
    body()->addLayout(Row{stretch(1, EdFilePath), Button1}.create());
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    body()->addWidget(Gauge1);
    body()->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TfLI6136W::Button1Click);
}

void TfLI6136W::message(const QString &text)
{
    ShowMessageDlg(text, dkConfirmation, {dlgYes}, this, u"확인"_s);
}

QString TfLI6136W::wf_OpenDialog_Find()
{
    framework::FileDialogRequest request;
    request.caption = u"Open Excel File"_s;
    request.filter = u"excel (*.xls *.xlsx)"_s;
    request.owner = this;
    return framework::askFileName(request);
}

// The dialog closes with mrOk only after a complete upload. After a failure it stays open, so
// another file can be chosen.
void TfLI6136W::Button1Click()
{
    const QString fileName = wf_OpenDialog_Find();
    if (fileName.isEmpty())
        return;
    EdFilePath->setText(fileName);
    if (!wf_AddBarcode1(fileName))
        return;
    message(u" 등록이 완료 되었습니다.."_s);
    setModalResult(mrOk);
}

bool TfLI6136W::wf_AddBarcode1(const QString &fileName)
{
    const workbook::ReadResult read = workbook::Workbook::open(fileName);
    if (!read) {
        message(read.error.message);
        return false;
    }
    // Refers into the workbook owned by "read", which therefore has to live until the last row is
    // done.
    const workbook::Sheet &sheet = read.workbook->activeSheet();
    TkcExcel excel;
    const int lastRow = excel.ExcelLastRow(*read.workbook);
    const int deliverable = deliverableColumn(sheet);
    Gauge1->setValue(0);
    // Every row of the workbook or none: a failed row leaves the areas as they were.
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        message(tx.lastError());
        return false;
    }
    TXDataset q(fKDM->db);
    // Only existing areas change: a zip code without a J707 row is not inserted. The text is set
    // once, and each row replaces all five parameters, so no value is carried over from the row
    // before.
    q.setSQL(u" UPDATE J707 SET  BRNNME = :BRNNME, SABUNN = :SABUNN, BUNRU1 = :BUNRU1 , YESNOO = :YESNOO "
             u"WHERE ZIPCDE = :ZIPCDE "_s);
    // Row 1 holds the titles. A sheet with nothing below it runs no update and still commits.
    for (int row = 2; row <= lastRow; ++row) {
        const QString yes = sheet.text(row, deliverable).trimmed();
        q.setParam(u"ZIPCDE"_s, sheet.text(row, kZipCol).trimmed());
        q.setParam(u"BRNNME"_s, sheet.text(row, kAgencyCol).trimmed());
        q.setParam(u"SABUNN"_s, sheet.text(row, kAgencyCodeCol).trimmed());
        q.setParam(u"BUNRU1"_s, sheet.text(row, kSortCol).trimmed());
        // Only the exact word "가능" is stored; anything else in the cell, also an empty one,
        // becomes a null string.
        q.setParam(u"YESNOO"_s, yes == u"가능"_s ? yes : QString());
        if (!q.ExecSQL()) {
            qCDebug(lcCustomers).noquote() << "delivery area not updated:" << q.lastError();
            Gauge1->setValue(0);
            message(u" 업데이트 도중 에러가 발생하였습니다..."_s);
            return false;
        }
        // The share counts the title row too: with lastRow = 5 the first data row, 2, shows 40 and
        // the last one 100. The loop runs only when lastRow is at least 2, so the divisor is never
        // zero.
        Gauge1->setValue(row * 100 / lastRow);
        Gauge1->repaint();
        framework::keepPainted();
    }
    Gauge1->setValue(0);
    // The updates count only from here, so a failed commit is reported like a failed row.
    if (!tx.commit()) {
        qCDebug(lcCustomers).noquote() << "delivery areas not committed:" << tx.lastError();
        message(u" 업데이트 도중 에러가 발생하였습니다..."_s);
        return false;
    }
    return true;
}
