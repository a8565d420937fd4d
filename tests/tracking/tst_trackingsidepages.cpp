// The tracking screen's side pages and hand-offs on the demo database: the
// delivering agency's notices (time window, wrapping at 40 units), the branch
// staff search, the multi-condition search, the accident reception with its
// completion of the pickup branch and item, and the history report preview.

#include "claims/tfge3330.h"
#include "framework/areas/tkcedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/viewerspy.h"
#include "tracking/tfli5126.h"
#include "tracking/tfli5127.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kAgency = u"22600006"_s;      // 강남대리점
// Its L222 row names kAgency as SABUNN, which is how the display comes to that agency's notices.
const QString kWaybill = u"556000000101"_s; // delivered by it
const QString kBare = u"556000000102"_s;    // no progress row

// Dates count from today because the notice window moves with the calendar; fixed dates would fall
// out of it.
QString day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(u"yyyyMMdd"_s);
}

// sqlFormat fills the %s marks in order and adds the quotes itself, so a %s stands bare in the
// statement while fixed values carry their own quotes.
bool exec(const QString &sql, const QStringList &values = {})
{
    return TestDatabase::exec(sqlFormat(sql, values));
}

// Reads one value back from the database, so a check sees what was saved and not what the screen
// shows.
QString stored(const QString &sql, const QStringList &values = {})
{
    return TestDatabase::scalar(sqlFormat(sql, values));
}

} // namespace

class tst_TrackingSidePages : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QTemporaryDir home;
    QString savedHome;
    ViewerSpy viewer;
    QList<QStringList> &started = viewer.started;

    // Calls wf_Display directly instead of pressing a key. The session globals have to be set
    // before this call, since the display already depends on the user's class and department.
    // cleanup closes the screen.
    TfLI5126 *track(const QString &number)
    {
        auto *s = f.open<TfLI5126>();
        s->DUNCDE_SA->setText(number);
        s->wf_Display();
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The item text of the first waybill is what accidentHandOff expects to find in PUMRMK.
        QVERIFY(exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ITMLST) VALUES (%s, %s, 'PX00001', "
                     u"'유리 화병'), (%s, %s, 'PX00001', '책')"_s,
                     {day(-1), kWaybill, day(-1), kBare}));
        // Only kWaybill gets a progress row. Its SABUNN leads to the notices, and its GIPDAE
        // 22600007 is the branch that accidentHandOff expects in GIPJUM.
        QVERIFY(exec(u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAE, GIPSAB) VALUES "
                     u"(%s, %s, %s, '22600007', '32600003')"_s,
                     {day(-1), kWaybill, kAgency}));
        savedHome = std::exchange(gHomeDir, home.path());
    }
    void cleanupTestCase() { gHomeDir = savedHome; }
    // Runs before each data row. Several tests switch the user's class, customer or department,
    // and these globals would otherwise carry over into the next one.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gCUSCDE.clear();
        gLVLCDE.clear();
        gDPTCDE = u"104"_s;
        gUSERNM = u"이수진"_s;
        // Notices and receptions of the row before have to go: an older notice would add lines to
        // the memo, and the "new" reception row needs a table without one.
        QVERIFY(exec(u"DELETE FROM S106 WHERE SABUNN = %s"_s, {kAgency}));
        QVERIFY(exec(u"DELETE FROM G333 WHERE DUNCDE LIKE '556%'"_s));
        started.clear();
    }
    void cleanup() { f.closeScreens(); }

    void notices_data()
    {
        QTest::addColumn<QString>("regdat");
        QTest::addColumn<QString>("bassgn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<bool>("listed");
        // 40 + 40 + 15 = 95 units, which makes three lines. The first follows the label, then
        // comes an empty line, then the other two with an indent.
        const QString t95 = QString(40, u'가') + QString(40, u'나') + QString(15, u'다');
        QTest::newRow("yesterday 09:00, 95 units")
            << day(-1) + u"0900"_s << u"99"_s << t95
            << QStringList{u"  내역: "_s + QString(40, u'가'), QString(), u"  "_s + QString(40, u'나'),
                           u"  "_s + QString(15, u'다')}
            << true;
        // Exactly 40 units stay on one line and add no empty second piece. The time 23:59 may
        // still lie ahead when the test runs, so a notice counts for the whole of today.
        QTest::newRow("today, exactly 40")
            << day(0) + u"2359"_s << u"99"_s << QString(40, u'x')
            << QStringList{u"  내역: "_s + QString(40, u'x'), QString()} << true;
        // Each break character turns into one space: \r\n leaves two, \n leaves one.
        QTest::newRow("line breaks flow") << day(0) + u"0000"_s << u"99"_s << u"첫 줄\r\n둘째 줄\n셋째"_s
                                          << QStringList{u"  내역: 첫 줄  둘째 줄 셋째"_s, QString()} << true;
        // An empty text adds no body line, not even the label, but the notice is still listed with
        // its date and title.
        QTest::newRow("empty text") << day(0) + u"1200"_s << u"99"_s << QString() << QStringList{} << true;
        // Its 23:59 lies just before yesterday begins, so this row and the first one hold the
        // start of the window between them.
        QTest::newRow("day before yesterday")
            << day(-2) + u"2359"_s << u"99"_s << u"x"_s << QStringList() << false;
        QTest::newRow("other class") << day(0) + u"1200"_s << u"01"_s << u"x"_s << QStringList() << false;
    }
    void notices()
    {
        QFETCH(QString, regdat);
        QFETCH(QString, bassgn);
        QFETCH(QString, text);
        QFETCH(QStringList, body);
        QFETCH(bool, listed);
        QVERIFY(exec(u"INSERT INTO S106 (SABUNN, REGDAT, BASSGN, USRTTL, CONTXT) VALUES "
                     u"(%s, %s, %s, '간선 지연', %s)"_s,
                     {kAgency, regdat, bassgn, text}));
        TfLI5126 *s = track(kWaybill);
        // Without a notice the memo stays empty and the notice page isn't brought to the front.
        if (!listed) {
            QVERIFY(s->gMemo->toPlainText().isEmpty());
            QVERIFY(s->pg1->currentWidget() != s->TabSheet3);
            return;
        }
        QCOMPARE(s->pg1->currentWidget(), s->TabSheet3);
        // The heading shows only the date part of REGDAT, cut as 4, 2 and 2 characters; the time
        // isn't printed.
        QStringList expected{QString(),
                             QString(),
                             u"  등록일자:"_s + regdat.left(4) + u'-' + regdat.mid(4, 2) + u'-' +
                                 regdat.mid(6, 2) + u"       대리점명:강남대리점"_s,
                             QString(),
                             u"  제목: 간선 지연"_s,
                             QString()};
        // Under the body come a rule of 61 underscores, an empty line and the empty piece that
        // split yields after the last break.
        expected << body << QString(61, u'_') << QString() << QString();
        QCOMPARE(s->gMemo->toPlainText().split(u'\n'), expected);
    }

    void noticesNotForCustomers()
    {
        QVERIFY(exec(u"INSERT INTO S106 (SABUNN, REGDAT, BASSGN, USRTTL, CONTXT) VALUES "
                     u"(%s, %s, '99', '간선 지연', '내용')"_s,
                     {kAgency, day(0) + u"0800"_s}));
        gUserClass = u"거래처"_s;
        // The waybill's own customer, so the display itself is allowed. The check of DUNCDE_MR
        // shows that it worked and that only the notices are held back.
        gCUSCDE = u"PX00001"_s;
        TfLI5126 *s = track(kWaybill);
        QCOMPARE(s->DUNCDE_MR->text(), kWaybill);
        QVERIFY(s->gMemo->toPlainText().isEmpty());
        QVERIFY(!s->pg1->isTabVisible(s->pg1->indexOf(s->TabSheet3)));
    }

    void branchSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("staff");
        QTest::newRow("area") << u"강남구 삼성"_s << QStringList{u"한지민"_s};
        // The whole input has to be searched for as text. If its quotes ended the literal, the OR
        // would be true for every row and staff would be found.
        QTest::newRow("quote") << u"강남' OR '1'='1"_s << QStringList{};
        QTest::newRow("nothing") << u"제주"_s << QStringList{};
    }
    void branchSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, staff);
        auto *s = f.open<TfLI5126>();
        QVERIFY(s->pg1->isTabVisible(s->pg1->indexOf(s->TabSheet2)));
        // The page has to be in front first, because a field on a hidden page can't take the focus
        // or the Return key that starts the search.
        s->pg1->setCurrentWidget(s->TabSheet2);
        s->GISADD_SA->setFocus();
        s->GISADD_SA->setText(typed);
        QTest::keyClick(s->GISADD_SA, Qt::Key_Return);
        QStringList found;
        for (int r = 0; r < s->GRD_G101->RecordCount(); ++r)
            found << s->GRD_G101->GetCellOfTextArray(s->GRD_G101->FindCi(u"KORNME"_s), r).toString();
        QCOMPARE(found, staff);
        if (!staff.isEmpty())
            QCOMPARE(s->GRD_G101->GetCellOfTextArray(s->GRD_G101->FindCi(u"GIISAA"_s), 0).toString(),
                     u"강남대리점"_s);
    }

    void multiSearchHandOff()
    {
        TfLI5126 *s = track(kWaybill);
        QVERIFY(s->Button1->isVisible());
        QTest::mouseClick(s->Button1, Qt::LeftButton);
        QVERIFY(qobject_cast<TfLI5127 *>(s->fLI5127.data()));
        QVERIFY(s->fLI5127->isVisible());
    }

    // Both texts are GIPJUM and PUMRMK joined by a bar. An empty part is completed and a filled
    // one is kept: "22600006|" becomes "22600006|유리 화병", with the branch unchanged.
    void accidentHandOff_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("before"); // GIPJUM|PUMRMK of an existing reception; "-" none
        QTest::addColumn<QString>("after");  // the reception afterwards; empty: no row
        QTest::newRow("new: branch and item set")
            << kWaybill << u"사원"_s << u"-"_s << u"22600007|유리 화병"_s;
        QTest::newRow("named already: unchanged")
            << kWaybill << u"사원"_s << u"22600006|접시"_s << u"22600006|접시"_s;
        QTest::newRow("item missing only")
            << kWaybill << u"사원"_s << u"22600006|"_s << u"22600006|유리 화병"_s;
        // CONCAT_WS skips NULL but keeps empty strings, so "|" means that a reception exists with
        // both columns empty and not NULL.
        QTest::newRow("no progress row: nothing set") << kBare << u"사원"_s << u"-"_s << u"|"_s;
        QTest::newRow("refused user changes nothing") << kWaybill << u"거래처"_s << u"|"_s << u"|"_s;
    }
    void accidentHandOff()
    {
        QFETCH(QString, number);
        QFETCH(QString, userClass);
        QFETCH(QString, before);
        QFETCH(QString, after);
        if (before != u"-"_s) {
            // split keeps empty parts, so b[1] exists for "22600006|" and for "|" too.
            const QStringList b = before.split(u'|');
            QVERIFY(exec(u"INSERT INTO G333 (DUNCDE, ADDDAT, KORNME, CUSCDE, GIPJUM, PUMRMK) VALUES "
                         u"(%s, '20261201', '김태호', 'PX00001', %s, %s)"_s,
                         {number, b[0], b[1]}));
        }
        TfLI5126 *s = track(number);
        // The class changes only after track, so the waybill is displayed with staff rights and
        // the refusal comes from the reception.
        if (userClass == u"거래처"_s) {
            // Another customer's waybill typed after the display.
            gUserClass = userClass;
            gCUSCDE = u"PX00002"_s;
        }
        // Counted after the display, so that only messages from the hand-off are compared.
        const int shownBefore = f.messages().count();
        QTest::mouseClick(s->Button2, Qt::LeftButton);
        auto *reception = qobject_cast<TfGE3330 *>(s->fGE3330.data());
        QVERIFY(reception);
        QCOMPARE(reception->DUNCDE_SA->text(), number);
        QCOMPARE(stored(u"SELECT CONCAT_WS('|', GIPJUM, PUMRMK) FROM G333 WHERE DUNCDE = %s"_s, {number}),
                 after);
        // The hand-off may read the progress row but not add or remove one: kBare still has 0, the
        // other waybill 1.
        QCOMPARE(stored(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = %s"_s, {number}),
                 number == kBare ? u"0"_s : u"1"_s);
        if (userClass == u"거래처"_s) {
            QCOMPARE(f.messages().count(), shownBefore + 1);
            QCOMPARE(f.messages().last().text, u"해당 송장번호의 사용권한이 없습니다."_s);
        } else {
            QCOMPARE(f.messages().count(), shownBefore);
            QCOMPARE(reception->DUNCDE_MR->text(), number);
            QCOMPARE(reception->CA->GetCurStateMode(), smEdit);
        }
    }

    void handOffsOnlyForTheirDepartments()
    {
        // init sets department 104, under which multiSearchHandOff finds Button1 visible. With 401
        // the panel has to stay hidden.
        gDPTCDE = u"401"_s;
        TfLI5126 *s = track(kWaybill);
        QVERIFY(!s->backpan->isVisible());
    }

    void printsTheDisplayedHistory()
    {
        TfLI5126 *s = f.open<TfLI5126>();
        // Nothing is displayed yet: the command can be clicked, but it mustn't start the viewer.
        // The same click after the display starts it once.
        QVERIFY(clickCommand(s, PrintB));
        QVERIFY(started.isEmpty());
        s->DUNCDE_SA->setText(kWaybill);
        s->wf_Display();
        QVERIFY(s->CA->button(PrintB)->isVisible());
        QVERIFY(clickCommand(s, PrintB));
        QCOMPARE(started.size(), 1);
        // value() gives an empty text for a missing entry, so a short argument list fails the
        // comparison instead of going out of range.
        QCOMPARE(started[0].value(1), u"-v"_s);
        QVERIFY(started[0].value(0).contains(u"LR5127"_s));
    }
};

QTEST_MAIN(tst_TrackingSidePages)
#include "tst_trackingsidepages.moc"
