// The data module's own services against the real remote database.

#include "platform/kdmtransaction.h"
#include "platform/sysutils.h"
#include "shell/tfkdm.h"
#include "tests/support/testdatabase.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

// Exercises the module's date parsing, clock, lookups, hashing, transactions, table lock and
// connecting on a running server. The setup creates table KT and one module, reached through fKDM,
// and the tests share both, so a test that counts rows empties KT first. Tests that need an
// unreachable or expiring server build a module of their own and leave the shared connection
// alone. Results are read back through the module or through TestDatabase, which works outside it.
class tst_TfKDM : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!TestDatabase::setUp())
            QFAIL(qPrintable(TestDatabase::errorText()));
        QVERIFY(TestDatabase::exec(u"CREATE TABLE KT (ID INT PRIMARY KEY, V VARCHAR(20))"_s));
        m_kdm = std::make_unique<TfKDM>();
        // fKDM only points to the module and m_kdm owns it, so the pointer is good until
        // cleanupTestCase resets m_kdm.
        fKDM = m_kdm.get();
    }

    void cleanupTestCase() { m_kdm.reset(); }

    void createdModuleSetsTheDateFormats()
    {
        QCOMPARE(FormatSettings::DateSeparator, u'-');
        QCOMPARE(FormatSettings::ShortDateFormat, u"yyyy-mm-dd"_s);
        QDate d;
        // 2024 is a leap year and 2023 is not, so the same month and day must pass once and fail
        // once: the parser checks the calendar, not just the pattern.
        QVERIFY(TryStrToDate(u"2024-02-29"_s, d));
        QVERIFY(!TryStrToDate(u"2023-02-29"_s, d));
    }

    void serverTimeIsTheServersClock()
    {
        // Put the server session's clock elsewhere; the client clock stays.
        QVERIFY(fKDM->comquery->Database()->Connect());
        // The setting lives in the server session, so the clock checks below hold only while
        // execqry and the clock routine use the same session.
        fKDM->execqry->setSQL(u"SET TIMESTAMP = UNIX_TIMESTAMP('2001-02-03 04:05:06')"_s);
        QVERIFY(fKDM->execqry->ExecSQL());
        QCOMPARE(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s), u"20010203"_s);
        QCOMPARE(fKDM->gm_Rtn_SysDateTime(u"YYYY-MM-DD HH:NN:SS"_s), u"2001-02-03 04:05:06"_s);
        // MM after HH means minutes: 04:05 gives 0405, where the month would give 0402.
        QCOMPARE(fKDM->gm_Rtn_SysDateTime(u"HHMM"_s), u"0405"_s);
        // Back to the running clock, or later work in this session would still be in 2001. The
        // year is then no longer fixed, so just its length is compared.
        fKDM->execqry->setSQL(u"SET TIMESTAMP = DEFAULT"_s);
        QVERIFY(fKDM->execqry->ExecSQL());
        QCOMPARE(fKDM->gm_Rtn_SysDateTime(u"YYYY"_s).size(), 4);
    }

    void serverTimeIsEmptyWhenUnreachable()
    {
        TfKDM other;
        // Port 1 of the local machine is expected to have no listener, so the request fails and
        // the routine has to answer with an empty string.
        other.db->setServerUri(u"http://127.0.0.1:1/PARVEX/Server1"_s);
        QCOMPARE(other.gm_Rtn_SysDateTime(u"YYYYMMDD"_s), QString());
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<QString>("result");
        // Each row feeds both lookups: the same statement is read once as a number and once as
        // text.
        QTest::newRow("value") << u"select 42"_s << 42 << u"42"_s;
        // A null and a missing row both count as 1, while a failed statement gives -1. The text
        // lookup makes no such difference: all three come back empty.
        QTest::newRow("null") << u"select null"_s << 1 << QString();
        QTest::newRow("no row") << u"select ID from KT where 1 = 0"_s << 1 << QString();
        QTest::newRow("broken") << u"select from nowhere"_s << -1 << QString();
        // The text is returned as it is, but it has no numeric value, so the count is -1 although
        // the statement worked.
        QTest::newRow("not a number") << u"select 'abc'"_s << -1 << u"abc"_s;
    }

    void lookups()
    {
        QFETCH(QString, sql);
        QFETCH(int, maxCount);
        QFETCH(QString, result);
        QCOMPARE(fKDM->gm_Rtn_MaxCount(sql), maxCount);
        QCOMPARE(fKDM->gm_Rtn_ResultString(sql), result);
    }

    void sha256_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hash");
        QTest::newRow("empty") << QString()
                               << u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s;
        QTest::newRow("ascii") << u"abc"_s
                               << u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s;
        // Text outside ASCII pins down the encoding: hashing the UTF-16 units instead of the UTF-8
        // bytes would give another digest.
        QTest::newRow("korean utf-8")
            << u"비밀 번호"_s << u"2a5a211c3cc12354e7ef0c56f3937c397901e343fa1c99b25772f1eb39c0de07"_s;
    }

    void sha256()
    {
        QFETCH(QString, text);
        QFETCH(QString, hash);
        QCOMPARE(TfKDM::gm_sha256(text), hash);
    }

    void transactionByStatement()
    {
        QVERIFY(TestDatabase::exec(u"DELETE FROM KT"_s));
        QVERIFY(fKDM->gm_VTRANS_Start());
        fKDM->execqry->setSQL(u"insert into KT values (1, 'a')"_s);
        QVERIFY(fKDM->execqry->ExecSQL());
        QVERIFY(fKDM->gm_VTRANS_End(false));
        QCOMPARE(fKDM->gm_Rtn_ResultString(u"select count(*) from KT"_s), u"0"_s);

        QVERIFY(fKDM->gm_VTRANS_Start());
        fKDM->execqry->setSQL(u"insert into KT values (2, 'b')"_s);
        QVERIFY(fKDM->execqry->ExecSQL());
        QVERIFY(fKDM->gm_VTRANS_End(true));
        // One row and not two: row 1 went with the rollback, and row 2 is visible outside the
        // module once committed.
        QCOMPARE(TestDatabase::scalar(u"select count(*) from KT"_s), u"1"_s);
    }

    void transactionGuardRollsBackUnlessCommitted()
    {
        QVERIFY(TestDatabase::exec(u"DELETE FROM KT"_s));
        {
            // The inner block destroys the guard before the count below is read.
            KdmTransaction tx(fKDM->db);
            QVERIFY(tx);
            QVERIFY(exec(fKDM->db, u"insert into KT values (3, 'c')"_s));
        } // left without commit, as on an early return
        QCOMPARE(TestDatabase::scalar(u"select count(*) from KT"_s), u"0"_s);

        KdmTransaction tx(fKDM->db);
        QVERIFY(exec(fKDM->db, u"insert into KT values (4, 'd')"_s));
        QVERIFY(tx.commit());
        QVERIFY(!tx); // ended: the destructor sends nothing more
        QVERIFY(!tx.commit());
        QCOMPARE(TestDatabase::scalar(u"select ID from KT"_s), u"4"_s);

        // The first guard is still in scope here. It has ended with its commit, so a new
        // transaction can begin on the same connection, and its destructor does not disturb this
        // one.
        KdmTransaction undone(fKDM->db);
        QVERIFY(exec(fKDM->db, u"delete from KT"_s));
        QVERIFY(undone.rollback());
        QCOMPARE(TestDatabase::scalar(u"select count(*) from KT"_s), u"1"_s);
    }

    void failedBeginIsReported()
    {
        TfKDM other;
        other.db->setServerUri(u"http://127.0.0.1:1/PARVEX/Server1"_s);
        QVERIFY(!other.gm_VTRANS_Start());
        // The guard's constructor cannot return a failure, so the caller must test the guard
        // before writing. A guard that never began also refuses to commit.
        KdmTransaction tx(other.db);
        QVERIFY(!tx);
        QVERIFY(!tx.lastError().isEmpty());
        QVERIFY(!tx.commit());
    }

    void transactionEndsWithItsInstance()
    {
        // A server of our own that ends an instance after 1 s without a request.
        PrivateDbServer server;
        QString error;
        QVERIFY2(server.start(1, error), qPrintable(error));
        TfKDM other;
        TestDatabase::configure(&other);
        // Set after configure(), so that the private server's address is the one that stays.
        other.db->setServerUri(server.uriFor(u"/PARVEX/Server1"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM KT"_s));

        // Milliseconds: 0.8 s more than the 1 s limit, so that the instance has ended when the
        // wait is over.
        const int expired = 1800;

        // "begin" into an instance the server has ended does not start one.
        QVERIFY(other.db->Connect());
        QTest::qWait(expired);
        QVERIFY(!other.gm_VTRANS_Start());

        // A commit that fails is reported, even when the rollback after it works.
        QVERIFY(other.gm_VTRANS_Start());
        QVERIFY(exec(other.db, u"insert into KT values (4, 'd')"_s));
        QTest::qWait(expired);
        QVERIFY(!other.gm_VTRANS_End(true));
        QCOMPARE(TestDatabase::scalar(u"select count(*) from KT"_s), u"0"_s);

        // An instance that ends inside the transaction takes its statements
        // with it; a statement after that stands alone, and commit says so.
        KdmTransaction tx(other.db);
        QVERIFY(tx);
        QVERIFY(exec(other.db, u"insert into KT values (5, 'e')"_s));
        QTest::qWait(expired);
        // The first statement after the wait meets the ended instance and fails. The next one runs
        // in a new instance, with no transaction around it.
        QVERIFY(!exec(other.db, u"insert into KT values (6, 'f')"_s));
        QVERIFY(exec(other.db, u"insert into KT values (7, 'g')"_s));
        QVERIFY(!tx.commit());
        QVERIFY(!tx.lastError().isEmpty());
        // Row 5 was lost with its instance and row 6 was refused. Row 7 was stored on its own, and
        // the failed commit does not take it back.
        QCOMPARE(TestDatabase::scalar(u"select group_concat(ID) from KT"_s), u"7"_s);
    }

    void memberDatasetsSurviveModuleRoutines()
    {
        QVERIFY(TestDatabase::exec(u"DELETE FROM KT"_s));
        QVERIFY(TestDatabase::exec(u"insert into KT values (1, 'a'), (2, 'b'), (3, 'c')"_s));
        // Each member stays open while the module's routines run. A routine that borrowed it for
        // its own statement would replace the rows being walked, and seen would no longer be 1, 2,
        // 3.
        for (TXDataset *member : {&*fKDM->comquery, &*fKDM->execqry}) {
            member->setSQL(u"select ID from KT order by ID"_s);
            QVERIFY(member->Open());
            QStringList seen;
            for (member->First(); !member->Eof(); member->Next()) {
                seen << member->FieldByName(u"ID"_s).AsString();
                // Routines that read and write through datasets of the module.
                QVERIFY(!fKDM->gm_Rtn_SysDateTime(u"YYYYMMDDHHNN"_s).isEmpty());
                QCOMPARE(fKDM->gm_Rtn_ResultString(u"select 'x'"_s), u"x"_s);
                QCOMPARE(fKDM->gm_Rtn_MaxCount(u"select 5"_s), 5);
                QCOMPARE(fKDM->gm_MaxSer_Find(u"C1"_s, u"20240101"_s), 1);
                QVERIFY(!fKDM->gm_LastKey_Find(u"20240101"_s).isEmpty());
                QVERIFY(!fKDM->gm_MaxChh_Find(u"C1"_s, u"20240101"_s).isEmpty());
                QVERIFY(!fKDM->gm_L222_Giisaa_Find(u"NO-SUCH-WAYBILL"_s));
                // Beginning and rolling back a transaction must leave the open dataset and its
                // position alone too.
                QVERIFY(fKDM->gm_VTRANS_Start());
                QVERIFY(fKDM->gm_VTRANS_End(false));
            }
            QCOMPARE(seen, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
            member->Close();
        }
    }

    void tableLockHoldsUntilEnd()
    {
        QVERIFY(fKDM->gm_VLOCK_Start(u"KT"_s));
        QVERIFY(fKDM->db_Lock->Connected());

        // -1 means the other thread has no lock yet. The value is atomic because that thread
        // writes it while this one reads it.
        std::atomic<qint64> waited{-1};
        std::thread other([&] {
            TfKDM second;
            QElapsedTimer t;
            t.start();
            if (second.gm_VLOCK_Start(u"KT"_s))
                waited = t.elapsed();
            second.gm_VLOCK_End();
        });
        QTest::qWait(500);
        QCOMPARE(waited.load(), qint64(-1));
        // Must come before join(): the other thread is waiting for this lock, and joining first
        // would have both wait.
        fKDM->gm_VLOCK_End();
        other.join();
        // Less than the 500 ms waited above, because the other thread starts its timer only after
        // it has built its module.
        QVERIFY(waited >= 400);
        QVERIFY(!fKDM->db_Lock->Connected());
    }

    void lockOfABadNameIsRefused()
    {
        QVERIFY(!fKDM->gm_VLOCK_Start(u"KT write; drop table KT"_s));
        QVERIFY(!fKDM->db_Lock->Connected());
        // A well-formed name can fail as well, when there is no such table. The lock connection
        // must not stay open after either failure.
        QVERIFY(!fKDM->gm_VLOCK_Start(u"NO_SUCH_TABLE"_s));
        QVERIFY(!fKDM->db_Lock->Connected());
        // Ending without a lock held is allowed and changes nothing.
        fKDM->gm_VLOCK_End();
        QVERIFY(!fKDM->db_Lock->Connected());
    }

    void kdmOpenSwallowsAFailedConnect()
    {
        TfKDM other;
        other.db->setServerUri(u"http://127.0.0.1:1/PARVEX/Server1"_s);
        // The result is true even without a connection, so a caller that needs one has to ask
        // Connected().
        QVERIFY(other.KDM_Open());
        QVERIFY(!other.db->Connected());
        QVERIFY(fKDM->KDM_Open());
        QVERIFY(fKDM->db->Connected());
    }

private:
    // Uses a dataset of its own on the given connection, so the statement belongs to whatever
    // transaction is open there and leaves the module's datasets untouched.
    static bool exec(TRemoteDBDatabase *db, const QString &sql)
    {
        TXDataset q(db);
        q.setSQL(sql);
        return q.ExecSQL();
    }

    std::unique_ptr<TfKDM> m_kdm;
};

QTEST_GUILESS_MAIN(tst_TfKDM)
#include "tst_tfkdm.moc"
