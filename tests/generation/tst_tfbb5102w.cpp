// The address error list after a generation: its rows and counts, the ways it
// can and cannot be closed, and its export.

#include "framework/grid/tktgrid.h"
#include "generation/tfbb5102w.h"
#include "platform/workbook/workbook.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/scratchfiles.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Five fields joined with bars: name, telephone, order number, address and error text. The third
// record has nothing between its first two bars, which must give an empty telephone cell and not
// shift the fields after it.
const QStringList kRecords{u"홍길동|010-1111-2222|A-1|서울 강남구 1|오류내역(서버통신오류: 내부통신오류)"_s,
                           u"김철수|02-333-4444|A-2|부산 해운대구 2|오류내역(주소 리턴값 오류:부산)"_s,
                           u"이영희||A-3|대구 중구 3|오류내역(서버통신 오류:호출정보 불일치)"_s};
} // namespace

class tst_TfBB5102W : public QObject
{
    Q_OBJECT
private slots:
    void listsTheRows();
    void onlyOkCloses();
    void savesTheList();
};

void tst_TfBB5102W::listsTheRows()
{
    QWidget owner;
    TfBB5102W dialog(&owner);
    // The second argument appears unchanged in NumTotCount2, while NumTotCount is the number of
    // records, 3.
    dialog.setErrors(kRecords, 7);
    QCOMPARE(dialog.windowTitle(), u"주소 API 오류내역-[BB5102W]"_s);
    QCOMPARE(dialog.cxGrid1TableView1->RecordCount(), 3);
    // Column first, then row, both from 0: row 1 is the second record.
    QCOMPARE(dialog.cxGrid1TableView1->GetCellOfTextArray(dialog.grdcol(u"ORDCDE"_s), 1).toString(),
             u"A-2"_s);
    QCOMPARE(dialog.cxGrid1TableView1->GetCellOfTextArray(dialog.grdcol(u"ERRMSG"_s), 2).toString(),
             u"오류내역(서버통신 오류:호출정보 불일치)"_s);
    QCOMPARE(dialog.cxGrid1TableView1->GetCellOfTextArray(dialog.grdcol(u"OWNTEL"_s), 2).toString(),
             QString());
    QCOMPARE(dialog.grdcol(u"NONE"_s), -1);
    QCOMPARE(dialog.NumTotCount->text(), u"3"_s);
    QCOMPARE(dialog.NumTotCount2->text(), u"7"_s);
}

void tst_TfBB5102W::onlyOkCloses()
{
    QWidget owner;
    TfBB5102W dialog(&owner);
    dialog.setErrors(kRecords, 0);
    int result = -1;
    // exec() blocks, so these steps are queued before it and run inside its event loop. Escape and
    // close() must leave the dialog visible; the click on finda then ends it with Accepted.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        QVERIFY(dialog.isVisible());
        dialog.finda->click();
    });
    result = dialog.exec();
    QCOMPARE(result, int(QDialog::Accepted));
}

void tst_TfBB5102W::savesTheList()
{
    QWidget owner;
    TfBB5102W dialog(&owner);
    dialog.setErrors(kRecords, 1);
    QStringList opened;
    const auto previous = TfBB5102W::fileOpener();
    // fileOpener() gives a reference to a function shared by the whole program. The lambda refers
    // to a local list, so the previous function has to be back before this test returns.
    TfBB5102W::fileOpener() = [&](const QString &path) { opened << path; };
    MessageDlgSpy messages;
    FileDialogSpy files;

    files.answer(QString()); // cancelled: nothing happens
    dialog.cxButton1->click();
    QCOMPARE(messages.count(), 0);

    const QString path = scratchFolder() + u"/address_errors.xlsx"_s;
    files.answer(path);
    dialog.cxButton1->click();
    TfBB5102W::fileOpener() = previous;
    // Proposed: the dialog's name and the day, a workbook, in an existing folder.
    QCOMPARE(files.last().fileName,
             u"주소 API 오류내역_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".xlsx"_s);
    QVERIFY2(QFileInfo(files.last().directory).isDir(), qPrintable(files.last().directory));
    // One path in the list also shows that the cancelled click opened nothing.
    QCOMPARE(opened, QStringList{path});
    QCOMPARE(messages.last().text, u"완료 되었습니다. "_s);
    workbook::ReadResult read = workbook::Workbook::open(path);
    QVERIFY(read);
    const workbook::Sheet &sheet = read.workbook->sheet(0);
    QCOMPARE(sheet.text(1, 1), u"이름"_s);
    // Rows and columns of the sheet count from 1 and row 1 holds the titles, so record n is in row
    // n + 1. Cell (4, 3) is the order number of the third record.
    QCOMPARE(sheet.text(4, 3), u"A-3"_s);
    QCOMPARE(sheet.text(2, 5), u"오류내역(서버통신오류: 내부통신오류)"_s);
}

QTEST_MAIN(tst_TfBB5102W)
#include "tst_tfbb5102w.moc"
