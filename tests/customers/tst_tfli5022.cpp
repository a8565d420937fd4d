// The fare settings inquiry TfLI5022: one line per customer with the amounts
// of each box type from the customer master and the box-type amounts.

#include <QScopeGuard>
#include <QTest>

#include "customers/tfli5022.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "shell/unboundview.h"
#include "tests/customers/customersession.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

using namespace Qt::StringLiterals;

// Each test opens the screen through the fixture, presses the find command and compares either the
// grid's cells or the records behind them. The rows prepared before the first test stay for the
// whole run, while cleanup closes the screens and resets the session globals, so a test sets its
// user before it opens the screen. The agency test also rewrites the customers' agent numbers and
// sets them again through a scope guard.
class tst_TfLI5022 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // "name|S credit,return,collect|A ...|D ..." of a customer's line, empty when not listed.
    static QString line(TfLI5022 *s, const QString &cuscde)
    {
        const int i = s->wf_Find_Reca(cuscde);
        if (i < 0)
            return {};
        // The index found among the records serves as the view's row too, which holds only while
        // both keep the same order.
        shell::UnboundView *v = s->cxGrid1BandedTableView1;
        QString out = v->text(i, s->wf_Find_Column(u"CUSNME"_s));
        for (const QChar t : u"SABCD"_s) {
            out += u'|';
            // The column name is the prefix plus the type letter, so SINDA and B give SINDAB. The
            // cells carry their own thousands separators: 1,000 and 1,500 and 3,000 join to
            // "1,000,1,500,3,000".
            for (const char *k : {"SINDA", "BANDA", "CHKDA"})
                out += v->text(i, s->wf_Find_Column(QLatin1String(k) + t)) + u',';
            out.chop(1);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // Only further types; no type at all; a further type repeating its own.
        QVERIFY(TestDatabase::exec(u"INSERT INTO HJCHKAMT (CUSCDE, HJBOXT, SINDAN, CHKAMT, BANDAN) VALUES "
                                   u"('PX09001', 'A', 1000, 3000, 1500), ('PX00002', 'B', 9, 9, 9), "
                                   u"('PX00002', 'D', 5000, 7000, 4000), ('PX00002', 'X', 1, 1, 1)"_s));
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET WUNTYP = '' WHERE CUSCDE = 'PX00013'"_s));
        // With the type in the master blank as well, no amount is left from either source, and
        // lines() expects no line for this customer.
        QVERIFY(TestDatabase::exec(u"DELETE FROM HJCHKAMT WHERE CUSCDE = 'PX00013'"_s));
    }
    void cleanup()
    {
        f.closeScreens();
        resetCustomerSession();
        // The agency test sets these two; left standing, they would carry its department and
        // number into the next test.
        gDPTCDE.clear();
        gSABUNN.clear();
    }

    void lines();
    void oneCustomer();
    void customerUserSeesItsOwn();
    void agenciesSeeTheirOwn_data();
    void agenciesSeeTheirOwn();
};

void tst_TfLI5022::lines()
{
    auto *s = f.open<TfLI5022>();
    QVERIFY(pressCommand(s, FindB));
    // The name is empty, so the text starts with the bar. The insert names the collect amount
    // before the return amount, hence 1000, 3000, 1500 there and 1,000, 1,500, 3,000 here.
    QCOMPARE(line(s, u"PX09001"_s), u"|0,0,0|1,000,1,500,3,000|0,0,0|0,0,0|0,0,0"_s);
    // Its own type B from the master wins over the further row of B; X adds nothing.
    QCOMPARE(line(s, u"PX00002"_s), u"누리쇼핑몰|0,0,0|0,0,0|2,600,2,100,4,200|0,0,0|5,000,4,000,7,000"_s);
    QCOMPARE(s->wf_Find_Reca(u"PX00013"_s), -1);
    const int row = s->wf_Find_Reca(u"PX00002"_s);
    // The first column numbers the lines from 1, while the row index starts at 0.
    QCOMPARE(s->cxGrid1BandedTableView1->text(row, 0), QString::number(row + 1));
    QCOMPARE(s->cxGrid1BandedTableView1->recordCount(), int(s->results().size()));
}

void tst_TfLI5022::oneCustomer()
{
    auto *s = f.open<TfLI5022>();
    s->CUSCDE_SA->setText(u"PX00002"_s);
    QVERIFY(pressCommand(s, FindB));
    // The customer has a type in the master and three further rows, yet they must merge into a
    // single record.
    QCOMPARE(s->results().size(), 1);
    QCOMPARE(s->results().first().CUSCDE, u"PX00002"_s);
}

void tst_TfLI5022::customerUserSeesItsOwn()
{
    // The user must be set before the screen opens: the box is expected to be hidden and filled
    // right after opening.
    gUserClass = u"거래처"_s;
    gCUSCDE = u"PX00001"_s;
    gCUSNME = u"한빛상사"_s;
    auto *s = f.open<TfLI5022>();
    QVERIFY(s->CUSCDE_SA->isHidden());
    QCOMPARE(s->CUSCDE_SA->text(), u"PX00001"_s);
    // Even with another customer forced into the hidden box, the find must go by the user's own
    // customer.
    s->CUSCDE_SA->setText(u"PX00002"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->results().size(), 1);
    QCOMPARE(s->results().first().CUSCDE, u"PX00001"_s);
}

void tst_TfLI5022::agenciesSeeTheirOwn_data()
{
    // The user's department and number; the customer typed (none: the box left
    // empty); the customers listed, as the customer popup offers them.
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("agency") << u"601"_s << u"22600007"_s << QString()
                            << QStringList{u"PX00005"_s, u"PX00007"_s};
    // A foreign customer gives an empty list, neither that customer nor the agency's own two.
    QTest::newRow("agency, another's customer typed")
        << u"601"_s << u"22600007"_s << u"PX00002"_s << QStringList{};
    QTest::newRow("sales agency") << u"701"_s << u"22600006"_s << QString() << QStringList{u"PX00006"_s};
    // Staff keep every customer with prices, an ended one and one without a master row too.
    QTest::newRow("staff") << u"104"_s << u"22600002"_s << QString()
                           << QStringList{u"PX00002"_s, u"PX00003"_s, u"PX00005"_s,
                                          u"PX00006"_s, u"PX00007"_s, u"PX09001"_s};
}

void tst_TfLI5022::agenciesSeeTheirOwn()
{
    QFETCH(QString, department);
    QFETCH(QString, employee);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    QVERIFY(
        TestDatabase::exec(u"UPDATE L003 SET BIZSAB = '22600007' WHERE CUSCDE IN ('PX00005', 'PX00007')"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE L003 SET BIZSAB = '22600006' WHERE CUSCDE = 'PX00006'"_s));
    // The guard also runs when a failed check leaves the function early, so the changed agent
    // numbers don't reach later data rows.
    const auto restore = qScopeGuard([] {
        TestDatabase::exec(u"UPDATE L003 SET BIZSAB = '22600008' WHERE CUSCDE IN ('PX00005', 'PX00006')"_s);
        TestDatabase::exec(u"UPDATE L003 SET BIZSAB = '' WHERE CUSCDE = 'PX00007'"_s);
    });
    gUserClass = department == u"104"_s ? u"사원"_s : u"대리점"_s;
    gDPTCDE = department;
    gSABUNN = employee;
    auto *s = f.open<TfLI5022>();
    if (!typed.isEmpty()) {
        QVERIFY(focusByTab(s->CUSCDE_SA));
        typeText(s->CUSCDE_SA, typed);
    }
    QVERIFY(pressCommand(s, FindB));
    QStringList shown;
    for (const TfLI5022::TReca &r : s->results())
        shown << r.CUSCDE;
    // The order of the lines is not under test; the expected lists are written in ascending order
    // to match.
    shown.sort();
    // Staff may see further customers with prices, so only the presence of the named ones is
    // checked. An agency's list must match exactly, as one customer too many would be another
    // agency's.
    if (department == u"104"_s) {
        for (const QString &code : std::as_const(listed))
            QVERIFY2(shown.contains(code), qPrintable(code));
    } else {
        QCOMPARE(shown, listed);
    }
}

QTEST_MAIN(tst_TfLI5022)
#include "tst_tfli5022.moc"
