// The login log and its server statistics on the demo day 2026-06-01: logins
// through two servers, each with two services.

#include "shell/tfli0002.h"
#include "shell/unboundview.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

// Fills in the filter of the login screen, presses its query button and compares whole grid
// columns, read top to bottom by column(). ask() does the steps in the order they need: page, day,
// time and user first, then the click, which queries for the page on show, 0 for the log and 1 for
// the counts per server. The tests read the demo logins of one day, and the one that adds rows
// uses another day, so the expected lists stay valid.
QStringList column(const shell::UnboundView *v, const QString &name)
{
    QStringList cells;
    const int c = v->FindColumn(name);
    for (int i = 0; i < v->recordCount(); ++i)
        cells << v->text(i, c);
    return cells;
}

} // namespace

class tst_TfLI0002 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The user text is passed on untrimmed, since blanks in it matter to the filter.
    TfLI0002 *ask(int page, const QDate &day, const QTime &time, const QString &user)
    {
        auto *s = f.open<TfLI0002>();
        s->cxpage1->setCurrentIndex(page);
        s->ADDDAT_SA->setDate(day);
        s->ADDTME_SA->setTime(time);
        s->USERID_SA->setText(user);
        QTest::mouseClick(s->cxButton1, Qt::LeftButton);
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup() { f.closeScreens(); }

    void opensOnToday()
    {
        auto *s = f.open<TfLI0002>();
        // Today is taken from the database's clock, so a client in another time zone does not
        // change the expected day.
        const QString today = TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y-%m-%d')"_s);
        QCOMPARE(s->ADDDAT_SA->date().toString(u"yyyy-MM-dd"_s), today);
        QCOMPARE(s->ADDTME_SA->time(), QTime(0, 0));
        QCOMPARE(s->cxpage1->currentIndex(), 0);
    }

    void listsTheLog_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("times");
        // Midnight as an upper limit would leave nothing, so it stands for no limit and all seven
        // logins are listed.
        QTest::newRow("00:00:00 is the whole day")
            << QTime(0, 0) << QString()
            << QStringList{u"2026-06-01 081502"_s, u"2026-06-01 083011"_s, u"2026-06-01 090544"_s,
                           u"2026-06-01 093000"_s, u"2026-06-01 120210"_s, u"2026-06-01 133000"_s,
                           u"2026-06-01 180000"_s};
        // The login at exactly 09:30:00 is included, and the next one, at 12:02:10, is not.
        QTest::newRow("from midnight up to and with the second")
            << QTime(9, 30) << QString()
            << QStringList{u"2026-06-01 081502"_s, u"2026-06-01 083011"_s, u"2026-06-01 090544"_s,
                           u"2026-06-01 093000"_s};
        QTest::newRow("one user") << QTime(0, 0) << u"staff"_s
                                  << QStringList{u"2026-06-01 081502"_s, u"2026-06-01 180000"_s};
        // The leading blank is kept and compared, so the logins of staff do not match.
        QTest::newRow("blanks are part of the id") << QTime(0, 0) << u" staff"_s << QStringList{};
        // Text of blanks alone counts as no user filter. The limit of 09:00 still applies and cuts
        // off 09:05:44.
        QTest::newRow("only blanks: every user")
            << QTime(9, 0) << u"   "_s << QStringList{u"2026-06-01 081502"_s, u"2026-06-01 083011"_s};
        // The whole text is compared with the user id and matches none. Read as part of the
        // condition, it would list every login.
        QTest::newRow("a quote is a value") << QTime(0, 0) << u"x' OR '1'='1"_s << QStringList{};
    }
    void listsTheLog()
    {
        QFETCH(QTime, time);
        QFETCH(QString, user);
        QFETCH(QStringList, times);
        TfLI0002 *s = ask(0, QDate(2026, 6, 1), time, user);
        QCOMPARE(column(s->cxGrid2TableView1, u"ADDDAT"_s), times);
        // COLCNT numbers the listed rows from 1 without gaps, whatever the filter left out.
        QStringList numbers;
        for (int i = 1; i <= times.size(); ++i)
            numbers << QString::number(i);
        QCOMPARE(column(s->cxGrid2TableView1, u"COLCNT"_s), numbers);
        QCOMPARE(f.messages().count(), 0);
    }

    void showsTheLoginsCustomer()
    {
        // User and time limit together leave a single login, so row 0 is the one checked below.
        TfLI0002 *s = ask(0, QDate(2026, 6, 1), QTime(9, 10), u"customer"_s);
        const shell::UnboundView *v = s->cxGrid2TableView1;
        QCOMPARE(v->recordCount(), 1);
        QCOMPARE(v->text(0, v->FindColumn(u"CNSERV"_s)), u"10.10.1.2"_s);
        QCOMPARE(v->text(0, v->FindColumn(u"PORTNO"_s)), u"2"_s);
        QCOMPARE(v->text(0, v->FindColumn(u"VERSON"_s)), u"1.01"_s);
        QCOMPARE(v->text(0, v->FindColumn(u"TAKNME"_s)), u"자체배송"_s);
        QCOMPARE(v->text(0, v->FindColumn(u"BIZNME"_s)), u"한빛영업"_s);
        QCOMPARE(v->text(0, v->FindColumn(u"CUSCDE"_s)), u"PX00001"_s);
    }

    void countsPerServer_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("user");
        // One string per column, its rows joined by "|": "staff|agency|customer2|staff" is one
        // column with four rows, and "|||" is one with four empty rows.
        QTest::addColumn<QStringList>("columns");
        // The servers are numbered in the order of their list: 10.10.1.2 is A, 127.0.0.1 is B.
        QTest::newRow("whole day") << QTime(0, 0) << QString()
                                   << QStringList{u"terminal|||"_s, u"customer|||"_s, u"admin|||"_s,
                                                  u"staff|agency|customer2|staff"_s};
        // The records follow the busiest pair of the whole day, whatever the filter shows.
        QTest::newRow("up to 09:30") << QTime(9, 30) << QString()
                                     << QStringList{u"|||"_s, u"customer|||"_s, u"admin|||"_s,
                                                    u"staff|agency||"_s};
        // Matches move up to the top: the two logins of staff stand in rows 1 and 2, although the
        // unfiltered column has them in rows 1 and 4.
        QTest::newRow("one user") << QTime(0, 0) << u"staff"_s
                                  << QStringList{u"|||"_s, u"|||"_s, u"|||"_s, u"staff|staff||"_s};
    }
    void countsPerServer()
    {
        QFETCH(QTime, time);
        QFETCH(QString, user);
        QFETCH(QStringList, columns);
        TfLI0002 *s = ask(1, QDate(2026, 6, 1), time, user);
        const shell::UnboundView *v = s->cxGrid1BandedTableView1;
        // Four rows in every case, as the busiest server and service have four of the day's seven
        // logins.
        QCOMPARE(v->recordCount(), 4);
        QStringList shown;
        for (const QString &name : {u"ASEVER1"_s, u"ASEVER2"_s, u"BSEVER1"_s, u"BSEVER2"_s})
            shown << column(v, name).join(u'|');
        QCOMPARE(shown, columns);
        // The column header names the service, and the band above it carries the server's address.
        QCOMPARE(v->horizontalHeaderItem(v->FindColumn(u"BSEVER2"_s))->text(), u"Server2"_s);
        QCOMPARE(v->band(v->FindColumn(u"BSEVER1"_s)), u"127.0.0.1"_s);
        QCOMPARE(v->band(v->FindColumn(u"ASEVER2"_s)), u"10.10.1.2"_s);
    }

    void aDayWithoutLogins()
    {
        TfLI0002 *s = ask(0, QDate(2026, 6, 3), QTime(0, 0), QString());
        QCOMPARE(s->cxGrid2TableView1->recordCount(), 0);
        s->cxpage1->setCurrentIndex(1);
        // The other page needs a query of its own, so the button is pressed again after switching.
        QTest::mouseClick(s->cxButton1, Qt::LeftButton);
        QCOMPARE(s->cxGrid1BandedTableView1->recordCount(), 0);
        QCOMPARE(f.messages().count(), 0);
    }

    void aServerNotListedIsNotShown()
    {
        // The first login comes from a server that is not in the list, the second from service 3
        // of a listed one, and neither gets a cell. They still count towards the number of
        // records, which is why one empty row is expected.
        QVERIFY(TestDatabase::exec(u"INSERT INTO NEWLOG (ADDDAT, CNSERV, USERID, PORTNO) VALUES "
                                   u"('20260604100000', '10.9.9.9', 'staff', '1'), "
                                   u"('20260604100100', '127.0.0.1', 'admin', '3')"_s));
        TfLI0002 *s = ask(1, QDate(2026, 6, 4), QTime(0, 0), QString());
        const shell::UnboundView *v = s->cxGrid1BandedTableView1;
        QCOMPARE(v->recordCount(), 1);
        for (int c = 0; c < v->columnCount(); ++c)
            QCOMPARE(v->text(0, c), QString());
    }

    void logListLooksRight() { ask(0, QDate(2026, 6, 1), QTime(0, 0), QString()); }
};

QTEST_MAIN(tst_TfLI0002)
#include "tst_tfli0002.moc"
