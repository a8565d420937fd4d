// The organisation and user tables with the demo data: the login's user row
// for every demo login, and the widest values the staff, department and login
// writers put into them.

#include <QTest>

#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// The login's user row: user, customer, employee listing, department and
// branch class of the employee.
const QString kLoginSql = uR"( SELECT A.*,B.CUSNME,B.CUSZIP,C.DPTCDE AS DPTCDE,
  C.GIIGBN AS GIIGBN,D.DPTNME AS DPTNME,E.CDEKEY AS GIISAA,E.CDENME AS GIINME,
  C.SABUNN,C.KORNME,C.SABGRP,C.GIPCHK, B.ENDDAT, C.ENDDAT AS ENDDA2,
  C.DAESAB, C.KORNME AS KORNM1
 FROM L001 A
 LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE)
 LEFT OUTER JOIN V101 C ON(A.SABUNN = C.SABUNN)
 LEFT OUTER JOIN I102 D ON(C.DPTCDE = D.DPTCDE)
 LEFT OUTER JOIN J104 E ON(E.JOBCDE = 'C-025' AND C.GIIGBN = E.CDEKEY)
 WHERE A.USERID = %s AND A.NEWPASS = %s )"_s;

// The text of the last column of that name: A.* comes first, so a name that
// both L001 and a joined table carry (ENDDAT) is L001's under its plain name.
QString lastNamed(const TXDataset *q, const QString &name)
{
    // Searching from the end makes the joined table win: the select list puts B.ENDDAT after A.*,
    // so ENDDAT gives the customer's date from L003, not the one in L001. FieldByName could not
    // reach it.
    for (int i = q->FieldCount() - 1; i >= 0; --i)
        if (q->FieldNameAt(i).compare(name, Qt::CaseInsensitive) == 0)
            return q->Fields(i).AsString();
    // A name that no column carries gives the same empty text as a NULL value, so a mistyped name
    // would pass wherever no end date is expected.
    return {};
}

} // namespace

// Runs against the real tables through one TfKDM. The login rows are read with the login's own
// joins and sorted into a kind by rules repeated here; the width rows are written and then read
// back. The slots run in the order declared, so the logins are checked before the wide rows are
// added.
class tst_UsersOrg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The database comes first, as the TfKDM built below works on it. QFAIL returns from this
        // slot, and Qt Test then runs none of the test functions.
        if (!TestDatabase::setUp(true))
            QFAIL(qPrintable(TestDatabase::errorText()));
        m_kdm = std::make_unique<TfKDM>();
        // The tests reach the object through the global, which only borrows it; m_kdm stays the
        // owner.
        fKDM = m_kdm.get();
    }

    // Destroys the TfKDM while the application object still exists. fKDM must not be used after
    // this.
    void cleanupTestCase() { m_kdm.reset(); }

    void demoLoginRows_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("agencyEmployee");
        // End date that must come out, as yyyyMMdd text; empty means the login has none.
        QTest::addColumn<QString>("endDate");
        QTest::newRow("admin") << u"admin"_s << u"슈퍼"_s << false << QString();
        QTest::newRow("staff") << u"staff"_s << u"사원"_s << false << QString();
        QTest::newRow("terminal") << u"terminal"_s << u"터미널"_s << false << QString();
        QTest::newRow("pickup") << u"pickup"_s << u"집하점"_s << false << QString();
        QTest::newRow("branch") << u"branch"_s << u"영업점"_s << false << QString();
        QTest::newRow("agency") << u"agency"_s << u"대리점"_s << false << QString();
        QTest::newRow("direct") << u"direct"_s << u"대리점"_s << false << QString();
        // The only row with the agency staff flag. As the flag needs branch class Z, this login
        // must get its kind from the GIISAA rule and not from its department code.
        QTest::newRow("agencystaff") << u"agencystaff"_s << u"대리점"_s << true << QString();
        QTest::newRow("customer") << u"customer"_s << u"거래처"_s << false << QString();
        QTest::newRow("customer2") << u"customer2"_s << u"거래처"_s << false << QString();
        // The date must come from the customer: this kind is decided before the branch that
        // switches to the employee's end date.
        QTest::newRow("ended") << u"ended"_s << u"거래처"_s << false << u"20261130"_s;
    }

    void demoLoginRows()
    {
        QFETCH(QString, login);
        QFETCH(QString, kind);
        QFETCH(bool, agencyEmployee);
        QFETCH(QString, endDate);

        TXDataset *q = fKDM->comquery.get();
        // sqlFormat fills the two %s in order, the login and then the password's hash, so NEWPASS
        // has to hold exactly what gm_sha256 returns.
        q->setSQL(sqlFormat(kLoginSql, {login, TfKDM::gm_sha256(u"demo1234!"_s)}));
        QVERIFY(q->Open());
        // The outer joins keep the user row even without a customer or employee. No row means a
        // wrong login or hash; more than one means that a joined table holds a duplicate key, for
        // instance two V101 rows for one SABUNN.
        QCOMPARE(q->RecordCount(), 1);
        auto f = [q](const char *name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };

        // First matching line of the login's kind table wins.
        const QString dptcde = f("DPTCDE");
        // GIISAA is the key of the matching C-025 code in J104, so a GIIGBN that is not listed
        // there reads as empty and the later rules decide.
        const QString giisaa = f("GIISAA");
        QString got;
        QString end = lastNamed(q, u"ENDDAT"_s);
        // The order matters: USERCK beats a customer code, and a customer code beats all employee
        // data. An employee without a department becomes "none", which no data row expects. The
        // branch class is then looked at before GIPCHK, so an employee of a Y branch is a terminal
        // user even with GIPCHK Y.
        if (f("USERCK") == u"Y"_s)
            got = u"슈퍼"_s;
        else if (!f("CUSCDE").isEmpty())
            got = u"거래처"_s;
        else if (dptcde.isEmpty())
            got = u"none"_s;
        else if (giisaa == u"Z"_s)
            got = u"대리점"_s;
        else if (giisaa == u"Y"_s || giisaa == u"S"_s)
            got = u"터미널"_s;
        else if (f("GIPCHK") == u"Y"_s)
            got = u"집하점"_s;
        else if (f("GIPCHK") == u"B"_s)
            got = u"영업점"_s;
        else if (dptcde == u"601"_s || dptcde == u"106"_s) {
            // Has to stand before the prefix test below: 106 also begins with 10 and would
            // otherwise come out as staff, as 104 does.
            got = u"대리점"_s;
            // For these two departments the employee's own end date counts in place of the
            // customer's.
            end = f("ENDDA2");
        } else if (dptcde.left(2) == u"10"_s || dptcde.left(2) == u"20"_s)
            got = u"사원"_s;
        // got is still empty if no rule matched, for example for department 701 without a branch
        // class or GIPCHK, and the comparison then fails.
        QCOMPARE(got, kind);

        // DAESAB has to be filled: an empty one would differ from any SABUNN and turn an employee
        // without it into agency staff. Someone whose own number equals DAESAB is not counted.
        const bool agencyStaff = giisaa == u"Z"_s && !f("GIIGBN").isEmpty() && !f("DAESAB").isEmpty() &&
                                 f("SABUNN") != f("DAESAB");
        QCOMPARE(agencyStaff, agencyEmployee);
        QCOMPARE(end, endDate);
        q->Close();
    }

    // The widest values the writers of these tables put in: the staff grid's
    // column lengths with the agency row it mirrors, the department edits,
    // and the login-log row.
    void widestWritesFit_data()
    {
        // The statement to run, with one %s for each entry of values in the same order; check is a
        // finished query whose single result must equal expected.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

        const QString agency = u"6010000000000001"_s; // 16 characters, what the grid admits
        // Twelve Hangul syllables, 36 bytes in UTF-8.
        const QString name = u"가나다라마바사아자차카타"_s;
        // Seventeen columns take seventeen values. Only KORNME is read back; for the others the
        // proof is that the insert is accepted, which relies on a server mode that refuses values
        // that are too long.
        QTest::newRow("staff row") << u"insert into L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, GIIGBN, "
                                      u"GIPCHK, SABJUU, SABZIP, SABADD,"
                                      u" SABTEL, MODTEL, CARNUM, SEMAIL, STRDAT, ENDDAT, ENTCDE) values (%s, "
                                      u"%s, %s, %s, %s, %s, %s, %s,"
                                      u" %s, %s, %s, %s, %s, %s, %s, %s, %s)"_s
                                   << QStringList{agency,
                                                  name,
                                                  name,
                                                  u"6010101011"_s,
                                                  u"06"_s,
                                                  u"ZZZZ"_s,
                                                  u"Y"_s,
                                                  u"8001011234567"_s,
                                                  u"123-456"_s,
                                                  QString(70, u'주'),
                                                  u"02-12345-6789"_s,
                                                  u"010-1234-5678"_s,
                                                  u"12가3456 서울A"_s,
                                                  u"kim@exam.co.kr"_s,
                                                  u"20261226"_s,
                                                  u"20261231"_s,
                                                  u"abcdefghijklmn"_s}
                                   << sqlFormat(u"select KORNME from L101 where SABUNN = %s"_s, {agency})
                                   << name;
        // The count is 1 only if both number columns keep all 16 characters. REPLACE lets the
        // statement succeed even where a row with the same key is already there.
        QTest::newRow("agency row of the staff master")
            << u"replace into G101(SABUNN,SABUN1,KORNME,SABTEL) Values(%s,%s,%s,'1')"_s
            << QStringList{agency, agency, name}
            << sqlFormat(u"select count(*) from G101 where SABUNN = %s and SABUN1 = %s and SABTEL = '1'"_s,
                         {agency, agency})
            << u"1"_s;
        // char_length counts characters, so 25 syllables give 25, where length would give 75 bytes
        // in UTF-8.
        QTest::newRow("department") << u"insert into I102 (DPTCDE, DPTNME, REMARK) values (%s, %s, %s)"_s
                                    << QStringList{u"1010101019"_s, QString(25, u'부'), QString(200, u'비')}
                                    << u"select char_length(DPTNME) from I102 where DPTCDE = '1010101019'"_s
                                    << u"25"_s;
        // The host name is 30 characters long and is read back whole, so a shortened one is
        // noticed. The row is found by its time stamp alone.
        QTest::newRow("login log")
            << u" INSERT NEWLOG ( ADDDAT, CNSERV, USERID, VERSON, PORTNO )  Values (%s, %s, %s, %s, %s) "_s
            << QStringList{u"20261226093000"_s, u"a-very-long-host-name.example1"_s, QString(25, u'u'),
                           u"1.01"_s, u"2"_s}
            << u"select CNSERV from NEWLOG where ADDDAT = '20261226093000'"_s
            << u"a-very-long-host-name.example1"_s;
    }

    void widestWritesFit()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        // The statements carry bare %s, so the quoting is left to sqlFormat. The rows stay in the
        // tables afterwards, which is why each data row uses keys of its own.
        fKDM->execqry->setSQL(sqlFormat(sql, values));
        QVERIFY(fKDM->execqry->ExecSQL());
        QCOMPARE(fKDM->gm_Rtn_ResultString(check), expected);
    }

private:
    std::unique_ptr<TfKDM> m_kdm;
};

// Creates only a QCoreApplication, so the test runs without a display; a test that builds widgets
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_UsersOrg)
#include "tst_users_org.moc"
