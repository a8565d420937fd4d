#include "framework/session.h"
#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"
#include "framework/tsuperform.h"
#include "platform/helptopics.h"
#include "shell/tflm0002.h"
#include "tests/support/messagedlgspy.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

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
        tree->setCurrentItem(tree->topLevelItem(0));
        grid->addWidget(tree, 0, 2, 4, 1);
        table = new QTableWidget(2, 2, this);
        grid->addWidget(table, 0, 3, 4, 1);
        edit3 = addEdit(grid, 3);
        CA->SetCurStateMode(smBrowse);
    }

    void addBar(TkcNavigator *bar) { body()->addWidget(bar, 0, Qt::AlignLeft); }

    QLineEdit *addEdit(QGridLayout *grid, int row)
    {
        static const QStringList captions{u"운송장번호"_s, u"받는분"_s, u"비고"_s};
        auto *label = new QLabel(captions.value(findChildren<QLineEdit *>().size()), this);
        auto *e = new QLineEdit(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1);
        return e;
    }

    void wf_Find_CA() override { calls << u"Find"_s; }
    void wf_New_CA() override
    {
        calls << u"New"_s;
        if (onNew)
            onNew();
    }
    void wf_Save_CA() override { calls << u"Save"_s; }
    void wf_Cancel_CA() override { calls << u"Cancel"_s; }
    void wf_Delete_CA() override { calls << u"Delete"_s; }
    void wf_Print_CA() override { calls << u"Print"_s; }
    void wf_Nick1_CA() override { calls << u"Nick1"_s; }
    void wf_Nick2_CA() override { calls << u"Nick2"_s; }
    void wf_Nick3_CA() override { calls << u"Nick3"_s; }
    void wf_Help_CA() override
    {
        calls << u"Help"_s;
        if (realHelp)
            TSuperForm::wf_Help_CA();
    }
    void wf_Close_CA() override
    {
        calls << u"Close"_s;
        if (realClose)
            TSuperForm::wf_Close_CA();
    }

    TkcNavigator *CA = nullptr;
    QLineEdit *edit1 = nullptr;
    QLineEdit *edit2 = nullptr;
    QLineEdit *edit3 = nullptr;
    QPlainTextEdit *memo = nullptr;
    QTreeWidget *tree = nullptr;
    QTableWidget *table = nullptr;
    QStringList calls;
    std::function<void()> onNew; // runs inside the New hook
    bool realClose = false;
    bool realHelp = false;
};

} // namespace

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
    void f9ClosesAfterSave();
    void helpTopic();
    void screenshot();

private:
    TestScreen *open(const QString &id, const QString &title = u"시험 화면"_s);

    std::unique_ptr<TfLM0002> m_main;
};

void tst_TSuperForm::init()
{
    gHomeDir = QStringLiteral(PARVEX_SOURCE_DIR "/home");
    m_main = std::make_unique<TfLM0002>();
    m_main->resize(1000, 640);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void tst_TSuperForm::cleanup()
{
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gSkipKeyMove = false;
}

TestScreen *tst_TSuperForm::open(const QString &id, const QString &title)
{
    auto *s = new TestScreen(id, title);
    m_main->openScreen(s);
    m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(s->parentWidget()));
    s->edit1->setFocus();
    return s;
}

void tst_TSuperForm::functionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("hidden"); // a button the bar does not show
    QTest::addColumn<QString>("hook");

    const int none = -1;
    QTest::newRow("F2 browse") << int(Qt::Key_F2) << int(smBrowse) << none << u"Find"_s;
    QTest::newRow("F2 edit") << int(Qt::Key_F2) << int(smEdit) << none << QString();
    QTest::newRow("F3 browse") << int(Qt::Key_F3) << int(smBrowse) << none << u"New"_s;
    QTest::newRow("F3 insert") << int(Qt::Key_F3) << int(smInsert) << none << QString();
    QTest::newRow("F4 browse") << int(Qt::Key_F4) << int(smBrowse) << none << QString();
    QTest::newRow("F4 edit") << int(Qt::Key_F4) << int(smEdit) << none << u"Save"_s;
    QTest::newRow("F4 edit, no Save button") << int(Qt::Key_F4) << int(smEdit) << int(SaveB) << QString();
    QTest::newRow("Esc edit") << int(Qt::Key_Escape) << int(smEdit) << none << u"Cancel"_s;
    QTest::newRow("Esc browse") << int(Qt::Key_Escape) << int(smBrowse) << none << QString();
    QTest::newRow("F5 browse") << int(Qt::Key_F5) << int(smBrowse) << none << u"Delete"_s;
    QTest::newRow("F5 edit") << int(Qt::Key_F5) << int(smEdit) << none << QString();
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
        v.remove(TNickName(hidden));
        s->CA->setVisibleButtons(v);
    }
    s->CA->SetCurStateMode(TStateMode(state));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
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
    s->onNew = [] {
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        QTimer::singleShot(0, &dialog, [&dialog, edit] {
            QTest::keyClicks(edit, u"abc"_s);
            dialog.accept();
        });
        dialog.exec();
    };
    s->table->setFocus();
    QTest::keyClick(s->table, Qt::Key_F3);
    QCOMPARE(s->calls, QStringList{u"New"_s});
}

void tst_TSuperForm::functionKeysNeedTheBar()
{
    TestScreen *s = open(u"LE5022"_s);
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
    s->CA->setVisibleButtons(framework::AllButtons);
    const auto b = TNickName(button);
    const bool editButton = b == SaveB || b == CancelB;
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
    gSkipKeyMove = true;
    QTest::keyClick(s->edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit1);
    QVERIFY(!gSkipKeyMove);
    QTest::keyClick(s->edit1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->edit2);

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
    QPointer<TestScreen> s = open(u"LE5010"_s, u"사원"_s);
    QCOMPARE(m_main->fConBar()->FControlCaptionList.size(), 2);
    QVERIFY(s->parentWidget()->close());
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
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^check failed: !m_modalLoop "_s));
        second = form.ShowModal();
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
    s->realClose = true;
    s->CA->SetCurStateMode(smBrowse);
    QTest::keyClick(s->edit1, Qt::Key_F9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s);
    QVERIFY(m_main->fConBar()->FControlCaptionList.isEmpty());
    QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
    QVERIFY(spy.problems().isEmpty());
}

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
    QList<TestScreen *> screens{open(u"LE5022"_s, u"거래처"_s), open(u"LI5126"_s, u"배송조회"_s),
                                open(u"LB5101"_s, u"자료생성"_s)};
    TestScreen *expected = screens.at(activated);
    screens.at(closed)->realClose = true;
    screens.at(closed)->wf_Close_CA();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const auto &list = m_main->fConBar()->FControlCaptionList;
    QCOMPARE(list.size(), 2);
    QStringList left;
    for (TControlButton *b : list)
        left << b->FMdiFormCaption;
    screens.removeAt(closed);
    QCOMPARE(left, (QStringList{screens.at(0)->windowTitle(), screens.at(1)->windowTitle()}));
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), expected);
    for (TControlButton *b : list)
        QCOMPARE(b->isChecked(), b->Fform == expected);
}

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

void tst_TSuperForm::f9ClosesAfterSave()
{
    QPointer<TestScreen> s = open(u"LE5022"_s);
    s->realClose = true;
    s->CA->SetCurStateMode(smEdit);
    QTest::keyClick(s->edit1, Qt::Key_F9);
    QVERIFY(s && s->isVisible());
    QTest::keyClick(s->edit1, Qt::Key_F4);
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
    QFile page(home.filePath(u"help/IDH_LI5126.html"_s));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    gHomeDir = home.path();
    QList<QUrl> opened;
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
    gradient->show();
    const QImage shot = m_main->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    QVERIFY(shot.save(QDir(dir).filePath(u"superform.png"_s)));
}

QTEST_MAIN(tst_TSuperForm)
#include "tst_tsuperform.moc"
