// Customer rights, popup SQL, filters, fees and lookups of the data module,
// run against the demo data plus a few customers and departments of the
// test's own: every builder's SQL is executed and its rows compared.

#include <QRegularExpression>
#include <QTest>

#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// The login values that the SQL builders read from globals. The rows initialise it by position, so
// a change in the order of the members would silently give the values other meanings.
struct Session
{
    QString userClass;
    QString dptcde;
    QString lvlcde;
    QString sabunn;
    QString topSabunn;
};

// Overwrites all five globals, so an empty member also clears what an earlier row had set. Other
// globals, such as gCUSCDE, are left alone and have to be handled by the slot that changes them.
void apply(const Session &s)
{
    gUserClass = s.userClass;
    gDPTCDE = s.dptcde;
    gLVLCDE = s.lvlcde;
    gSABUNN = s.sabunn;
    gTopSABUNN = s.topSabunn;
}

// The first column of every row of a popup's SQL (captions removed), sorted.
QString keysOf(const QString &popupSql)
{
    QString sql = popupSql;
    // Popup SQL carries column headings in brackets, which the server would not accept:
    // CUSCDE[거래처코드] becomes CUSCDE.
    sql.remove(QRegularExpression(u"\\s*\\[[^\\]]*\\]"_s));
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // A failed select gives a text starting with '<', so that it cannot be taken for an empty
    // result.
    if (!q.Open())
        return u"<failed: "_s + q.lastError() + u">"_s;
    QStringList keys;
    for (q.First(); !q.Eof(); q.Next())
        keys.append(q.Fields(0).AsString());
    // Sorting makes the comparison independent of the order of the rows. The keys sort as text, so
    // 10101 comes between 101 and 102; expected lists must be written in that order.
    keys.sort();
    return keys.join(u',');
}

} // namespace

// Lets Session be used as a column type in addColumn() and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Session)

class tst_KdmRights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_kdm.reset(); }
    // Qt Test calls this before every slot and every data row, so no row starts with the login of
    // another.
    void init() { apply({}); }

    void customerPopup_data();
    void customerPopup();
    void departmentPopups_data();
    void departmentPopups();
    void departmentCheck_data();
    void departmentCheck();
    void jobGradePopups_data();
    void jobGradePopups();
    void conditions();
    void lookups();
    void topEmployee();
    void endedUser();
    void scanUpload();
    void reportTitles();

private:
    std::unique_ptr<TfKDM> m_kdm;
};

void tst_KdmRights::initTestCase()
{
    if (!TestDatabase::setUp(true))
        QFAIL(qPrintable(TestDatabase::errorText()));
    m_kdm = std::make_unique<TfKDM>();
    // keysOf() and the slots reach the data module through this global, while m_kdm keeps the
    // ownership.
    fKDM = m_kdm.get();
    // Customers of a pickup agency and a sales agency, one of them ended, and
    // level codes under 0001.
    QVERIFY(fixtureSql(
        u"INSERT INTO L003 (CUSCDE, CUSNME, GIPSAB, BIZSAB, LVLCDE, ENDDAT, CUSDAN, CUSDA1, PIKAMT, "
        u"PRNJUM, PRNADD, GIPCDE) VALUES "
        u"('PX10001', '가', '22600004', '', '00010001', '', 3000, 100, 4500, 'Y', 'N', '22600004'),"
        u"('PX10002', '나', '22600004', '', '00020001', '', 0, 0, 0, '', '', ''),"
        u"('PX10003', '다', '22600004', '', '00010002', '20260101', 0, 0, 0, '', '', ''),"
        u"('PX10004', '라', '', '22600006', '00010003', '', 0, 0, 0, '', '', ''),"
        u"('PX10005', '마', '22600006', '22600009', '', '', 0, 0, 0, '', '', '')"_s));
    // 201011 has an end date; it still appears in the department popups but not in the one for
    // six-character active departments.
    QVERIFY(
        fixtureSql(u"INSERT INTO I102 (DPTCDE, DPTNME, TAKCDE, SHTCDE, ENDDAT) VALUES "
                   u"('201010', '집하1팀', '05', 'PK11', ''), ('201011', '집하2팀', '', 'PK12', '20260101'),"
                   u"('401010', '허브1', '', 'TM11', ''), ('501010', '영업1', '', 'BR11', '')"_s));
}

void tst_KdmRights::customerPopup_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("expected");

    // Leaves out PX10003, which was given an end date above, and PX00003 from the demo data.
    const QString active = u"PX00001,PX00002,PX10001,PX10002,PX10004,PX10005"_s;
    QTest::newRow("super: every customer, ended ones too")
        << Session{u"슈퍼"_s, u"100"_s, {}, u"22600001"_s, {}} << QString()
        << u"PX00001,PX00002,PX00003,PX10001,PX10002,PX10003,PX10004,PX10005"_s;
    QTest::newRow("department 103: every customer")
        << Session{u"사원"_s, u"103"_s, {}, u"x"_s, {}} << QString()
        << u"PX00001,PX00002,PX00003,PX10001,PX10002,PX10003,PX10004,PX10005"_s;
    QTest::newRow("department 201: every active customer")
        << Session{u"사원"_s, u"201"_s, {}, u"x"_s, {}} << QString() << active;
    // 22600004 is the pickup agency of PX10001, PX10002 and PX10003; the last one has an end date
    // and drops out.
    QTest::newRow("pickup point in 601: active customers of its pickup agency")
        << Session{u"집하점"_s, u"601"_s, {}, u"22600004"_s, {}} << QString() << u"PX10001,PX10002"_s;
    // The level is matched as a prefix: 00010001 of PX10001 begins with 0001, 00020001 of PX10002
    // does not.
    QTest::newRow("pickup point with a level: and the level below it")
        << Session{u"집하점"_s, u"601"_s, {}, u"22600004"_s, {}} << u"0001"_s << u"PX10001"_s;
    // PX10005 has the same number as its pickup agency, but for a branch the sales agency counts,
    // so PX10004 alone is left.
    QTest::newRow("branch in 401: customers of its sales agency")
        << Session{u"영업점"_s, u"401"_s, {}, u"22600006"_s, {}} << QString() << u"PX10004"_s;
    // The user's own number 32600001 belongs to none of these customers; the match comes from the
    // top employee 22600009, the sales agency of PX10005.
    QTest::newRow("agency with a top employee: the top employee owns")
        << Session{u"대리점"_s, u"601"_s, u"0001"_s, u"32600001"_s, u"22600009"_s} << QString()
        << u"PX10005"_s;
    // Unquoted, either value would turn the condition into one that is true for all customers;
    // quoted, both are plain text that matches none.
    QTest::newRow("quote in the employee number changes nothing")
        << Session{u"영업점"_s, u"701"_s, {}, u"x' OR '1'='1"_s, {}} << u"' OR 1=1 -- "_s << QString();
}

void tst_KdmRights::customerPopup()
{
    QFETCH(Session, session);
    QFETCH(QString, level);
    QFETCH(QString, expected);
    apply(session);
    const QString sql = TfKDM::gm_cuscdeauthority_make(level);
    // The start is compared as text because keysOf() strips the headings and would not notice a
    // wrong one.
    QVERIFY(sql.startsWith(u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 "_s));
    // Compared over the customers set up for these cases; the demo's other customers are left out.
    QStringList keys = keysOf(sql).split(u',', Qt::SkipEmptyParts);
    const QStringList known{u"PX00001"_s, u"PX00002"_s, u"PX00003"_s, u"PX10001"_s,
                            u"PX10002"_s, u"PX10003"_s, u"PX10004"_s, u"PX10005"_s};
    // Keys starting with '<' stay in, so a failed select breaks the comparison even in the row
    // that expects no customer.
    keys.removeIf([&known](const QString &k) { return !known.contains(k) && !k.startsWith(u'<'); });
    QCOMPARE(keys.join(u','), expected);
}

void tst_KdmRights::departmentPopups_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("pickup");

    const QString every =
        u"100,101,10101,10102,103,104,105,106,201,20101,201010,201011,401,40101,401010,501,501010,601,"
        u"701"_s;
    const QString pickupAll = u"201,20101,201010,201011"_s;
    // The user class outweighs the level: 2010 would otherwise limit the list to one tree, as two
    // rows further down.
    QTest::newRow("super") << Session{u"슈퍼"_s, u"100"_s, u"2010"_s, {}, {}} << every << pickupAll;
    QTest::newRow("level 1") << Session{u"사원"_s, u"100"_s, u"1000"_s, {}, {}} << every << pickupAll;
    // The tree is found by prefix. 20101 and 201010 begin with 2010, but the parent department 201
    // does not and is missing from both lists.
    QTest::newRow("level 2010: its own tree") << Session{u"사원"_s, u"201"_s, u"2010"_s, {}, {}}
                                              << u"20101,201010,201011"_s << u"20101,201010,201011"_s;
    // The pickup popup is limited to codes under 201, and none of them begins with 4010.
    QTest::newRow("level 4010: no pickup department")
        << Session{u"터미널"_s, u"401"_s, u"4010"_s, {}, {}} << u"40101,401010"_s << QString();
}

void tst_KdmRights::departmentPopups()
{
    QFETCH(Session, session);
    QFETCH(QString, all);
    QFETCH(QString, pickup);
    apply(session);
    QCOMPARE(keysOf(TfKDM::gm_PopUp_Dptcde_FindSql()), all);
    QCOMPARE(keysOf(TfKDM::gm_PopUp_TR_Dptcde_FindSql()), pickup);
    // Six-character active departments of pickup, terminals and branches, for everyone.
    QCOMPARE(keysOf(TfKDM::gm_PopUp_Only_TRorGi_Dptcde_FindSql()), u"201010,401010"_s);
}

void tst_KdmRights::departmentCheck_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<QString>("department");
    QTest::addColumn<bool>("expected");
    // No department has the code 999, so a super user is accepted without the code having to
    // exist; the same code fails for level 1 below.
    QTest::newRow("super, any code") << Session{u"슈퍼"_s, {}, {}, {}, {}} << u"999"_s << true;
    QTest::newRow("level 1, existing") << Session{u"사원"_s, {}, u"1"_s, {}, {}} << u"40101"_s << true;
    QTest::newRow("level 1, missing") << Session{u"사원"_s, {}, u"1"_s, {}, {}} << u"999"_s << false;
    QTest::newRow("level 201, its own department")
        << Session{u"사원"_s, {}, u"201"_s, {}, {}} << u"20101"_s << true;
    QTest::newRow("level 201, another tree")
        << Session{u"사원"_s, {}, u"201"_s, {}, {}} << u"40101"_s << false;
    // 201010 exists and begins with 2010, yet the answer is no: unlike 201 in the rows above, 2010
    // is not itself a department.
    QTest::newRow("level 2010 exists only as a prefix")
        << Session{u"사원"_s, {}, u"2010"_s, {}, {}} << u"201010"_s << false;
}

void tst_KdmRights::departmentCheck()
{
    QFETCH(Session, session);
    QFETCH(QString, department);
    QFETCH(bool, expected);
    apply(session);
    bool ok = false;
    QCOMPARE(fKDM->gm_Dptcde_ErrorCheck(department, &ok), expected);
    // ok starts as false, so it must be set on every path. It also shows that an expected false is
    // an answer and not a failed select.
    QVERIFY(ok);
}

void tst_KdmRights::jobGradePopups_data()
{
    QTest::addColumn<Session>("session");
    QTest::addColumn<QString>("byEmployee");
    QTest::addColumn<QString>("byLevel");
    const QString all = u"01,02,03,04,05,06,07"_s;
    QTest::newRow("super") << Session{u"슈퍼"_s, {}, {}, u"22600001"_s, {}} << all << all;
    QTest::newRow("level 2, employee 20…")
        << Session{u"사원"_s, {}, u"2010"_s, u"20000001"_s, {}} << QString() << u"01,02,03,04,05"_s;
    QTest::newRow("level 3, employee 30…")
        << Session{u"사원"_s, {}, u"3010"_s, u"30000001"_s, {}} << QString() << all;
    // The two popups follow different values: the level decides that there is no popup by level,
    // while employee 22600002 still gets all grades.
    QTest::newRow("level 5: no popup")
        << Session{u"사원"_s, {}, u"5010"_s, u"22600002"_s, {}} << all << u"-"_s;
}

void tst_KdmRights::jobGradePopups()
{
    QFETCH(Session, session);
    QFETCH(QString, byEmployee);
    QFETCH(QString, byLevel);
    apply(session);
    QCOMPARE(keysOf(TfKDM::gm_PopUp_sabunn_FindSql()), byEmployee);
    const QString levelSql = TfKDM::gm_Giijum_jikkupSql();
    // Empty SQL means that no popup is offered, which differs from a popup without rows. The dash
    // keeps the two apart, as keysOf() returns an empty text for the latter.
    QCOMPARE(levelSql.isEmpty() ? u"-"_s : keysOf(levelSql), byLevel);
}

void tst_KdmRights::conditions()
{
    gUserClass = u"사원"_s;
    // The quote in the level must arrive escaped inside the LIKE pattern, with the % appended
    // after it.
    gLVLCDE = u"0001'"_s;
    QCOMPARE(TfKDM::gm_Dptcde_WhereSql(), u"A.DPTCDE LIKE '0001\\'%' AND "_s);
    gUserClass = u"슈퍼"_s;
    QCOMPARE(TfKDM::gm_Dptcde_WhereSql(), QString());

    gUserClass = u"D"_s;
    // The two arguments are table aliases, and the generated condition uses each of them for its
    // own columns.
    QCOMPARE(TfKDM::gm_DeliveryClub_make(u"A"_s, u"B"_s),
             u"AND (((A.GYEGBN = '02') OR (A.GYEGBN = '01' AND B.TAKCDE <> '01')))"_s);
    gUserClass = u"B"_s;
    gDAESAB = u"2260'0006"_s;
    QCOMPARE(TfKDM::gm_DeliveryClub_make(u"A"_s, u"B"_s), u"AND (B.GIIGBN = '2260\\'0006' )"_s);
    gUserClass = u"사원"_s;
    QCOMPARE(TfKDM::gm_DeliveryClub_make(u"A"_s, u"B"_s), QString());

    gCUSCDE = u"PX00001"_s;
    QCOMPARE(TfKDM::gm_giigbn_make(u"A.GIIGBN"_s), QString());
    // init() does not reset this global, so it is cleared here for the following slots.
    gCUSCDE.clear();
}

void tst_KdmRights::lookups()
{
    // A recognisable session department: when an employee or shop code is not found, the lookup
    // returns this value instead of an empty one.
    gDPTCDE = u"SESSION"_s;
    bool ok = false;
    QCOMPARE(fKDM->gm_SABUNN_DPTCDE_Find(u"22600003"_s, &ok), u"40101"_s);
    QVERIFY(ok);
    QCOMPARE(fKDM->gm_SABUNN_DPTCDE_Find(u"nobody"_s), u"SESSION"_s);
    QCOMPARE(fKDM->gm_SHTCDE_DPTCDE_Find(u"PK11"_s), u"201010"_s);
    QCOMPARE(fKDM->gm_SHTCDE_DPTCDE_Find(u"none"_s), u"SESSION"_s);
    QCOMPARE(fKDM->gm_DPTCDE_TAKCDE_Find(u"PK11"_s), u"05"_s);
    QCOMPARE(fKDM->gm_DPTCDE_TAKCDE_Find(u"none"_s), QString());
    QVERIFY(fKDM->gm_FixSamSungCuscde_Find(u"PX00001"_s));
    QVERIFY(!fKDM->gm_FixSamSungCuscde_Find(u"PX10001"_s));
    // PX10001 was inserted with PRNJUM 'Y' and PRNADD 'N', so the two flags must differ; an
    // unknown customer counts as no.
    QVERIFY(fKDM->gm_PrnCUSNME_Find(u"PX10001"_s));
    QVERIFY(!fKDM->gm_PrnCUSADD_Find(u"PX10001"_s));
    QVERIFY(!fKDM->gm_PrnCUSNME_Find(u"none"_s));
    QCOMPARE(fKDM->gm_sunbulFind(u"PX10001"_s), u"4500"_s);
    QCOMPARE(fKDM->gm_chkbulgumFind(u"none"_s), u"0"_s);
    QCOMPARE(fKDM->gm_baesongdanga(u"PX10001"_s), 3000);
    QCOMPARE(fKDM->gm_baesongdanga(u"none"_s), 0);
    // The second argument selects the amount: "2" gives the 4500 of PIKAMT, "1" the 3000 of CUSDAN
    // that the plain lookup also returns.
    QCOMPARE(fKDM->gm_baesongdanga_ino(u"PX10001"_s, u"2"_s), 4500);
    QCOMPARE(fKDM->gm_baesongdanga_ino(u"PX10001"_s, u"1"_s), 3000);

    // A pickup point sees its own customers; super users always may.
    gUserClass = u"집하점"_s;
    // 22600004 is the pickup agency of three customers set up above, while 22600005 was given to
    // none of them.
    gSABUNN = u"22600004"_s;
    QVERIFY(fKDM->gm_cuscde_LvlcdeBoolean(u"A"_s));
    gSABUNN = u"22600005"_s;
    QVERIFY(!fKDM->gm_cuscde_LvlcdeBoolean(u"A"_s));
    gUserClass = u"슈퍼"_s;
    QVERIFY(fKDM->gm_cuscde_LvlcdeBoolean(u"A"_s));

    // A failing select reaches the caller as ok = false.
    const QString uri = fKDM->db->ServerUri();
    // An open connection would go on using the old server, so it is closed before the address
    // changes.
    fKDM->db->Disconnect();
    fKDM->db->setServerUri(u"http://127.0.0.1:1/PARVEX/Server1"_s);
    // 0 is also the price of an unknown customer, so ok alone tells a failed select from a missing
    // row.
    QCOMPARE(fKDM->gm_baesongdanga(u"PX10001"_s, &ok), 0);
    QVERIFY(!ok);
    gUserClass = u"사원"_s;
    // This function has no ok argument; a failed select has to come out as a refusal.
    QVERIFY(!fKDM->gm_cuscde_LvlcdeBoolean(u"A"_s));
    // The later slots share this data module and need the real server again.
    fKDM->db->setServerUri(uri);
}

void tst_KdmRights::topEmployee()
{
    // The markers show that both globals are rewritten, also when no employee is found.
    gTopSABUNN = u"old"_s;
    gTopKORNME = u"old"_s;
    QVERIFY(fKDM->gm_firstsab(u"00010003"_s));
    QCOMPARE(gTopSABUNN, u"22600006"_s);
    QCOMPARE(gTopKORNME, u"강남대리점"_s);
    // The result tells whether the select worked, not whether somebody was found: an unknown level
    // returns true and empties both values.
    QVERIFY(fKDM->gm_firstsab(u"9999"_s));
    QCOMPARE(gTopSABUNN, QString());
    QCOMPARE(gTopKORNME, QString());
}

void tst_KdmRights::endedUser()
{
    QVERIFY(fKDM->wf_user_endyes(u"ended"_s, u"거래처"_s));
    QVERIFY(!fKDM->wf_user_endyes(u"customer"_s, u"거래처"_s));
    QVERIFY(!fKDM->wf_user_endyes(u"staff"_s, u"사원"_s));
    // The login is inserted without any end date, so the ended state has to be found by way of
    // employee 22600009.
    QVERIFY(fixtureSql(u"INSERT INTO L001 (USERID, SABUNN, NEWPASS) VALUES ('cs', '22600009', '')"_s));
    QVERIFY(fKDM->wf_user_endyes(u"cs"_s, u"사원"_s));
}

void tst_KdmRights::scanUpload()
{
    QVERIFY(fKDM->gm_SCAN_UPLOAD(u"612345678901"_s, u"2"_s, u"1"_s, u"03"_s, u"20261226"_s, u"0930"_s,
                                 u"22600003"_s));
    // Joining the columns checks the whole row with one value. The date and time appear twice
    // because the upload also fills JNGDAT and JNGTIM from them, and P is added by the function.
    // concat_ws skips NULL columns, so a missing value would shorten the text.
    QCOMPARE(
        TestDatabase::scalar(
            u"select concat_ws('|', UPPGBN, DUNCDE, DEFGB1, DEFGB2, SABUNN, SCNDAT, SCNTIM, JNGDAT, JNGTIM, "
            u"COINFO) from "_s +
            TestDatabase::pdaSchema() + u".P400"_s),
        u"2|612345678901|1|03|22600003|20261226|0930|20261226|0930|P"_s);
    // A row the server rejects must come back as false; it is sent after the check above, which
    // reads the table without a condition.
    QVERIFY(
        !fKDM->gm_SCAN_UPLOAD(u"612345678901"_s, u"too long for the column"_s, u"1"_s, u"1"_s, {}, {}, {}));
}

void tst_KdmRights::reportTitles()
{
    QVERIFY(fixtureSql(u"INSERT INTO J105 (JOBCDE, CDEKEY, CDENME) VALUES ('LP5101', '01', '담당'), "
                       u"('LP5101', '02', '팀장'), ('LP5101', '03', '지점장')"_s));
    bool ok = false;
    const QStringList titles = fKDM->gm_qrypopJ105(u"LP5101"_s, &ok);
    QVERIFY(ok);
    // The list has ten entries whatever the number of rows: three titles here, then seven entries
    // of two blanks, so that a caller can address each place by index.
    QCOMPARE(titles, (QStringList{u"담당"_s, u"팀장"_s, u"지점장"_s, u"  "_s, u"  "_s, u"  "_s, u"  "_s,
                                  u"  "_s, u"  "_s, u"  "_s}));
    // An unknown job gives ten blank entries, not an empty list.
    QCOMPARE(fKDM->gm_qrypopJ105(u"none"_s), QStringList(10, u"  "_s));
}

QTEST_GUILESS_MAIN(tst_KdmRights)
#include "tst_kdm_rights.moc"
