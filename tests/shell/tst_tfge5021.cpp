// The agencies' business data on the demo agencies: one with business data,
// one without; edits, inserts from the edit state, prices, the phone copied
// into the staff master, the list following the search field.

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "shell/tfge5021.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Works the business-data screen on two agencies and reads the results back from G102, where the
// business data is kept, and from L101, which holds the agency's phone. The list has a row for
// each agency whether or not it has business data, so the same edit state leads to an insert or an
// update. The slots share one database and run in the order declared: the row saved for 22600007
// is the one deleted at the end.
QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// Gives an empty string when the agency has no G102 row, which is how the delete is checked.
QString business(const QString &agency, const QString &columns)
{
    return scalar(u"SELECT CONCAT_WS('|', "_s + columns + u") FROM G102 WHERE SABUNN = '"_s + agency +
                  u"'"_s);
}

// The old text is selected first, so that typing replaces it instead of adding to it.
void retype(TkcCustomEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    typeText(edit, text);
}

} // namespace

class tst_TfGE5021 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    TfGE5021 *openAt(const QString &agency)
    {
        auto *s = f.open<TfGE5021>();
        s->CUSNUM_MR->setFocus(); // out of the search field first: that may list again
        // The row is looked up by agency code, so the tests do not depend on the order of the
        // list.
        s->grd->gotoRow(s->grd->GetFindRow(s->grd->FindCi(u"SABUNN"_s), agency));
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup() { f.closeScreens(); }

    void listsEveryAgency()
    {
        auto *s = f.open<TfGE5021>();
        QCOMPARE(s->grd->RecordCount(), 2); // with and without business data
        QCOMPARE(s->SABUNN_MR->text(), u"22600006"_s);
        QCOMPARE(s->SABUNNDSC_MR->text(), u"강남대리점"_s);
        QCOMPARE(s->CUSNME_MR->text(), u"강남택배대리점"_s);
        QCOMPARE(s->BANDAN_MR->Value(), 1000.0);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"DANDAN"_s), 0).toDouble(), 1800.0);
        // Cell counts columns and rows from 1, while FindCi and GetCellOfTextArray count from 0.
        // Row 2 is therefore the second agency, whose business name is still empty.
        QVERIFY(s->grd->Cell(s->grd->FindCi(u"CUSNME"_s) + 1, 2).isEmpty());
    }

    void anAgencyWithoutDataGetsItsRow()
    {
        TfGE5021 *s = openAt(u"22600007"_s);
        QCOMPARE(s->SABUNN_MR->text(), u"22600007"_s);
        retype(s->CUSNME_MR, u"해운대택배"_s);
        // The agency is already listed, so this is an edit for the screen even though G102 has no
        // row yet; the save has to insert one.
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        retype(s->CUSTEL_MR, u"0517440707"_s);
        // Return makes the field lay out the phone: 0517440707 becomes 051-744-0707.
        QTest::keyClick(s->CUSTEL_MR, Qt::Key_Return);
        QCOMPARE(s->CUSTEL_MR->text(), u"051-744-0707"_s);
        retype(s->CUSZIP_MR, u"481-05"_s);
        retype(s->BANDAN_MR, u"900"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 0);
        // The hyphen typed into the zip code is not stored: 481-05 arrives as 48105.
        QCOMPARE(business(u"22600007"_s, u"CUSNME, CUSTEL, CUSZIP, BANDAN"_s),
                 u"해운대택배|051-744-0707|48105|900"_s);
        QCOMPARE(scalar(u"SELECT SABTEL FROM L101 WHERE SABUNN = '22600007'"_s), u"051-744-0707"_s);
        QCOMPARE(s->grd->RecordCount(), 2); // still one row per agency
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    }

    void editKeepsEveryPrice()
    {
        TfGE5021 *s = openAt(u"22600006"_s);
        retype(s->IKKDAN_MR, u"1300"_s);
        retype(s->YAADAN_MR, u"2600"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 0);
        // Two prices were typed, 1300 and 2600; the other two and the phone must be written back
        // as they were.
        QCOMPARE(business(u"22600006"_s, u"IKKDAN, DANDAN, YAADAN, BANDAN, CUSTEL"_s),
                 u"1300|1800|2600|1000|02-555-0606"_s);
        const int row = s->grd->CurrentDataRow();
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"IKKDAN"_s), row - 1).toDouble(), 1300.0);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"BANDAN"_s), row - 1).toDouble(), 1000.0);
    }

    void aSecondRowOfAnAgencyIsRefused()
    {
        auto *s = f.open<TfGE5021>();
        QVERIFY(pressCommand(s, NewB));
        // The agency code can be typed only while a new row is being entered; after Cancel it is
        // locked again.
        QVERIFY(s->SABUNN_MR->isEnabled());
        typeText(s->SABUNN_MR, u"22600006"_s);
        s->CUSNUM_MR->setFocus();
        typeText(s->CUSNUM_MR, u"999-99-99999"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"사원코드가 중복되었습니다 다시 입력 하세요"_s);
        // The number typed for the refused row must not have reached the agency's existing row
        // either.
        QVERIFY(business(u"22600006"_s, u"CUSNUM"_s) != u"999-99-99999"_s);
        QVERIFY(pressCommand(s, CancelB));
        QVERIFY(!s->SABUNN_MR->isEnabled());
    }

    void theListFollowsTheSearchField()
    {
        auto *s = f.open<TfGE5021>();
        s->SABUNN_SA->setFocus();
        s->CUSNUM_MR->setFocus(); // left right after a list: no second list
        QCOMPARE(s->grd->RecordCount(), 2);
        s->SABUNN_SA->setFocus();
        typeText(s->SABUNN_SA, u"22600007"_s);
        s->CUSNUM_MR->setFocus();
        // Leaving the field after its text has changed lists again by itself, with no search
        // command pressed.
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->SABUNN_MR->text(), u"22600007"_s);
    }

    void zipSearchIsNotThereYet()
    {
        TfGE5021 *s = openAt(u"22600006"_s);
        QTest::keyClick(s->CUSZIP_MR, Qt::Key_F1);
        // The expected text ends in a carriage return, which is part of the comparison.
        QCOMPARE(f.messages().last().text, u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s);
        QCOMPARE(s->CUSZIP_MR->text(), u"06164"_s);
    }

    // Needs the row and phone saved by anAgencyWithoutDataGetsItsRow. The delete removes only the
    // G102 row; the phone copied to L101 stays.
    void deleteKeepsTheAgencysPhone()
    {
        TfGE5021 *s = openAt(u"22600007"_s);
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(business(u"22600007"_s, u"SABUNN"_s), QString());
        QCOMPARE(scalar(u"SELECT SABTEL FROM L101 WHERE SABUNN = '22600007'"_s), u"051-744-0707"_s);
        QCOMPARE(s->grd->RecordCount(), 2); // the agency is listed still, without data
    }
};

QTEST_MAIN(tst_TfGE5021)
#include "tst_tfge5021.moc"
