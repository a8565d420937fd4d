// Delivery areas TfLI6136 and their upload TfLI6136W on the demo rows: the
// search conditions, the export workbook, and uploads in the form's and in
// the export's own layout.

#include <QDate>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "customers/tfli6136.h"
#include "customers/tfli6136w.h"
#include "framework/areas/tkcedit.h"
#include "framework/grid/tktgrid.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/modaldriver.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// Searches, exports and uploads run through the real screens, and their effect is read back from
// the grid, the saved workbook or table J707. The table's demo rows are kept twice before the
// first test: as a copy that cleanup refills the table from, and as the text built here, which
// tests compare with a fresh one to show that nothing changed. File choosers are answered in
// advance by a spy, and the modal upload dialog is driven by a callback registered before it
// opens.
QString areas()
{
    // The fixed order by ZIPCDE makes two texts comparable however the rows are stored. CONCAT_WS
    // skips a NULL but keeps an empty string, so the two read differently: an empty last column
    // leaves a trailing comma.
    return TestDatabase::scalar(
        u"SELECT GROUP_CONCAT(CONCAT_WS(',', ZIPCDE, BRNNME, SABUNN, BUNRU1, BUNRUU, YESNOO) "
        u"ORDER BY ZIPCDE SEPARATOR '|') FROM J707"_s);
}

// The codes come in the grid's own order, so the expected texts of the search test check the
// sorting too.
QString listed(TktGrid *g)
{
    QStringList zips;
    for (int r = 0; r < g->RecordCount(); ++r)
        zips << g->GetCellOfTextArray(g->FindCi(u"ZIPCDE"_s), r).toString();
    return zips.join(u',');
}

// A workbook of text rows; the first is the title row.
QString workbookOf(const QString &name, const QList<QStringList> &rows)
{
    // The writer counts rows from 1, so list entry 0 becomes row 1, the title. A failed save
    // returns an empty path, which callers can check before uploading.
    const QString path = scratchFolder() + u'/' + name;
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"Sheet1"_s);
    for (int r = 0; r < rows.size(); ++r)
        w.writeRow(sheet, r + 1, rows.at(r));
    return w.save() ? path : QString();
}

} // namespace

class tst_TfLI6136 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // The areas() text taken before the first test, the reference for uploads that must leave the
    // table as it was.
    QString m_demo;

    // Runs the upload dialog on a file, as the inquiry's "엑셀 등록" opens it.
    void upload(TfLI6136 *s, const QString &path)
    {
        // The answer must be ready before the dialog's button is clicked, since that click asks
        // for the file.
        FileDialogSpy files;
        files.answer(path);
        bool ran = false;
        // Registered before the command is pressed, because the modal dialog holds up the code
        // after it until it closes. The flag tells a dialog that never appeared from one that ran.
        whenShown<TfLI6136W>([&](TfLI6136W *d) {
            ran = true;
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            // A dialog still open after the upload would keep the command from returning.
            if (d->isVisible())
                d->close();
        });
        QVERIFY(pressCommand(s, Nick1B));
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        m_demo = areas();
        // Such a copy takes the columns and rows but not the keys, which is enough for a source to
        // refill from.
        QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_J707 AS SELECT * FROM J707"_s));
    }
    void cleanup()
    {
        f.closeScreens();
        // Emptying and refilling keeps the table's own definition and keys. SELECT * fits because
        // the copy was made with the same columns in the same order.
        QVERIFY(TestDatabase::exec(u"DELETE FROM J707"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO J707 SELECT * FROM SAVED_J707"_s));
    }

    void search_data();
    void search();
    void noRows();
    void exportUploadsBackUnchanged();
    void uploadForm();
    void titleOnlyChangesNothing();
    void failedRowChangesNothing();
    void opensFromTheMenu();
};

void tst_TfLI6136::search_data()
{
    QTest::addColumn<bool>("five");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("expected");
    // With no condition typed, the choice of length still filters: only the four six-digit codes
    // appear.
    QTest::newRow("six digits, nothing typed")
        << false << QString() << QString() << u"100101,135080,612020,799800"_s;
    QTest::newRow("five digits, address") << true << u"강남구"_s << QString() << u"06164,06236"_s;
    QTest::newRow("address and zip") << true << u"강남구"_s << u"06236"_s << u"06236"_s;
    QTest::newRow("address of blanks is not used")
        << false << u"   "_s << QString() << u"100101,135080,612020,799800"_s;
    // The dashes are dropped before comparing, so 135-080 finds 135080.
    QTest::newRow("zip with dashes") << false << QString() << u"135-080"_s << u"135080"_s;
    // The code exists, but as a six-digit one; the chosen length applies together with the typed
    // code, so nothing is found.
    QTest::newRow("zip of the other length") << true << QString() << u"135080"_s << QString();
    QTest::newRow("quote in the address") << true << u"'강남"_s << QString() << QString();
}

void tst_TfLI6136::search()
{
    QFETCH(bool, five);
    QFETCH(QString, address);
    QFETCH(QString, zip);
    QFETCH(QString, expected);
    auto *s = f.open<TfLI6136>();
    // Six digits is the choice on opening; noRows() relies on it when it types a six-digit code.
    QVERIFY(s->RadioButton2->isChecked());
    (five ? s->RadioButton1 : s->RadioButton2)->setChecked(true);
    s->ZIPADD_SA->setText(address);
    s->ZIPCDE_SA->setText(zip);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(listed(s->grd), expected);
}

void tst_TfLI6136::noRows()
{
    auto *s = f.open<TfLI6136>();
    s->ZIPCDE_SA->setText(u"999999"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
    FileDialogSpy files;
    // The chooser has an answer in case it is asked for; the expected outcome is the message to
    // search first.
    files.answer(scratchFolder() + u"/none"_s);
    QVERIFY(clickButton(s->Button1));
    QCOMPARE(f.messages().last().text, u"데이터 조회후 그리드 내역을 저장합니다.."_s);
}

void tst_TfLI6136::exportUploadsBackUnchanged()
{
    auto *s = f.open<TfLI6136>();
    s->RadioButton1->setChecked(true);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 10);
    FileDialogSpy files;
    // The name is given without an extension; the export is expected to add .XLSX in capitals,
    // which matters where file names are case-sensitive.
    files.answer(scratchFolder() + u"/areas"_s);
    QVERIFY(clickButton(s->Button1));
    QCOMPARE(f.messages().last().text, u"배송권역 파일이 복사  되었습니다."_s);
    // Proposed: the screen's name and the day, in an existing folder.
    QVERIFY(files.last().save);
    // The proposed name is the window title up to "-[", followed by an underscore and the day in
    // eight digits.
    QCOMPARE(files.last().fileName,
             s->windowTitle().section(u"-["_s, 0, 0) + QDate::currentDate().toString(u"_yyyyMMdd"_s));
    QVERIFY(QFileInfo(files.last().directory).isDir());
    const QString path = scratchFolder() + u"/areas.XLSX"_s;
    const workbook::ReadResult read = workbook::Workbook::open(path);
    QVERIFY(read);
    const workbook::Sheet &sheet = read.workbook->activeSheet();
    QVERIFY(sheet.name().startsWith(u"Report_배송권역"_s));
    // The export has ten columns and the form nine. Column 9 is a classification code here but the
    // deliverability in the form, so the upload has to tell the two layouts apart.
    QCOMPARE(sheet.lastColumn(), 10);
    QCOMPARE(sheet.text(1, 9), u"KG분류코드"_s);
    QCOMPARE(sheet.text(1, 10), u"가능여부"_s);
    QCOMPARE(sheet.text(2, 1), u"03995"_s); // a text cell: the leading zero stays
    QCOMPARE(sheet.cell(2, 1).type(), workbook::CellType::Text);
    // The title row plus the ten records counted in the grid.
    QCOMPARE(sheet.lastRow(), 11);

    // The same workbook back: nothing changes, deliverability included.
    upload(s, path);
    QCOMPARE(f.messages().last().text, u" 등록이 완료 되었습니다.."_s);
    QCOMPARE(f.messages().last().caption, u"확인"_s);
    // The comparison covers the six-digit areas too, which are not in the workbook and must stay
    // untouched.
    QCOMPARE(areas(), m_demo);
}

void tst_TfLI6136::uploadForm()
{
    auto *s = f.open<TfLI6136>();
    const QStringList title = {u"우편번호"_s, u"b"_s,          u"c"_s,        u"d"_s,       u"e"_s,
                               u"대리점"_s,   u"대리점코드"_s, u"분류코드"_s, u"가능여부"_s};
    // The three rows cover a code with blanks around it and a deliverability of Y, a plain valid
    // row, and a code that the table doesn't have.
    const QString path = workbookOf(
        u"form.xlsx"_s, {title,
                         {u" 04524 "_s, {}, {}, {}, {}, u"해운대대리점"_s, u"22600007"_s, u"B09"_s, u"Y"_s},
                         {u"13487"_s, {}, {}, {}, {}, u"강남대리점"_s, u"22600006"_s, u"G02"_s, u"가능"_s},
                         {u"00000"_s, {}, {}, {}, {}, u"없는곳"_s, u"x"_s, u"x"_s, u"가능"_s}});
    QVERIFY(!path.isEmpty());
    upload(s, path);
    // The row is found although the file has " 04524 ", so the blanks are trimmed. Y is not
    // stored: the trailing comma after D shows an empty YESNOO.
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT_WS(',', BRNNME, SABUNN, BUNRU1, BUNRUU, YESNOO) FROM J707 "
                                  u"WHERE ZIPCDE = '04524'"_s),
             u"해운대대리점,22600007,B09,D,"_s);
    // The word 가능 itself is kept, unlike the Y of the row before.
    QCOMPARE(TestDatabase::scalar(u"SELECT YESNOO FROM J707 WHERE ZIPCDE = '13487'"_s), u"가능"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J707"_s), u"14"_s); // no row added
}

void tst_TfLI6136::titleOnlyChangesNothing()
{
    auto *s = f.open<TfLI6136>();
    const QString path = workbookOf(u"title.xlsx"_s, {{u"우편번호"_s}});
    upload(s, path);
    // A workbook without data rows still counts as a completed upload, not as an error.
    QCOMPARE(f.messages().last().text, u" 등록이 완료 되었습니다.."_s);
    QCOMPARE(areas(), m_demo);
}

void tst_TfLI6136::failedRowChangesNothing()
{
    auto *s = f.open<TfLI6136>();
    const QStringList title = {u"우편번호"_s, u"b"_s,          u"c"_s,        u"d"_s,       u"e"_s,
                               u"대리점"_s,   u"대리점코드"_s, u"분류코드"_s, u"가능여부"_s};
    // The acceptable row comes first, so an update has already been made when the second one fails
    // and there is something to undo.
    const QString path =
        workbookOf(u"failing.xlsx"_s,
                   {title,
                    {u"04524"_s, {}, {}, {}, {}, u"해운대대리점"_s, u"22600007"_s, u"B09"_s, u"가능"_s},
                    {u"13487"_s, {}, {}, {}, {}, u"강남대리점"_s, u"22600006"_s, u"G02"_s, u"가능"_s}});
    QVERIFY(!path.isEmpty());
    // The second row's update is refused, as a lost connection would refuse it.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER J707_FAIL BEFORE UPDATE ON J707 FOR EACH ROW IF NEW.ZIPCDE = "
                               u"'13487' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF"_s));
    // Dropped even when a check fails, or later uploads of 13487 would be refused as well.
    const auto dropped = qScopeGuard([] { TestDatabase::exec(u"DROP TRIGGER J707_FAIL"_s); });
    upload(s, path);
    QCOMPARE(f.messages().last().text, u" 업데이트 도중 에러가 발생하였습니다..."_s);
    QCOMPARE(areas(), m_demo); // the first row went back with it
}

void tst_TfLI6136::opensFromTheMenu()
{
    // The program id LI6136W (the upload's) opens the inquiry, whose class the
    // menu's eight-character key names.
    QVERIFY(f.open<TfLI6136>(u"LI6136W"_s));
    // Closed in between so that the second id has to open the inquiry itself and can't be
    // satisfied by the screen from the first.
    f.closeScreens();
    QVERIFY(f.open<TfLI6136>(u"LI6136"_s));
}

QTEST_MAIN(tst_TfLI6136)
#include "tst_tfli6136.moc"
