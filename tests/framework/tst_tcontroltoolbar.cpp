/*
 * Drives the strip of window buttons on a small main form that also holds a program list and a
 * checkable browser action. Around every test, init() builds the form and publishes it through
 * gMainForm, and cleanup() takes both away, so no buttons carry over. addScreen() opens a window
 * and registers it with the strip, which adds a button to FControlCaptionList. The tests then
 * press, scroll or remove buttons and read the outcome from that list, from fControlTag and from
 * the visibility of the widgets.
 */
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"

#include <QAction>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A main form with a window bar, a program list and a start-page item.
class TestMainForm : public QMainWindow, public framework::MainForm
{
    Q_OBJECT
    Q_INTERFACES(framework::MainForm)
public:
    TestMainForm()
    {
        resize(600, 400);
        bar = new TControlToolBar(this);
        bar->setGeometry(0, 0, 400, 34);
        programList = new QListView(this);
        programList->setGeometry(0, 40, 100, 100);
        browser = new QAction(this);
        // An action that is not checkable ignores setChecked(), and the tests on its checked state
        // would then prove nothing.
        browser->setCheckable(true);
    }

    TControlToolBar *windowBar() const override { return bar; }
    void openScreen(QWidget *) override {}
    QList<QWidget *> openScreens() const override { return {}; }
    void activateScreen(QWidget *) override {}
    void showStatus(const QString &, bool) override {}
    void hideProgramList() override { programList->hide(); }
    QAction *browserAction() const override { return browser; }
    QWidget *openProgram(const QString &, const QString &) override { return nullptr; }
    QWidget *openTracking(const QString &, QWidget *) override { return nullptr; }
    void wf_AddDuncde(const QString &) override {}

    TControlToolBar *bar = nullptr;
    QListView *programList = nullptr;
    QAction *browser = nullptr;
};

class tst_TControlToolBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonShowsTitleAndCloseMark();
    void newestIsPressed();
    void overflowHidesOldest();
    void scrollingArrows();
    void removeActivatesNeighbour_data();
    void removeActivatesNeighbour();
    void removingLastEmptiesStrip();
    void equalCaptions();
    void goneScreensDroppedOnTheWay_data();
    void goneScreensDroppedOnTheWay();
    void clickShowsScreenAndHidesProgramList();
    void closeAreaClosesScreen();
    void contextMenuClosesScreen();
    void closeAreaKeepsScreenThatRefuses();
    void gradientBackground();

private:
    QWidget *addScreen(const QString &caption);

    std::unique_ptr<TestMainForm> m_main;
    // Borrowed from the form that m_main owns: these three are valid from init() to cleanup() and
    // dangle until the next init().
    TControlToolBar *m_bar = nullptr;
    QListView *m_lv = nullptr;
    QAction *m_browser = nullptr;
};

namespace {

// A screen that may refuse to close.
class Screen : public QWidget
{
public:
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // An ignored close event leaves the window open, and WA_DeleteOnClose then does not delete
        // it.
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

QPixmap mark()
{
    // This width is the 16 in the expected button geometry: a button without text is 16 + 8 = 24
    // wide.
    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    return pm;
}

} // namespace

void tst_TControlToolBar::init()
{
    m_main = std::make_unique<TestMainForm>();
    m_bar = m_main->bar;
    // The mark counts towards a button's width, so it is set before the first addScreen().
    m_bar->FImage = mark();
    m_lv = m_main->programList;
    m_browser = m_main->browser;
    m_main->show();
    gMainForm = m_main.get();
}

void tst_TControlToolBar::cleanup()
{
    // Cleared before the form is destroyed, so that the global never points to a dead form.
    gMainForm = nullptr;
    m_main.reset();
}

QWidget *tst_TControlToolBar::addScreen(const QString &caption)
{
    auto *w = new Screen;
    // Qt::Window keeps the screen a window of its own while the form owns it, so screens still
    // open die with the form. setParent() also hides the widget, so show() has to come after it.
    w->setParent(m_main.get(), Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(caption);
    w->show();
    // The title has to be set by now: the strip gets no caption besides the one the screen
    // carries.
    m_bar->wf_MenuButton_Create(w, 1);
    return w;
}

void tst_TControlToolBar::buttonShowsTitleAndCloseMark()
{
    addScreen(u"거래처 등록-[LE5022]"_s);
    addScreen(u"제목없음"_s);
    TControlButton *b = m_bar->FControlCaptionList.at(0);
    QCOMPARE(b->text(), u"거래처 등록"_s);
    QCOMPARE(b->FMdiFormCaption, u"거래처 등록-[LE5022]"_s);
    // The button starts at x 18 and y 5. Its width is the text plus 16 for the mark and 8 spare,
    // and its height is 34 - 5 - 4 = 25.
    QCOMPARE(b->geometry(),
             QRect(18, 5, b->fontMetrics().horizontalAdvance(u"거래처 등록"_s) + 16 + 8, 34 - 5 - 4));
    QCOMPARE(b->Tag, 1);
    TControlButton *blank = m_bar->FControlCaptionList.at(1);
    QCOMPARE(blank->text(), QString()); // no "-": only the close mark
    QCOMPARE(blank->width(), 24);
    // right() is x + width - 1, so the + 1 means that the second button touches the first.
    QCOMPARE(blank->x(), b->geometry().right() + 1);
    QCOMPARE(blank->Tag, 2);
    QCOMPARE(m_bar->fControlTag, 2);
}

void tst_TControlToolBar::newestIsPressed()
{
    addScreen(u"가-[A1]"_s);
    addScreen(u"나-[A2]"_s);
    QVERIFY(!m_bar->FControlCaptionList.at(0)->isChecked());
    QVERIFY(m_bar->FControlCaptionList.at(1)->isChecked());
    // The match is on the full caption, including the part in brackets that the button does not
    // show.
    m_bar->wf_ActiveButtonChange(u"가-[A1]"_s);
    QVERIFY(m_bar->FControlCaptionList.at(0)->isChecked());
    QVERIFY(!m_bar->FControlCaptionList.at(1)->isChecked());
}

void tst_TControlToolBar::overflowHidesOldest()
{
    for (int i = 0; i < 12; ++i)
        addScreen(u"배송조회%1-[LI%2]"_s.arg(i).arg(i));
    const auto &list = m_bar->FControlCaptionList;
    // Hidden buttons stay in the list. The strip shows its newest end, so there is something to
    // scroll to on the left and nothing on the right.
    QVERIFY(list.first()->isHidden());
    QVERIFY(!list.last()->isHidden());
    QVERIFY(m_bar->leftButton()->isEnabled());
    QVERIFY(!m_bar->rightButton()->isEnabled());
    // Only the usable arrow is drawn blue.
    auto hasBlue = [](QWidget *w) {
        const QImage img = w->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QColor c = img.pixelColor(x, y); c.blue() > 200 && c.red() < 60 && c.green() < 60)
                    return true;
        return false;
    };
    QVERIFY(hasBlue(m_bar->leftButton()));
    QVERIFY(!hasBlue(m_bar->rightButton()));
    // The visible buttons sit side by side from x 18 and fit beside the arrows.
    int x = 18;
    for (TControlButton *b : list) {
        if (b->isHidden())
            continue;
        QCOMPARE(b->x(), x);
        x += b->width();
    }
    // x is now the right end of the last visible button. With 18 pixels kept for the right arrow,
    // it may be 382 at most on this 400 pixel bar.
    QVERIFY(x + 18 <= m_bar->width());
}

void tst_TControlToolBar::scrollingArrows()
{
    for (int i = 0; i < 12; ++i)
        addScreen(u"배송조회%1-[LI%2]"_s.arg(i).arg(i));
    const auto &list = m_bar->FControlCaptionList;
    // How many buttons fit depends on the font, so the first visible one is searched for. The
    // overflow makes it at least 1, which keeps firstVisible - 1 a valid index.
    int firstVisible = 0;
    while (list.at(firstVisible)->isHidden())
        ++firstVisible;
    QTest::mouseClick(m_bar->leftButton(), Qt::LeftButton);
    QVERIFY(!list.at(firstVisible - 1)->isHidden());
    QCOMPARE(list.at(firstVisible - 1)->x(), 18);
    QVERIFY(list.last()->isHidden());
    QVERIFY(m_bar->rightButton()->isEnabled());
    QTest::mouseClick(m_bar->rightButton(), Qt::LeftButton);
    QVERIFY(list.at(firstVisible - 1)->isHidden());
    QCOMPARE(list.at(firstVisible)->x(), 18);

    // Scrolled to the oldest: the left arrow is off and clicking it does nothing.
    for (int i = 0; i < 20; ++i)
        m_bar->wf_ControlShift(-1);
    // Twenty shifts are more than the twelve buttons, so the strip has reached the oldest one
    // whatever the font.
    QVERIFY(!list.first()->isHidden());
    QVERIFY(!m_bar->leftButton()->isEnabled());
    m_bar->wf_ControlShift(-1);
    QCOMPARE(list.first()->x(), 18);
}

// Both columns are indexes into the three screens before the removal. Closing 1 activates 0, but 0
// has nothing before it, so closing it activates 1.
void tst_TControlToolBar::removeActivatesNeighbour_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("activated");
    QTest::newRow("first of three: the new first") << 0 << 1;
    QTest::newRow("second of three: the one before") << 1 << 0;
    QTest::newRow("third of three: the second") << 2 << 1;
}

void tst_TControlToolBar::removeActivatesNeighbour()
{
    QFETCH(int, closed);
    QFETCH(int, activated);
    QList<QWidget *> screens;
    for (int i = 0; i < 3; ++i)
        screens << addScreen(u"화면%1-[T%2]"_s.arg(i).arg(i));
    // Taken before the removal, because positions in the strip shift afterwards.
    QWidget *expected = screens.at(activated);
    m_lv->show();
    m_bar->wf_ActiveFrmDelete(screens.at(closed)->windowTitle());
    const auto &list = m_bar->FControlCaptionList;
    QCOMPARE(list.size(), 2);
    for (TControlButton *b : list)
        QVERIFY(b->Fform != screens.at(closed));
    // Tags are renumbered without a gap: closing the first of 1, 2, 3 turns 2, 3 into 1, 2.
    QCOMPARE(list.at(0)->Tag, 1);
    QCOMPARE(list.at(1)->Tag, 2);
    QCOMPARE(list.at(0)->isChecked() + list.at(1)->isChecked(), 1);
    TControlButton *pressed = list.at(0)->isChecked() ? list.at(0) : list.at(1);
    QCOMPARE(pressed->Fform.data(), expected);
    QCOMPARE(m_bar->fControlTag, pressed->Tag);
    QVERIFY(m_lv->isHidden());
}

void tst_TControlToolBar::removingLastEmptiesStrip()
{
    QWidget *only = addScreen(u"단독-[T1]"_s);
    m_browser->setChecked(false);
    m_bar->wf_ActiveFrmDelete(only->windowTitle());
    QVERIFY(m_bar->FControlCaptionList.isEmpty());
    QVERIFY(!m_bar->leftButton()->isEnabled());
    QVERIFY(!m_bar->rightButton()->isEnabled());
    QVERIFY(m_browser->isChecked());
    m_bar->wf_ActiveFrmDelete(u"없음"_s); // nothing to remove
    QVERIFY(m_bar->FControlCaptionList.isEmpty());
}

void tst_TControlToolBar::equalCaptions()
{
    QWidget *a = addScreen(u"같은-[T1]"_s);
    QWidget *b = addScreen(u"같은-[T1]"_s);
    addScreen(u"다른-[T2]"_s);
    m_bar->wf_ActiveButtonChange(u"같은-[T1]"_s);
    QVERIFY(m_bar->FControlCaptionList.at(1)->isChecked()); // the group keeps one pressed
    // Of two equal captions, removal by caption takes the earlier button, here that of a.
    m_bar->wf_ActiveFrmDelete(u"같은-[T1]"_s);
    QCOMPARE(m_bar->FControlCaptionList.first()->Fform.data(), b);
    // Naming the screen removes its own button even when an earlier one has the same caption.
    QWidget *c = addScreen(u"같은-[T1]"_s);
    // The strip holds b, the other screen and c. The caption alone would remove b; the second
    // argument picks c, so b stays first.
    m_bar->wf_ActiveFrmDelete(u"같은-[T1]"_s, c);
    QCOMPARE(m_bar->FControlCaptionList.size(), 2);
    QCOMPARE(m_bar->FControlCaptionList.first()->Fform.data(), b);
    // A dialog of the same caption has no button of its own and takes none.
    QWidget dialog;
    dialog.setWindowTitle(u"같은-[T1]"_s);
    m_bar->wf_ActiveFrmDelete(dialog.windowTitle(), &dialog);
    QCOMPARE(m_bar->FControlCaptionList.size(), 2);
    Q_UNUSED(a);
}

void tst_TControlToolBar::goneScreensDroppedOnTheWay_data()
{
    QTest::addColumn<bool>("byForm");
    QTest::newRow("by caption") << false;
    QTest::newRow("by its own form") << true;
}

void tst_TControlToolBar::goneScreensDroppedOnTheWay()
{
    QFETCH(bool, byForm);
    QWidget *gone = addScreen(u"가-[A1]"_s);
    QWidget *closing = addScreen(u"나-[A2]"_s);
    addScreen(u"다-[A3]"_s);
    delete gone; // freed without closing: its button has no screen left
    // With null there is just the caption to go by. Either way the button of the freed screen is
    // dropped along with the closing one, so three buttons become one.
    m_bar->wf_ActiveFrmDelete(closing->windowTitle(), byForm ? closing : nullptr);
    const auto &list = m_bar->FControlCaptionList;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first()->FMdiFormCaption, u"다-[A3]"_s);
    QCOMPARE(list.first()->Tag, 1);
}

void tst_TControlToolBar::clickShowsScreenAndHidesProgramList()
{
    QWidget *a = addScreen(u"가-[A1]"_s);
    addScreen(u"나-[A2]"_s);
    // The screen, the list and the action are each put in the opposite of the expected state, so a
    // click without effect fails the test.
    a->hide();
    m_lv->show();
    m_browser->setChecked(true);
    QTest::mouseClick(m_bar->FControlCaptionList.at(0), Qt::LeftButton, {}, QPoint(4, 10));
    QVERIFY(a->isVisible());
    QVERIFY(m_lv->isHidden());
    QVERIFY(!m_browser->isChecked());
    QCOMPARE(m_bar->fControlTag, 1);
    QVERIFY(m_bar->FControlCaptionList.at(0)->isChecked());
    QVERIFY(!m_bar->FControlCaptionList.at(1)->isChecked()); // one group: the others are released
    QTest::mouseClick(m_bar->FControlCaptionList.at(0), Qt::LeftButton, {}, QPoint(4, 10));
    QVERIFY(m_bar->FControlCaptionList.at(0)->isChecked()); // a pressed button stays pressed
}

void tst_TControlToolBar::closeAreaClosesScreen()
{
    QPointer<QWidget> a = addScreen(u"가-[A1]"_s);
    QPointer<QWidget> b = addScreen(u"나-[A2]"_s);
    TControlButton *button = m_bar->FControlCaptionList.at(1);
    // The mark takes up the right end of the button, and 8 pixels in from the edge is the middle
    // of its 16.
    const QPoint inMark(button->width() - 8, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, inMark);
    QTest::qWait(0);
    // The closed screen is freed by a deferred delete. Delivering it here makes the QPointer null
    // before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b);
    QVERIFY(a);
    QCOMPARE(m_bar->FControlCaptionList.size(), 1);
    QCOMPARE(m_bar->FControlCaptionList.first()->Fform.data(), a.data());

    // Pressed in the mark but released outside it: nothing closes.
    TControlButton *first = m_bar->FControlCaptionList.first();
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(first->width() - 8, 10));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(4, 10));
    QVERIFY(a->isVisible());
    QCOMPARE(m_bar->FControlCaptionList.size(), 1);
}

void tst_TControlToolBar::contextMenuClosesScreen()
{
    QPointer<QWidget> a = addScreen(u"가-[A1]"_s);
    TControlButton *button = m_bar->FControlCaptionList.first();
    auto *menu = button->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), u"삭 제&"_s);
    // Triggering the action directly avoids opening the menu. Do not use button or menu after
    // this, since the strip is empty by then.
    menu->actions().first()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!a);
    QVERIFY(m_bar->FControlCaptionList.isEmpty());
}

void tst_TControlToolBar::closeAreaKeepsScreenThatRefuses()
{
    // The cast is valid because addScreen() creates a Screen each time.
    auto *a = static_cast<Screen *>(addScreen(u"가-[A1]"_s));
    a->refuse = true;
    TControlButton *button = m_bar->FControlCaptionList.first();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 8, 10));
    QVERIFY(a->isVisible());
    QCOMPARE(m_bar->FControlCaptionList.size(), 1);
    a->refuse = false;
}

void tst_TControlToolBar::gradientBackground()
{
    // A style sheet could override the palette colour that the gradient test relies on, so it is
    // cleared first.
    m_bar->setStyleSheet(QString());
    QPalette pal = m_bar->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0));
    m_bar->setPalette(pal);
    m_bar->setGradientMicColor(QColor(0, 0, 255));
    m_bar->setCurGradientStyle(gsVertical);
    QImage plain = m_bar->grab().toImage();
    QCOMPARE(plain.pixelColor(200, 30), QColor(0, 0, 0)); // no gradient unless asked
    m_bar->setTabFillGradient(true);
    const QImage img = m_bar->grab().toImage();
    // The blend runs from black at the top to blue at the bottom of 34 pixels: about 255 * 3 / 34
    // = 22 at y 3 and 255 * 30 / 34 = 225 at y 30.
    QVERIFY(img.pixelColor(200, 3).blue() < 30);
    QVERIFY(img.pixelColor(200, 30).blue() > 200);
}

QTEST_MAIN(tst_TControlToolBar)
#include "tst_tcontroltoolbar.moc"
