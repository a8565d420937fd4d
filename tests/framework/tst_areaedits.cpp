// Data areas and their edits on real widgets, without a database: typing marks
// the area and moves the command bar's state, keys and masters are found,
// records are cleared and put back, colours follow the focus, code edits
// clear and ask for their popups, numeric edits format and clamp.

#include "framework/areas/editpopuphook.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcgroupbox.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopbutton.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/areas/tkcscrollbox.h"
#include "framework/tcappenv.h"
#include "framework/tceditenv.h"
#include "framework/tkcnavigator.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Kept in one place so that popupKeyAsksForThePopup can compare the query in the popup request
// with the declared one.
const QString kCourierQuery = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s;

// A window with a command bar and one master area MR over I102.
struct Screen
{
    // The bar comes first because the area's init takes it, and the area is named before its
    // edits, whose object names end in that name (DPTNME_MR). The state is set to browse once the
    // fields exist, so each test starts from the same point.
    Screen(TAreaMode mode = amMR, TAreaType type = atWorkROnly)
    {
        window = std::make_unique<QWidget>();
        window->resize(640, 320);
        auto *layout = new QVBoxLayout(window.get());
        CA = new TkcNavigator(window.get());
        layout->addWidget(CA);
        MR = new TkcPanel(window.get());
        MR->setObjectName(u"MR"_s);
        layout->addWidget(MR);
        MR->init({.AreaMode = mode, .AreaType = type, .Navigator = CA, .TableName = u"I102"_s});
        code = MR->addEdit(
            {.FieldName = u"DPTCDE"_s, .Title = u"부서코드"_s, .FieldType = ftPrimaryKey, .Length = 10});
        name = MR->addEdit({.FieldName = u"DPTNME"_s, .Title = u"부서명"_s, .Length = 25});
        courier = MR->addCodeEdit({.FieldName = u"TAKCDE"_s,
                                   .Title = u"택배사"_s,
                                   .FieldType = ftForeignKey,
                                   .Length = 4,
                                   .Query = kCourierQuery,
                                   .JoinTable = u"J104"_s,
                                   .JoinField = u"JOBCDE"_s,
                                   .JoinCritiriaValue = u"C-025"_s},
                                  {.FieldName = u"TAKNME"_s, .Length = 20});
        amount = MR->addNumEdit({.FieldName = u"AMOUNT"_s, .Title = u"금액"_s});
        CA->SetCurStateMode(smBrowse);
        window->show();
    }

    // Showing a window does not make it active at once, and focus tests need it active. False
    // means the wait timed out.
    bool activate() { return QTest::qWaitForWindowActive(window.get()); }

    // Owns the bar, the area and the edits as child widgets. The raw pointers below are valid only
    // as long as this window.
    std::unique_ptr<QWidget> window;
    TkcNavigator *CA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *code = nullptr;
    TkcEdit *name = nullptr;
    framework::areas::CodeField courier;
    TkcNumEdit *amount = nullptr;
};

// Reads the palette's Base role, the background of a line edit, so that focus and error colours
// can be compared without grabbing pixels.
QColor base(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

// Adds nothing but a class name of its own in the meta object. keysMasterAndChildren uses it as a
// panel that is not exactly a TkcPanel.
class MyPanel : public TkcPanel
{
    Q_OBJECT
public:
    using TkcPanel::TkcPanel;
};

// Each slot builds its own widgets, so the tests do not depend on their order. What they share is
// global: the focus colour, set again by init, and the popup opener, which a test that replaces it
// must put back.
class tst_AreaEdits : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. focusAndErrorColours compares against this
    // yellow.
    void init() { gAppEnv->EditEnv->FocusColor = Qt::yellow; }
    void typingMarksAreaAndBar();
    void keyChangeMovesBrowseToEdit_data();
    void keyChangeMovesBrowseToEdit();
    void programChangesWithoutFocusCountForNothing();
    void doubleQuoteBecomesFullWidth();
    void clearAndCancel();
    void keysMasterAndChildren();
    void focusAndErrorColours();
    void popEditDeclarationErrors_data();
    void popEditDeclarationErrors();
    void emptiedCodeClearsItsNames();
    void popupKeyAsksForThePopup();
    void enteringSetsTheBarsArea();
    void numericEdit();
    void numericTyping();
    void labelsFitTheirCaptions();
    void dateEdit();
    void sisterAreas();
};

void tst_AreaEdits::typingMarksAreaAndBar()
{
    Screen s;
    QVERIFY(s.activate());
    QSignalSpy dirty(s.MR, &TkcPanel::OnDirtyChange);
    QSignalSpy changed(s.name, &TkcCustomEdit::OnChange);
    QVERIFY(focusByTab(s.name));
    typeText(s.name, u"영업"_s);
    QVERIFY(s.MR->Dirty());
    QVERIFY(s.name->Dirty());
    // Two syllables are typed and each signal comes twice, so OnDirtyChange is sent again for an
    // area that is already dirty. Its second argument carries the new flag.
    QCOMPARE(dirty.count(), 2);
    QCOMPARE(dirty.first().at(1).toBool(), true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(s.CA->GetCurStateMode(), smEdit);
    QVERIFY(s.CA->GetEnableSet().contains(SaveB));
    QVERIFY(!s.CA->GetEnableSet().contains(FindB));

    // Typing back the loaded value counts as no change.
    s.MR->SetCurStateMode(smBrowse);
    s.MR->ClearDirty();
    // Sets up a field that was loaded as 영업부 and now lacks its last syllable. Typing 부 makes the
    // text equal to the remembered value again.
    s.name->SetPriviousValue(u"영업부"_s);
    s.name->setText(u"영업"_s);
    typeText(s.name, u"부"_s);
    QVERIFY(!s.MR->Dirty());
    QCOMPARE(s.CA->GetCurStateMode(), smBrowse);

    // A field declared not to change the mode only raises its event.
    TkcEdit *memo = s.MR->addEdit({.FieldName = u"REMARK"_s, .Title = u"비고"_s, .IsModeChange = false});
    QSignalSpy memoChanged(memo, &TkcCustomEdit::OnChange);
    QVERIFY(focusByTab(memo));
    typeText(memo, u"x"_s);
    QCOMPARE(memoChanged.count(), 1);
    QVERIFY(!s.MR->Dirty());
    QCOMPARE(s.CA->GetCurStateMode(), smBrowse);
}

void tst_AreaEdits::keyChangeMovesBrowseToEdit_data()
{
    // The enums travel as int, because a test column needs a type known to Qt's meta type system.
    // The test casts them back.
    QTest::addColumn<int>("areaMode");
    QTest::addColumn<bool>("codeEdit");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("changeEvents");
    QTest::newRow("text key") << int(amMR) << false << int(smEdit) << 1;
    QTest::newRow("code key, no event") << int(amMR) << true << int(smEdit) << 0;
    QTest::newRow("search area stays") << int(amSA) << false << int(smBrowse) << 1;
}

// One digit is typed into a key field. In a master area this moves the bar from browse to edit, in
// a search area it does not, and in neither case does the area become dirty.
void tst_AreaEdits::keyChangeMovesBrowseToEdit()
{
    QFETCH(int, areaMode);
    QFETCH(bool, codeEdit);
    QFETCH(int, state);
    QFETCH(int, changeEvents);
    Screen s{TAreaMode(areaMode)};
    QVERIFY(s.activate());
    TkcCustomEdit *key = s.code;
    if (codeEdit) {
        // The screen's own key is a plain edit, so the code edit row adds a second key field. With
        // ptNone it can be declared without a query.
        key = s.MR->addPopEdit(
            {.FieldName = u"SUBCDE"_s, .FieldType = ftPrimaryKey, .Length = 2, .PopupType = ptNone});
    }
    QSignalSpy changed(key, &TkcCustomEdit::OnChange);
    QVERIFY(focusByTab(key));
    typeText(key, u"7"_s);
    QCOMPARE(int(s.CA->GetCurStateMode()), state);
    QCOMPARE(changed.count(), changeEvents);
    QVERIFY(!s.MR->Dirty()); // a key marks no dirt
}

void tst_AreaEdits::programChangesWithoutFocusCountForNothing()
{
    Screen s;
    QVERIFY(s.activate());
    QVERIFY(focusByTab(s.code));
    QSignalSpy changed(s.name, &TkcCustomEdit::OnChange);
    // The loading flag is cleared first, so that it cannot be the reason for the silence. What
    // remains is that the focus is on another field.
    s.name->FIsLoading = false;
    s.name->setText(u"총무부"_s);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!s.MR->Dirty());
    QCOMPARE(s.CA->GetCurStateMode(), smBrowse);
}

void tst_AreaEdits::doubleQuoteBecomesFullWidth()
{
    Screen s;
    QVERIFY(s.activate());
    QVERIFY(focusByTab(s.name));
    typeText(s.name, u"A\"B"_s);
    QCOMPARE(s.name->text(), u"A＂B"_s);
    // One character is replaced by one, so the cursor still stands behind the B, at position 3.
    QCOMPARE(s.name->cursorPosition(), 3);
    // A key keeps what was typed.
    QVERIFY(focusByTab(s.code));
    typeText(s.code, u"\""_s);
    QCOMPARE(s.code->text(), u"\""_s);
}

// Sets two ways of resetting an area side by side. clearData empties the texts and the remembered
// values but leaves the bar's state and the dirty flag alone; CancelRecord writes the remembered
// values back and returns the bar to browse.
void tst_AreaEdits::clearAndCancel()
{
    Screen s;
    QVERIFY(s.activate());
    s.code->loadValue(u"100"_s, true);
    s.name->loadValue(u"영업부"_s, true);
    s.amount->loadValue(u"1500"_s, true);
    QVERIFY(focusByTab(s.name));
    typeText(s.name, u"2"_s);
    QCOMPARE(s.CA->GetCurStateMode(), smEdit);

    // Created after the typing, so it counts just the signals that clearData itself would send.
    QSignalSpy dirty(s.MR, &TkcPanel::OnDirtyChange);
    s.MR->clearData();
    QVERIFY(s.name->text().isEmpty());
    QVERIFY(s.name->GetPriviousValue().isEmpty());
    QCOMPARE(s.amount->Value(), 0.0);
    QCOMPARE(s.CA->GetCurStateMode(), smEdit);
    QVERIFY(s.MR->Dirty());
    QCOMPARE(dirty.count(), 0);

    // clearData also forgot the loaded values. Without loading them again, CancelRecord would have
    // no 100 or 영업부 to put back.
    s.code->loadValue(u"100"_s, true);
    s.name->loadValue(u"영업부"_s, true);
    s.amount->loadValue(u"1500"_s, true);
    typeText(s.name, u"2"_s);
    // setText leaves the remembered 100 in place, so the key counts as changed although it was not
    // typed.
    s.code->setText(u"200"_s);
    QVERIFY(s.MR->GetPrimaryKeyChange());
    QVERIFY(s.MR->CancelRecord());
    QCOMPARE(s.code->text(), u"100"_s);
    QCOMPARE(s.name->text(), u"영업부"_s);
    QCOMPARE(s.amount->Value(), 1500.0);
    QCOMPARE(s.CA->GetCurStateMode(), smBrowse);
    QVERIFY(!s.MR->GetPrimaryKeyChange());

    // From browse only the values come back.
    s.code->setText(u"300"_s);
    s.MR->CancelRecord();
    QCOMPARE(s.code->text(), u"100"_s);
    QCOMPARE(s.CA->GetCurStateMode(), smBrowse);
}

void tst_AreaEdits::keysMasterAndChildren()
{
    Screen s;
    auto *DR = new TkcPanel(s.window.get());
    DR->setObjectName(u"DR"_s);
    s.window->layout()->addWidget(DR);
    // Naming MR as the master also makes this area MR's detail, which GetDetailArea confirms
    // below.
    DR->init({.AreaMode = amDR, .Navigator = s.CA, .MasterArea = s.MR, .TableName = u"I103"_s});
    TkcEdit *seq = DR->addEdit({.FieldName = u"SEQNUM"_s, .FieldType = ftPrimaryKey});
    TkcEdit *master = DR->addEdit({.FieldName = u"DPTCDE"_s, .FieldType = ftMasterForeignKey});
    DR->addEdit({.FieldName = u"NOTE"_s});
    // Makes the tab order the reverse of the declaration order, to tell the two apart: the field
    // list follows the declaration (SEQNUM, DPTCDE), while the first and last key objects follow
    // the tab order (DPTCDE, then SEQNUM).
    QWidget::setTabOrder(master, seq);
    QCOMPARE(s.MR->GetDetailArea(), DR);

    QCOMPARE(DR->GetPrimaryFieldList(), (QStringList{u"SEQNUM"_s, u"DPTCDE"_s}));
    QCOMPARE(DR->GetFirstPrimaryObject(), master);
    QCOMPARE(DR->GetLastPrimaryObject(), seq);
    QCOMPARE(DR->FindChildByFieldName(u"NOTE"_s)->objectName(), u"NOTE_DR"_s);
    // Field names are matched with their case, here and in GetMasterKeyValue.
    QVERIFY(!DR->FindChildByFieldName(u"note"_s));

    s.code->setText(u"100"_s);
    // The value is read from the master's edit of the same field name. SEQNUM is a field of the
    // detail alone, so asking for it gives an empty string.
    QCOMPARE(DR->GetMasterKeyValue(u"DPTCDE"_s), u"100"_s);
    QVERIFY(DR->GetMasterKeyValue(u"dptcde"_s).isEmpty());
    QVERIFY(DR->GetMasterKeyValue(u"SEQNUM"_s).isEmpty());

    // A new detail record takes its master's key.
    QVERIFY(DR->NewRecord());
    QCOMPARE(master->text(), u"100"_s);
    QCOMPARE(s.CA->GetCurStateMode(), smInsert);

    // An area without keys has none; an edit nested on a plain panel is no area edit.
    auto *SA = new TkcPanel(s.window.get());
    SA->init({.AreaType = atSearch, .Navigator = s.CA});
    // This plain widget stands between the edit and the area. X is declared a primary key, yet it
    // neither finds a parent area nor appears in SA's key list.
    auto *inner = new QWidget(SA);
    auto *nested = new TkcEdit(inner);
    nested->Init({.FieldName = u"X"_s, .FieldType = ftPrimaryKey});
    QVERIFY(SA->GetPrimaryObjectList().isEmpty());
    QVERIFY(!SA->GetFirstPrimaryObject());
    QVERIFY(!nested->ParentArea());

    // A subclass of the panel is not taken for the area: the declared one stays.
    auto *mine = new MyPanel(s.window.get());
    auto *declared = new TkcEdit(mine);
    declared->Init({.FieldName = u"Y"_s, .ParentArea = s.MR});
    QCOMPARE(declared->ParentArea(), s.MR);
}

void tst_AreaEdits::focusAndErrorColours()
{
    Screen s;
    QVERIFY(s.activate());
    QVERIFY(focusByTab(s.name));
    QCOMPARE(base(s.name), QColor(Qt::yellow));
    QVERIFY(focusByTab(s.code));
    QCOMPARE(base(s.name), GetEditDefaultColor());
    QCOMPARE(base(s.code), QColor(Qt::yellow));

    s.name->setCheckValidation(true);
    // Refuses whatever is entered, so leaving the field has to show the error colour.
    s.name->Validation = [](QObject *, bool &valid) { valid = false; };
    QVERIFY(focusByTab(s.name));
    // The refusal colours the name but does not hold the focus, which still reaches the code.
    QVERIFY(focusByTab(s.code));
    QCOMPARE(base(s.name), GetEditInvalidColor());

    // A message over the screen is no leaving.
    QSignalSpy exits(s.code, &TkcCustomEdit::OnExit);
    // The dialog takes the focus by window activation, not by Tab. The code edit must not treat
    // that as being left, or each message box would trigger its checks. The dialog has no parent,
    // so the test deletes it itself.
    auto *dialog = new QWidget(nullptr, Qt::Dialog);
    dialog->show();
    dialog->activateWindow();
    // The window system activates windows asynchronously, hence the repeated check.
    QTRY_VERIFY(dialog->isActiveWindow());
    delete dialog;
    s.window->activateWindow();
    QTRY_VERIFY(s.window->isActiveWindow());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(base(s.code), QColor(Qt::yellow));
}

void tst_AreaEdits::popEditDeclarationErrors_data()
{
    // Each failing row breaks one rule and meets the others, so its message can come from that
    // rule alone. The last row shows that an empty query is accepted when there is no popup.
    QTest::addColumn<int>("dataType");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("popupType");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    QTest::newRow("date") << int(dttDate) << 8.0 << int(ptDefault) << kCourierQuery
                          << u"데이터 타입에러-TkcPopEdit에서는 dttDate는 유효하지 않음"_s;
    QTest::newRow("no length") << int(dttCharacter) << 0.0 << int(ptDefault) << kCourierQuery
                               << u"Length는 최소 0보다 커야합니다."_s;
    QTest::newRow("calendar") << int(dttCharacter) << 2.0 << int(ptCalendar) << kCourierQuery
                              << u"PopupType에러"_s;
    QTest::newRow("no query") << int(dttCharacter) << 2.0 << int(ptDefault) << QString()
                              << u"Query문장 에러"_s;
    QTest::newRow("no popup, no query") << int(dttCharacter) << 2.0 << int(ptNone) << QString() << QString();
}

void tst_AreaEdits::popEditDeclarationErrors()
{
    QFETCH(int, dataType);
    QFETCH(double, length);
    QFETCH(int, popupType);
    QFETCH(QString, query);
    QFETCH(QString, message);
    MessageDlgSpy spy;
    QWidget form;
    // Declared after its parent, so it is destroyed first and the form no longer holds it when its
    // own children are deleted.
    TkcPopEdit edit(&form);
    const bool ok = edit.Init({.DataType = TDataType(dataType),
                               .Length = length,
                               .PopupType = TPopupType(popupType),
                               .Query = query});
    // An empty expected message stands for a declaration that succeeds without a dialog.
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(spy.count(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty())
        return;
    QCOMPARE(spy.last().text, message);
    QCOMPARE(spy.last().caption, u"개발자Error"_s);
    QCOMPARE(spy.last().kind, dkWarning);
    QVERIFY(edit.GetAttribute()); // the remaining steps still ran
}

void tst_AreaEdits::emptiedCodeClearsItsNames()
{
    Screen s;
    QVERIFY(s.activate());
    // The list is changed on the finished edit and still takes effect. The blank after the first
    // comma and the unknown name NOSUCH do not stop the two real fields from being cleared.
    s.courier.code->GetAttribute()->DisplayControlList = u"DPTNME_MR, AMOUNT_MR,NOSUCH"_s;
    s.courier.code->setText(u"04"_s);
    s.courier.name->setText(u"한진택배"_s);
    s.name->setText(u"영업부"_s);
    s.amount->setValue(12);
    QVERIFY(focusByTab(s.courier.code));
    s.courier.code->clear();
    // Leaving the code is the step that matters: the names are checked after the focus has moved
    // on. The numeric field reads 0.0 once emptied.
    QVERIFY(focusByTab(s.code));
    QVERIFY(s.courier.name->text().isEmpty());
    QVERIFY(s.name->text().isEmpty());
    QCOMPARE(s.amount->Value(), 0.0);
}

void tst_AreaEdits::popupKeyAsksForThePopup()
{
    Screen s;
    QVERIFY(s.activate());
    QList<EditPopupRequest> asked;
    // The opener is global and this lambda refers to the local list. The previous opener must be
    // put back before the test returns, or a later popup would write into a list that is gone.
    const EditPopupOpener previous = setEditPopupOpener([&](const EditPopupRequest &r) {
        asked << r;
        return true;
    });
    QSignalSpy clicked(s.courier.code, &TkcCustomMaskEdit::PopBtnclick);
    QVERIFY(focusByTab(s.courier.code));
    QTest::keyClick(s.courier.code, Qt::Key_F1);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, ptDefault);
    // The title is built from the join table and the join value, J104 and C-025.
    QCOMPARE(asked.first().title, u"J104-C-025"_s);
    QCOMPARE(asked.first().query, kCourierQuery);
    QCOMPARE(asked.first().returnControl.data(), s.courier.name);
    QCOMPARE(clicked.count(), 1);

    // A name in a numeric edit gets no default popup, but the event still comes.
    s.courier.code->GetAttribute()->ChkReturnControl = s.amount;
    // This time the popup is asked for through the button. The request count stays at 1 while the
    // click count rises to 2.
    QVERIFY(clickButton(s.courier.code->popButton()));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(clicked.count(), 2);

    // Width 0: no button, no popup key.
    s.courier.code->setButtonWidth(0);
    QTest::keyClick(s.courier.code, Qt::Key_F1);
    QCOMPARE(clicked.count(), 2);
    setEditPopupOpener(previous);
}

void tst_AreaEdits::enteringSetsTheBarsArea()
{
    Screen s;
    auto *SA = new TkcPanel(s.window.get());
    s.window->layout()->addWidget(SA);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = s.CA});
    TkcEdit *find = SA->addEdit({.FieldName = u"FIND"_s, .Title = u"검색"_s});
    QSignalSpy entered(SA, &TkcPanel::OnEnter);
    QVERIFY(s.activate());
    QVERIFY(focusByTab(s.code));
    QCOMPARE(s.CA->GetCurAreaMode(), amMR);
    QVERIFY(focusByTab(find));
    QCOMPARE(s.CA->GetCurAreaMode(), amMR); // a search area leaves the mode to its screen
    // Although the bar's mode does not change, the area still announces that it was entered.
    QCOMPARE(entered.count(), 1);
    // Sets the mode by hand, as a screen does for its search area, so that the master's return to
    // the bar can be seen.
    s.CA->SetCurAreaMode(amSA);
    // Asking an area its mode gives the bar's; entering it still makes its own current.
    QCOMPARE(s.MR->GetAreaMode(), amSA);
    QVERIFY(focusByTab(s.name));
    QCOMPARE(s.CA->GetCurAreaMode(), amMR);
}

void tst_AreaEdits::numericEdit()
{
    TkcNumEdit e;
    e.setValue(1234.25);
    QCOMPARE(e.text(), u"1,234.25"_s);
    // Style 7 keeps two decimals, so 1,234.25 stays as it is. Style 4 keeps none and shows 1,234.
    e.setDigFormatStyle(7);
    QCOMPARE(e.text(), u"1,234.25"_s);
    QCOMPARE(e.Digits(), 2);
    e.setDigFormatStyle(4);
    QCOMPARE(e.text(), u"1,234"_s);
    // Under style 9 a zero is shown as empty text, while Value still answers 0.0.
    e.setDigFormatStyle(9);
    e.setValue(0);
    QVERIFY(e.text().isEmpty());
    QCOMPARE(e.Value(), 0.0);

    MessageDlgSpy spy;
    // Above the default maximum of twelve nines, so the value is cut to it.
    e.setValue(1e13);
    QCOMPARE(e.Value(), 999999999999.0);
    QCOMPARE(spy.count(), 0); // "[No Text]" shows nothing
    e.setErrorMessage(u"범위를 벗어났습니다."_s);
    // Lowering the maximum pulls the held value down to 31 without a message. Setting 32
    // afterwards is cut to 31 as well, but this time the message is shown.
    e.setMax(31);
    QCOMPARE(e.Value(), 31.0);
    QCOMPARE(spy.count(), 0);
    e.setValue(32);
    QCOMPARE(e.Value(), 31.0);
    QCOMPARE(spy.last().text, u"범위를 벗어났습니다."_s);
    // A minimum above the maximum is reported and becomes the maximum, 31. Both limits are now
    // equal, so 31 is the one value left, which the next check relies on.
    e.setMin(40);
    QCOMPARE(spy.last().text, u"Min-Value has to be less than or equal to Max-Value !"_s);
    QCOMPARE(e.Min(), 31.0);
    e.setText(u"12a"_s);
    QCOMPARE(e.Value(), 31.0); // 0, raised to the minimum

    e.setDigits(25);
    QCOMPARE(e.Digits(), 18);
}

void tst_AreaEdits::numericTyping()
{
    Screen s;
    QVERIFY(s.activate());
    s.amount->setDigFormatStyle(7);
    QVERIFY(focusByTab(s.amount));
    // Entering by Tab selects the old text, so the first accepted character replaces it.
    QVERIFY(s.amount->hasSelectedText());
    // Of these characters 12.34 remains. The minus is dropped as long as the minimum allows no
    // negative value, the 5 would be a third decimal, and x is not a digit.
    typeText(s.amount, u"-12.345x"_s);
    QCOMPARE(s.amount->text(), u"12.34"_s);
    QCOMPARE(s.CA->GetCurStateMode(), smEdit);
    QVERIFY(s.MR->Dirty());
    QVERIFY(focusByTab(s.code));
    QCOMPARE(s.amount->text(), u"12.34"_s);
    QCOMPARE(s.amount->Value(), 12.34);

    // With negative values allowed, the minus gives -0 with the zero selected, and the next digit
    // replaces that zero: 5 makes -5.
    s.amount->setMin(-100);
    QVERIFY(focusByTab(s.amount));
    typeText(s.amount, u"-"_s);
    QCOMPARE(s.amount->text(), u"-0"_s);
    QCOMPARE(s.amount->selectedText(), u"0"_s);
    typeText(s.amount, u"5"_s);
    QCOMPARE(s.amount->Value(), -5.0);
    s.amount->setText(u"1,000"_s);
    // Behind the last zero of 1,000. Backspace gives 1,00, so the thousands separator is not set
    // anew while the user is still typing.
    s.amount->setCursorPosition(5);
    QTest::keyClick(s.amount, Qt::Key_Backspace); // control keys pass
    QCOMPARE(s.amount->text(), u"1,00"_s);
}

void tst_AreaEdits::labelsFitTheirCaptions()
{
    Screen s;
    // The first label found belongs to the first field declared, the code.
    auto *label = s.MR->findChildren<TkcLabel *>().value(0);
    QVERIFY(label);
    QCOMPARE(label->text(), u"부서코드"_s);
    QFont big = label->font();
    big.setPointSize(28);
    label->setFont(big);
    // The hint must leave more than 6 pixels beside the caption at the new font, so it has to
    // follow a later font change.
    QVERIFY(label->sizeHint().width() > QFontMetrics(big).horizontalAdvance(u"부서코드"_s) + 6);
    QVERIFY(label->sizeHint().height() >= QFontMetrics(big).height());

    // A label beside an edit placed by hand moves to its left and takes its height.
    QWidget form;
    auto *free = new TkcLabel(&form);
    free->resize(60, 15);
    auto *edit = new TkcEdit(&form);
    edit->setGeometry(100, 40, 120, 24);
    edit->Init({.Title = u"  비고 "_s, .LabelControl = free});
    QCOMPARE(free->text(), u"비고"_s);
    // The label keeps its width of 60 and ends 10 pixels before the edit: 100 - 60 - 10 = 30. Its
    // top lies 4 below the edit's top of 40, and its height of 24 is the edit's. The blanks around
    // the title are trimmed.
    QCOMPARE(free->geometry(), QRect(30, 44, 60, 24));
}

void tst_AreaEdits::dateEdit()
{
    Screen s;
    TkcCalEdit *date = s.MR->addCalEdit({.FieldName = u"STRDAT"_s, .Title = u"시작일자"_s});
    QVERIFY(s.activate());
    date->loadValue(u"20240131"_s, true);
    QCOMPARE(date->displayText(), u"2024-01-31"_s);
    // The dashes belong to the mask. The value, and with it the SQL, holds the eight digits alone.
    QCOMPARE(date->valueText(), u"20240131"_s);
    QVERIFY(s.MR->MakeTransSQL(tmInsert).contains(u"'20240131'"_s));
    QVERIFY(date->ChkValidation());

    QVERIFY(focusByTab(date));
    // Typing into a mask overwrites: from position 0, 2025 replaces the year 2024 and the month
    // and day stay.
    date->setCursorPosition(0);
    typeText(date, u"2025"_s);
    QCOMPARE(date->valueText(), u"20250131"_s);
    QCOMPARE(s.CA->GetCurStateMode(), smEdit);
    QVERIFY(s.MR->Dirty());

    QList<EditPopupRequest> asked;
    // As in popupKeyAsksForThePopup, the lambda refers to a local list, so the previous opener
    // goes back in after the key press.
    const EditPopupOpener previous = setEditPopupOpener([&](const EditPopupRequest &r) {
        asked << r;
        return true;
    });
    QTest::keyClick(date, Qt::Key_F1);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, ptCalendar);
    QCOMPARE(asked.first().edit, date);
    setEditPopupOpener(previous);

    // A year-month mask.
    TkcCalEdit *month = s.MR->addCalEdit({.FieldName = u"YYYYMM"_s}, {.mask = u"####-##;0;_"_s});
    // Six digits fill this mask. The value 202405 is displayed as 2024-05 and read back without
    // the dash.
    month->loadValue(u"202405"_s, true);
    QCOMPARE(month->displayText(), u"2024-05"_s);
    QCOMPARE(month->valueText(), u"202405"_s);
}

// Runs the group box and the scroll box through the same interface as the panel and checks where
// they differ from it. Both share one bar, so moving the focus between them shows up in its mode
// and state.
void tst_AreaEdits::sisterAreas()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *CA = new TkcNavigator(&window);
    layout->addWidget(CA);
    auto *box = new TkcGroupBox(u"상세"_s, &window);
    box->setObjectName(u"DR"_s);
    layout->addWidget(box);
    box->init({.AreaMode = amDR, .Navigator = CA, .TableName = u"T"_s});
    TkcNumEdit *qty = box->addNumEdit({.FieldName = u"QTY"_s});
    auto *scroll = new TkcScrollBox(&window);
    scroll->setObjectName(u"SB"_s);
    layout->addWidget(scroll);
    scroll->init({.AreaMode = amMR, .Navigator = CA, .TableName = u"U"_s});
    TkcEdit *inScroll = scroll->addEdit({.FieldName = u"NME"_s, .Title = u"이름"_s});

    // The scroll box's edits sit on its contents and are its area edits.
    QCOMPARE(inScroll->ParentArea(), scroll);
    QCOMPARE(scroll->FindChildByFieldName(u"NME"_s), inScroll);
    QCOMPARE(qty->ParentArea(), box);

    // A group box empties its numeric edits instead of writing 0.
    qty->setValue(5);
    box->clearData();
    QVERIFY(qty->text().isEmpty());
    QCOMPARE(qty->Value(), 0.0);
    scroll->clearData();
    QVERIFY(inScroll->text().isEmpty());

    // Entering a group box puts the bar back to browse.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(focusByTab(inScroll));
    QCOMPARE(CA->GetCurAreaMode(), amMR);
    // Set by hand, so that the return to browse on entering the group box can be seen.
    CA->SetCurStateMode(smEdit);
    QVERIFY(focusByTab(qty));
    QCOMPARE(CA->GetCurAreaMode(), amDR);
    QCOMPARE(CA->GetCurStateMode(), smBrowse);
}

// Widgets need a QApplication, which this main function creates. The moc file is included below
// because the classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(tst_AreaEdits)
#include "tst_areaedits.moc"
