#include "framework/session.h"
#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"
#include "framework/tsuperform.h"
#include "platform/helptopics.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/messagedlgspy.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A screen that records which hooks ran.
class TestScreen : public TSuperForm
{
public:
    explicit TestScreen(const QString &id, const QString &title = u"시험 화면"_s) : TSuperForm(id, title)
    {
        // Nick1B and Nick2B are joined to the standard set so that F6 and F7 have a visible button
        // behind them; functionKeys takes Nick1B away again to show that its key then goes dead.
        CA = addNavigator(framework::StandardButtons | TButtonSet{Nick1B, Nick2B});
        auto *grid = new QGridLayout;
        body()->addLayout(grid);
        // Created in focus order: three edits around a memo, a tree and a grid.
        edit1 = addEdit(grid, 0);
        edit2 = addEdit(grid, 1);
        memo = new QPlainTextEdit(this);
        grid->addWidget(memo, 2, 0, 1, 2);
        tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{u"본사"_s}));
        // Return activates the current item of a tree, so without one the zero count in
        // enterInMemoTreeAndGrid would prove nothing.
        tree->setCurrentItem(tree->topLevelItem(0));
        grid->addWidget(tree, 0, 2, 4, 1);
        table = new QTableWidget(2, 2, this);
        grid->addWidget(table, 0, 3, 4, 1);
        // Sits in row 3 under the memo but is created last, after the tree and the grid. Focus
        // follows creation, not the layout, so enterMovesFocus expects Enter here to wrap round to
        // edit1.
        edit3 = addEdit(grid, 3);
        // Screens start out browsing; a test that needs Save or Cancel has to switch the bar to
        // smEdit first.
        CA->SetCurStateMode(smBrowse);
    }

    void addBar(TkcNavigator *bar) { body()->addWidget(bar, 0, Qt::AlignLeft); }

    // Places a captioned edit in the given row. The row decides the position alone; the caption
    // comes from how many edits exist already.
    QLineEdit *addEdit(QGridLayout *grid, int row)
    {
        static const QStringList captions{u"운송장번호"_s, u"받는분"_s, u"비고"_s};
        // Counts the edits before the new one is created. With no other line edits on the form,
        // the three calls see 0, 1 and 2 and so take the captions in order; a fourth would get an
        // empty label, since value() returns a default past the end.
        auto *label = new QLabel(captions.value(findChildren<QLineEdit *>().size()), this);
        auto *e = new QLineEdit(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1);
        return e;
    }

    // These overrides do not call the base, so a command leaves nothing but its name in the list
    // and the screen stays as it was. Help and Close can go on to the base when their flag is set.
    void wf_Find_CA() override { ran(u"Find"_s); }
    void wf_New_CA() override { ran(u"New"_s); }
    void wf_Save_CA() override { ran(u"Save"_s); }
    void wf_Cancel_CA() override { ran(u"Cancel"_s); }
    void wf_Delete_CA() override { ran(u"Delete"_s); }
    void wf_Print_CA() override { ran(u"Print"_s); }
    void wf_Nick1_CA() override { ran(u"Nick1"_s); }
    void wf_Nick2_CA() override { ran(u"Nick2"_s); }
    void wf_Nick3_CA() override { ran(u"Nick3"_s); }
    void wf_Help_CA() override
    {
        ran(u"Help"_s);
        if (realHelp)
            TSuperForm::wf_Help_CA();
    }
    // The name is recorded before the base runs, as the base may close the screen. With realClose
    // off, a test can see that Close was reached and still have its screen to look at.
    void wf_Close_CA() override
    {
        ran(u"Close"_s);
        if (realClose)
            TSuperForm::wf_Close_CA();
    }

    // A second bar with a handler of its own, and a plain button, as some screens have.
    void addSecondBarAndButton()
    {
        CA1 = new TkcNavigator(this);
        CA1->setObjectName(u"CA1"_s);
        CA1->setVisibleButtons({FindB, SaveB});
        // Puts the bar in the edit state so that its Save can be pressed.
        CA1->SetCurStateMode(smEdit);
        // The prefix keeps this bar's commands apart from those of the first: its Save is recorded
        // as "CA1 SaveB", the other as "Save". The same string is the key for work to run inside
        // it.
        connect(CA1, &TkcNavigator::OnClick, this,
                [this](TkcNavigator *, TNickName b) { ran(u"CA1 "_s + framework::enumName(b)); });
        addBar(CA1);
        button = new QPushButton(u"등록확정"_s, this);
        connect(button, &QPushButton::clicked, this, [this] { ran(u"button"_s); });
        body()->addWidget(button, 0, Qt::AlignLeft);
    }

    // A dialog of the screen's own, shown beside it.
    void addDialog()
    {
        dialog = new QDialog(this);
        dialogButton = new QPushButton(u"입력"_s, dialog);
        connect(dialogButton, &QPushButton::clicked, this, [this] { ran(u"dialog"_s); });
        dialog->show();
    }

    // Records first and works second, so a hook that runs inside another's work appears after it
    // in the list. The function is copied out of the hash, which keeps it alive even if its entry
    // is replaced while it runs; a hook without an entry yields an empty function and is skipped.
    void ran(const QString &hook)
    {
        calls << hook;
        if (const std::function<void()> w = work.value(hook))
            w();
    }

    TkcNavigator *CA = nullptr;
    QLineEdit *edit1 = nullptr;
    QLineEdit *edit2 = nullptr;
    QLineEdit *edit3 = nullptr;
    QPlainTextEdit *memo = nullptr;
    QTreeWidget *tree = nullptr;
    QTableWidget *table = nullptr;
    // Null until addSecondBarAndButton() has run, like the button below.
    TkcNavigator *CA1 = nullptr;
    QPushButton *button = nullptr;
    // Null until addDialog() has run; commandRunsOncePerPress uses that to tell whether there is a
    // dialog to put away.
    QDialog *dialog = nullptr;
    QPushButton *dialogButton = nullptr;
    QStringList calls;
    QHash<QString, std::function<void()>> work; // runs inside the hook of that name
    bool realClose = false;
    bool realHelp = false;
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just every function, and takes the
// rows of a test from the slot of the same name ending in _data.
class tst_TSuperForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void functionKeys_data();
    void functionKeys();
    void functionKeysNeedTheBar();
    void functionKeyOnceAroundADialog();
    void commandRunsOncePerPress_data();
    void commandRunsOncePerPress();
    void dialogsOfACommandKeepTheirKeys();
    void buttonsReachHooks_data();
    void buttonsReachHooks();
    void enterMovesFocus();
    void enterInMemoTreeAndGrid();
    void skipKeyMoveHoldsFocusOnce();
    void arrowKeys();
    void closeWithoutQuestion();
    void closeAsksWhenTagZero();
    void modalFormShownOnce();
    void closingRemovesExactlyItsButton_data();
    void closingRemovesExactlyItsButton();
    void activationMarksButton();
    void clickLeavesTheFocus_data();
    void clickLeavesTheFocus();
    void f9ClosesAfterSave();
    void helpTopic();
    void screenshot();

private:
    // Opens a screen in the main window, makes it the active one and puts the focus in edit1.
    TestScreen *open(const QString &id, const QString &title = u"시험 화면"_s);

    std::unique_ptr<TfLM0002> m_main;
};

void tst_TSuperForm::init()
{
    // Set again for each row because helpTopic points it at a temporary directory that is gone
    // when that test ends.
    gHomeDir = QStringLiteral(PARVEX_SOURCE_DIR "/home");
    m_main = std::make_unique<TfLM0002>();
    m_main->resize(1000, 640);
    m_main->show();
    // Without an active window QApplication::focusWidget() can be null, and most key presses here
    // are sent to it.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

// The window goes first, then whatever was marked for deferred deletion, so that no object of one
// test lives on into the next. The skip flag is cleared because a check that failed while it was
// on would make the next test's first Enter hold the focus.
void tst_TSuperForm::cleanup()
{
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gSkipKeyMove = false;
}

TestScreen *tst_TSuperForm::open(const QString &id, const QString &title)
{
    // Not deleted by the tests. Closing a screen frees it, so tests that close one and look at it
    // afterwards hold a QPointer.
    auto *s = new TestScreen(id, title);
    m_main->openScreen(s);
    // Comes after openScreen(), which is what gives the screen its sub window as parent; before
    // that the cast would yield null and no screen would be activated.
    m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(s->parentWidget()));
    s->edit1->setFocus();
    return s;
}

// Each row gives a key, the state of the bar, a button to hide and the hook expected. An empty
// hook means that the press must run nothing.
void tst_TSuperForm::functionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("hidden"); // a button the bar does not show
    QTest::addColumn<QString>("hook");

    // functionKeys() hides a button when the value is 0 or more, so -1 leaves the bar as it is.
    const int none = -1;
    QTest::newRow("F2 browse") << int(Qt::Key_F2) << int(smBrowse) << none << u"Find"_s;
    QTest::newRow("F2 edit") << int(Qt::Key_F2) << int(smEdit) << none << QString();
    QTest::newRow("F3 browse") << int(Qt::Key_F3) << int(smBrowse) << none << u"New"_s;
    QTest::newRow("F3 insert") << int(Qt::Key_F3) << int(smInsert) << none << QString();
    QTest::newRow("F4 browse") << int(Qt::Key_F4) << int(smBrowse) << none << QString();
    QTest::newRow("F4 edit") << int(Qt::Key_F4) << int(smEdit) << none << u"Save"_s;
    // The same key and state as the row above, which reaches Save; the missing button alone makes
    // the key do nothing.
    QTest::newRow("F4 edit, no Save button") << int(Qt::Key_F4) << int(smEdit) << int(SaveB) << QString();
    QTest::newRow("Esc edit") << int(Qt::Key_Escape) << int(smEdit) << none << u"Cancel"_s;
    QTest::newRow("Esc browse") << int(Qt::Key_Escape) << int(smBrowse) << none << QString();
    QTest::newRow("F5 browse") << int(Qt::Key_F5) << int(smBrowse) << none << u"Delete"_s;
    QTest::newRow("F5 edit") << int(Qt::Key_F5) << int(smEdit) << none << QString();
    // Pressed in the edit state on purpose: the screen-defined commands follow no state, nor does
    // Help on F10.
    QTest::newRow("F6") << int(Qt::Key_F6) << int(smEdit) << none << u"Nick1"_s;
    QTest::newRow("F6, no Nick1 button") << int(Qt::Key_F6) << int(smBrowse) << int(Nick1B) << QString();
    QTest::newRow("F7") << int(Qt::Key_F7) << int(smBrowse) << none << u"Nick2"_s;
    QTest::newRow("F9 browse") << int(Qt::Key_F9) << int(smBrowse) << none << u"Close"_s;
    QTest::newRow("F9 edit") << int(Qt::Key_F9) << int(smEdit) << none << QString();
    QTest::newRow("F10") << int(Qt::Key_F10) << int(smEdit) << none << u"Help"_s;
    QTest::newRow("F10, no Help button") << int(Qt::Key_F10) << int(smBrowse) << int(HelpB) << QString();
    QTest::newRow("F8 has no command") << int(Qt::Key_F8) << int(smBrowse) << none << QString();
}

void tst_TSuperForm::functionKeys()
{
    QFETCH(int, key);
    QFETCH(int, state);
    QFETCH(int, hidden);
    QFETCH(QString, hook);
    TestScreen *s = open(u"LE5022"_s);
    if (hidden >= 0) {
        TButtonSet v = s->CA->VisibleButtons();
        // VisibleButtons() is taken into a local set, so the change counts only once it is handed
        // back to the bar.
        v.remove(TNickName(hidden));
        s->CA->setVisibleButtons(v);
    }
    s->CA->SetCurStateMode(TStateMode(state));
    // The key goes to the focused edit, not to the form, so the test also covers its way from the
    // control up to the command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Comparing the whole list checks the count as well: "F2 browse" wants exactly one Find, "F2
    // edit" an empty list.
    QCOMPARE(s->calls, hook.isEmpty() ? QStringList{} : QStringList{hook});
    // Shift, Ctrl and Alt are not looked at.
    s->calls.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ShiftModifier);
    QCOMPARE(s->calls, hook.isEmpty() ? QStringList{} : QStringList{hook});
}

void tst_TSuperForm::functionKeyOnceAroundADialog()
{
    // F3 in the grid, which passes the key on to the form after the hook ran
    // a dialog that took keys of its own.
    TestScreen *s = open(u"LE5022"_s);
    s->work[u"New"_s] = [] {
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        // Queued before exec(), which does not return until the dialog ends; the timer fires in
        // the dialog's own event loop. With the dialog as context it is dropped if the dialog goes
        // first.
        QTimer::singleShot(0, &dialog, [&dialog, edit] {
            QTest::keyClicks(edit, u"abc"_s);
            dialog.accept();
        });
        dialog.exec();
    };
    s->table->setFocus();
    QTest::keyClick(s->table, Qt::Key_F3);
    // One entry, although the form may meet the press twice: once on its way to the grid and once
    // when the grid passes it on.
    QCOMPARE(s->calls, QStringList{u"New"_s});
}

// Presses queued before the first is handled, as a user's quick second press
// comes while the first command works (its work processes pending events, as
// progress does) or after it ended.
void tst_TSuperForm::commandRunsOncePerPress_data()
{
    // A press is a key, F4 or F6, or the word "click" or "double" followed by a space and a name
    // from the targets table.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("processesEvents");
    QTest::addColumn<QStringList>("calls");
    const QStringList save{u"Save"_s};
    // The first Save processes events, so the second F4 arrives while it still works and is
    // dropped: one Save.
    QTest::newRow("F4 twice") << QStringList{u"F4"_s, u"F4"_s} << true << save;
    // Here the work does not process events. The second F4 waits in the queue until the first Save
    // has returned, so it counts as a new press and both run.
    QTest::newRow("F4 twice, the first done before the second")
        << QStringList{u"F4"_s, u"F4"_s} << false << QStringList{u"Save"_s, u"Save"_s};
    QTest::newRow("double click") << QStringList{u"double Save"_s} << true << save;
    QTest::newRow("click, then F4") << QStringList{u"click Save"_s, u"F4"_s} << true << save;
    QTest::newRow("F4, then click") << QStringList{u"F4"_s, u"click Save"_s} << true << save;
    // Only a repeat of the running command is dropped. F6 arrives inside Save's work and still
    // runs, which gives Save and then Nick1.
    QTest::newRow("F4, then another command")
        << QStringList{u"F4"_s, u"F6"_s} << true << QStringList{u"Save"_s, u"Nick1"_s};
    QTest::newRow("second bar, double click")
        << QStringList{u"double CA1"_s} << true << QStringList{u"CA1 SaveB"_s};
    // Save on the second bar is a command of its own, so Save running on the first bar does not
    // hold it back.
    QTest::newRow("F4, then the second bar's save")
        << QStringList{u"F4"_s, u"click CA1"_s} << true << QStringList{u"Save"_s, u"CA1 SaveB"_s};
    QTest::newRow("screen's button, double click")
        << QStringList{u"double button"_s} << true << QStringList{u"button"_s};
    QTest::newRow("screen's button, double click, the first done before the second")
        << QStringList{u"double button"_s} << false << QStringList{u"button"_s, u"button"_s};
    QTest::newRow("button of the screen's dialog, double click")
        << QStringList{u"double dialog"_s} << true << QStringList{u"dialog"_s};
}

void tst_TSuperForm::commandRunsOncePerPress()
{
    QFETCH(QStringList, presses);
    QFETCH(bool, processesEvents);
    QFETCH(QStringList, calls);
    TestScreen *s = open(u"LE5022"_s);
    s->addSecondBarAndButton();
    s->CA->SetCurStateMode(smEdit);
    // Widgets added to the layout of a visible parent are shown from the event loop, so the click
    // has to wait for them.
    QTRY_VERIFY(s->button->isVisible());
    // Opened just for the row that clicks in it, since another window could take the focus that
    // the F4 rows rely on.
    if (presses.contains(u"double dialog"_s)) {
        s->addDialog();
        QTRY_VERIFY(s->dialogButton->isVisible());
    }
    // Processing events inside the hook delivers the presses still queued, which is how the second
    // one meets a command at work.
    if (processesEvents)
        for (const QString &hook : {u"Save"_s, u"CA1 SaveB"_s, u"button"_s, u"dialog"_s})
            s->work[hook] = [] { QCoreApplication::processEvents(); };
    // Built after addDialog() so that the dialog's button is already set; in the other rows it is
    // null and not looked up.
    const QHash<QString, QWidget *> targets{{u"Save"_s, s->CA->button(SaveB)},
                                            {u"CA1"_s, s->CA1->button(SaveB)},
                                            {u"button"_s, s->button},
                                            {u"dialog"_s, s->dialogButton}};
    for (const QString &press : presses) {
        // Takes the last word: "double CA1" gives "CA1". For a plain key it is the key's own name,
        // which is not used.
        const QString what = press.section(u' ', -1);
        if (press.startsWith(u"F"_s))
            queueKey(QApplication::focusWidget(), press == u"F4"_s ? Qt::Key_F4 : Qt::Key_F6);
        else
            queueClick(targets.value(what), press.startsWith(u"double"_s));
    }
    // Delivery starts when all presses are queued; sending them one by one would let the first
    // finish before the second existed.
    deliverQueued();
    QCOMPARE(s->calls, calls);
    // The guard lets go: the next press runs again.
    if (s->dialog) {
        // The dialog may hold the activation, and the press below must go to the main window.
        s->dialog->hide();
        QApplication::setActiveWindow(m_main.get());
        s->edit1->setFocus();
    }
    // The change of active window can take effect later through the event loop, so wait until the
    // focus is back inside the screen.
    QTRY_VERIFY(s->isAncestorOf(QApplication::focusWidget()));
    s->calls.clear();
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(s->calls, QStringList{u"Save"_s});
}

void tst_TSuperForm::dialogsOfACommandKeepTheirKeys()
{
    // The save's work asks in a dialog and then runs a screen as a modal form:
    // the user's keys reach both, the modal form's F4 runs its own save, and a
    // second F4 into the screen under them saves nothing more.
    TestScreen *s = open(u"LE5022"_s);
    s->CA->SetCurStateMode(smEdit);
    QString typed;
    QStringList modalCalls;
    // Captures the locals by reference, which holds because the work runs during the calls below,
    // while this function is still on the stack.
    s->work[u"Save"_s] = [&] {
        QDialog dialog(s);
        auto *edit = new QLineEdit(&dialog);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QTimer::singleShot(0, &dialog, [&] {
            // A failed QTRY_COMPARE returns from this lambda at once. Without the guard the dialog
            // would stay open and exec() would never return.
            const auto closed = qScopeGuard([&] { // a failed check ends it
                if (dialog.isVisible())
                    dialog.reject();
            });
            // Sent to the screen's edit rather than to the focused control: it is the second F4
            // that must not start another save while the dialog is up.
            queueKey(s->edit1, Qt::Key_F4);
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            QTest::keyClicks(QApplication::focusWidget(), u"ok"_s);
            // Return in the edit presses the dialog's default button, Ok, which accepts it; that
            // is why the typed text is read afterwards.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        if (dialog.exec() == QDialog::Accepted)
            typed = edit->text();

        TestScreen modal(u"LE5023"_s);
        // Makes the form a window belonging to the screen. It lives on the stack and is destroyed
        // before its parent, which then no longer lists it as a child.
        modal.setParent(s, Qt::Window);
        modal.CA->SetCurStateMode(smEdit);
        QTimer::singleShot(0, &modal, [&] {
            // Ends ShowModal() on every way out of the lambda, after a failed check as well as
            // after the presses.
            const auto closed = qScopeGuard([&] { modal.setModalResult(mrOk); });
            queueKey(s->edit1, Qt::Key_F4);
            QTRY_VERIFY(modal.isAncestorOf(QApplication::focusWidget()));
            // Two quick presses on the modal form. Its Save processes events, so the second
            // arrives during the first and is dropped, leaving the single Save checked below.
            QVERIFY(pressCommandTwice(&modal, SaveB));
        });
        modal.work[u"Save"_s] = [] { QCoreApplication::processEvents(); };
        modal.ShowModal();
        // Copied out because the form is destroyed when this work returns.
        modalCalls = modal.calls;
    };
    QVERIFY(pressCommand(s, SaveB));
    // Delivers any F4 still waiting, so that a late second save would show in the list before it
    // is compared.
    deliverQueued();
    QCOMPARE(typed, u"ok"_s);
    QCOMPARE(modalCalls, QStringList{u"Save"_s});
    QCOMPARE(s->calls, QStringList{u"Save"_s});
}

void tst_TSuperForm::functionKeysNeedTheBar()
{
    TestScreen *s = open(u"LE5022"_s);
    // With no bar set, neither F2 nor the Down arrow does anything: no hook runs and the focus
    // stays. Enter does not depend on the bar, as enterMovesFocus shows.
    s->kcNavi = nullptr;
    QTest::keyClick(s->edit1, Qt::Key_F2);
    QTest::keyClick(s->edit1, Qt::Key_Down);
    QVERIFY(s->calls.isEmpty());
    QCOMPARE(QApplication::focusWidget(), s->edit1);
    // The bar's own disabled state counts, not the screen's visibility.
    s->kcNavi = s->CA;
    s->CA->EnableButton(TEnableSet{});
    QTest::keyClick(s->edit1, Qt::Key_F2);
    QVERIFY(s->calls.isEmpty());
    // A bar the screen hid answers no key either.
    s->CA->SetCurStateMode(smBrowse);
    s->CA->hide();
    QTest::keyClick(s->edit1, Qt::Key_F2);
    QVERIFY(s->calls.isEmpty());
    s->CA->show();
    QTest::keyClick(s->edit1, Qt::Key_F2);
    QCOMPARE(s->calls, QStringList{u"Find"_s});
}

void tst_TSuperForm::buttonsReachHooks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("hook");
    QTest::newRow("FindB") << int(FindB) << u"Find"_s;
    QTest::newRow("NewB") << int(NewB) << u"New"_s;
    QTest::newRow("SaveB") << int(SaveB) << u"Save"_s;
    QTest::newRow("CancelB") << int(CancelB) << u"Cancel"_s;
    QTest::newRow("DeleteB") << int(DeleteB) << u"Delete"_s;
    QTest::newRow("PrintB") << int(PrintB) << u"Print"_s;
    QTest::newRow("Nick1B") << int(Nick1B) << u"Nick1"_s;
    QTest::newRow("Nick2B") << int(Nick2B) << u"Nick2"_s;
    QTest::newRow("Nick3B") << int(Nick3B) << u"Nick3"_s;
    QTest::newRow("CloseB") << int(CloseB) << u"Close"_s;
    QTest::newRow("HelpB") << int(HelpB) << u"Help"_s;
}

void tst_TSuperForm::buttonsReachHooks()
{
    QFETCH(int, button);
    QFETCH(QString, hook);
    TestScreen *s = open(u"LE5022"_s);
    // Shows the full set, since a row may name a button that is not in the screen's usual one.
    s->CA->setVisibleButtons(framework::AllButtons);
    const auto b = TNickName(button);
    const bool editButton = b == SaveB || b == CancelB;
    // Save and Cancel are live while editing, the others are tried while browsing. FindB, for
    // example, gives Find in smBrowse and nothing in smEdit, whereas HelpB gives Help in both.
    s->CA->SetCurStateMode(editButton ? smEdit : smBrowse);
    QTest::mouseClick(s->CA->button(b), Qt::LeftButton);
    QCOMPARE(s->calls, QStringList{hook});
    QCOMPARE(QApplication::focusWidget(), s->edit1); // the bar does not take the focus

    // The same button is dead in the other state (the screen-defined ones and help follow no state).
    s->calls.clear();
    s->CA->SetCurStateMode(editButton ? smBrowse : smEdit);
    QTest::mouseClick(s->CA->button(b), Qt::LeftButton);
    const bool followsState = !(b == Nick1B || b == Nick2B || b == Nick3B || b == HelpB);
    QCOMPARE(s->calls, followsState ? QStringList{} : QStringList{hook});
}

void tst_TSuperForm::enterMovesFocus()
{
    TestScreen *s = open(u"LE5022"_s);
    // The expected path is the order of creation: edit1, edit2, then the memo, where Enter stops
    // moving the focus.
    QTest::keyClick(s->edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit2);
    QTest::keyClick(s->edit2, Qt::Key_Enter); // keypad Enter too
    QCOMPARE(QApplication::focusWidget(), s->memo);
    // Enter works without a command bar as well.
    s->kcNavi = nullptr;
    s->edit3->setFocus();
    QTest::keyClick(s->edit3, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit1); // round to the first control
}

// Enter keeps the focus in all three controls but ends differently: the memo takes it as a line
// break, the tree does not get to act on it, and the grid handles it itself.
void tst_TSuperForm::enterInMemoTreeAndGrid()
{
    TestScreen *s = open(u"LE5022"_s);
    s->memo->setFocus();
    QTest::keyClicks(s->memo, u"a"_s);
    QTest::keyClick(s->memo, Qt::Key_Return);
    QTest::keyClicks(s->memo, u"b"_s);
    QCOMPARE(s->memo->toPlainText(), u"a\nb"_s);
    QCOMPARE(QApplication::focusWidget(), s->memo);

    s->tree->setFocus();
    int activated = 0;
    connect(s->tree, &QTreeWidget::activated, this, [&] { ++activated; });
    QTest::keyClick(s->tree, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->tree);
    QCOMPARE(activated, 0); // swallowed

    s->table->setFocus();
    // The grid reports an activation for its current cell, so one has to be set before Return is
    // pressed.
    s->table->setCurrentCell(0, 0);
    int gridActivated = 0;
    connect(s->table, &QTableWidget::activated, this, [&] { ++gridActivated; });
    QTest::keyClick(s->table, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->table);
    QCOMPARE(gridActivated, 1); // the grid got the key
}

void tst_TSuperForm::skipKeyMoveHoldsFocusOnce()
{
    TestScreen *s = open(u"LE5022"_s);
    // The flag holds the focus for a single Enter, which clears it; the next Enter moves on as
    // usual.
    gSkipKeyMove = true;
    QTest::keyClick(s->edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit1);
    QVERIFY(!gSkipKeyMove);
    QTest::keyClick(s->edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit2);

    // Down is held back too but leaves the flag set, so it goes on holding until a character
    // arrives. Typing "a" then clears it.
    gSkipKeyMove = true;
    QTest::keyClick(s->edit2, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s->edit2);
    QVERIFY(gSkipKeyMove); // only character keys clear it
    QTest::keyClicks(s->edit2, u"a"_s);
    QVERIFY(!gSkipKeyMove);
}

void tst_TSuperForm::arrowKeys()
{
    TestScreen *s = open(u"LE5022"_s);
    QTest::keyClick(s->edit1, Qt::Key_Up); // tab order 0: consumed, stays
    QCOMPARE(QApplication::focusWidget(), s->edit1);
    QTest::keyClick(s->edit1, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s->edit2);
    QTest::keyClick(s->edit2, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), s->edit1);

    s->memo->setFocus();
    // Setting the text leaves the cursor in block 0, so one Down must end in block 1 if the memo
    // handled the key itself.
    s->memo->setPlainText(u"1\n2"_s);
    QTest::keyClick(s->memo, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s->memo);
    QCOMPARE(s->memo->textCursor().blockNumber(), 1); // the memo moved its cursor

    s->table->setFocus();
    s->table->setCurrentCell(0, 0);
    QTest::keyClick(s->table, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s->table);
    QCOMPARE(s->table->currentRow(), 1);
}

void tst_TSuperForm::closeWithoutQuestion()
{
    MessageDlgSpy spy;
    TestScreen *first = open(u"LE5022"_s, u"거래처"_s);
    // A QPointer turns null when its object is deleted, which is how the test sees that closing
    // frees the screen. The tag keeps its initial value here; closeAsksWhenTagZero sets it to 0 to
    // get the question.
    QPointer<TestScreen> s = open(u"LE5010"_s, u"사원"_s);
    QCOMPARE(m_main->fConBar()->FControlCaptionList.size(), 2);
    QVERIFY(s->parentWidget()->close());
    // No event loop runs between these lines, so the deferred deletion has to be carried out by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s); // freed
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_main->fConBar()->FControlCaptionList.size(), 1);
    QCOMPARE(m_main->fConBar()->FControlCaptionList.first()->Fform.data(), first);
    QCOMPARE(m_main->mdiArea()->subWindowList().size(), 1);
}

void tst_TSuperForm::modalFormShownOnce()
{
    // A second modal showing of a form that waits already is a programmer
    // error: logged, answered Cancel at once, and the first wait goes on.
    TestScreen form(u"TS0009"_s);
    int second = -1;
    QTimer::singleShot(0, &form, [&] {
        // Must come before the call that logs. Qt Test also fails the test if the expected message
        // does not appear.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^check failed: !m_modalLoop "_s));
        second = form.ShowModal();
        // Ends the outer ShowModal() below with mrOk; the inner call has already returned by then,
        // without waiting.
        form.setModalResult(mrOk);
    });
    QCOMPARE(form.ShowModal(), int(mrOk));
    QCOMPARE(second, int(mrCancel));
    QVERIFY(!form.isVisible());
}

void tst_TSuperForm::closeAsksWhenTagZero()
{
    MessageDlgSpy spy;
    QPointer<TestScreen> s = open(u"LE5022"_s);
    s->setTag(0);
    // Set before close(), which asks while it runs. No makes close() return false, and the screen
    // and its caption button stay.
    spy.answer(dlgNo);
    QVERIFY(!s->parentWidget()->close());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().text, u"종료하시겠습니까?"_s);
    QCOMPARE(spy.last().kind, dkConfirmation);
    QCOMPARE(spy.last().buttons, (TDlgButtons{dlgYes, dlgNo}));
    QCOMPARE(spy.last().caption, s->windowTitle());
    QCOMPARE(spy.last().owner.data(), s.data());
    QCOMPARE(m_main->fConBar()->FControlCaptionList.size(), 1);

    spy.answer(dlgYes);
    // Needed for F9 to close anything, as the hook otherwise just records. The bar must be
    // browsing too, since F9 does nothing in the edit state.
    s->realClose = true;
    s->CA->SetCurStateMode(smBrowse);
    QTest::keyClick(s->edit1, Qt::Key_F9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s);
    QVERIFY(m_main->fConBar()->FControlCaptionList.isEmpty());
    QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
    QVERIFY(spy.problems().isEmpty());
}

// Both columns are positions in the order of opening: the screen to close and the one expected to
// be active afterwards.
void tst_TSuperForm::closingRemovesExactlyItsButton_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("activated");
    QTest::newRow("first of three") << 0 << 1;
    QTest::newRow("third of three") << 2 << 1;
}

void tst_TSuperForm::closingRemovesExactlyItsButton()
{
    QFETCH(int, closed);
    QFETCH(int, activated);
    // A braced list is evaluated from left to right, so the caption buttons follow this order and
    // the third screen is active at the end.
    QList<TestScreen *> screens{open(u"LE5022"_s, u"거래처"_s), open(u"LI5126"_s, u"배송조회"_s),
                                open(u"LB5101"_s, u"자료생성"_s)};
    // Looked up before the closed screen is removed from the list, which shifts the positions:
    // after closing 0, the screen that was at 1 is at 0.
    TestScreen *expected = screens.at(activated);
    screens.at(closed)->realClose = true;
    QVERIFY(clickCommand(screens.at(closed), CloseB)); // its own 닫기, clicked while another is active
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const auto &list = m_main->fConBar()->FControlCaptionList;
    QCOMPARE(list.size(), 2);
    QStringList left;
    for (TControlButton *b : list)
        left << b->FMdiFormCaption;
    // Drops the pointer to the screen that has been freed, so the two left can be compared in
    // order with the captions on the bar.
    screens.removeAt(closed);
    QCOMPARE(left, (QStringList{screens.at(0)->windowTitle(), screens.at(1)->windowTitle()}));
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), expected);
    for (TControlButton *b : list)
        QCOMPARE(b->isChecked(), b->Fform == expected);
}

// Checks both directions: activating a sub window moves the mark to its button, and clicking a
// button brings its screen forward.
void tst_TSuperForm::activationMarksButton()
{
    TestScreen *a = open(u"LE5022"_s, u"거래처"_s);
    TestScreen *b = open(u"LI5126"_s, u"배송조회"_s);
    const auto &list = m_main->fConBar()->FControlCaptionList;
    QVERIFY(list.at(1)->isChecked());
    m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(a->parentWidget()));
    QVERIFY(list.at(0)->isChecked());
    QVERIFY(!list.at(1)->isChecked());
    QTest::mouseClick(list.at(1), Qt::LeftButton, {}, QPoint(4, 8));
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), b);
}

void tst_TSuperForm::clickLeavesTheFocus_data()
{
    QTest::addColumn<QString>("target"); // what is clicked: the bar's 조회 or a caption
    QTest::addColumn<bool>("inactive");  // another screen was active
    // Gives four rows, each of the two targets on an active and on an inactive screen.
    for (const bool inactive : {false, true}) {
        const char *state = inactive ? "on an inactive screen" : "on the active screen";
        QTest::addRow("the bar's button %s", state) << u"button"_s << inactive;
        QTest::addRow("a caption %s", state) << u"caption"_s << inactive;
    }
}

void tst_TSuperForm::clickLeavesTheFocus()
{
    QFETCH(QString, target);
    QFETCH(bool, inactive);
    TestScreen *s = open(u"LE5022"_s);
    // Moves away from edit1, where open() leaves the focus, so that a return to edit2 shows that
    // the last used control is remembered and not just the first one taken.
    s->edit2->setFocus();
    QTest::keyClicks(s->edit2, u"kim"_s);
    // Opening another screen makes the first inactive, so the click has to bring it forward as
    // well.
    TestScreen *other = inactive ? open(u"LI5126"_s) : nullptr;
    QWidget *clicked =
        target == u"button"_s ? static_cast<QWidget *>(s->CA->button(FindB)) : s->findChild<QLabel *>();
    QVERIFY(clicked);
    QList<QWidget *> focused; // where the focus went during the click
    // Watches during the click alone. It is disconnected right after, because the lambda holds a
    // reference to the local list.
    const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, this,
                                                  [&focused](QWidget *, QWidget *now) { focused << now; });
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
    disconnect(watch);
    // The screen comes forward with the focus where its user typed, which no frame took on the way.
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), s);
    QCOMPARE(QApplication::focusWidget(), s->edit2);
    // On an inactive screen the focus has to move, and must end in edit2. On the active one even a
    // brief move away and back would fail, as the list must stay empty.
    if (inactive) // coming forward, the screen gives the focus back to its control
        QVERIFY(!focused.isEmpty() && focused.last() == s->edit2);
    else
        QCOMPARE(focused, QList<QWidget *>());
    // The click that brings a screen forward also counts as the button press: one Find. A click on
    // a caption runs nothing.
    QCOMPARE(s->calls, target == u"button"_s ? QStringList{u"Find"_s} : QStringList());
    if (other)
        QVERIFY(other->calls.isEmpty());
}

void tst_TSuperForm::f9ClosesAfterSave()
{
    QPointer<TestScreen> s = open(u"LE5022"_s);
    s->realClose = true;
    s->CA->SetCurStateMode(smEdit);
    QTest::keyClick(s->edit1, Qt::Key_F9);
    QVERIFY(s && s->isVisible());
    QTest::keyClick(s->edit1, Qt::Key_F4);
    // Set by hand because the save hook here merely records and leaves the bar in the edit state,
    // where F9 was ignored above.
    s->CA->SetCurStateMode(smBrowse); // the screen's save returns to browsing
    QTest::keyClick(s->edit1, Qt::Key_F9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s);
}

void tst_TSuperForm::helpTopic()
{
    MessageDlgSpy spy;
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(u"help"_s));
    // An empty file is enough, since the test looks at the address that is opened and not at the
    // page.
    QFile page(home.filePath(u"help/IDH_LI5126.html"_s));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    gHomeDir = home.path();
    QList<QUrl> opened;
    // Records the address in place of opening it, and returns true to report success. The lambda
    // refers to a local list, so the previous opener is put back at the end.
    const platform::HelpUrlOpener previous = platform::setHelpUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });

    TestScreen *s = open(u"LI5126"_s, u"배송조회"_s);
    s->realHelp = true;
    QCOMPARE(s->helpTopic(), u"IDH_LI5126"_s);
    QTest::keyClick(s->edit1, Qt::Key_F10);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(home.filePath(u"help/IDH_LI5126.html"_s))});
    QCOMPARE(spy.count(), 0);

    TestScreen *other = open(u"LE5022"_s); // no page shipped for it
    other->realHelp = true;
    QTest::mouseClick(other->CA->button(HelpB), Qt::LeftButton);
    // Still the one address from the first screen: with no page for LE5022 nothing is opened, and
    // a message naming the topic is shown in its place.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().kind, dkInformation);
    QVERIFY(spy.last().text.contains(u"IDH_LE5022"_s));
    platform::setHelpUrlOpener(previous);
}

void tst_TSuperForm::screenshot()
{
    TestScreen *a = open(u"LE5022"_s, u"거래처 등록"_s);
    auto *sub = qobject_cast<QMdiSubWindow *>(a->parentWidget());
    sub->move(10, 10);
    TestScreen *s = open(u"LI5126"_s, u"배송 조회"_s);
    s->CA->SetBtnCaption(Nick1B, u"엑셀"_s);
    s->CA->SetBtnCaption(Nick2B, u"이력"_s);
    s->edit1->setText(u"301234567890"_s);
    qobject_cast<QMdiSubWindow *>(s->parentWidget())->move(60, 80);
    s->CA->SetCurStateMode(smEdit);
    s->CA->SetCurStateMode(smBrowse);
    // A second bar with gradient buttons, as some screens use.
    auto *gradient = new TkcNavigator(s);
    gradient->setDisType(2);
    gradient->setVisibleButtons({FindB, SaveB, CloseB});
    gradient->setNBtnWidth(80);
    s->addBar(gradient);
    // Shown explicitly because the grab follows without a turn of the event loop that would show
    // the new bar.
    gradient->show();
    const QImage shot = m_main->grab().toImage();
    QVERIFY(!shot.isNull());
    // The picture goes to the directory named in the environment, or to the temporary one. It is
    // meant for looking at: the test checks that it was made and saved, not what it shows.
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    QVERIFY(shot.save(QDir(dir).filePath(u"superform.png"_s)));
}

// Supplies main() with a QApplication. The moc output is included below because the test class is
// declared in this source file and not in a header.
QTEST_MAIN(tst_TSuperForm)
#include "tst_tsuperform.moc"
