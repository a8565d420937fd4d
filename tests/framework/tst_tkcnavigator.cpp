/*
 * Checks the button bar of a data screen: its captions, layout, pictures, enabling, and mouse and
 * keyboard use. The bar builds its buttons in one of two kinds, chosen by DisType, and button()
 * reaches a button of whichever kind is current. Which buttons are shown and which are enabled are
 * two separate sets, and the screen's state (browse, edit, insert) changes part of the second.
 * Several tests depend on how these sets affect each other, so the order in which a test sets
 * visibility, enabling and state matters.
 */
#include "framework/grafxes.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "framework/tmavbutton.h"
#include "tests/support/messagedlgspy.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_TkcNavigator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaults();
    void captions_data();
    void captions();
    void englishReplacesScreenCaptions();
    void layout_data();
    void layout();
    void leftoverPixelsSpreadOverButtons();
    void noVisibleButtonStillOneWide();
    void enablingByState_data();
    void enablingByState();
    void unknownStateChangesNothing();
    void hiddenButtonsKeepTheirState();
    void disabledScreenKeepsScreenButtons_data();
    void disabledScreenKeepsScreenButtons();
    void clicksOnlyWhenEnabled();
    void keyboardMovesFocusedButton();
    void refusesUnknownKind();
    void pictures();
    void dataSourceForgetsDestroyedConnection();
};

void tst_TkcNavigator::init()
{
    // Set again before each test, because pictures() points this global to a temporary folder.
    gHomeDir = QStringLiteral(PARVEX_SOURCE_DIR "/home");
}

void tst_TkcNavigator::defaults()
{
    TkcNavigator bar;
    // 1567 is 0x61F, with bits 0 to 4, 9 and 10 set: seven of the eleven buttons. Print and the
    // three Nick buttons are the hidden ones.
    QCOMPARE(bar.VisibleButtons().mask(), quint16(1567));
    QCOMPARE(bar.NBtnWidth(), 100);
    QCOMPARE(bar.DisType(), 1);
    QCOMPARE(bar.CurButtonCaptionMode(), bmKorea);
    QCOMPARE(bar.FirstBtnColor(), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(bar.EndBtnColor(), framework::colorFromTColor(12961221));
    QCOMPARE(bar.MouseInEndColor(), framework::colorFromTColor(9803157));
    QCOMPARE(bar.FocusedButton(), FindB);
    QVERIFY(bar.ConfirmDelete());
    // 0x7FF has eleven bits set: hidden buttons count as enabled too.
    QCOMPARE(bar.GetEnableSet().mask(), quint16(0x7FF));
    for (int i = 0; i < kNickNameCount; ++i) {
        // Kind 1 fills Buttons and leaves Buttons_N empty. Kind 2 uses Buttons_N.
        QVERIFY(bar.Buttons(TNickName(i)));
        QVERIFY(!bar.Buttons_N(TNickName(i)));
    }
}

void tst_TkcNavigator::captions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("korean");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("picture");
    QTest::newRow("FindB") << int(FindB) << u"조회(F2)"_s << u"Find(F2)"_s << u"FindB_New.bmp"_s;
    QTest::newRow("NewB") << int(NewB) << u"추가(F3)"_s << u"New(F3)"_s << u"NewB_New.bmp"_s;
    QTest::newRow("SaveB") << int(SaveB) << u"저장(F4)"_s << u"Save(F4)"_s << u"SaveB_New.bmp"_s;
    QTest::newRow("CancelB") << int(CancelB) << u"취소(Esc)"_s << u"Cancel(Esc)"_s << u"CancelB_New.bmp"_s;
    QTest::newRow("DeleteB") << int(DeleteB) << u"삭제(F5)"_s << u"Delete(F5)"_s << u"DeleteB_New.bmp"_s;
    QTest::newRow("PrintB") << int(PrintB) << u"인쇄(&P)"_s << u"Print(&P)"_s << u"PrintB_New.bmp"_s;
    QTest::newRow("Nick1B") << int(Nick1B) << u"Nick1"_s << u"Nick1"_s << u"Nick1B_New.bmp"_s;
    QTest::newRow("Nick2B") << int(Nick2B) << u"Nick2"_s << u"Nick2"_s << u"Nick2B_New.bmp"_s;
    QTest::newRow("Nick3B") << int(Nick3B) << u"Nick3"_s << u"Nick3"_s << u"Nick3B_New.bmp"_s;
    QTest::newRow("CloseB") << int(CloseB) << u"닫기(F9)"_s << u"Close(F9)"_s << u"CloseB_New.bmp"_s;
    QTest::newRow("HelpB") << int(HelpB) << u"도움말(F10)"_s << u"Help(F10)"_s << u"HelpB_New.bmp"_s;
}

void tst_TkcNavigator::captions()
{
    QFETCH(int, button);
    QFETCH(QString, korean);
    QFETCH(QString, english);
    QFETCH(QString, picture);
    const auto b = TNickName(button);
    TkcNavigator bar;
    QCOMPARE(bar.button(b)->text(), korean);
    QCOMPARE(TkcNavigator::pictureFileName(b), picture);
    bar.setCurButtonCaptionMode(bmEnglish);
    QCOMPARE(bar.button(b)->text(), english);
    // Changing the kind builds new buttons without applying the caption mode, so a caller that
    // wants English has to follow with InitCurButtonCaption().
    bar.setDisType(2);
    QCOMPARE(bar.button(b)->text(), korean); // new buttons start with the Korean caption
    bar.InitCurButtonCaption();
    QCOMPARE(bar.button(b)->text(), english);
}

void tst_TkcNavigator::englishReplacesScreenCaptions()
{
    TkcNavigator bar;
    bar.setDisType(2);
    bar.SetBtnCaption(Nick1B, u"엑셀"_s);
    QCOMPARE(bar.Buttons_N(Nick1B)->text(), u"엑셀"_s);
    // Switching the mode writes the captions of the buttons afresh, so a screen has to set its own
    // captions after the switch, not before.
    bar.setCurButtonCaptionMode(bmEnglish);
    QCOMPARE(bar.Buttons_N(Nick1B)->text(), u"Nick1"_s);
    QCOMPARE(bar.Buttons_N(FindB)->text(), u"Find(F2)"_s);
}

void tst_TkcNavigator::layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("closeX");
    QTest::newRow("speed buttons") << 1 << 100;
    QTest::newRow("gradient buttons") << 2 << 102;
}

void tst_TkcNavigator::layout()
{
    QFETCH(int, kind);
    QFETCH(int, closeX);
    TkcNavigator bar;
    bar.resize(bar.width(), 30);
    bar.setDisType(kind);
    bar.setVisibleButtons({FindB, CloseB});
    // Two buttons of 100 and one gap of 2 make 202. Speed buttons ignore the gap when placed, so
    // the second starts at 100; gradient buttons keep it and start at 102.
    QCOMPARE(bar.width(), 202);
    QCOMPARE(bar.button(FindB)->geometry(), QRect(0, 0, 100, 30));
    QCOMPARE(bar.button(CloseB)->geometry(), QRect(closeX, 0, 100, 30));
    // 203 is the bar's width plus 1, just out of sight.
    QCOMPARE(bar.button(SaveB)->x(), 203); // hidden buttons wait right of the bar
    QVERIFY(bar.button(SaveB)->isHidden());
    QVERIFY(!bar.button(FindB)->isHidden());

    bar.setNBtnWidth(80);
    QCOMPARE(bar.ButtonWidth(), 80);
    // The bar keeps its width; the spare pixels widen each button by one at most.
    QCOMPARE(bar.button(CloseB)->x(), kind == 1 ? 81 : 83);
}

void tst_TkcNavigator::leftoverPixelsSpreadOverButtons()
{
    TkcNavigator bar;
    bar.setVisibleButtons({FindB, NewB, SaveB, CloseB});
    // 400 for the buttons, 6 for the gaps and 3 to spare, 409 in all. Three buttons become 101
    // wide and one stays at 100.
    bar.resize(4 * 100 + 3 * 2 + 3, 30);
    bar.show();
    int widened = 0;
    int x = 0;
    for (TNickName b : {FindB, NewB, SaveB, CloseB}) {
        const QRect g = bar.button(b)->geometry();
        QCOMPARE(g.x(), x);
        QVERIFY(g.width() == 100 || g.width() == 101);
        widened += g.width() - 100;
        x += g.width();
    }
    QCOMPARE(widened, 3);
}

void tst_TkcNavigator::noVisibleButtonStillOneWide()
{
    TkcNavigator bar;
    bar.setVisibleButtons({});
    // An empty set must not collapse the bar to zero width.
    QCOMPARE(bar.width(), 20);
    QVERIFY(bar.height() >= 18);
}

void tst_TkcNavigator::enablingByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("enabled");
    // No state touches the Nick buttons or Help. They stay as EnableButton() left them, so these
    // two appear in the result of all three rows.
    const int screenDefined = TEnableSet{Nick1B, HelpB}.mask();
    QTest::newRow("smBrowse") << int(smBrowse)
                              << int(TEnableSet{FindB, NewB, DeleteB, PrintB, CloseB}.mask() | screenDefined);
    QTest::newRow("smEdit") << int(smEdit) << int(TEnableSet{SaveB, CancelB}.mask() | screenDefined);
    QTest::newRow("smInsert") << int(smInsert) << int(TEnableSet{SaveB, CancelB}.mask() | screenDefined);
}

void tst_TkcNavigator::enablingByState()
{
    QFETCH(int, state);
    QFETCH(int, enabled);
    TkcNavigator bar;
    // The buttons are shown first, because EnableButton() passes over hidden ones.
    bar.setVisibleButtons(framework::AllButtons);
    bar.EnableButton(TEnableSet{FindB, NewB, DeleteB, PrintB, CloseB, Nick1B, HelpB}); // Nick2, Nick3 off
    // Going through smEdit first makes smBrowse a real change of state, which has to turn Save and
    // Cancel off again.
    bar.SetCurStateMode(smEdit);
    bar.SetCurStateMode(TStateMode(state));
    QCOMPARE(bar.GetCurStateMode(), TStateMode(state));
    QCOMPARE(int(bar.GetEnableSet().mask()), enabled);
}

void tst_TkcNavigator::unknownStateChangesNothing()
{
    TkcNavigator bar;
    bar.SetCurStateMode(smEdit);
    const TEnableSet before = bar.GetEnableSet();
    bar.SetCurStateMode(TStateMode(7));
    // The unknown value is stored as the current state although the enabled set stays as it was.
    QCOMPARE(int(bar.GetCurStateMode()), 7);
    QCOMPARE(bar.GetEnableSet(), before);
}

void tst_TkcNavigator::hiddenButtonsKeepTheirState()
{
    TkcNavigator bar; // Print is hidden by default
    // Editing would turn a visible Print button off. The hidden one is passed over, and so it is
    // by EnableButton({}) below, which is why it is still enabled once shown.
    bar.SetCurStateMode(smEdit);
    QVERIFY(bar.GetEnableSet().contains(PrintB));
    QVERIFY(!bar.GetEnableSet().contains(FindB));
    bar.EnableButton({});
    QVERIFY(bar.GetEnableSet().contains(PrintB));
    bar.setVisibleButtons({PrintB});
    QVERIFY(bar.button(PrintB)->isEnabled());
}

void tst_TkcNavigator::disabledScreenKeepsScreenButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("speed buttons") << 1;
    QTest::newRow("gradient buttons") << 2;
}

void tst_TkcNavigator::disabledScreenKeepsScreenButtons()
{
    QFETCH(int, kind);
    QWidget screen;
    auto *bar = new TkcNavigator(&screen);
    bar->setDisType(kind);
    // The mask 0x7FF shows all eleven buttons, so none is passed over as hidden by the calls that
    // follow.
    bar->setVisibleButtons(TButtonSet::fromMask(0x7FF));
    bar->EnableButton(TEnableSet{FindB, NewB, DeleteB, PrintB, CloseB, Nick1B, Nick2B, HelpB}); // Nick3 off
    const TEnableSet own = bar->GetEnableSet();

    // A disabled screen disables every button it holds, but not the bar's own set.
    screen.setEnabled(false);
    QVERIFY(!bar->button(Nick1B)->isEnabled());
    QCOMPARE(bar->GetEnableSet(), own);
    // The state changes while the screen is disabled and isEnabled() is false for each button. The
    // bar has to work from its own set here: taking isEnabled() as the truth would leave Nick1,
    // Nick2 and Help off for good.
    bar->SetCurStateMode(smEdit);
    bar->SetCurStateMode(smBrowse);
    screen.setEnabled(true);

    QCOMPARE(bar->GetEnableSet(), own);
    for (TNickName b : {Nick1B, Nick2B, HelpB, FindB, CloseB})
        QVERIFY2(bar->button(b)->isEnabled(), qPrintable(framework::enumName(b)));
    QVERIFY(!bar->button(Nick3B)->isEnabled());
    QVERIFY(!bar->button(SaveB)->isEnabled());
}

void tst_TkcNavigator::clicksOnlyWhenEnabled()
{
    TkcNavigator bar;
    bar.resize(750, 30);
    bar.show();
    bar.SetCurStateMode(smBrowse);
    QStringList order;
    connect(&bar, &TkcNavigator::BeforeAction, this, [&](TkcNavigator *s, TNickName b) {
        // A question mark is added if the signal carries a sender other than the bar, so the
        // comparison of the strings checks the sender as well.
        order << u"before "_s + framework::enumName(b) + (s == &bar ? u""_s : u"?"_s);
    });
    connect(&bar, &TkcNavigator::OnClick, this, [&](TkcNavigator *s, TNickName b) {
        order << u"click "_s + framework::enumName(b) + (s == &bar ? u""_s : u"?"_s);
    });
    QTest::mouseClick(bar.button(FindB), Qt::LeftButton);
    // BeforeAction has to arrive before OnClick, so that a screen can prepare before the action
    // runs.
    QCOMPARE(order, (QStringList{u"before FindB"_s, u"click FindB"_s}));
    order.clear();
    QTest::mouseClick(bar.button(SaveB), Qt::LeftButton); // disabled while browsing
    QVERIFY(order.isEmpty());
    QCOMPARE(bar.FocusedButton(), FindB);
}

void tst_TkcNavigator::keyboardMovesFocusedButton()
{
    TkcNavigator bar;
    bar.setFocusPolicy(Qt::StrongFocus);
    bar.resize(750, 30);
    bar.show();
    bar.SetCurStateMode(smBrowse);
    QSignalSpy clicks(&bar, &TkcNavigator::OnClick);
    // Left on the first button stays there instead of wrapping round to the last.
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(bar.FocusedButton(), FindB);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    // The keys stop at disabled buttons and skip just hidden ones, so Save can hold the focus
    // although Space does nothing on it.
    QCOMPARE(bar.FocusedButton(), SaveB);
    QTest::keyClick(&bar, Qt::Key_Space); // Save is disabled while browsing
    QCOMPARE(clicks.count(), 0);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right); // Print and the Nick buttons are hidden
    // From Save the three steps are Cancel, Delete and Close.
    QCOMPARE(bar.FocusedButton(), CloseB);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(bar.FocusedButton(), HelpB);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(bar.FocusedButton(), HelpB);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(bar.FocusedButton(), CloseB);
    QTest::keyClick(&bar, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    // Argument 0 of the signal is the bar and argument 1 the button.
    QCOMPARE(clicks.at(0).at(1).value<TNickName>(), CloseB);
    QTest::mousePress(bar.button(NewB), Qt::LeftButton);
    // The focus moves on the press, before the button is released.
    QCOMPARE(bar.FocusedButton(), NewB);
    QTest::mouseRelease(bar.button(NewB), Qt::LeftButton);
}

void tst_TkcNavigator::refusesUnknownKind()
{
    MessageDlgSpy spy;
    TkcNavigator bar;
    bar.setDisType(3);
    // The refused value leaves the kind and the existing buttons as they were, after one message.
    QCOMPARE(bar.DisType(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().text, u"유효한 값이 아닙니다"_s);
    QVERIFY(spy.last().plain);
    QVERIFY(bar.Buttons(FindB));
}

void tst_TkcNavigator::pictures()
{
    TkcNavigator withPictures;
    QVERIFY(!withPictures.Buttons(FindB)->icon().isNull());
    withPictures.setDisType(2);
    QVERIFY(!withPictures.Buttons_N(HelpB)->Bitmap().isNull());

    QTemporaryDir empty;
    gHomeDir = empty.path();
    // Pictures are loaded while the bar is built, so the folder has to change before this line.
    // The first bar already has its pictures.
    TkcNavigator without; // missing files leave the buttons without pictures
    QVERIFY(without.Buttons(FindB)->icon().isNull());
}

void tst_TkcNavigator::dataSourceForgetsDestroyedConnection()
{
    TkcNavigator bar;
    QVERIFY(!bar.DataSource());
    auto *db = new QObject;
    bar.setDataSource(db);
    QCOMPARE(bar.DataSource(), db);
    // The bar does not own its data source. It has to notice the deletion, since otherwise
    // DataSource() would return a dangling pointer.
    delete db;
    QVERIFY(!bar.DataSource());
}

// Provides main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_TkcNavigator)
#include "tst_tkcnavigator.moc"
