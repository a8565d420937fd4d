#pragma once

#include "framework/tsuperform.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/popupspy.h"

#include <QString>

#include <memory>
#include <type_traits>

class TfKDM;
class TfLM0002;

// What a screen's test stands on: the test database with the data module fKDM
// connected to it, the main form shown offscreen, a message spy that answers
// every message and a popup spy that drives (or cancels) every code search and
// calendar. Screens open as the main form opens them.
//
//   class tst_TfLE5022 : public QObject
//   {
//       Q_OBJECT
//       ScreenFixture f;
//   private slots:
//       void initTestCase() { QVERIFY2(f.setUp(), qPrintable(f.errorText())); }
//       void cleanup() { f.closeScreens(); }
//       void savesADepartment()
//       {
//           auto *s = f.open<TfLE5022>();
//           ...
//           QCOMPARE(f.messages().last().text, u"저장되었습니다."_s);
//       }
//   };
class ScreenFixture
{
public:
    ScreenFixture();
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;

    // Creates the test databases (with the demo rows when asked), the data
    // module fKDM on them, and shows the main form. The home folder is the
    // source tree's home/ (command-bar pictures, help pages). False with
    // errorText() when the database fixture is not running or a step fails.
    bool setUp(bool withDemo = false);
    QString errorText() const { return m_error; }

    TfLM0002 *mainForm() const { return m_main.get(); }
    TfKDM *kdm() const { return m_kdm.get(); }
    MessageDlgSpy &messages() { return m_messages; }
    PopupSpy &popups() { return m_popups; }

    // Creates a screen of class T and opens it as the main form opens a screen:
    // an MDI child with its window-bar button, active, the focus in it.
    template <class T> T *open()
    {
        static_assert(std::is_base_of_v<TSuperForm, T>, "screens derive from TSuperForm");
        return static_cast<T *>(show(new T()));
    }

    // Opens the screen of a program id ("LE5401") through the screen-class
    // registry and the main form's opening path, as the menu does: one window
    // per screen (an open one comes forward), the focus in its first control.
    // Null when no class "Tf" + id is registered (the main form then showed
    // its message) or the screen is no T.
    template <class T = TSuperForm> T *open(const QString &programId)
    {
        return qobject_cast<T *>(openProgram(programId));
    }

    // Closes every open screen without its question and frees it; clears the
    // messages and popups seen so far.
    void closeScreens();

    // Saves a picture of the main form as <name>.png in the test's scratch
    // folder (PARVEX_TEST_TMP) and returns the file's path; empty on failure.
    QString screenshot(const QString &name) const;

private:
    TSuperForm *show(TSuperForm *screen);
    QWidget *openProgram(const QString &programId);
    static void focusFirstControl(QWidget *screen);

    MessageDlgSpy m_messages;
    PopupSpy m_popups;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<TfLM0002> m_main;
    QString m_error;
};
