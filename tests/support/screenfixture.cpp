/*
 * Brings up the program around a screen under test and takes it down again. setUp() must succeed
 * first: it goes from the database to the data module and then to the main form, stopping at the
 * first step that fails. Both ways of opening a screen pass through the main form and then
 * focusFirstControl(). closeScreens() between tests closes the screens and clears the two spies,
 * but keeps the main form and the data module.
 */
#include "screenfixture.h"

#include "framework/popups/lib_editpopup.h"
#include "framework/session.h"
#include "platform/check.h"
#include "shell/startup.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/screenshot.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::StringLiterals;

ScreenFixture::ScreenFixture() = default;

ScreenFixture::~ScreenFixture()
{
    // Screens go with the main form, before the data module they use.
    m_main.reset();
    // Deletions put off with deleteLater() run here, while the data module still exists; left to
    // an event loop, they could come after it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_kdm.reset();
}

bool ScreenFixture::setUp(bool withDemo)
{
    PARVEX_CHECK(!m_main, return true);
    if (!TestDatabase::setUp(withDemo)) {
        m_error = TestDatabase::errorText();
        return false;
    }
    gHomeDir = QDir(TestDatabase::sourceDir()).filePath(u"home"_s);
    framework::popups::install();

    m_kdm = std::make_unique<TfKDM>();
    fKDM = m_kdm.get();
    shell::showDataModuleMessages(*m_kdm);
    if (!m_kdm->db->Connect()) {
        m_error = u"data module cannot connect: "_s + m_kdm->db->lastErrorText();
        return false;
    }

    m_main = std::make_unique<TfLM0002>();
    m_main->resize(1024, 720);
    m_main->show();
    if (!QTest::qWaitForWindowActive(m_main.get())) {
        m_error = u"the main form did not become active"_s;
        return false;
    }
    return true;
}

TSuperForm *ScreenFixture::show(TSuperForm *screen)
{
    PARVEX_CHECK(m_main, delete screen; return nullptr);
    m_main->openScreen(screen);
    // A dialog closed before may have left no window active, where a user's click would activate one.
    if (!m_main->isActiveWindow()) {
        m_main->activateWindow();
        QTest::qWaitForWindowActive(m_main.get());
    }
    // A screen that is a window of its own has no QMdiSubWindow as parent and skips this.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget()))
        m_main->mdiArea()->setActiveSubWindow(sub);
    focusFirstControl(screen);
    return screen;
}

QWidget *ScreenFixture::openProgram(const QString &programId)
{
    PARVEX_CHECK(m_main, return nullptr);
    QWidget *screen = m_main->openProgram(programId, {});
    if (screen)
        focusFirstControl(screen);
    return screen;
}

void ScreenFixture::focusFirstControl(QWidget *screen)
{
    // The focus in the screen's first control, where a user finds it.
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        // The focus chain runs through the whole window, so controls outside the screen are passed
        // over; isVisibleTo() looks at hidden parents only up to the screen.
        if (screen->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(screen)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    QCoreApplication::processEvents();
}

void ScreenFixture::closeScreens()
{
    if (m_main) {
        const QList<QMdiSubWindow *> subs = m_main->mdiArea()->subWindowList();
        // close() reaches the screen at once, so the tag has to be set before it.
        for (QMdiSubWindow *sub : subs) {
            if (auto *screen = qobject_cast<TSuperForm *>(sub->widget()))
                screen->setTag(1);
            sub->close();
        }
        // Screens that are windows of their own.
        for (auto *screen : m_main->findChildren<TSuperForm *>(Qt::FindDirectChildrenOnly)) {
            if (screen->isWindow()) {
                screen->setTag(1);
                screen->close();
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared after the closing, so that messages raised by it do not count in the next test.
    m_messages.clear();
    m_popups.clear();
    gSkipKeyMove = false;
}

QString ScreenFixture::screenshot(const QString &name) const
{
    PARVEX_CHECK(m_main, return {});
    return saveScreenshot(m_main.get(), name);
}
