// The grant and lock rules of the program rights against the database: a
// branch with its nodes, the parent groups it takes along or leaves, the
// rights templates and a user's id moving with the grants.

#include "shell/programrights.h"
#include "shell/tfkdm.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The catalogue of the test, in tree order:
//   10 관리: 1010 공지, 1020 사용자 (102010 등록, 102020 권한),
//            1030 부서 (103010 부서등록 (10301010 조직도, 10301020 사원))
//   20 조회: 2010 배송조회, an only child
const QList<shell::ProgramRights::Node> kCatalogue{
    {u"10"_s, u"관리"_s},         {u"1010"_s, u"공지"_s},       {u"1020"_s, u"사용자"_s},
    {u"102010"_s, u"등록"_s},     {u"102020"_s, u"권한"_s},     {u"1030"_s, u"부서"_s},
    {u"103010"_s, u"부서등록"_s}, {u"10301010"_s, u"조직도"_s}, {u"10301020"_s, u"사원"_s},
    {u"20"_s, u"조회"_s},         {u"2010"_s, u"배송조회"_s}};

// Returns the user's granted numbers as one sorted, comma-separated string. GROUP_CONCAT gives
// NULL for a user without rows; IFNULL turns that into an empty string, which compares equal to
// the QString() the tests expect.
QString grants(const QString &user)
{
    return TestDatabase::scalar(
        u"SELECT IFNULL(GROUP_CONCAT(PRDLVL ORDER BY PRDLVL), '') FROM J131 WHERE USERID = '"_s + user +
        u"'"_s);
}

// Replaces whatever an earlier test left for this user, since the table is not emptied between
// tests. The names stay empty here. It returns void because QVERIFY leaves the function without a
// value.
void setGrants(const QString &user, const QStringList &numbers)
{
    QVERIFY(TestDatabase::exec(u"DELETE FROM J131 WHERE USERID = '"_s + user + u"'"_s));
    for (const QString &n : numbers)
        QVERIFY(TestDatabase::exec(u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('"_s + user +
                                   u"', '"_s + n + u"', '')"_s));
}

} // namespace

class tst_ProgramRights : public QObject
{
    Q_OBJECT
    std::unique_ptr<TfKDM> m_kdm;
    // Works on the connection owned by m_kdm, so it must not outlive it. Being declared later, it
    // is also destroyed first.
    std::unique_ptr<shell::ProgramRights> m_rights;

private slots:
    // The database has to be set up before TfKDM connects to it, and the connection has to stand
    // before the rights object receives it. The catalogue is then shared by all tests.
    void initTestCase()
    {
        QVERIFY2(TestDatabase::setUp(false), qPrintable(TestDatabase::errorText()));
        m_kdm = std::make_unique<TfKDM>();
        fKDM = m_kdm.get();
        QVERIFY(m_kdm->db->Connect());
        m_rights = std::make_unique<shell::ProgramRights>(m_kdm->db);
        m_rights->setCatalogue(kCatalogue);
    }
    void cleanupTestCase()
    {
        // Released before m_kdm, whose connection it uses.
        m_rights.reset();
        m_kdm.reset();
    }

    void childCount();
    void grantBranch_data();
    void grantBranch();
    void lockBranch_data();
    void lockBranch();
    void grantsCarryTheNodesNames();
    void templateReplacesTheGrants();
    void movedUserTakesTheGrants();
};

// Counts direct children only: 10 has eight nodes below it but three children, 1010, 1020 and
// 1030.
void tst_ProgramRights::childCount()
{
    QCOMPARE(m_rights->childCount(u"10"_s), 3);
    QCOMPARE(m_rights->childCount(u"1020"_s), 2);
    QCOMPARE(m_rights->childCount(u"2010"_s), 0);
}

// Two characters make one level, so the parent of 102010 is 1020 and its top group is 10. How far
// a grant reaches upwards depends on the length of the number and, for an only child, on the count
// of its siblings.
void tst_ProgramRights::grantBranch_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("after");
    QTest::newRow("a leaf takes its group along") << QStringList{} << u"1010"_s << false << u"10,1010"_s;
    QTest::newRow("a branch grants its whole subtree")
        << QStringList{} << u"1030"_s << false << u"10,1030,103010,10301010,10301020"_s;
    // The parent's grant is neither added nor rewritten when the grants below it
    // number exactly its direct children.
    QTest::newRow("an only child leaves its group as it was")
        << QStringList{} << u"2010"_s << false << u"2010"_s;
    QTest::newRow("six characters: the parent and the top group")
        << QStringList{} << u"102010"_s << false << u"10,1020,102010"_s;
    // Only the direct parent 103010 is added; 1030 and 10 above it stay without a grant.
    QTest::newRow("eight characters: the parent only")
        << QStringList{} << u"10301010"_s << false << u"103010,10301010"_s;
    // 2010 is granted beforehand and must appear once afterwards, not twice.
    QTest::newRow("a group grants everything under it")
        << QStringList{u"2010"_s} << u"20"_s << false << u"20,2010"_s;
    // The same branch as two rows above, but under the batch rule: 103010 is not added this time.
    QTest::newRow("a batch level of eight looks at no parent")
        << QStringList{} << u"10301010"_s << true << u"10301010"_s;
    QTest::newRow("a batch level of four takes its group along")
        << QStringList{} << u"1010"_s << true << u"10,1010"_s;
}

void tst_ProgramRights::grantBranch()
{
    QFETCH(QStringList, before);
    QFETCH(QString, branch);
    QFETCH(bool, batch);
    QFETCH(QString, after);
    setGrants(u"u1"_s, before);
    // A second user with a grant of their own shows that the statements are limited to the user
    // being changed.
    setGrants(u"u2"_s, {u"10"_s});
    QVERIFY(m_rights->grant(u"u1"_s, branch,
                            batch ? shell::ProgramRights::ParentRule::Batch
                                  : shell::ProgramRights::ParentRule::TreeCommand));
    QCOMPARE(grants(u"u1"_s), after);
    QCOMPARE(grants(u"u2"_s), u"10"_s); // another user's grants stay
}

// Locking removes the branch with everything below it, then may take groups above it when no
// sibling is still granted.
void tst_ProgramRights::lockBranch_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("after");
    QTest::newRow("a sibling still granted keeps the group")
        << QStringList{u"10"_s, u"1010"_s, u"1030"_s} << u"1010"_s << u"10,1030"_s;
    QTest::newRow("the last of its level takes the group")
        << QStringList{u"10"_s, u"1010"_s} << u"1010"_s << QString();
    // 1030 goes with 103010 and 10301010, while 1010 is still granted and so keeps 10.
    QTest::newRow("a branch locks its whole subtree")
        << QStringList{u"10"_s, u"1010"_s, u"1030"_s, u"103010"_s, u"10301010"_s} << u"1030"_s
        << u"10,1010"_s;
    // Six characters: the top group goes too, though other branches of it stay granted.
    QTest::newRow("the last of six takes the parent and the top group")
        << QStringList{u"10"_s, u"1010"_s, u"1020"_s, u"102010"_s} << u"102010"_s << u"1010"_s;
    // 102010 is still granted under 1020, so neither 1020 nor 10 is touched.
    QTest::newRow("a sibling of six keeps both")
        << QStringList{u"10"_s, u"1020"_s, u"102010"_s, u"102020"_s} << u"102020"_s << u"10,1020,102010"_s;
    // 103010 keeps its grant although nothing below it is granted any more.
    QTest::newRow("eight characters lock no parent")
        << QStringList{u"10"_s, u"1030"_s, u"103010"_s, u"10301010"_s} << u"10301010"_s
        << u"10,1030,103010"_s;
}

void tst_ProgramRights::lockBranch()
{
    QFETCH(QStringList, before);
    QFETCH(QString, branch);
    QFETCH(QString, after);
    setGrants(u"u1"_s, before);
    QVERIFY(m_rights->lock(u"u1"_s, branch));
    QCOMPARE(grants(u"u1"_s), after);
}

void tst_ProgramRights::grantsCarryTheNodesNames()
{
    setGrants(u"u1"_s, {});
    // 30 gets two children here on purpose: with 3010 as an only child the group would not be
    // taken along and its name could not be checked. The apostrophe must survive the way into the
    // table.
    m_rights->setCatalogue({{u"30"_s, u"배송조회"_s}, {u"3010"_s, u"O'Neil"_s}, {u"3020"_s, u"추적"_s}});
    QVERIFY(m_rights->grant(u"u1"_s, u"3010"_s));
    // Put back before the comparisons, because a failing one leaves the test and the later tests
    // need the full catalogue.
    m_rights->setCatalogue(kCatalogue);
    QCOMPARE(TestDatabase::scalar(u"SELECT PRDNME FROM J131 WHERE USERID = 'u1' AND PRDLVL = '3010'"_s),
             u"O'Neil"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT PRDNME FROM J131 WHERE USERID = 'u1' AND PRDLVL = '30'"_s),
             u"배송조회"_s);
    bool ok = false;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m_rights->granted(u"u1"_s, &ok), (QSet<QString>{u"30"_s, u"3010"_s}));
    QVERIFY(ok);
}

// The template's rows in J104 carry node number and name. Copying them replaces the user's grants
// instead of adding to them: 10 and 1010 are gone afterwards, and the names come along.
void tst_ProgramRights::templateReplacesTheGrants()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('G-901', '20', '조회'), "
                               u"('G-901', '2010', '배송조회')"_s));
    setGrants(u"u1"_s, {u"10"_s, u"1010"_s});
    QVERIFY(m_rights->copyTemplate(u"u1"_s, u"G-901"_s));
    QCOMPARE(grants(u"u1"_s), u"20,2010"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT PRDNME FROM J131 WHERE USERID = 'u1' AND PRDLVL = '2010'"_s),
             u"배송조회"_s);
    // A template without rows empties the grants.
    QVERIFY(m_rights->copyTemplate(u"u1"_s, u"G-999"_s));
    QCOMPARE(grants(u"u1"_s), QString());
}

// The grants change owner, so the old id ends with none and the new one with exactly the same
// numbers. removeUser() then clears them.
void tst_ProgramRights::movedUserTakesTheGrants()
{
    setGrants(u"old"_s, {u"10"_s, u"1010"_s});
    setGrants(u"new"_s, {});
    QVERIFY(m_rights->moveUser(u"old"_s, u"new"_s));
    QCOMPARE(grants(u"old"_s), QString());
    QCOMPARE(grants(u"new"_s), u"10,1010"_s);
    QVERIFY(m_rights->removeUser(u"new"_s));
    QCOMPARE(grants(u"new"_s), QString());
}

QTEST_MAIN(tst_ProgramRights)
#include "tst_programrights.moc"
