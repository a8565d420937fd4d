// The waybill entry screens on the demo data, as an agency of department
// '601', with the refinement service faked on loopback. Manual waybills: the
// save's refusals and answers, the destination change's link, a prior's link
// to its return kept through edits that keep every stored value, a new number
// with every row of the waybill, a failed write leaving nothing behind,
// serials under the lock. Unregistered waybills: listed once, completed in
// place, the closing month. Returns: the copy with sender and receiver
// swapped, the new number and the link, a second edit that keeps every stored
// value, renumbering with every row of the waybill, the delete's link, a
// failed delete that says so, refusals and a failed write leaving nothing
// behind.

#include "addrcheck/adrilobinding.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/serialnumber.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/addrcheck/adrilotestconfig.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"
#include "tests/waybills/companions.h"
#include "waybills/tfle5138.h"
#include "waybills/tfle5161.h"
#include "waybills/tfle5163.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

// Setup row that destination changes name as their prior. Its NEWCDE is rewritten by several
// tests, so a test that needs it empty or set does that itself first, as failedWriteLeavesNothing
// does.
const QString kPrior = u"900000000006"_s;
// Setup row that the return tests search for. Its NEWCDE carries state from one test to the next:
// returnSwapsSenderAndReceiver fills it, renumberedReturnTakesItsRowsAlong changes it,
// deletedReturnClearsItsPriorsLink empties it and the tests after that start from an empty link.
const QString kPickedUp = u"900000000010"_s;

int countOf(const QString &sql)
{
    // toInt gives 0 for text that is not a number, so a query that yields no text counts as 0
    // here. Checks that expect 0 rows therefore rely on the statement itself being correct.
    return TestDatabase::scalar(sql).toInt();
}

// Builds the reply of the fake refinement service with one entry in its list. The outer status is
// "ok" even for a refusal: the outcome is in the entry's own result and message, so
// refinement("err", "배송불가", "") is a good HTTP reply that refuses the address. The zip goes into
// both zipcde and newzip.
Answer refinement(const QString &result, const QString &message, const QString &zip)
{
    const QJsonObject e{{u"result"_s, result},      {u"message"_s, message}, {u"bunruu"_s, u"B"_s},
                        {u"dlvcde"_s, u"D"_s},      {u"kgtrcd"_s, u"K"_s},   {u"arvcde"_s, u"A"_s},
                        {u"gudong"_s, u"강남구"_s}, {u"zipcde"_s, zip},      {u"newzip"_s, zip},
                        {u"airamt"_s, u"0"_s},      {u"dooamt"_s, u"0"_s},   {u"ukey"_s, u"1"_s}};
    const QJsonObject o{{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{e}}};
    return Answer::text(QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json;charset=utf-8");
}

// Reads columns of one waybill joined with '|'. CONCAT_WS skips NULL but keeps an empty string, so
// "993|1||서울…" proves that the third column is stored as '' and not as NULL. An empty result can
// mean a missing row or an empty column. To test whether a row exists, ask for DUNCDE, which is
// the number itself when the row is there.
QString stored(const QString &duncde, const QString &columns)
{
    return TestDatabase::scalar(u"SELECT CONCAT_WS('|', "_s + columns + u") FROM L111 WHERE DUNCDE = '"_s +
                                duncde + u"'"_s);
}

QHash<QString, QString> rowOf(const QString &table, const QString &duncde)
{
    return TestDatabase::row(u"SELECT * FROM "_s + table + u" WHERE DUNCDE = '"_s + duncde + u"'"_s);
}

// What a save changed of a row, but its entry stamp: the time of the save.
QStringList changedOf(const QHash<QString, QString> &before, const QHash<QString, QString> &after)
{
    // Only ENTTME is dropped here. ENTCDE and the other stamped columns stay in the result, and a
    // caller that expects them to change has to filter them itself, as twoWindowsOnOneWaybill
    // does.
    QStringList changed = TestDatabase::changedColumns(before, after);
    changed.removeAll(u"ENTTME"_s);
    return changed;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one database that is not
// reset between them. Rows, links and used-up numbers left by one test are the starting point of
// later ones, above all the follow-up of kPickedUp. Moving, removing or running a single test can
// therefore break others. New tests need waybill numbers and receipt dates that no other test
// uses.
class tst_WaybillEntry : public QObject
{
    Q_OBJECT
    FakeHttpService fake;
    // Built on fake, which is declared first. Members are destroyed in reverse order, so the
    // service is still there when this one goes.
    std::unique_ptr<AdriloTestConfig> adrilo;
    ScreenFixture f;
    // The reply the fake gives next. The handler set in initTestCase reads this member at the time
    // of each request, so a test only assigns it before the save it is meant for.
    Answer answer = refinement(u"ok"_s, QString(), u"06236"_s);

    // Opens a new manual waybill screen, presses 신규 and fills in an entry that is valid apart from
    // what the caller varies. The default zip has four characters on purpose: a stored "06236"
    // then shows that the zip of the refinement reply was taken. The caller still has to press F4,
    // and can change or clear fields before that.
    TfLE5138 *typed(const QString &number, double fee, const QString &zip = u"0623"_s)
    {
        auto *s = f.open<TfLE5138>();
        // Staff name the agency first; an agency's own is set.
        if (s->SABUNN_SA->isEnabled())
            s->SABUNN_SA->setText(u"22600006"_s);
        // QVERIFY contains a plain return and cannot be used in a function that returns a value.
        // qFail records the failure, but the code goes on filling the fields.
        if (!pressCommand(s, NewB))
            QTest::qFail("신규 is not offered", __FILE__, __LINE__);
        s->DUNCDE_MR->setText(number);
        s->CUSCDE_MR->setText(u"PX00001"_s);
        s->CUSNME_MR->setText(u"한빛상사"_s);
        s->SNDNME_MR->setText(u"한빛상사"_s);
        s->MEMNME_MR->setText(u"홍길동"_s);
        s->OWNZIP_MR->setText(zip);
        s->OWNAD1_MR->setText(u"서울특별시 강남구 테헤란로 152"_s);
        s->OWNAD2_MR->setText(u"12층"_s);
        s->MODTEL_MR->setText(u"010-1234-5678"_s);
        s->WIPGBN_MR->setText(u"1"_s);
        s->ITMAMT_MR->setValue(fee);
        return s;
    }

private slots:
    void initTestCase()
    {
        // The fake and its handler are in place before the binding is made from the configuration
        // file, and the binding before the fixture is set up. A failure in this function makes Qt
        // Test skip the tests altogether, so each step reports its error text.
        adrilo = std::make_unique<AdriloTestConfig>(fake);
        fake.on("POST", AdriloTestConfig::gtxHanjinPath,
                [this](const FakeHttpService::Request &) { return answer; });
        QString error;
        QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // These session globals make the user an agency without going through a login. The number
        // in gSABUNN is the one that save() later expects in ENTCDE. Tests that need a staff
        // member swap gUserClass and gDPTCDE and put them back through a scope guard.
        gUserClass = u"대리점"_s;
        gDPTCDE = u"601"_s;
        gSABUNN = u"22600006"_s;
        gKORNME = u"강남대리점"_s;
        gLoginOK = u"Y"_s;
        // The entries here are of a courier with a progress row and no number block of its own (03).
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET TAKCDE = '03' WHERE CUSCDE = 'PX00001'"_s));
        QVERIFY(
            TestDatabase::exec(u"UPDATE L005 SET TAKCDE = '03', BANTAK = '03' WHERE CUSCDE = 'PX00001'"_s));
        // The sender and receiver are filled in completely because returnSwapsSenderAndReceiver
        // reads them back exchanged. The customer is PX00002, whose courier is not changed above,
        // so its returns can be given a number, while a return of PX00001 is refused one.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNZIP, OWNAD1, OWNTEL, SNDNME, SNDZIP, "
            u"SNDAD1, SNDTEL, "
            u"ITMLST, INNEND, PIKCHK) VALUES ('20261201', '"_s +
            kPickedUp +
            u"', 'PX00002', '김수화', '06236', '서울특별시 강남구 테헤란로 152', '010-2222-3333', "
            u"'누리쇼핑몰', "
            u"'04524', '서울특별시 중구 세종대로 110', '02-777-8888', '셔츠', 'Y', '1')"_s));
        // No NEWCDE is given, so the row starts without a follow-up. It has the same receipt date
        // as the picked-up row, and priorKeepsItsFollowUpLink later searches that very day and
        // expects neither of the two in its list.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNZIP, OWNAD1, INNEND, "
            u"PIKCHK) VALUES ('20261201', '"_s +
            kPrior + u"', 'PX00001', '김민지', '04524', '서울특별시 중구 세종대로 110', 'Y', '1')"_s));
    }
    void cleanup()
    {
        // Runs after each test and after each data row, also when a check failed. Without it,
        // windows would stay open into the next row, and a refusing or dropped reply set by save()
        // would reach tests that expect the address to be accepted.
        f.closeScreens();
        answer = refinement(u"ok"_s, QString(), u"06236"_s);
    }

    // The rows share one database and depend on their order. 400000000013 is used by several
    // refused rows and is saved by "refused, forced" in the end, which works only if the refusals
    // before it really left nothing behind. A row with a message expects a refusal and no stored
    // waybill, a row without one expects storedZip in the database.
    void save_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<Answer>("reply");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("storedZip");
        const Answer ok = refinement(u"ok"_s, QString(), u"06236"_s);
        const Answer refused = refinement(u"err"_s, u"주소불명"_s, u""_s);
        // The last digit is the number before it modulo 7. Here 40000000000 mod 7 is 2, so
        // 400000000002 is correct.
        QTest::newRow("saved, zip refined")
            << u"400000000002"_s << 3000.0 << u"0623"_s << ok << false << QString() << u"06236"_s;
        // The highest number of the agency's range: 40000009999 mod 7 is 5, which gives the final
        // digit. It must still be accepted, so a range check that leaves out its upper end fails
        // here.
        QTest::newRow("range end") << u"400000099995"_s << 3000.0 << u"0623"_s << ok << false << QString()
                                   << u"06236"_s;
        // Same number as the first row but ending in 3 instead of 2. It lies inside the agency's
        // range, so only the digit check can refuse it.
        QTest::newRow("wrong digit") << u"400000000003"_s << 3000.0 << u"0623"_s << ok << false
                                     << u"송장번호를 잘못 입력 하였습니다."_s << QString();
        // One past the range end: 40000010000 mod 7 is 6, so the digit is correct and only the
        // range check can refuse it.
        QTest::newRow("another agency's range") << u"400000100006"_s << 3000.0 << u"0623"_s << ok << false
                                                << u"할당되신 수기 송장 권역대가 아닙니다."_s << QString();
        // 2900 is a whole number of hundreds, so this row fails on the minimum alone. The row with
        // 3050 is the counterpart: above the minimum, but not a multiple of 100.
        QTest::newRow("fee below 3000") << u"400000000013"_s << 2900.0 << u"0623"_s << ok << false
                                        << u" 배송비는 3000원 이상이어야 합니다.. "_s << QString();
        // The check rounds the fee to won first.
        QTest::newRow("fee with a fraction")
            << u"400000000116"_s << 3000.4 << u"0623"_s << ok << false << QString() << u"06236"_s;
        QTest::newRow("fee not in hundreds") << u"400000000013"_s << 3050.0 << u"0623"_s << ok << false
                                             << u" 배송비는  100원 단위로 등록해야 합니다. "_s << QString();
        // A reply that says ok but brings no zip has to count as an address error. Taking it as a
        // success would store the typed four-character zip or an empty one.
        QTest::newRow("ok without zip")
            << u"400000000013"_s << 3000.0 << u"0623"_s << refinement(u"ok"_s, QString(), QString()) << false
            << u"주소 오류"_s << QString();
        QTest::newRow("no delivery") << u"400000000013"_s << 3000.0 << u"0623"_s
                                     << refinement(u"err"_s, u"배송불가"_s, QString()) << false
                                     << u"배송불가 권역입니다."_s << QString();
        // The typed zip is well formed here, so the refusal comes from the service's answer and
        // not from the zip's form. No answer is queued for the question, unlike in the forced
        // rows.
        QTest::newRow("refused, not forced") << u"400000000013"_s << 3000.0 << u"06236"_s << refused << false
                                             << u"우편번호 및 주소오류."_s << QString();
        // When the user insists on a refused address, the typed zip is kept, as the service gave
        // none. "06-236" has to arrive in the database without its hyphen.
        QTest::newRow("refused, forced")
            << u"400000000013"_s << 3000.0 << u"06-236"_s << refused << true << QString() << u"06236"_s;
        // Forcing overrules the service but not the check of the zip's form. No refined zip
        // replaces "0623", so the save must still be refused after the Yes.
        QTest::newRow("forced 4-character zip") << u"400000000024"_s << 3000.0 << u"0623"_s << refused << true
                                                << u"수화인 우편번호 형식이 잘못되었습니다."_s << QString();
        // This row and the next tell two transport failures apart: a reply with status 500, and a
        // connection closed without any reply. The text shown has to name which of them happened.
        QTest::newRow("HTTP 500")
            << u"400000000024"_s << 3000.0 << u"0623"_s << Answer::text("", "text/plain", 500) << false
            << u"정제 시스템 오류\r주소정제 서비스에 연결할 수 없습니다(HTTP 500 응답)."_s << QString();
        QTest::newRow("connection dropped")
            << u"400000000024"_s << 3000.0 << u"0623"_s << Answer::dropped() << false
            << u"정제 시스템 오류\r주소정제 서비스에 연결할 수 없습니다(응답 없이 연결이 끊김)."_s
            << QString();
        QTest::newRow("broken JSON") << u"400000000024"_s << 3000.0 << u"0623"_s
                                     << Answer::text("{\"status\":", "application/json") << false
                                     << u"정제 시스템 오류"_s << QString();
    }
    void save()
    {
        QFETCH(QString, number);
        QFETCH(double, fee);
        QFETCH(QString, zip);
        QFETCH(Answer, reply);
        QFETCH(bool, force);
        QFETCH(QString, message);
        QFETCH(QString, storedZip);
        // Set before the form is filled and saved, since the handler answers with whatever the
        // member holds when the request comes in.
        answer = reply;
        auto *s = typed(number, fee, zip);
        // Drops what opening the screen and pressing 신규 may have shown, so that the counts and
        // last() below speak of the save alone.
        f.messages().clear();
        if (force)
            f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, SaveB));
        if (message.isEmpty()) {
            // One message is allowed because a forced save asks its question first. The text of
            // last() then appears in the failure output.
            QVERIFY2(f.messages().count() <= 1, qPrintable(f.messages().last().text));
            // int(fee) turns 3000.4 into 3000, the amount expected to be stored for the row with a
            // fraction. ADMCHH 993 marks these manual waybills, where the returns further down
            // carry 994, and OWNADD is the two address lines joined by a space.
            QCOMPARE(stored(number, u"OWNZIP, MEMNME, SNDNME, ITMAMT, ADMCHH, PIKCHK, HANCDE, OWNADD"_s),
                     storedZip + u"|홍길동|한빛상사|"_s + QString::number(int(fee)) +
                         u"|993|1||서울특별시 강남구 테헤란로 152 12층"_s);
            // The stamp carries the seconds; the progress row follows the waybill.
            QVERIFY(
                stored(number, u"ENTTME"_s).contains(QRegularExpression(u"^\\d{8} \\d\\d:\\d\\d:\\d\\d$"_s)));
            QCOMPARE(stored(number, u"ENTCDE"_s), u"22600006"_s);
            // Exactly one progress row: none would mean that the save wrote only half, and two
            // that it inserted again.
            QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + number + u"'"_s),
                     u"1"_s);
            QCOMPARE(s->grd->RecordCount(), 1);
        } else {
            // Only the last message is compared, since a question may have come before the
            // refusal. The check after it makes sure that the refusal also wrote no row.
            QCOMPARE(f.messages().last().text, message);
            QCOMPARE(stored(number, u"DUNCDE"_s), QString());
        }
        QVERIFY2(f.messages().problems().isEmpty(), qPrintable(f.messages().problems().join(u'\n')));
    }

    // Three fields are made wrong at once: no receiver name, fourteen digits as the sender's phone
    // and a letter in the receiver's mobile number. One press of F4 has to report all three in
    // this order. A check that returned at the first error would give a list of one.
    void inputCheckShowsEveryFailure()
    {
        auto *s = typed(u"400000000035"_s, 3000);
        s->MEMNME_MR->clear();
        s->MODTEL_MR->setText(u"010-12a4"_s);
        s->SNDTEL_MR->setText(u"01012345678901"_s);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QStringList texts;
        for (const auto &r : f.messages().requests())
            texts << r.text;
        QCOMPARE(texts, (QStringList{u" 수취인 이름이 없습니다.  확인해 주세요.  "_s,
                                     u"송화인 전화번호 형식이 맞지 않습니다. 확인해 주세요"_s,
                                     u"수취인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"_s}));
        QCOMPARE(stored(u"400000000035"_s, u"DUNCDE"_s), QString());
    }

    void automaticNumberRefusedClearly()
    {
        // The number field stays empty and CB2 is ticked. The save must then answer with the text
        // that asks for a typed number.
        auto *s = typed(QString(), 3000);
        s->CB2->setChecked(true);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text,
                 u"수기 송장번호는 자동생성할 수 없습니다. 송장번호를 입력하여 주세요."_s);
    }

    // The link goes both ways: the new waybill names the prior in its NEWCDE, and the prior names
    // the new waybill in its own. Writing just one side would leave a prior that looks as if
    // nothing had followed it.
    void destinationChangeLinksBoth()
    {
        auto *s = typed(u"400000000046"_s, 4000);
        s->NEWCDE_MR->setText(kPrior);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(stored(u"400000000046"_s, u"NEWCDE"_s), kPrior);
        QCOMPARE(stored(kPrior, u"NEWCDE"_s), u"400000000046"_s);
    }

    void priorKeepsItsFollowUpLink()
    {
        // A manual waybill with a return registered for it: it names the return, no row names it. Both
        // sorted and with their progress rows, as saved waybills are.
        const QString prior = u"400000001203"_s, follow = u"700000000018"_s;
        // BUNRUU 'F' and TAKCDE 'K' differ from what a save could pick up elsewhere: the fake
        // answers with bunruu B, and the customer's courier was set to 03. If an edit wrote such
        // values back over the stored ones, the sweep below would report it.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNZIP, OWNAD1, OWNAD2, "
            u"OWNADD, MODTEL, SNDNME, SNDADD, WIPGBN, ITMAMT, ORDQTY, PIKCHK, INNEND, NEWCDE, BUNRUU, "
            u"TAKCDE) "
            u"VALUES ('20261201', '"_s +
            prior +
            u"', 'PX00001', 993, 1, '홍길동', '06236', '서울특별시 강남구 테헤란로 152', '12층', "
            u"'서울특별시 강남구 테헤란로 152 12층', '010-1234-5678', '한빛상사', '', '1', 3000, 1, '1', "
            u"'Y', '"_s +
            follow + u"', 'F', 'K'), ('20261215', '"_s + follow +
            u"', 'PX00001', 994, 1, '한빛상사', '', '', '', '', "
            u"'', '홍길동', '', '1', 3000, 1, '2', '', '', 'F', 'K')"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L222 (ADDDAT, DUNCDE) VALUES ('20261201', '"_s + prior +
                                   u"'), ('20261215', '"_s + follow + u"')"_s));
        auto *s = f.open<TfLE5138>();
        // Searches the prior's day and checks that it is the only row listed. QVERIFY and QCOMPARE
        // inside a lambda return from the lambda only, so after a failure the test goes on with
        // the screen as it is.
        const auto list = [&] {
            s->ADDDAT_SA->setText(u"20261201"_s);
            s->ADDDA1_SA->setText(u"20261201"_s);
            s->ADDDAT_SA->setFocus();
            QVERIFY(pressCommand(s, FindB));
            QCOMPARE(s->grd->RecordCount(), 1);
            QCOMPARE(s->DUNCDE_MR->text(), prior);
        };
        // twice: F4 pressed twice before the first save is handled.
        const auto edit = [&](QLineEdit *field, const QString &text, bool twice = false) {
            retypeText(field, text);
            f.messages().clear();
            f.messages().answer(dlgYes); // "기존의 입력된 자료를 수정하시겠습니까 ..?"
            QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
            QVERIFY2(f.messages().count() == 1, qPrintable(f.messages().last().text));
            QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        };
        list();
        // The field is shown empty although the row stores the number of the return. A save that
        // wrote every field back would therefore wipe the link, which is what the next steps guard
        // against.
        QCOMPARE(s->NEWCDE_MR->text(), QString());
        // Every table pictured before the first save: each save changes the prior in the fields edited
        // so far and its entry stamp alone.
        const writesweep::Picture before = writesweep::picture();
        writesweep::Allowed allowed;
        // The allowed set only grows: first the entry stamp and ADMEMO, later MEMNME as well. Both
        // saves are compared with the same first picture, so damage done by the first save cannot
        // hide in a new baseline for the second.
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, prior}},
                              {u"ENTCDE"_s, u"ENTTME"_s, u"ADMEMO"_s});
        edit(s->ADMEMO_MR, u"\"문 앞\" 두세요"_s);
        // A typed double quote is kept as "＂".
        QCOMPARE(stored(prior, u"NEWCDE, ADMEMO"_s), follow + u"|＂문 앞＂ 두세요"_s);
        QStringList wrote = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(wrote.isEmpty(), qPrintable(u"saving ADMEMO also wrote\n"_s + wrote.join(u'\n')));
        // Searched again, another field edited: nothing else changes.
        list();
        QCOMPARE(s->ADMEMO_MR->text(), stored(prior, u"ADMEMO"_s));
        // Types the receiver's name after a fresh search and presses F4 twice. The memo of the
        // first edit has to survive, since it was read back into the form before this save.
        edit(s->MEMNME_MR, u"김수취"_s, true);
        QCOMPARE(stored(prior, u"MEMNME"_s), u"김수취"_s);
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, prior}}, {u"MEMNME"_s});
        wrote = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(wrote.isEmpty(),
                 qPrintable(u"saving ADMEMO, then MEMNME also wrote\n"_s + wrote.join(u'\n')));
    }

    // A waybill (its insert), its progress row with the columns given, and a row in every companion table.
    static bool withCompanions(const QString &insert, const QString &adddat, const QString &number,
                               const QString &progress)
    {
        // The steps are joined by && and stop at the first that fails, so the caller's QVERIFY
        // covers them together. The progress text is appended to the insert as it stands and has
        // to be valid SQL assignments, while date and number are filled in by sqlFormat.
        return TestDatabase::exec(insert) &&
               TestDatabase::exec(
                   sqlFormat(u"INSERT INTO L222 SET ADDDAT = %s, DUNCDE = %s, "_s, {adddat, number}) +
                   progress) &&
               companions::add(adddat, number, number.right(4));
    }

    // A manual waybill of the agency's range on the list of its receipt date.
    static bool manualWaybill(const QString &adddat, const QString &number)
    {
        // BAECDE '01' and CODAMT 2 are values that no test types into the screen. Reading them
        // back after a change of number shows that the row was carried over and not built anew
        // from the form. Each caller uses a receipt date of its own, so that a search of that day
        // finds just this waybill.
        return withCompanions(
            sqlFormat(
                u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNZIP, OWNAD1, OWNADD, "
                u"MODTEL, SNDNME, SNDADD, WIPGBN, ITMAMT, ORDQTY, PIKCHK, INNEND, BAECDE, CODAMT) VALUES "
                u"(%s, "
                u"%s, 'PX00001', 993, 1, '홍길동', '06236', '서울특별시 강남구 테헤란로 152', "
                u"'서울특별시 강남구 테헤란로 152 ', '010-1234-5678', '한빛상사', '', '1', 3000, 1, '1', "
                u"'Y', "
                u"'01', 2)"_s,
                {adddat, number}),
            adddat, number, u"BAECDE = '01', SABUNN = '22600006'"_s);
    }

    // Opens a new manual screen and searches a single day, after which the input area shows the
    // listed waybill. Calling it twice gives two windows on one waybill, which
    // twoWindowsOnOneWaybill needs.
    TfLE5138 *listed(const QString &adddat, const QString &number)
    {
        auto *s = f.open<TfLE5138>();
        if (s->SABUNN_SA->isEnabled())
            s->SABUNN_SA->setText(u"22600006"_s);
        s->ADDDAT_SA->setText(adddat);
        s->ADDDA1_SA->setText(adddat);
        s->ADDDAT_SA->setFocus();
        // Only logs, since QVERIFY cannot be used in a function with a return value. A caller that
        // depends on the right row being shown compares DUNCDE_MR itself.
        if (!pressCommand(s, FindB) || s->DUNCDE_MR->text() != number)
            qWarning("the waybill is not listed");
        return s;
    }

    // Both numbers pass the digit check: 40000000130 mod 7 is 6 and 40000000141 mod 7 is 3. The
    // companion rows are read before the change and compared with those found under the new
    // number. A second comparison, against none, makes sure that nothing stays behind under the
    // old one.
    void newNumberTakesTheWaybillsRows()
    {
        // A listed waybill given a correct number: one row, its columns and rows kept.
        const QString before = u"400000001306"_s, after = u"400000001413"_s;
        QVERIFY(manualWaybill(u"20261202"_s, before));
        const QMap<QString, QString> rows = companions::of(before);
        auto *s = listed(u"20261202"_s, before);
        QCOMPARE(s->DUNCDE_MR->text(), before);
        retypeText(s->DUNCDE_MR, after);
        f.messages().clear();
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, SaveB));
        QVERIFY2(f.messages().count() == 1, qPrintable(f.messages().last().text));
        QCOMPARE(stored(before, u"DUNCDE"_s), QString());
        QCOMPARE(stored(after, u"BAECDE, CODAMT"_s), u"01|2"_s);
        const QStringList moved = companions::differences(rows, companions::of(after));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
        const QStringList left = companions::differences(companions::none(), companions::of(before));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // The user agrees to the edit, and only then is the number found to be taken. The rows of both
    // waybills are pictured before and after, because a merge could damage either one. The form
    // has to stay in edit mode, so that the typed number can be corrected.
    void newNumberOfAnotherWaybillIsRefused()
    {
        // The other waybill was received on another day: the key alone would not stop the two becoming one.
        const QString number = u"400000016006"_s, other = u"400000017001"_s;
        QVERIFY(manualWaybill(u"20261206"_s, number));
        QVERIFY(manualWaybill(u"20261130"_s, other));
        const QMap<QString, QString> before = companions::everything({number, other});
        auto *s = listed(u"20261206"_s, number);
        QCOMPARE(s->DUNCDE_MR->text(), number);
        retypeText(s->DUNCDE_MR, other);
        f.messages().clear();
        f.messages().answer(dlgYes); // "기존의 입력된 자료를 수정하시겠습니까 ..?"
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"이미 입력된 데이타가 존재합니다..."_s);
        QCOMPARE(f.messages().last().caption, u"중복체크"_s);
        const QStringList changed = companions::differences(before, companions::everything({number, other}));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    }

    // Deletes a waybill and enters the same number again. If the delete left the progress row
    // behind, the new entry would end up with two. An agency is not offered 삭제 on this screen, so
    // the user becomes a staff member of department 104 for this test.
    void deletedWaybillRegisteredAgainHasOneProgressRow()
    {
        const QString userClass = std::exchange(gUserClass, u"사원"_s);
        const QString department = std::exchange(gDPTCDE, u"104"_s);
        // Put back by a guard because a failed QVERIFY returns at once, and the tests that follow
        // need the agency user.
        const auto restore = qScopeGuard([&] {
            gUserClass = userClass;
            gDPTCDE = department;
        });
        const QString number = u"400000018003"_s;
        QVERIFY(manualWaybill(u"20261207"_s, number));
        // The waybill a destination change names keeps no link to a number that is gone.
        QVERIFY(TestDatabase::exec(u"UPDATE L111 SET NEWCDE = '"_s + number + u"' WHERE DUNCDE = '"_s +
                                   kPrior + u"'"_s));
        auto *s = listed(u"20261207"_s, number);
        focusCell(s->grd, s->grd->FindCi(u"DUNCDE"_s), 1);
        f.messages().clear();
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(stored(number, u"DUNCDE"_s), QString());
        // The delete has to take the rows in the companion tables with it, not just the waybill
        // and its progress row.
        const QStringList left = companions::differences(companions::none(), companions::of(number));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QCOMPARE(stored(kPrior, u"NEWCDE"_s), QString());
        // A fresh screen for the second entry, so that nothing remembered from the deleted row can
        // take part in it.
        f.closeScreens();
        s = typed(number, 3000);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(stored(number, u"MEMNME"_s), u"홍길동"_s);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + number + u"'"_s), 1);
    }

    void failedWriteLeavesNothing()
    {
        // The link is written first; the waybill's own insert then fails.
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L111_FAIL BEFORE INSERT ON L111 FOR EACH ROW "
                                   u"IF NEW.DUNCDE = '400000000050' THEN SIGNAL SQLSTATE '45000' "
                                   u"SET MESSAGE_TEXT = 'no'; END IF"_s));
        // Starts from an empty link, so that the empty link checked at the end can only mean that
        // the link written during the save was undone.
        QVERIFY(TestDatabase::exec(u"UPDATE L111 SET NEWCDE = '' WHERE DUNCDE = '"_s + kPrior + u"'"_s));
        auto *s = typed(u"400000000050"_s, 4000);
        s->NEWCDE_MR->setText(kPrior);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        // Dropped right after the save and before the outcome is checked. A check that fails below
        // then does not leave the trigger in the database for later tests.
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER L111_FAIL"_s));
        QCOMPARE(f.messages().last().text, u"데이타 저장중 오류가 발생하였습니다."_s);
        QCOMPARE(stored(u"400000000050"_s, u"DUNCDE"_s), QString());
        QCOMPARE(stored(kPrior, u"NEWCDE"_s), QString());
    }

    // The row in L110 stands for the data that belongs to the waybill. When the database refuses
    // to delete the waybill itself, that row has to remain as well, so the deletes must succeed or
    // fail together. Once the trigger is gone, the same command on the same screen must work.
    void failedDeleteKeepsCompanions()
    {
        // An agency's bar has no 삭제; a branch's staff member's has.
        QVERIFY(!commandOffered(f.open<TfLE5138>(), DeleteB));
        f.closeScreens();
        const QString userClass = std::exchange(gUserClass, u"사원"_s);
        const QString department = std::exchange(gDPTCDE, u"104"_s);
        const auto restore = qScopeGuard([&] {
            gUserClass = userClass;
            gDPTCDE = department;
        });
        auto *s = typed(u"400000000061"_s, 3000);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(stored(u"400000000061"_s, u"DUNCDE"_s), u"400000000061"_s);
        QVERIFY(TestDatabase::exec(u"INSERT INTO L110 (DUNCDE) VALUES ('400000000061')"_s));
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L111_NODEL BEFORE DELETE ON L111 FOR EACH ROW "
                                   u"IF OLD.DUNCDE = '400000000061' THEN SIGNAL SQLSTATE '45000' "
                                   u"SET MESSAGE_TEXT = 'no'; END IF"_s));
        // The cell with the number gets the focus first, as for a user who deletes from the list.
        focusCell(s->grd, s->grd->FindCi(u"DUNCDE"_s), 1);
        f.messages().clear();
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER L111_NODEL"_s));
        QCOMPARE(f.messages().last().text,
                 u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L110 WHERE DUNCDE = '400000000061'"_s), u"1"_s);
        QCOMPARE(stored(u"400000000061"_s, u"DUNCDE"_s), u"400000000061"_s);
        // Without the fault both go.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L110 WHERE DUNCDE = '400000000061'"_s), u"0"_s);
        QCOMPARE(stored(u"400000000061"_s, u"DUNCDE"_s), QString());
    }

    void serialsUnderTheLock()
    {
        // Two clients: the second waits while the first holds the customer's day.
        auto other = TestDatabase::newConnection(TestDatabase::dataUri(), u"tst_waybillentry_b"_s);
        QVERIFY(other);
        // The lock name is made from the customer and the day, the same pair that the waybill
        // serials are counted for.
        const QString name = platform::admserLockName(u"PX00001"_s, u"20261229"_s);
        {
            platform::SerialLock first(fKDM->db, name);
            QVERIFY(first);
            platform::SerialLock second(other.get(), name, 1);
            QVERIFY(!second);
        }
        platform::SerialLock afterwards(other.get(), name, 1);
        QVERIFY(afterwards);
    }

    // Two entries of one customer, saved one after the other, must get serials that follow each
    // other. The check that a is above 0 is needed because toInt gives 0 for a missing row:
    // without it, a lost first waybill and a second with serial 1 would pass as 0 and 1.
    void consecutiveSavesTakeNewSerials()
    {
        auto *s = typed(u"400000000072"_s, 3000);
        QVERIFY(pressCommand(s, SaveB));
        s = typed(u"400000000083"_s, 3000);
        QVERIFY(pressCommand(s, SaveB));
        const int a = stored(u"400000000072"_s, u"ADMSER"_s).toInt();
        const int b = stored(u"400000000083"_s, u"ADMSER"_s).toInt();
        QVERIFY(a > 0);
        QCOMPARE(b, a + 1);
    }

    void unregisteredCompletedInPlace()
    {
        // Inside two ranges of the agency: listed once.
        QVERIFY(TestDatabase::exec(u"INSERT INTO J126 (SABUNN, SLINEE, FRMSLN, TOOSLN, ENDCHK) VALUES "
                                   u"('22600006', 9, 40000000000, 40000000500, '사')"_s));
        // One row in an open month and one in October, which the demo data has as closed. The
        // second is left for unregisteredStopsInAClosedMonth.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, GIPDAT, INNEND, PIKCHK) "
            u"VALUES ('20261228', '400000001101', '미등록', 999, 4, '20261228', 'Y', '1'), "
            u"('20261031', '400000001112', '미등록', 999, 5, '20261031', 'Y', '1')"_s));
        auto *s = f.open<TfLE5163>();
        s->ADDDAT_SA->setText(u"20261001"_s);
        s->ADDDA1_SA->setText(u"20261231"_s);
        s->DUNCDE1_SA->setText(u"400000001101"_s);
        s->DUNCDE1_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->DUNCDE_MR->text(), u"400000001101"_s);
        s->CUSCDE_MR->setText(u"PX00001"_s);
        s->SNDNME_MR->setText(u"한빛상사"_s);
        s->MEMNME_MR->setText(u"홍길동"_s);
        s->OWNZIP_MR->setText(u"0623"_s);
        s->OWNAD1_MR->setText(u"서울특별시 강남구 테헤란로 152"_s);
        s->OWNTEL_MR->setText(u"02-555-1234"_s);
        s->ITMAMT_MR->setValue(3100);
        retypeText(s->WIPGBN_MR, u"1"_s);
        f.messages().clear();
        // Pressed twice without any message expected: the second press must neither complain that
        // the waybill is taken nor write again.
        QVERIFY(pressCommandTwice(s, SaveB));
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        // ADMCHH 999 and ADMSER 4 are the values of the seeded row, so completing it must not give
        // it a new serial. The zip comes from the refinement reply. OWNADD ends in a space because
        // the second address line is empty.
        QCOMPARE(stored(u"400000001101"_s, u"CUSCDE, ADMCHH, ADMSER, OWNZIP, OWNTEL, OWNADD"_s),
                 u"PX00001|999|4|06236|02-555-1234|서울특별시 강남구 테헤란로 152 "_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE DUNCDE = '400000001101'"_s), u"1"_s);
        // Searched again, the completed waybill is no longer unregistered.
        s->DUNCDE1_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    // The waybill was received on 31 October 2026, and the refusal names that month. The December
    // row of the previous test was saved without a refusal, so it is the waybill's month that
    // decides.
    void unregisteredStopsInAClosedMonth()
    {
        auto *s = f.open<TfLE5163>();
        s->ADDDAT_SA->setText(u"20261001"_s);
        s->ADDDA1_SA->setText(u"20261231"_s);
        s->DUNCDE1_SA->setText(u"400000001112"_s);
        s->DUNCDE1_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        s->CUSCDE_MR->setText(u"PX00001"_s);
        s->SNDNME_MR->setText(u"한빛상사"_s);
        s->MEMNME_MR->setText(u"홍길동"_s);
        s->OWNAD1_MR->setText(u"서울특별시 강남구 테헤란로 152"_s);
        s->OWNTEL_MR->setText(u"02-555-1234"_s);
        s->ITMAMT_MR->setValue(3000);
        retypeText(s->WIPGBN_MR, u"1"_s);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"2026년 10월 데이터는 정산 마감되었습니다."_s);
        QCOMPARE(stored(u"400000001112"_s, u"CUSCDE"_s), u"미등록"_s);
        // Without a closed month: no refusal.
        const QString month =
            TestDatabase::scalar(u"SELECT CDENME FROM J104 WHERE JOBCDE = 'J-101' AND CDEKEY = 'LB4000'"_s);
        QVERIFY(TestDatabase::exec(
            u"UPDATE J104 SET CDENME = '' WHERE JOBCDE = 'J-101' AND CDEKEY = 'LB4000'"_s));
        f.messages().clear();
        // Saves the same form again without typing anything, which also shows that the refusal
        // left the input in place.
        QVERIFY(pressCommand(s, SaveB));
        // Written back before the checks, so that a failure below does not leave the later tests
        // without a closed month.
        QVERIFY(TestDatabase::exec(u"UPDATE J104 SET CDENME = '"_s + month +
                                   u"' WHERE JOBCDE = 'J-101' AND CDEKEY = 'LB4000'"_s));
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(stored(u"400000001112"_s, u"CUSCDE"_s), u"PX00001"_s);
    }

    // Opens a new follow-up screen and searches by the prior's number. What the search leads to
    // depends on the prior: without a follow-up the form goes into insert mode with a swapped
    // copy, with one it shows that follow-up for editing. The callers rely on both outcomes.
    TfLE5161 *returnOf(const QString &prior)
    {
        auto *s = f.open<TfLE5161>();
        s->DUNCDE_SA->setFocus();
        s->DUNCDE_SA->setText(prior);
        // The number must already stand in the search field and the focus be there when the search
        // is pressed. If it is not offered, this only logs, and the caller's checks on the form
        // fail.
        if (!pressCommand(s, FindB))
            qWarning("the search was not offered");
        return s;
    }

    void returnSwapsSenderAndReceiver()
    {
        auto *s = returnOf(kPickedUp);
        QCOMPARE(s->CA->GetCurStateMode(), smInsert);
        QCOMPARE(s->CUSCDE_MR->text(), u"PX00002"_s);
        QCOMPARE(s->SNDNME_MR->text(), u"김수화"_s);
        QCOMPARE(s->SNDZIP_MR->text(), u"06236"_s);
        QCOMPARE(s->MEMNME_MR->text(), u"누리쇼핑몰"_s);
        QCOMPARE(s->OWNAD1_MR->text(), u"서울특별시 중구 세종대로 110"_s);
        // The fare class is the only thing typed: the rest of the return comes from the prior.
        s->WIPGBN_MR->setText(u"1"_s);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        // The number is not typed but assigned during the save. It is read from the prior's link,
        // then compared with what the form shows, so the two have to agree.
        const QString follow = stored(kPickedUp, u"NEWCDE"_s);
        QVERIFY(!follow.isEmpty());
        QCOMPARE(s->DUNCDE_MR->text(), follow);
        QCOMPARE(stored(follow, u"CUSCDE, ADMCHH, HANCDE, PIKCHK, SNDNME, MEMNME, BUNRUU"_s),
                 u"PX00002|994|3|2|김수화|누리쇼핑몰|H"_s);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + follow + u"'"_s), 1);
        // The prior now has its follow-up: a second search edits that one.
        s = returnOf(kPickedUp);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        QCOMPARE(s->DUNCDE_MR->text(), follow);
    }

    // Works on the return that returnSwapsSenderAndReceiver stored, and fails at once if there is
    // none. It checks on this screen what priorKeepsItsFollowUpLink checks on the manual one.
    void returnEditAgainKeepsEveryStoredValue()
    {
        const QString follow = stored(kPickedUp, u"NEWCDE"_s);
        QVERIFY(!follow.isEmpty());
        // twice: F4 pressed twice before the first save is handled.
        const auto edit = [this](TfLE5161 *s, QLineEdit *field, const QString &text, bool twice = false) {
            retypeText(field, text);
            f.messages().clear();
            QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
            QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
            QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        };
        auto *s = returnOf(kPickedUp);
        QCOMPARE(s->DUNCDE_MR->text(), follow);
        // Every table pictured before the first save: each save changes the follow-up in the fields
        // edited so far and its entry stamp alone, its prior and progress row not at all.
        const writesweep::Picture before = writesweep::picture();
        writesweep::Allowed allowed;
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, follow}},
                              {u"ENTCDE"_s, u"ENTTME"_s, u"ADMEMO"_s});
        edit(s, s->ADMEMO_MR, u"\"경비실\" 맡김"_s);
        QCOMPARE(stored(follow, u"ADMEMO"_s), u"＂경비실＂ 맡김"_s);
        QStringList wrote = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(wrote.isEmpty(), qPrintable(u"saving ADMEMO also wrote\n"_s + wrote.join(u'\n')));
        // The second edit starts from a new screen, so it works with what was stored and not with
        // what the first form still held.
        f.closeScreens();
        s = returnOf(kPickedUp);
        QCOMPARE(s->ADMEMO_MR->text(), u"＂경비실＂ 맡김"_s);
        edit(s, s->ITMLST_MR, u"셔츠 2벌"_s, true);
        QCOMPARE(stored(follow, u"ITMLST"_s), u"셔츠 2벌"_s);
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, follow}}, {u"ITMLST"_s});
        wrote = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(wrote.isEmpty(),
                 qPrintable(u"saving ADMEMO, then ITMLST also wrote\n"_s + wrote.join(u'\n')));
    }

    // Two windows on one waybill of the manual waybill screen (manual) or of the
    // follow-up screen (a return): the first saves the receiver's name, the
    // second then the delivery memo (both kept) or the name too (refused).
    void twoWindowsOnOneWaybill_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("sameField");
        QTest::newRow("manual: different fields") << true << false;
        QTest::newRow("manual: same field") << true << true;
        QTest::newRow("return: different fields") << false << false;
        QTest::newRow("return: same field") << false << true;
    }
    void twoWindowsOnOneWaybill()
    {
        QFETCH(bool, manual);
        QFETCH(bool, sameField);
        // A day and a number of its own for each manual row (the last digit checks the rest, mod 7),
        // and names no row stored before.
        static int serial = 0;
        // Counts the data rows. For the first one the body is 40000002101, which gives 3 modulo 7,
        // so the number is 400000021013 and the day 20261111. Counting from 1 keeps clear of
        // 400000021002, which another test uses. The counter also goes into the typed names, so
        // that a name always differs from what an earlier row stored in the shared return.
        ++serial;
        const QString day = u"202611%1"_s.arg(10 + serial);
        const qint64 body = 40000002100LL + serial;
        const QString number =
            manual ? QString::number(body) + QString::number(body % 7) : stored(kPickedUp, u"NEWCDE"_s);
        const QString first = u"김첫째%1"_s.arg(serial), second = u"둘째%1"_s.arg(serial);
        if (manual)
            QVERIFY(manualWaybill(day, number));
        QVERIFY(!number.isEmpty());
        const QHash<QString, QString> waybill = rowOf(u"L111"_s, number);
        const QHash<QString, QString> progress = rowOf(u"L222"_s, number);
        // Both screens are reached through their common base form, so the same steps serve the
        // manual waybill and the return.
        const auto open = [&]() -> waybills::WaybillEntryForm * {
            if (manual)
                return listed(day, number);
            return returnOf(kPickedUp);
        };
        waybills::WaybillEntryForm *a = open();
        // Opened before the first window saves. It therefore holds the waybill as it was, which is
        // the situation the test is about.
        waybills::WaybillEntryForm *b = open();
        QCOMPARE(b->DUNCDE_MR->text(), number);
        // Clicking into the field comes first, because the window opened last is in front and the
        // first save belongs to the other one.
        const auto save = [&](waybills::WaybillEntryForm *s, QLineEdit *field, const QString &text) {
            QVERIFY(clickInto(field));
            retypeText(field, text);
            f.messages().clear();
            if (manual)
                f.messages().answer(dlgYes); // "기존의 입력된 자료를 수정하시겠습니까 ..?"
            QVERIFY(pressCommand(s, SaveB));
        };
        save(a, a->MEMNME_MR, first);
        QCOMPARE(a->CA->GetCurStateMode(), smBrowse);
        // The second window still holds the old receiver name. With another field changed, its
        // save must write only that field, so that the first user's name survives. With the same
        // field changed, it must be refused.
        save(b, sameField ? b->MEMNME_MR : b->ADMEMO_MR, second);
        const QHash<QString, QString> after = rowOf(u"L111"_s, number);
        QCOMPARE(after.value(u"MEMNME"_s), first);
        // Beside what was typed, only what a save stamps: who and when, the courier of the number.
        QStringList changed = changedOf(waybill, after);
        // What remains after this filter has to be exactly the typed fields. The list is sorted
        // since the order of the changed columns does not matter.
        changed.removeIf([](const QString &c) {
            return QStringList{u"ENTCDE"_s, u"ENTTME"_s, u"TAKCDE"_s}.contains(c);
        });
        changed.sort();
        if (sameField) {
            QCOMPARE(f.messages().last().text,
                     u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
            QCOMPARE(changed, QStringList{u"MEMNME"_s});
            // After a refusal the form stays in edit mode with the typed text. After a save it is
            // back in browse mode.
            QCOMPARE(b->CA->GetCurStateMode(), smEdit);
        } else {
            QCOMPARE(after.value(u"ADMEMO"_s), second);
            QCOMPARE(changed, (QStringList{u"ADMEMO"_s, u"MEMNME"_s}));
            QCOMPARE(b->CA->GetCurStateMode(), smBrowse);
        }
        QCOMPARE(changedOf(progress, rowOf(u"L222"_s, number)), QStringList());
    }

    // Each row spoils one thing in an otherwise complete return and expects the message for just
    // that. The last row is complete, and fails only because no number can be assigned.
    void returnRefusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("fare");
        QTest::addColumn<QString>("senderZip");
        QTest::addColumn<QString>("message");
        QTest::newRow("no customer") << QString() << u"1"_s << u"06236"_s << u"업체코드를 등록해 주세요,  "_s;
        QTest::newRow("unregistered customer")
            << u"미등록"_s << u"1"_s << u"06236"_s
            << u"미등록 거래처로는 입력작업을 하실수 없습니다.\r거래처 정보를 확인하여 주세요."_s;
        QTest::newRow("no fare class")
            << u"PX00002"_s << QString() << u"06236"_s << u"선/착불 구분을 입력하여 주세요"_s;
        QTest::newRow("six-digit sender zip")
            << u"PX00002"_s << u"1"_s << u"135-080"_s << u"송화인 우편번호 형식이 잘못되었습니다."_s;
        // Courier '03' has no number range: the save is refused, never written without a number.
        QTest::newRow("no number") << u"PX00001"_s << u"1"_s << u"06236"_s
                                   << u"송장번호를 발번하지 못했습니다.\r송장번호 대역을 확인하여 주세요."_s;
    }
    void returnRefusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, fare);
        QFETCH(QString, senderZip);
        QFETCH(QString, message);
        // Returns are counted by ADMCHH 994 before and after. A refused return has no number to
        // look for, so the count is how a row written by mistake would show.
        const int before = countOf(u"SELECT COUNT(*) FROM L111 WHERE ADMCHH = 994"_s);
        auto *s = f.open<TfLE5161>();
        QVERIFY(pressCommand(s, NewB));
        s->CUSCDE_MR->setText(customer);
        s->CUSNME_MR->setText(u"이름"_s);
        s->MEMNME_MR->setText(u"홍길동"_s);
        s->OWNZIP_MR->setText(u"04524"_s);
        s->OWNAD1_MR->setText(u"서울특별시 중구 세종대로 110"_s);
        s->OWNTEL_MR->setText(u"02-777-8888"_s);
        s->SNDNME_MR->setText(u"김수화"_s);
        s->SNDZIP_MR->setText(senderZip);
        s->SNDAD1_MR->setText(u"서울특별시 강남구 테헤란로 152"_s);
        s->SNDTEL_MR->setText(u"010-2222-3333"_s);
        s->WIPGBN_MR->setText(fare);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L111 WHERE ADMCHH = 994"_s), before);
    }

    // The prior's return, of sorting class C, saved with another fare class: a new number.
    TfLE5161 *newFareClass(const QString &prior, const QString &follow)
    {
        auto *s = returnOf(prior);
        if (s->DUNCDE_MR->text() != follow)
            qWarning("the return is not shown");
        retypeText(s->WIPGBN_MR, u"2"_s);
        f.messages().clear();
        if (!pressCommand(s, SaveB))
            qWarning("the save was not offered");
        return s;
    }

    void renumberedReturnTakesItsRowsAlong()
    {
        const QString old = stored(kPickedUp, u"NEWCDE"_s);
        QVERIFY(!old.isEmpty());
        // The return was stored with BUNRUU H, so the class that newFareClass needs is set
        // directly.
        QVERIFY(TestDatabase::exec(u"UPDATE L111 SET BUNRUU = 'C' WHERE DUNCDE = '"_s + old + u"'"_s));
        // Its history, C/S record and trunk dates.
        for (const QString &table : {u"L115"_s, u"L110"_s})
            QVERIFY(TestDatabase::exec(u"INSERT INTO "_s + table + u" (DUNCDE) VALUES ('"_s + old + u"')"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L114 (DUNCDE, SLINEE) VALUES ('"_s + old + u"', 1)"_s));
        auto *s = newFareClass(kPickedUp, old);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        const QString renumbered = s->DUNCDE_MR->text();
        QVERIFY(renumbered != old);
        QCOMPARE(stored(old, u"DUNCDE"_s), QString());
        QCOMPARE(stored(renumbered, u"WIPGBN, HANCDE"_s), u"2|3"_s);
        QCOMPARE(stored(kPickedUp, u"NEWCDE"_s), renumbered);
        for (const QString &table : {u"L222"_s, u"L115"_s, u"L114"_s, u"L110"_s}) {
            // The table name is put in front of both sides, so that a failure shows which table is
            // wrong and not merely 1 against 0.
            QCOMPARE(table + TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + table +
                                                  u" WHERE DUNCDE = '"_s + renumbered + u"'"_s),
                     table + u"1"_s);
            QCOMPARE(table + TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + table +
                                                  u" WHERE DUNCDE = '"_s + old + u"'"_s),
                     table + u"0"_s);
        }
    }

    // A picked-up prior of 누리쇼핑몰's customer; with follow: its return too, of sorting class C.
    static bool priorWithReturn(const QString &prior, const QString &follow = {}, const QString &adddat = {})
    {
        // With no follow given, the prior is stored without a link and the function ends after
        // this insert. With one, the prior names the return, and the return then gets its own row,
        // a progress row and companion rows. Both belong to PX00002, with sender and receiver
        // exchanged between them.
        if (!TestDatabase::exec(sqlFormat(
                u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNZIP, OWNAD1, OWNTEL, SNDNME, SNDZIP, "
                u"SNDAD1, SNDTEL, ITMLST, INNEND, PIKCHK, NEWCDE) VALUES ('20261201', %s, 'PX00002', "
                u"'김수화', "
                u"'06236', '서울특별시 강남구 테헤란로 152', '010-2222-3333', '누리쇼핑몰', '04524', "
                u"'서울특별시 중구 세종대로 110', '02-777-8888', '셔츠', 'Y', '1', %s)"_s,
                {prior, follow})))
            return false;
        return follow.isEmpty() ||
               withCompanions(
                   sqlFormat(
                       u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNZIP, OWNAD1, "
                       u"OWNTEL, SNDNME, SNDZIP, SNDAD1, SNDTEL, ITMCNT, WIPGBN, PIKCHK, HANCDE, BUNRUU, "
                       u"TAKCDE) VALUES (%s, %s, 'PX00002', 994, 1, '누리쇼핑몰', '04524', "
                       u"'서울특별시 중구 세종대로 110', '02-777-8888', '김수화', '06236', "
                       u"'서울특별시 강남구 테헤란로 152', '010-2222-3333', 1, '1', '2', '3', 'C', '02')"_s,
                       {adddat, follow}),
                   adddat, follow, u"CHLSAB = '22600006'"_s);
    }

    // The user clicks into another window of the screen.
    void bringForward(TSuperForm *s)
    {
        // The form is the content of an MDI window, so its parent is what has to be activated.
        // Commands go to the active window, and retyping into a form in the background would save
        // the wrong one.
        f.mainForm()->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(s->parentWidget()));
    }

    // Two windows searched the same prior while it had no follow-up; the first saves its own.
    void secondWindowOnTheSamePriorIsRefused_data()
    {
        QTest::addColumn<bool>("manual"); // a destination change on LE5138, else a return on LE5161
        QTest::addColumn<QString>("prior");
        QTest::addColumn<QString>("message");
        QTest::newRow("return") << false << u"900000000021"_s
                                << u"이 원송장번호로 이미 반품이 등록되었습니다.\r다시 조회하여 주세요."_s;
        QTest::newRow("destination change") << true << u"900000000054"_s << u"이미 처리된 송장입니다.."_s;
    }
    void secondWindowOnTheSamePriorIsRefused()
    {
        QFETCH(bool, manual);
        QFETCH(QString, prior);
        QFETCH(QString, message);
        QVERIFY(priorWithReturn(prior));
        const int before = countOf(u"SELECT COUNT(*) FROM L111"_s);
        // What each window's user typed last before F4.
        QList<std::pair<waybills::WaybillEntryForm *, QLineEdit *>> windows;
        // The loop makes two windows in either case. The numbers serve the destination change
        // only, as a return is given its number during the save.
        for (const QString &number : {u"400000021002"_s, u"400000022004"_s}) {
            if (manual) {
                auto *s = typed(number, 3000);
                s->NEWCDE_MR->setText(prior);
                windows.append({s, s->ADMEMO_MR});
            } else {
                auto *s = returnOf(prior);
                QCOMPARE(s->CA->GetCurStateMode(), smInsert);
                windows.append({s, s->WIPGBN_MR});
            }
        }
        // Brings the window to the front, types into its last field and saves, just as a user who
        // switches between windows would.
        const auto save = [&](int window) {
            auto [s, field] = windows.at(window);
            bringForward(s);
            retypeText(field, u"1"_s);
            f.messages().clear();
            QVERIFY(pressCommand(s, SaveB));
        };
        save(0);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        const QString follow = stored(prior, u"NEWCDE"_s);
        QCOMPARE(windows.at(0).first->DUNCDE_MR->text(), follow);
        // The second window still believes that the prior has no follow-up. The save has to look
        // at the stored prior again. Otherwise it would write a second follow-up and turn the
        // prior's link to that one, leaving the first without a prior.
        save(1);
        QCOMPARE(f.messages().last().text, message);
        // One row more than before: the first window's waybill was added, the second one's was
        // not.
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L111"_s), before + 1);
        QCOMPARE(stored(prior, u"NEWCDE"_s), follow);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + follow + u"'"_s), 1);
    }

    void returnRenumberedOntoATakenNumberIsRefused()
    {
        // Two returns of class C received on two days; a new fare class gives each a new number.
        const QString priorA = u"900000000032"_s, followA = u"700000000201"_s;
        const QString priorB = u"900000000043"_s, followB = u"700000000212"_s;
        QVERIFY(priorWithReturn(priorA, followA, u"20261215"_s));
        QVERIFY(priorWithReturn(priorB, followB, u"20261216"_s));
        const QMap<QString, QString> rowsA = companions::of(followA);
        // The number the ranges give next, given to A; then the ranges stand as before.
        QVERIFY(TestDatabase::exec(u"CREATE TABLE J110_KEPT AS SELECT * FROM J110"_s));
        // Removes the copy also when a check fails and returns early.
        const auto dropped = qScopeGuard([] { TestDatabase::exec(u"DROP TABLE IF EXISTS J110_KEPT"_s); });
        auto *s = newFareClass(priorA, followA);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        const QString taken = s->DUNCDE_MR->text();
        QVERIFY(taken != followA);
        QCOMPARE(stored(priorA, u"NEWCDE"_s), taken);
        // Every row of A read back under its new number.
        const QStringList moved = companions::differences(rowsA, companions::of(taken));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
        // The rows are replaced inside the existing table. CREATE TABLE AS SELECT copies data
        // without the indexes, so using the copy in place of J110 would lose its keys.
        QVERIFY(TestDatabase::exec(u"DELETE FROM J110"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO J110 SELECT * FROM J110_KEPT"_s));
        f.closeScreens();
        // B would get A's new number: refused, nothing changed.
        const QMap<QString, QString> before = companions::everything({followB, taken, priorB});
        newFareClass(priorB, followB);
        QCOMPARE(f.messages().last().text, u"이미 입력된 데이타가 존재합니다..."_s);
        const QStringList changed =
            companions::differences(before, companions::everything({followB, taken, priorB}));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    // The trigger refuses the delete of exactly this return. Besides the message, three things
    // must stay as they were: the return itself, the prior's link to it and the number shown on
    // the form.
    void failedReturnDeleteSaysSo()
    {
        auto *s = returnOf(kPickedUp);
        const QString follow = s->DUNCDE_MR->text();
        QVERIFY(!follow.isEmpty());
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L111_NODEL BEFORE DELETE ON L111 FOR EACH ROW "
                                   u"IF OLD.DUNCDE = '"_s +
                                   follow +
                                   u"' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF"_s));
        // The focus goes into the input area because 삭제 pressed from the search field does nothing
        // on this screen, as the next test checks.
        s->ADDDAT_MR->setFocus();
        f.messages().clear();
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER L111_NODEL"_s));
        QCOMPARE(f.messages().last().text,
                 u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        QCOMPARE(stored(follow, u"DUNCDE"_s), follow);
        QCOMPARE(stored(kPickedUp, u"NEWCDE"_s), follow);
        QCOMPARE(s->DUNCDE_MR->text(), follow);
    }

    void deletedReturnClearsItsPriorsLink()
    {
        auto *s = returnOf(kPickedUp);
        const QString follow = s->DUNCDE_MR->text();
        QVERIFY(!follow.isEmpty());
        const QString otherLink = stored(kPrior, u"NEWCDE"_s);
        // 삭제 in the search field, another number typed there: nothing is deleted.
        retypeText(s->DUNCDE_SA, kPrior);
        f.messages().clear();
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(stored(follow, u"DUNCDE"_s), follow);
        // From the input area: the return goes with its prior's link; another prior's link stays.
        f.closeScreens();
        s = returnOf(kPickedUp);
        QCOMPARE(s->DUNCDE_MR->text(), follow);
        s->ADDDAT_MR->setFocus();
        // Answers the question that the delete asks this time.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(stored(follow, u"DUNCDE"_s), QString());
        QCOMPARE(stored(kPickedUp, u"NEWCDE"_s), QString());
        QCOMPARE(stored(kPrior, u"NEWCDE"_s), otherLink);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + follow + u"'"_s), 0);
    }

    // Starts from the empty link that the deleted return left on kPickedUp. The failure comes from
    // the progress row, so the return and the link on the prior must be undone along with it.
    void failedReturnLeavesNothing()
    {
        QVERIFY(TestDatabase::exec(
            u"CREATE TRIGGER L222_FAIL BEFORE INSERT ON L222 FOR EACH ROW "
            u"IF NEW.CHLSAB = '22600006' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; "
            u"END IF"_s));
        const int before = countOf(u"SELECT COUNT(*) FROM L111 WHERE ADMCHH = 994"_s);
        auto *s = returnOf(kPickedUp);
        s->WIPGBN_MR->setText(u"1"_s);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        // Removed before the checks. Left in place it would also make the returns of the next test
        // fail.
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER L222_FAIL"_s));
        QCOMPARE(f.messages().last().text, u"데이타 저장중 오류가 발생하였습니다."_s);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L111 WHERE ADMCHH = 994"_s), before);
        QCOMPARE(stored(kPickedUp, u"NEWCDE"_s), QString());
    }

    // A save pressed twice before the first is handled writes one waybill.
    void newEntryPressedTwiceIsWrittenOnce_data()
    {
        QTest::addColumn<bool>("followUp"); // a return on LE5161, else a manual waybill on LE5138
        QTest::newRow("manual waybill") << false;
        QTest::newRow("return") << true;
    }
    // Whichever way the entry is made, there must be one more waybill and one progress row after
    // the double press. The return needs a prior without a follow-up, which the test before this
    // one leaves behind.
    void newEntryPressedTwiceIsWrittenOnce()
    {
        QFETCH(bool, followUp);
        const int before = countOf(u"SELECT COUNT(*) FROM L111"_s);
        QString number;
        if (followUp) {
            QCOMPARE(stored(kPickedUp, u"NEWCDE"_s), QString());
            auto *s = returnOf(kPickedUp);
            QCOMPARE(s->CA->GetCurStateMode(), smInsert);
            retypeText(s->WIPGBN_MR, u"1"_s);
            f.messages().clear();
            QVERIFY(pressCommandTwice(s, SaveB));
            // Read from the prior after the save. Had a second return been written, the form's
            // number or the row count would no longer agree.
            number = stored(kPickedUp, u"NEWCDE"_s);
            QCOMPARE(s->DUNCDE_MR->text(), number);
        } else {
            // 40000000152 is divisible by 7, so the last digit is 0.
            number = u"400000001520"_s;
            auto *s = typed(number, 3000);
            s->ITMAMT_MR->setFocus();
            f.messages().clear();
            QVERIFY(pressCommandTwice(s, SaveB));
            QCOMPARE(s->grd->RecordCount(), 1);
        }
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L111"_s), before + 1);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '"_s + number + u"'"_s), 1);
    }

    // A saved waybill is in the list the next search shows, the input area on it.
    void savedWaybillListed()
    {
        auto *s = typed(u"400000000094"_s, 3000);
        QVERIFY(pressCommand(s, SaveB));
        // The dates are left as the screen sets them, so this also covers the range that a user
        // gets without typing one.
        s->ADDDAT_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QStringList listed;
        for (int r = 0; r < s->grd->RecordCount(); ++r)
            listed << s->grd->GetCellOfTextArray(s->grd->FindCi(u"DUNCDE"_s), r).toString();
        // Looks for the number among the rows and does not count them, because other waybills
        // saved earlier in this run can be in the same list.
        QVERIFY2(listed.contains(u"400000000094"_s), qPrintable(listed.join(u',')));
        QVERIFY(!s->DUNCDE_MR->text().isEmpty());
    }
};

QTEST_MAIN(tst_WaybillEntry)
#include "tst_waybillentry.moc"
