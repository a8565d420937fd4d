// Several client programs take waybill numbers, reservations and batch numbers
// at the same time through the real server: nothing twice, nothing skipped
// beyond a block's unused tail, no lock left behind, also when a client dies
// while it holds the lock.

#include <QMap>
#include <QSet>

#include <QTest>
#include <algorithm>
#include <numeric>

#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/allocclients.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kClients = 4;

bool resetCounters(qint64 firstToo, qint64 nextToo)
{
    return fixtureSql(u"DELETE FROM J110"_s) && fixtureSql(u"DELETE FROM J112"_s) &&
           fixtureSql(
               sqlFormat(u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, "
                         u"NXTFRM, NXTTOO) VALUES ('04', '', 51, 'Y', 0, %s, 0, 52, 0, %s)"_s,
                         {QString::number(firstToo), QString::number(nextToo)}));
}

// The numbers of the serials 1..n of a prefix.
QSet<QString> numbers(qint64 fix, qint64 n)
{
    QSet<QString> out;
    for (qint64 s = 1; s <= n; ++s)
        out.insert(TfKDM::gm_create_Duncde(u"04"_s, QString(), fix, s));
    return out;
}

QStringList withTag(const QStringList &lines, const QString &tag)
{
    QStringList out;
    for (const QString &l : lines) {
        if (l.startsWith(tag + u' '))
            out << l.mid(tag.size() + 1);
    }
    return out;
}

QSet<QString> batchesUpTo(int n)
{
    QSet<QString> out;
    for (int i = 1; i <= n; ++i)
        out.insert(QString::number(i));
    return out;
}

} // namespace

class tst_KdmConcurrency : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void numbersAndBatches();
    void reservedRuns();
    void killedLockHolder();
    void expiredLockInstance();
};

void tst_KdmConcurrency::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
}

void tst_KdmConcurrency::numbersAndBatches()
{
    // 4 x 300 numbers run through the end of a block of 1000 into the next one.
    const int perClient = 300;
    QVERIFY(resetCounters(1000, 100000));
    AllocClients clients(QStringLiteral(KDM_ALLOC_CLIENT));
    for (int i = 0; i < kClients; ++i)
        clients.start(TestDatabase::dataUri(), TestDatabase::lockUri(), u"mixed"_s, perClient);
    QVERIFY(clients.waitAll(240000));
    int failed = 0;
    const QStringList lines = clients.allLines(&failed);
    QCOMPARE(failed, 0);
    QCOMPARE(withTag(lines, u"E"_s), QStringList());

    const QStringList got = withTag(lines, u"N"_s);
    QCOMPARE(got.size(), kClients * perClient);
    const QSet<QString> gotSet(got.begin(), got.end());
    QCOMPARE(gotSet.size(), got.size());                    // none twice
    QCOMPARE(gotSet, numbers(51, 1000) + numbers(52, 200)); // none skipped

    const QStringList batches = withTag(lines, u"B"_s);
    const QSet<QString> batchSet(batches.begin(), batches.end());
    QCOMPARE(batches.size(), kClients * perClient);
    QCOMPARE(batchSet, batchesUpTo(kClients * perClient));
    QCOMPARE(lockedTables(), QString());
}

void tst_KdmConcurrency::reservedRuns()
{
    // Runs of 5 in a block of 1003: the tail 1001-1003 is given up at the switch.
    const int perClient = 100;
    const int rows = 5;
    QVERIFY(resetCounters(1003, 100000));
    AllocClients clients(QStringLiteral(KDM_ALLOC_CLIENT));
    for (int i = 0; i < kClients; ++i)
        clients.start(TestDatabase::dataUri(), TestDatabase::lockUri(), u"fix"_s, perClient, rows);
    QVERIFY(clients.waitAll(240000));
    int failed = 0;
    const QStringList lines = clients.allLines(&failed);
    QCOMPARE(failed, 0);
    QCOMPARE(withTag(lines, u"E"_s), QStringList());
    QMap<qint64, QList<qint64>> serials;
    for (const QString &run : withTag(lines, u"F"_s)) {
        const QStringList f = run.split(u' ');
        for (qint64 s = f.at(1).toLongLong(); s < f.at(1).toLongLong() + rows; ++s)
            serials[f.at(0).toLongLong()] << s;
    }
    QCOMPARE(serials.keys(), (QList<qint64>{51, 52}));
    for (auto it = serials.begin(); it != serials.end(); ++it) {
        std::sort(it->begin(), it->end());
        QList<qint64> expected(1000);
        std::iota(expected.begin(), expected.end(), 1);
        QCOMPARE(*it, expected);
    }
    QCOMPARE(lockedTables(), QString());
}

void tst_KdmConcurrency::killedLockHolder()
{
    // A server of our own that ends an instance after 2 s without a request.
    PrivateDbServer server;
    QString error;
    QVERIFY2(server.start(2, error), qPrintable(error));
    const QString data = server.uriFor(u"/PARVEX/Server1"_s);
    const QString lock = server.uriFor(u"/PARVEX/LockServer"_s);
    const int perClient = 50;
    QVERIFY(resetCounters(100000, 200000));

    AllocClients clients(QStringLiteral(KDM_ALLOC_CLIENT));
    QProcess *holder = clients.start(data, lock, u"hold"_s, 1);
    QVERIFY(AllocClients::waitForLine(holder, u"LOCKED"_s, 20000));
    for (int i = 0; i < kClients - 1; ++i)
        clients.start(data, lock, u"mixed"_s, perClient);
    QTest::qWait(500); // the others now wait for the block lock
    holder->kill();
    QVERIFY(holder->waitForFinished(5000));

    QVERIFY(clients.waitAll(60000));
    int failed = 0;
    const QStringList lines = clients.allLines(&failed);
    QCOMPARE(failed, 1); // the killed one
    QCOMPARE(withTag(lines, u"E"_s), QStringList());
    const QStringList got = withTag(lines, u"N"_s);
    const QSet<QString> gotSet(got.begin(), got.end());
    QCOMPARE(got.size(), (kClients - 1) * perClient);
    QCOMPARE(gotSet, numbers(51, (kClients - 1) * perClient));
    const QStringList batches = withTag(lines, u"B"_s);
    QCOMPARE(QSet<QString>(batches.begin(), batches.end()), batchesUpTo((kClients - 1) * perClient));
    QCOMPARE(lockedTables(), QString());
}

void tst_KdmConcurrency::expiredLockInstance()
{
    // The lock connection keeps its instance between allocations; one that the
    // server ended in the meantime must not cost the next allocation.
    PrivateDbServer server;
    QString error;
    QVERIFY2(server.start(1, error), qPrintable(error));
    QVERIFY(resetCounters(1000, 2000));
    TfKDM kdm;
    TestDatabase::configure(&kdm);
    kdm.db->setServerUri(server.uriFor(u"/PARVEX/Server1"_s));
    kdm.db_Lock->setServerUri(server.uriFor(u"/PARVEX/LockServer"_s));
    QCOMPARE(kdm.gm_LastSongJangNumber(u"04"_s, u"3"_s, 1),
             TfKDM::gm_create_Duncde(u"04"_s, QString(), 51, 1));
    QVERIFY(kdm.db_Lock->Connected());
    QTest::qWait(2500);
    QCOMPARE(kdm.gm_LastSongJangNumber(u"04"_s, u"3"_s, 1),
             TfKDM::gm_create_Duncde(u"04"_s, QString(), 51, 2));
    // The batch counter reuses a kept instance in the same way.
    QCOMPARE(kdm.gm_LastSongJangNumber(u"04"_s, u"3"_s, 1),
             TfKDM::gm_create_Duncde(u"04"_s, QString(), 51, 3));
    QTest::qWait(2500);
    QCOMPARE(kdm.gm_MaxChh_Find(u"C1"_s, u"20240301"_s), u"1"_s);
    QCOMPARE(lockedTables(), QString());
}

QTEST_GUILESS_MAIN(tst_KdmConcurrency)
#include "tst_kdm_concurrency.moc"
