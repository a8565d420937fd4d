/*
 * Builds message dialogs from button sets and compares their layout, texts and modal results, then
 * calls ShowMessageDlg() both with a real dialog and with a spy that answers in its place. Most
 * tests get their form from make(), and execWithKey() runs one with a single key press. Because
 * exec() blocks, input is queued with a zero timer beforehand and arrives inside the dialog's own
 * event loop. A result of -1 stands for a key that left the dialog open, since no button in the
 * table returns it.
 */
#include "framework/libmessage.h"
#include "framework/tmessageform.h"
#include "tests/support/messagedlgspy.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

class tst_MessageDlg : public QObject
{
    Q_OBJECT
private slots:
    void buttonTable_data();
    void buttonTable();
    void defaultAndEscape_data();
    void defaultAndEscape();
    void focusedButtonAnswersEnter_data();
    void focusedButtonAnswersEnter();
    void emptySetOnlyCloseBox();
    void buttonsInTableOrder();
    void iconAndText_data();
    void iconAndText();
    void longTextWrapsAndCarriageReturns();
    void wholeCaptionOverAShortMessage();
    void centredOnOwner();
    void showMessageDlgRunsModally();
    void seamAnswersWithoutDialog();
};

namespace {

// The caller owns the form. Tests that pass an owner declare it before the form, so the form is
// destroyed first. The caption is fixed here, and a test that needs another one calls
// CreateMessageDlg() itself.
std::unique_ptr<TMessageForm> make(TDlgButtons buttons, TDlgKind kind = dkInformation,
                                   QWidget *owner = nullptr, const QString &text = u"저장되었습니다."_s)
{
    return std::unique_ptr<TMessageForm>(CreateMessageDlg(text, kind, buttons, owner, u"확인"_s));
}

// Runs the dialog modally and presses a key once it is up; -1 when the key did not end it.
int execWithKey(TMessageForm &form, Qt::Key key)
{
    // Queued before exec(), the timer fires once the dialog's loop runs. With the form as context
    // object the call is dropped if the form is gone by then.
    QTimer::singleShot(0, &form, [&form, key] {
        QTest::keyClick(&form, key);
        // A hidden form has been ended by the key, and its result must stand. If it is still up,
        // done(-1) ends it, as exec() would otherwise not return.
        if (form.isVisible())
            form.done(-1);
    });
    return form.exec();
}

} // namespace

// The results are not unique: Yes, Delete and Exit all give 6, and OK and Personal both give 1. A
// caller that offers two of these together cannot tell them apart by the result, which is why the
// buttons are looked up by object name.
void tst_MessageDlg::buttonTable_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("result");
    QTest::newRow("dlgYes") << int(dlgYes) << u"Yes"_s << u"예(&Y)"_s << 6;
    QTest::newRow("dlgNo") << int(dlgNo) << u"No"_s << u"아니오(&N)"_s << 7;
    QTest::newRow("dlgOK") << int(dlgOK) << u"OK"_s << u"확인(&OK)"_s << 1;
    QTest::newRow("dlgAll") << int(dlgAll) << u"All"_s << u"전부(&A)"_s << 12;
    QTest::newRow("dlgPersonal") << int(dlgPersonal) << u"Personal"_s << u"개인(&P)"_s << 1;
    QTest::newRow("dlgCancel") << int(dlgCancel) << u"Cancel"_s << u"취소(&C)"_s << 2;
    QTest::newRow("dlgAbort") << int(dlgAbort) << u"Abort"_s << u"실패(&A)"_s << 3;
    QTest::newRow("dlgRetry") << int(dlgRetry) << u"Retry"_s << u"재시도(&R)"_s << 4;
    QTest::newRow("dlgIgnore") << int(dlgIgnore) << u"Ignore"_s << u"무시(&I)"_s << 5;
    QTest::newRow("dlgDelete") << int(dlgDelete) << u"Delete"_s << u"삭제(&D)"_s << 6;
    QTest::newRow("dlgExit") << int(dlgExit) << u"Exit"_s << u"종료(&X)"_s << 6;
}

void tst_MessageDlg::buttonTable()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, result);
    auto form = make(TDlgButtons{TDlgButton(button)});
    QPushButton *b = form->findChild<QPushButton *>(name);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QTimer::singleShot(0, b, &QPushButton::click);
    QCOMPARE(form->exec(), result);
}

void tst_MessageDlg::defaultAndEscape_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("cancelName");
    QTest::addColumn<int>("enterResult");
    QTest::addColumn<int>("escResult");
    // The set travels through the table as its integer mask and is turned back with fromMask() in
    // the test.
    auto set = [](std::initializer_list<TDlgButton> b) { return int(TDlgButtons(b).mask()); };
    // Without a Cancel button Esc answers No.
    QTest::newRow("yes no") << set({dlgYes, dlgNo}) << u"Yes"_s << u"No"_s << 6 << 7;
    // A single OK is both the default and the cancel button, so both keys give 1.
    QTest::newRow("ok alone") << set({dlgOK}) << u"OK"_s << u"OK"_s << 1 << 1;
    // Without a default the first button (Cancel, in table order) has the focus and answers Enter.
    QTest::newRow("delete cancel: no default")
        << set({dlgDelete, dlgCancel}) << QString() << u"Cancel"_s << 2 << 2;
    // With both No and Cancel in the set, Esc belongs to Cancel: the result is 2, not 7.
    QTest::newRow("yes no cancel") << set({dlgYes, dlgNo, dlgCancel}) << u"Yes"_s << u"Cancel"_s << 6 << 2;
    // Retry is the default although Abort comes first in the table. No button takes Esc, so the
    // dialog stays open and execWithKey() returns -1.
    QTest::newRow("abort retry ignore")
        << set({dlgAbort, dlgRetry, dlgIgnore}) << u"Retry"_s << QString() << 4 << -1;
    QTest::newRow("ok cancel") << set({dlgOK, dlgCancel}) << u"OK"_s << u"Cancel"_s << 1 << 2;
}

void tst_MessageDlg::defaultAndEscape()
{
    QFETCH(int, mask);
    QFETCH(QString, defaultName);
    QFETCH(QString, cancelName);
    QFETCH(int, enterResult);
    QFETCH(int, escResult);
    const TDlgButtons buttons = TDlgButtons::fromMask(quint16(mask));
    {
        // The names are empty where the form has no such button. The block ends this form's life
        // before a second one is built, because Enter has already closed it and Esc needs a dialog
        // that is still open.
        auto form = make(buttons);
        QCOMPARE(form->defaultButton() ? form->defaultButton()->objectName() : QString(), defaultName);
        QCOMPARE(form->cancelButton() ? form->cancelButton()->objectName() : QString(), cancelName);
        QCOMPARE(execWithKey(*form, Qt::Key_Return), enterResult);
    }
    auto form = make(buttons);
    QCOMPARE(execWithKey(*form, Qt::Key_Escape), escResult);
}

// The focus starts on the default button, and Tab moves it in button order and wraps around: with
// Yes and No, one Tab reaches No and two are back on Yes.
void tst_MessageDlg::focusedButtonAnswersEnter_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("result");
    auto set = [](std::initializer_list<TDlgButton> b) { return int(TDlgButtons(b).mask()); };
    QTest::newRow("yes no, moved to No") << set({dlgYes, dlgNo}) << 1 << 7;
    QTest::newRow("yes no cancel, moved to Cancel") << set({dlgYes, dlgNo, dlgCancel}) << 2 << 2;
    QTest::newRow("yes no, back on Yes") << set({dlgYes, dlgNo}) << 2 << 6;
}

void tst_MessageDlg::focusedButtonAnswersEnter()
{
    QFETCH(int, mask);
    QFETCH(int, tabs);
    QFETCH(int, result);
    QWidget owner;
    owner.show();
    auto form = make(TDlgButtons::fromMask(quint16(mask)), dkConfirmation, &owner);
    QTimer::singleShot(0, form.get(), [&form, tabs] {
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // keys have to wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The focus widget is asked for again in each round, because the Tab before has moved it.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Enter goes to the focused button and not to the form. After one Tab from Yes the answer
        // is therefore 7, although Yes remains the button that starts as default.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (form->isVisible())
            form->done(-1);
    });
    QCOMPARE(form->exec(), result);
}

// With no buttons Esc has nothing to press and leaves the dialog open, while the close box still
// ends it with 2, the number Cancel returns. The two ways out need a form each.
void tst_MessageDlg::emptySetOnlyCloseBox()
{
    auto form = make(TDlgButtons{});
    QVERIFY(form->findChildren<QPushButton *>().isEmpty());
    QCOMPARE(execWithKey(*form, Qt::Key_Escape), -1);
    auto closing = make(TDlgButtons{});
    QTimer::singleShot(0, closing.get(), &QWidget::close);
    QCOMPARE(closing->exec(), 2);
}

void tst_MessageDlg::buttonsInTableOrder()
{
    // The set is written out of order on purpose: the positions must follow the button table and
    // not the order given here.
    auto form = make(TDlgButtons{dlgCancel, dlgNo, dlgYes, dlgIgnore});
    const QStringList order{u"Yes"_s, u"No"_s, u"Cancel"_s, u"Ignore"_s};
    // Starting at -1 lets a first button at x = 0 pass. For y it means that no button has been
    // measured yet, so the comparison starts with the second one.
    int lastX = -1;
    int y = -1;
    for (const QString &name : order) {
        auto *b = form->findChild<QPushButton *>(name);
        QVERIFY(b);
        QVERIFY(b->x() > lastX);
        if (y >= 0)
            QCOMPARE(b->y(), y);
        lastX = b->x();
        y = b->y();
    }
    // The group is centred in the dialog.
    const int left = form->findChild<QPushButton *>(u"Yes"_s)->x();
    // QRect::right() is the last pixel inside the button, hence the extra 1. In a form 200 wide, a
    // button at 150 with width 30 has right() 179, which leaves 200 - 179 - 1 = 20 pixels.
    const int right = form->width() - form->findChild<QPushButton *>(u"Ignore"_s)->geometry().right() - 1;
    // An odd remainder cannot be split evenly, so one pixel of difference is allowed.
    QVERIFY(qAbs(left - right) <= 1);
}

void tst_MessageDlg::iconAndText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("icon");
    QTest::newRow("dkWarning") << int(dkWarning) << true;
    QTest::newRow("dkError") << int(dkError) << true;
    QTest::newRow("dkInformation") << int(dkInformation) << true;
    QTest::newRow("dkConfirmation") << int(dkConfirmation) << true;
    QTest::newRow("dkCustom") << int(dkCustom) << false;
}

// Without an icon the expected text position is 20 quarters of an average letter width, with the
// average cut to whole pixels: 450 pixels for the 52 letters give 8, and 20 * 8 / 4 gives 40.
void tst_MessageDlg::iconAndText()
{
    QFETCH(int, kind);
    QFETCH(bool, icon);
    auto form = make(TDlgButtons{dlgOK}, TDlgKind(kind));
    QCOMPARE(form->windowTitle(), u"확인"_s);
    auto *image = form->findChild<QLabel *>(u"Image"_s);
    auto *message = form->findChild<QLabel *>(u"Message"_s);
    QVERIFY(message);
    QCOMPARE(message->text(), u"저장되었습니다."_s);
    QVERIFY(form->font().bold());
    QCOMPARE(form->font().pointSize(), 10);
    QCOMPARE(form->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // This has to come before the image is used: a mismatch ends the test here, so inside the
    // branch the label exists.
    QCOMPARE(bool(image), icon);
    if (icon) {
        QCOMPARE(image->size(), QSize(32, 32));
        QVERIFY(!image->pixmap().isNull());
        QVERIFY(message->x() > image->geometry().right());
    } else {
        // Without an icon the text starts at the margin.
        QCOMPARE(message->x(), qRound(20.0 *
                                      (form->fontMetrics().horizontalAdvance(
                                           u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) /
                                       52) /
                                      4));
    }
}

void tst_MessageDlg::longTextWrapsAndCarriageReturns()
{
    // Half the width of the primary screen is the limit for the text; beyond it the message has to
    // wrap. The 60 repeats are meant to need at least three lines.
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += u"배송 자료를 "_s;
    auto wide = make(TDlgButtons{dlgOK}, dkInformation, nullptr, longText);
    auto *message = wide->findChild<QLabel *>(u"Message"_s);
    QVERIFY(message->width() <= half);
    QVERIFY(message->height() >= 3 * wide->fontMetrics().height());

    // A lone carriage return must become a line feed in the label, or both parts would not get a
    // line of their own.
    auto twoLines = make(TDlgButtons{dlgOK}, dkInformation, nullptr, u"첫째 줄\r둘째 줄"_s);
    auto *m2 = twoLines->findChild<QLabel *>(u"Message"_s);
    QCOMPARE(m2->text(), u"첫째 줄\n둘째 줄"_s);
    QVERIFY(m2->height() >= 2 * twoLines->fontMetrics().height());
}

void tst_MessageDlg::wholeCaptionOverAShortMessage()
{
    // The caption is longer than the message, so a width taken from the text alone would cut it
    // off. It is measured in the application font, not in the form's bold one, with 100 pixels
    // added.
    const QString caption = u"배송추적 조회-[LI5126] 배송추적 조회-[LI5126]"_s;
    std::unique_ptr<TMessageForm> form(CreateMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation,
                                                        TDlgButtons{dlgOK}, nullptr, caption));
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(form->width() >= QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 100);
}

void tst_MessageDlg::centredOnOwner()
{
    QWidget owner;
    owner.setGeometry(-300, 100, 400, 300); // partly off screen: the dialog follows it there
    auto form = make(TDlgButtons{dlgOK}, dkInformation, &owner);
    const QRect o = owner.frameGeometry();
    // Both halves are cut to whole pixels separately. With the owner's frame at -300 and 400 wide,
    // a dialog of 201 lands at -300 + 200 - 100 = -200.
    QCOMPARE(form->x(), o.left() + o.width() / 2 - form->width() / 2);
    QCOMPARE(form->y(), o.top() + o.height() / 2 - form->height() / 2);
    QVERIFY(form->x() < 0);
}

void tst_MessageDlg::showMessageDlgRunsModally()
{
    QWidget owner;
    owner.show();
    QString seenText;
    // ShowMessageDlg() returns only after the dialog has closed and hands out no pointer to it, so
    // the text is read from inside its loop through the active modal widget. Esc then answers No,
    // which is the 7 expected below.
    QTimer::singleShot(0, &owner, [&] {
        auto *dlg = qobject_cast<TMessageForm *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        seenText = dlg->messageText();
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    const int r = ShowMessageDlg(u"종료하시겠습니까?"_s, dkConfirmation, {dlgYes, dlgNo}, &owner, u"종료"_s);
    QCOMPARE(r, 7);
    QCOMPARE(seenText, u"종료하시겠습니까?"_s);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MessageDlg::seamAnswersWithoutDialog()
{
    QWidget owner;
    // While the spy exists, the calls are answered by it and recorded, and no dialog opens.
    MessageDlgSpy spy;
    spy.answer(dlgYes);
    QCOMPARE(ShowMessageDlg(u"삭제하시겠습니까?"_s, dkConfirmation, {dlgYes, dlgNo}, &owner, u"삭제"_s), 6);
    // Nothing queued: the answer Esc would give.
    QCOMPARE(ShowMessageDlg(u"다시?"_s, dkConfirmation, {dlgYes, dlgNo}, &owner, u"삭제"_s), 7);
    // Nothing is queued for these calls either. OK alone gives 1, and Delete alone, which has no
    // button for Esc, gives 2 like the close box.
    QCOMPARE(ShowMessageDlg(u"끝"_s, dkInformation, {dlgOK}, &owner, u"확인"_s), 1);
    QCOMPARE(ShowMessageDlg(u"x"_s, dkWarning, {dlgDelete}, &owner, u"x"_s), 2);
    ShowPlainMessage(u"유효한 값이 아닙니다"_s, &owner);

    // The plain message is recorded as well, which makes five with the four questions.
    QCOMPARE(spy.count(), 5);
    const framework::MessageDlgRequest first = spy.requests().first();
    QCOMPARE(first.text, u"삭제하시겠습니까?"_s);
    QCOMPARE(first.kind, dkConfirmation);
    QCOMPARE(first.buttons, (TDlgButtons{dlgYes, dlgNo}));
    QCOMPARE(first.caption, u"삭제"_s);
    QCOMPARE(first.owner.data(), &owner);
    QVERIFY(!first.plain);
    QVERIFY(spy.last().plain);
    QCOMPARE(spy.last().text, u"유효한 값이 아닙니다"_s);
    // A call without a queued answer is no problem; only an answer that the dialog does not offer
    // is one, as the last call shows.
    QVERIFY(spy.problems().isEmpty());

    spy.answer(dlgOK); // not shown by a yes/no question
    ShowMessageDlg(u"?"_s, dkConfirmation, {dlgYes, dlgNo}, &owner, u"?"_s);
    QCOMPARE(spy.problems().size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

// Widgets need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(tst_MessageDlg)
#include "tst_messagedlg.moc"
