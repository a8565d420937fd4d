// Text messages for the gateway: the byte rule, the bulk sending screen and
// the tracking screen's single-message dialog, on the real scanner schema.

#include "platform/installationconfig.h"
#include "platform/registrysetting.h"
#include "shell/smsgateway.h"
#include "shell/tflb7002.h"
#include "shell/tfli5126z.h"
#include "tests/shell/loginfixture.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Set as the configured number in initTestCase(). The expected rows spell it out again as
// 1588-1255, so a change here has to be made there too.
const QString kCallCentre = u"1588-1255"_s;

QString pda(const QString &table)
{
    return TestDatabase::pdaSchema() + u'.' + table;
}

// Folds a whole queue into one string, with | between columns, # between rows and MSG_ID as the
// order. Two rows of two columns read a|b#c|d. CONCAT_WS leaves out a NULL column instead of
// keeping an empty place, so a missing value shifts the rest and the comparison fails.
QString rows(const QString &table, const QString &columns)
{
    return TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('|', "_s + columns +
                                u") ORDER BY MSG_ID SEPARATOR '#') FROM "_s + pda(table));
}

int count(const QString &table)
{
    return TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + pda(table)).toInt();
}

// Each syllable counts two bytes, so hangul(45) is exactly the 90 bytes an SMS may hold and one
// ASCII character more makes 91.
QString hangul(int n)
{
    return QString(n, QChar(u'가'));
}

// Builds a new RegistrySetting for each call, so the tests compare what has been stored and not
// what a screen still holds in its fields.
QString registry(const QString &name)
{
    return platform::RegistrySetting(SettingsKey, name).read();
}

} // namespace

// The registry values outlive a single test, while the queues are emptied and the screens closed
// around each one. Qt Test runs the slots in the order they are declared, and that order matters:
// bulkQueuesOneRowPerNumber() expects the call centre's number to be offered as callback, which
// would fail after bulkStopsAtAFailedRow() has stored 031-000-0000.
class tst_SmsSending : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // QTemporaryDir removes its directory when it is destroyed. As a member it lasts as long as
    // the test object, so the registry redirected into it stays available to every test.
    QTemporaryDir m_registryDir;

    // Leaves the callback as the screen offers it, so callers see either the stored number or the
    // configured default. The screen is returned still open, for checks on its labels, and
    // cleanup() closes it.
    TfLB7002 *bulk(bool mms, const QString &message, const QString &list, const QString &title = QString())
    {
        auto *s = f.open<TfLB7002>();
        (mms ? s->rbMms : s->rbSms)->setChecked(true);
        s->eTitle->setText(title);
        s->mMessage->setPlainText(message);
        s->mList->setPlainText(list);
        QTest::mouseClick(s->btn_run, Qt::LeftButton);
        return s;
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that no screen or setting touches the user's own registry before it has
        // been redirected.
        QVERIFY(LoginFixture::isolateRegistry(m_registryDir));
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        platform::InstallationConfig::instance().setValue(u"Sms/CallCentreNumber"_s, kCallCentre);
        // This number reappears as RESERVED3 in the queued rows.
        gSABUNN = u"22600002"_s;
    }
    void init()
    {
        // Runs before each data row as well, which lets the tests compare absolute counts: a row
        // left from an earlier run would break them.
        QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + pda(u"SDK_SMS_SEND"_s)));
        QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + pda(u"SDK_MMS_SEND"_s)));
        // trackingCommandOpensTheDialog() switches to classes that are refused the dialog. Without
        // this reset the dialog tests after it would fail on the permission.
        gUserClass = u"사원"_s;
    }
    void cleanup() { f.closeScreens(); }

    void byteRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ascii") << u"abc 123"_s << 7;
        QTest::newRow("45 Hangul syllables") << hangul(45) << 90;
        // Two syllables at two bytes each and the line break at two make 6, because the break goes
        // out as CR LF.
        QTest::newRow("a line break counts two") << u"가\n나"_s << 6;
        // An existing CR LF isn't widened again: 1 + 2 + 1 gives 4.
        QTest::newRow("already CR LF") << u"a\r\nb"_s << 4;
        // QString stores this character as two UTF-16 units. The pair counts 2 bytes in total, not
        // 2 for each half.
        QTest::newRow("outside the basic plane") << u"\U0001F600"_s << 2;
        QTest::newRow("empty") << QString() << 0;
    }
    void byteRule()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(shell::sms::byteCount(text), bytes);
    }

    void bulkQueuesOneRowPerNumber_data()
    {
        QTest::addColumn<bool>("mms");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("stored");
        // The two first rows sit on either side of the limit: 45 syllables are 90 bytes and still
        // pass as SMS, and one letter more, 91 bytes, is sent as MMS.
        QTest::newRow("SMS of exactly 90 bytes") << false << hangul(45) << u"SDK_SMS_SEND"_s << hangul(45);
        QTest::newRow("MMS of 91 bytes")
            << true << hangul(45) + u'a' << u"SDK_MMS_SEND"_s << hangul(45) + u'a';
        QTest::newRow("quotes removed, line break as CR LF")
            << false << u"배송 \"안내\"\n'내일' 도착"_s << u"SDK_SMS_SEND"_s << u"배송 안내\r\n내일 도착"_s;
    }
    void bulkQueuesOneRowPerNumber()
    {
        QFETCH(bool, mms);
        QFETCH(QString, message);
        QFETCH(QString, table);
        QFETCH(QString, stored);
        // Taken before the run, as a lower bound for the stamps. The yyyyMMddHHmmss form sorts as
        // text in the order of time, so the later >= on strings is a comparison of times. It needs
        // the clock behind NOW_DATE not to lag behind this machine's.
        const QString before = QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
        TfLB7002 *s = bulk(mms, message, u"010-1234-5678\n01099998888\n\n010 2222 3333 \n"_s, u"공지"_s);
        // An empty line is no destination.
        QCOMPARE(count(table), 3);
        // The other queue must stay empty, so a message can't have gone out both ways.
        QCOMPARE(count(mms ? u"SDK_SMS_SEND"_s : u"SDK_MMS_SEND"_s), 0);
        const QString msg = mms ? u"MMS_MSG"_s : u"SMS_MSG"_s;
        // Each number gets a leading ^ and keeps its own hyphens and inner blanks. Only the blank
        // at the end of the last line is cut off.
        QCOMPARE(rows(table, u"DEST_INFO"_s), u"^010-1234-5678#^01099998888#^010 2222 3333"_s);
        QCOMPARE(rows(table, u"USER_ID, CALLBACK, RESERVED2, RESERVED3"_s).split(u'#').first(),
                 u"KAMSEL|1588-1255|PGM|22600002"_s);
        // No order is given, because the rows of one run carry the same text and any of them will
        // do.
        QCOMPARE(TestDatabase::scalar(u"SELECT "_s + msg + u" FROM "_s + pda(table) + u" LIMIT 1"_s), stored);
        if (mms)
            QCOMPARE(TestDatabase::scalar(u"SELECT SUBJECT FROM "_s + pda(table) + u" LIMIT 1"_s), u"공지"_s);
        const QString stamp = TestDatabase::scalar(u"SELECT MIN(NOW_DATE) FROM "_s + pda(table));
        QVERIFY(stamp >= before);
        // Counts the rows whose two dates differ. None may, so every message is due at the moment
        // it is queued.
        QCOMPARE(
            TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + pda(table) + u" WHERE NOW_DATE <> SEND_DATE"_s),
            u"0"_s);
        QCOMPARE(s->Label1->text(), u"메세지 3 건 발송완료 !!"_s);
        QCOMPARE(s->lRecvCount->text(), u"(3 명)"_s);
        // The memo hands out line breaks as \n while the row holds CR LF, so the expected text is
        // converted first. The copy is needed because replace() changes the string it is called
        // on.
        QCOMPARE(s->mMessage->toPlainText(),
                 QString(stored).replace(u"\r\n"_s, u"\n"_s)); // cleaned in the memo
        // bulk() typed no callback, so the value stored here is the default that the screen
        // offered.
        QCOMPARE(registry(u"SMSCallBack"_s), kCallCentre);
        QVERIFY(s->btn_run->isEnabled());
        QCOMPARE(f.messages().count(), 0);
    }

    void bulkRefusals_data()
    {
        QTest::addColumn<bool>("mms");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("callback");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("refusal");
        // Apart from the one thing its name says, each row below is filled in correctly. The
        // refusal text therefore shows which check stopped the run.
        const QString list = u"010-1234-5678"_s;
        QTest::newRow("short message")
            << false << u"ab"_s << kCallCentre << list << QString() << u"메세지 내용을 확인하세요."_s;
        QTest::newRow("short callback")
            << false << u"안내문"_s << u"123456"_s << list << QString() << u"회신 전화번호를 확인하세요."_s;
        QTest::newRow("no recipients") << false << u"안내문"_s << kCallCentre << QString() << QString()
                                       << u"받을 사람 전화번호를 확인하세요."_s;
        // A line that is not one telephone number is named, and nothing is sent.
        QTest::newRow("two numbers on a line")
            << false << u"안내문"_s << kCallCentre << u"010-1234-5678,01098765432"_s << QString()
            << u"받을 사람 전화번호를 확인하세요: 010-1234-5678,01098765432"_s;
        // The nine digits stand between two good numbers. The whole list is refused and the first
        // number isn't queued either, so the check covers all lines before anything is written.
        QTest::newRow("short line among numbers")
            << false << u"안내문"_s << kCallCentre << u"010-1234-5678\n123456789\n01098765432"_s << QString()
            << u"받을 사람 전화번호를 확인하세요: 123456789"_s;
        QTest::newRow("MMS without title") << true << u"안내문"_s << kCallCentre << list << QString()
                                           << u"장문메세지의 경우 메세지 제목이 필요합니다."_s;
        QTest::newRow("91 bytes as SMS")
            << false << hangul(45) + u'.' << kCallCentre << list << QString()
            << u"메세지의 글자수가 90 Byte를 초과하였습니다.\r\n - 단문(SMS)으로 보낼 경우 뒷 부문이 짤립니다."_s;
    }
    void bulkRefusals()
    {
        QFETCH(bool, mms);
        QFETCH(QString, message);
        QFETCH(QString, callback);
        QFETCH(QString, list);
        QFETCH(QString, title);
        QFETCH(QString, refusal);
        auto *s = f.open<TfLB7002>();
        (mms ? s->rbMms : s->rbSms)->setChecked(true);
        s->eTitle->setText(title);
        s->mMessage->setPlainText(message);
        s->eCallBack->setText(callback);
        s->mList->setPlainText(list);
        QTest::mouseClick(s->btn_run, Qt::LeftButton);
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, refusal);
        QVERIFY(f.messages().last().plain);
        // Counts can't be negative, so a sum of 0 means that both queues are empty.
        QCOMPARE(count(u"SDK_SMS_SEND"_s) + count(u"SDK_MMS_SEND"_s), 0);
        // The button has to come back after a refusal, or the user couldn't correct the input and
        // try again.
        QVERIFY(s->btn_run->isEnabled());
    }

    void bulkEdgeRuns()
    {
        // Only short lines: refused, the first named, nothing queued or remembered.
        platform::RegistrySetting(SettingsKey, u"SMSCallBack"_s).write(QString());
        // The stored callback was blanked before this opens the screen, since the field is filled
        // on opening. With nothing stored, the configured number appears.
        TfLB7002 *s = bulk(false, u"안내문"_s, u"12345\n123456789"_s);
        QCOMPARE(s->eCallBack->text(), kCallCentre); // the default when nothing was stored
        QCOMPARE(f.messages().last().text, u"받을 사람 전화번호를 확인하세요: 12345"_s);
        QCOMPARE(count(u"SDK_SMS_SEND"_s), 0);
        // A refused run doesn't remember its callback, although the field held a valid one.
        QCOMPARE(registry(u"SMSCallBack"_s), QString());
        f.closeScreens();
        f.messages().clear();
        // Quotes only: the checks see the text before the quotes go, the row is empty.
        bulk(false, u"'\"'"_s, u"010-1234-5678"_s);
        QCOMPARE(count(u"SDK_SMS_SEND"_s), 1);
        // The three quote characters pass the length check, where the two letters of "ab" are
        // refused. QCOMPARE treats a null and an empty QString as equal, so QString() matches the
        // empty text.
        QCOMPARE(TestDatabase::scalar(u"SELECT SMS_MSG FROM "_s + pda(u"SDK_SMS_SEND"_s)), QString());
        f.closeScreens();
        // The stored callback is offered the next time.
        auto *again = f.open<TfLB7002>();
        again->eCallBack->setText(u"02-555-0606"_s);
        again->mMessage->setPlainText(u"안내문"_s);
        again->mList->setPlainText(u"010-1234-5678"_s);
        QTest::mouseClick(again->btn_run, Qt::LeftButton);
        f.closeScreens();
        // A new screen must show the number that the previous run stored. The line below puts the
        // call centre's number back for the tests that follow.
        QCOMPARE(f.open<TfLB7002>()->eCallBack->text(), u"02-555-0606"_s);
        platform::RegistrySetting(SettingsKey, u"SMSCallBack"_s).write(kCallCentre);
    }

    void bulkStopsAtAFailedRow()
    {
        // The second number, written with a run of blanks, is too long for the queue: the first
        // stays queued, the run ends.
        platform::RegistrySetting(SettingsKey, u"SMSCallBack"_s).write(u"031-000-0000"_s);
        TfLB7002 *s = f.open<TfLB7002>();
        s->eCallBack->setText(kCallCentre);
        s->mMessage->setPlainText(u"안내문"_s);
        // The middle line is 3 + 120 + 9 = 132 characters long but holds only the eleven digits of
        // a normal number. It so passes the check on the list and fails when the row is written.
        // The third number is never tried, which leaves a count of 1.
        s->mList->setPlainText(u"010-1234-5678\n010"_s + QString(120, u' ') + u"1234-5678\n010-2222-3333"_s);
        QTest::mouseClick(s->btn_run, Qt::LeftButton);
        QCOMPARE(count(u"SDK_SMS_SEND"_s), 1);
        QCOMPARE(f.messages().count(), 1);
        QVERIFY(f.messages().last().text.endsWith(u" SMS 발송 오류 !!"_s));
        QVERIFY(s->Label1->text().endsWith(u" SMS 발송 오류 !!"_s));
        // The callback is remembered only after a complete run, so the earlier number survives one
        // that stopped midway.
        QCOMPARE(registry(u"SMSCallBack"_s), u"031-000-0000"_s); // not written
        QVERIFY(s->btn_run->isEnabled());
        // An MMS row that fails says so on the status line only.
        s->rbMms->setChecked(true);
        s->eTitle->setText(u"제목"_s);
        QTest::mouseClick(s->btn_run, Qt::LeftButton);
        // The list is unchanged, so the MMS run also queues the first number and stops at the
        // second. The message count below stays at 1, the one from the SMS run.
        QCOMPARE(count(u"SDK_MMS_SEND"_s), 1);
        QCOMPARE(s->Label1->text(), u"MMS 발송 오류 !!"_s);
        QCOMPARE(f.messages().count(), 1);
    }

    void bulkScreenLooks()
    {
        auto *s = f.open<TfLB7002>();
        s->eTitle->setText(u"배송 안내"_s);
        // Typed and not set, so the length label has to follow the input. By the byte rule the
        // text is 14 syllables, 3 blanks and a full stop: 28 + 4 = 32 bytes.
        typeText(s->mMessage, u"고객님의 택배가 오늘 도착합니다."_s);
        s->mList->setPlainText(u"010-1234-5678\n010-2222-3333"_s);
        QCOMPARE(s->lMsgLength->text(),
                 u"(%1 Bytes)"_s.arg(shell::sms::byteCount(s->mMessage->toPlainText())));
        QCOMPARE(s->lRecvCount->text(), u"(2 명)"_s);
        QCOMPARE(s->windowTitle(), u"SMS 발송 프로그램 - [LB7002]"_s);
    }

    void trackingCommandOpensTheDialog_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sender");
        // The stored sender is trimmed before it is shown. In the next row two blanks count as
        // nothing stored, and the call centre's number takes their place. An empty sender column
        // marks the classes that are refused.
        QTest::newRow("employee, sender stored") << u"사원"_s << u" 02-555-0606 "_s << u"02-555-0606"_s;
        QTest::newRow("super user, nothing stored") << u"슈퍼"_s << u"  "_s << kCallCentre;
        QTest::newRow("agency: refused") << u"대리점"_s << QString() << QString();
        QTest::newRow("customer: refused") << u"거래처"_s << QString() << QString();
    }
    void trackingCommandOpensTheDialog()
    {
        QFETCH(QString, userClass);
        QFETCH(QString, stored);
        QFETCH(QString, sender);
        gUserClass = userClass;
        platform::RegistrySetting(SettingsKey, u"sndtel"_s).write(stored);
        auto *tracking = f.open<TfLB7002>(); // stands in for the tracking screen
        // QPointer turns null when the dialog is destroyed, which the last check relies on. A
        // plain pointer would keep its old address.
        QPointer<TfLI5126Z> dialog =
            TfLI5126Z::openForWaybill(tracking, u"010-9876-5432"_s, u"510000000016"_s);
        if (sender.isEmpty()) {
            QVERIFY(!dialog);
            QCOMPARE(f.messages().last().text, u"사용권한이 없습니다."_s);
            QCOMPARE(f.messages().last().kind, dkInformation);
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), tracking);
        QCOMPARE(dialog->edt_tel->text(), u"010-9876-5432"_s);
        QCOMPARE(dialog->aDuncde, u"510000000016"_s);
        QCOMPARE(dialog->edt_send->text(), sender);
        QCOMPARE(f.messages().count(), 0);
        f.closeScreens(); // the dialog goes with its screen
        // No event loop runs at this point of the test, so a deletion requested with deleteLater()
        // would still be pending. This carries it out before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

    void dialogSends_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("stored");
        // The dialog has no switch between the two kinds: the length alone decides, with 90 bytes
        // going to the SMS queue and 91 to the MMS queue.
        QTest::newRow("90 bytes: SMS") << hangul(45) << u"SDK_SMS_SEND"_s << hangul(45);
        QTest::newRow("91 bytes: MMS") << hangul(45) + u'!' << u"SDK_MMS_SEND"_s << hangul(45) + u'!';
        QTest::newRow("quotes removed first") << u"'a' \"b\" c"_s << u"SDK_SMS_SEND"_s << u"a b c"_s;
    }
    void dialogSends()
    {
        QFETCH(QString, message);
        QFETCH(QString, table);
        QFETCH(QString, stored);
        auto *tracking = f.open<TfLB7002>();
        TfLI5126Z *d = TfLI5126Z::openForWaybill(tracking, u"010-9876-5432"_s, u"510000000016"_s);
        QVERIFY(d);
        d->edt_send->setText(u"02-123-4567"_s);
        d->mMessage->setPlainText(message);
        QTest::mouseClick(d->sbtn_Send, Qt::LeftButton);
        // The wording is the same for both kinds, so the queue has to be checked to know which way
        // the message went.
        QCOMPARE(f.messages().last().text, u"SMS 전송 성공하였습니다."_s);
        QCOMPARE(count(table), 1);
        const bool mms = table == u"SDK_MMS_SEND"_s;
        QCOMPARE(rows(table, mms ? u"MMS_MSG"_s : u"SMS_MSG"_s), stored);
        // The reply number is always the call centre's; the sender only is remembered.
        QCOMPARE(rows(table, u"USER_ID, CALLBACK, DEST_INFO, RESERVED2, RESERVED3"_s),
                 u"KAMSEL|1588-1255|^010-9876-5432|CS|22600002"_s);
        if (mms)
            QCOMPARE(rows(table, u"SUBJECT"_s), u"캄셀물류"_s);
        QCOMPARE(registry(u"sndtel"_s), u"02-123-4567"_s);
        // The text and the recipient are cleared after a success, so a further click can't repeat
        // the message.
        QVERIFY(d->mMessage->toPlainText().isEmpty());
        QVERIFY(d->edt_tel->text().isEmpty());
        QVERIFY(d->isVisible()); // ready for the next number
        QVERIFY(d->sbtn_Send->isEnabled());
    }

    void dialogRefusalsAndFailure()
    {
        auto *tracking = f.open<TfLB7002>();
        TfLI5126Z *d = TfLI5126Z::openForWaybill(tracking, u"010-98"_s, QString());
        QVERIFY(d);
        // Sets all three fields on each call, so no case depends on what the former one left
        // behind, and returns the text of the newest message.
        const auto send = [&](const QString &message, const QString &from, const QString &to) {
            d->mMessage->setPlainText(message);
            d->edt_send->setText(from);
            d->edt_tel->setText(to);
            QTest::mouseClick(d->sbtn_Send, Qt::LeftButton);
            return f.messages().last().text;
        };
        QCOMPARE(send(u"ab"_s, kCallCentre, u"010-9876-5432"_s), u"메세지 내용을 확인하세요."_s);
        QCOMPARE(send(u"안내문"_s, u"1"_s, u"010-9876-5432"_s), u"회신 전화번호를 확인하세요."_s);
        QCOMPARE(send(u"안내문"_s, kCallCentre, u"010-98765"_s), u"받을 사람 전화번호를 확인하세요."_s);
        // 120 digits satisfy the check that refused 010-98765 just before, so this attempt reaches
        // the queue and fails there. That is why the text is an error and not a refusal.
        QCOMPARE(send(u"안내문"_s, kCallCentre, QString(120, u'1')), u"SMS 전송시 에러 발생 !!"_s);
        QCOMPARE(d->mMessage->toPlainText(), u"안내문"_s); // kept after a failure
        // Covers all four attempts above: neither the three refusals nor the failed one may leave
        // a row.
        QCOMPARE(count(u"SDK_SMS_SEND"_s), 0);
        QVERIFY(f.messages().last().plain);
        d->mMessage->setPlainText(u"고객님의 택배가 오늘 도착합니다."_s);
        d->edt_tel->setText(u"010-9876-5432"_s);
    }
};

QTEST_MAIN(tst_SmsSending)
#include "tst_smssending.moc"
