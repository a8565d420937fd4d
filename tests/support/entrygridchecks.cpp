/*
 * Drives entry grids by clicks and keys to check that a user's input is not lost. One check has a
 * save refused and then wants the screen alive, the row still in edit and the keyboard answering;
 * the other types over the cell at the cursor and wants the value stored or still there in edit.
 * Suite runs both for the screens a subsystem describes, one data row per combination of ways to
 * act. QVERIFY and QCOMPARE leave just the function they stand in, so callers ask
 * QTest::currentTestFailed() after a helper that may have failed.
 */
#include "entrygridchecks.h"

#include "framework/grid/tktgrid.h"
#include "platform/sqlquote.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace entrygrid {

namespace {

const char *commandName(Command c)
{
    switch (c) {
    case Command::F4:
        return "F4 in the editor";
    case Command::Bar:
        return "bar 저장";
    case Command::EnterAtLastCell:
        return "Enter at the last cell";
    }
    return "";
}

const char *closingName(MessageDlgSpy::Closing c)
{
    switch (c) {
    case MessageDlgSpy::Return:
        return "Return";
    case MessageDlgSpy::Escape:
        return "Esc";
    case MessageDlgSpy::Click:
        return "click";
    }
    return "";
}

// The last column of the grid a user can type into.
int lastEditableColumn(TktGrid *g)
{
    // Columns count from 0 here, as in isColumnHidden(), but from 1 in getGridColAttr(), hence c +
    // 1. The result counts from 0; -1 means that no column can be typed into.
    for (int c = g->ColCount() - 1; c >= 0; --c) {
        const TkcGridColAttr *attr = g->getGridColAttr(c + 1);
        if (attr && attr->Visible && !attr->ReadOnly && !g->isColumnHidden(c))
            return c;
    }
    return -1;
}

// Another shown column of the row to click, next to the cursor's.
int neighbourColumn(TktGrid *g)
{
    // CurrentDataCol() counts from 1. Columns to the right are tried first, then those to the
    // left: with the cursor in the last of five, at is 4, the first loop does not run and the
    // second starts at 3. -1 means no other column is shown.
    const int at = g->CurrentDataCol() - 1;
    for (int c = at + 1; c < g->ColCount(); ++c)
        if (!g->isColumnHidden(c))
            return c;
    for (int c = at - 1; c >= 0; --c)
        if (!g->isColumnHidden(c))
            return c;
    return -1;
}

// The grid's open cell editor when it has the focus, else null.
QWidget *editorOf(TktGrid *g)
{
    QWidget *focus = QApplication::focusWidget();
    // Focus on the grid itself means that no editor is open, so it does not count.
    return focus && focus != g && g->isAncestorOf(focus) ? focus : nullptr;
}

// The first column a row cannot be saved without, which the user can type into.
int requiredColumn(TktGrid *g)
{
    for (int c = 0; c < g->ColCount(); ++c) {
        const TkcGridColAttr *attr = g->getGridColAttr(c + 1);
        // Boolean columns are passed over because typeAway() needs a cell that takes a typed key
        // and is empty after Backspace.
        if (attr && attr->IsChkPilsoo && attr->Visible && !attr->ReadOnly && attr->DataType != dttBool &&
            !g->isColumnHidden(c))
            return c;
    }
    return -1;
}

// How many rows of the grid's table hold the value in the grid column's field.
std::function<int(const QString &)> storedCount(TktGrid *g, int col)
{
    const TkcGridColAttr *attr = g->getGridColAttr(col + 1);
    // Table and field are read now and captured by value, so the returned function never touches
    // the grid and can still be called once the screen has closed.
    const QString table = g->GetTableName();
    const QString field = attr ? attr->FieldName : QString();
    return [table, field](const QString &value) {
        // -1 is no possible count, so a column without a table or field fails the caller's
        // comparison with 0 before anything is typed.
        if (table.isEmpty() || field.isEmpty())
            return -1;
        return TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + field + u" = "_s +
                                    sqlQuote(value))
            .toInt();
    };
}

// The editor opens on the cell (a click on it); the user types a key and takes it back.
void typeAway(TktGrid *g, int col)
{
    const int row = g->CurrentDataRow();
    QWidget *focus = QApplication::focusWidget();
    // Clicks only when the cursor is on another column or the focus is outside the grid; otherwise
    // the first key goes to where the user already is.
    if (g->CurrentDataCol() - 1 != col || !focus || (focus != g && !g->isAncestorOf(focus))) {
        clickCell(g, col, row);
        // A click on the cell the cursor stood on opens its editor once no double click can follow.
        QTest::qWaitFor([g] { return editorOf(g) != nullptr; }, 2 * QApplication::doubleClickInterval());
    }
    QCOMPARE(g->CurrentDataCol() - 1, col);
    // The key puts the row in edit; erasing it leaves the required cell empty, which the save then
    // has to refuse.
    typeIntoFocus(u"x"_s);
    QWidget *editor = editorOf(g);
    QVERIFY2(editor && editor != g && g->isAncestorOf(editor), "no cell editor is open");
    static_cast<QLineEdit *>(editor)->selectAll();
    pressKeyIn(editor, Qt::Key_Backspace);
    QCOMPARE(g->Cell(col + 1, row), QString());
}

// A new row counts as being in edit, too.
bool inEdit(TktGrid *g)
{
    return g->GetCurStateMode() == smEdit || g->GetCurStateMode() == smInsert;
}

} // namespace

void typeIntoFocus(const QString &text)
{
    // The focus is looked up again for each character: the first one may open a cell editor, and
    // the rest must go there and not to the grid.
    for (const QChar c : text) {
        QWidget *w = QApplication::focusWidget();
        QVERIFY2(w, "nothing has the focus");
        typeText(w, QString(c));
    }
}

void typeField(QLineEdit *edit, const QString &text)
{
    // Comes in by Tab and leaves by Tab, so the field sees focus in and focus out as with a user;
    // what it held is selected and typed over.
    QVERIFY2(focusByTab(edit), qPrintable(edit->objectName()));
    edit->selectAll();
    typeText(edit, text);
    pressKeyIn(edit, Qt::Key_Tab);
}

static void addRefusedRows(QStringList screens)
{
    // The names come from the keys of a QHash, which have no fixed order; sorting keeps the rows
    // in the same order on each run.
    screens.sort();
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Command>("command");
    QTest::addColumn<MessageDlgSpy::Closing>("closing");
    // Nine rows per screen: three commands by three ways to close the message.
    for (const QString &s : screens)
        for (Command c : {Command::F4, Command::Bar, Command::EnterAtLastCell})
            for (auto closing : {MessageDlgSpy::Return, MessageDlgSpy::Escape, MessageDlgSpy::Click})
                QTest::addRow("%s, %s, %s", qPrintable(s), commandName(c), closingName(closing))
                    << s << c << closing;
}

static void addTypedRows(QStringList screens)
{
    screens.sort();
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Saving>("saving");
    // Picked by the integer value of Entry, Ending and Saving, so each list must keep the order of
    // its enum.
    const char *entries[] = {"after the search", "after Tab into the grid"};
    const char *endings[] = {"Enter", "Tab", "click"};
    const char *savings[] = {"F4", "bar 저장", "F9"};
    // 18 rows per screen: two entries, three endings and three ways to save.
    for (const QString &s : screens)
        for (Entry e : {Entry::Search, Entry::Tab})
            for (Ending n : {Ending::Enter, Ending::Tab, Ending::Click})
                for (Saving v : {Saving::F4, Saving::Bar, Saving::Close})
                    QTest::addRow("%s, %s, %s, %s", qPrintable(s), entries[int(e)], endings[int(n)],
                                  savings[int(v)])
                        << s << e << n << v;
}

void refusedSaveSurvives(ScreenFixture &f, const Screen &screen, Command command,
                         MessageDlgSpy::Closing closing)
{
    // A QPointer turns null when the screen is destroyed, so the checks below can tell that it has
    // gone.
    const QPointer<TSuperForm> s = screen.open(f);
    QVERIFY(s);
    TktGrid *g = screen.grid(s);
    QString refusal = screen.refusal;
    // Such a screen brings itself into a state it refuses and supplies the message to expect. For
    // the others a required cell is emptied and the message is built from the column's title.
    if (screen.refusable) {
        screen.refusable(s);
    } else {
        screen.search(s);
        if (QTest::currentTestFailed())
            return;
        const int col = requiredColumn(g);
        QVERIFY2(col >= 0, "the grid has no required column");
        typeAway(g, col);
        refusal = g->getGridColAttr(col + 1)->Title + u" 칼럼은 필수입력입니다."_s;
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(inEdit(g), "the row is not in edit");
    const int row = g->CurrentDataRow();
    // Enter has to be pressed in the last column that takes typing, with its editor open.
    if (command == Command::EnterAtLastCell) {
        const int last = lastEditableColumn(g);
        QVERIFY(last >= 0);
        if (g->CurrentDataCol() - 1 != last)
            clickCell(g, last, row);
        if (!g->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == g) // no editor opened on the click
            g->edit(g->currentIndex());
    }
    // Clearing first leaves just the messages of this save, and the closing is set up before the
    // command because the message appears while the command runs.
    f.messages().clear();
    f.messages().closeShown(closing, dlgOK);
    switch (command) {
    case Command::F4: {
        QWidget *editor = QApplication::focusWidget();
        QVERIFY2(editor && editor != g && g->isAncestorOf(editor), "no cell editor is open");
        QVERIFY(pressCommand(s, SaveB));
        break;
    }
    case Command::Bar:
        QVERIFY(clickCommand(s, SaveB));
        break;
    case Command::EnterAtLastCell:
        pressKey(Qt::Key_Return);
        break;
    }
    // Checked before the grid is touched again, since the grid goes with its screen.
    QVERIFY2(s, "the screen is gone");
    QVERIFY2(f.messages().problems().isEmpty(), qPrintable(f.messages().problems().join(u"; "_s)));
    QStringList texts;
    for (const framework::MessageDlgRequest &m : f.messages().requests())
        texts << m.text;
    // Looks for the refusal among all messages shown; others may come with it.
    QVERIFY2(texts.contains(refusal), qPrintable(u"messages: "_s + texts.join(u" | "_s)));
    QVERIFY2(inEdit(g), "the refused row left its edit");
    QCOMPARE(g->CurrentDataRow(), row);
    // The user goes on typing where the focus is: the screen answers.
    // The window system gives the main window back its activation once the dialog has gone.
    s->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    QVERIFY(waitForScreenFocus(s));
    typeIntoFocus(u"1"_s);
    QVERIFY(s);
}

void typedAtCursorIsKept(ScreenFixture &f, const Screen &screen, Entry entry, Ending ending, Saving saving)
{
    // Counts on through all data rows, so each gets a new number for its typed value. Values
    // stored by earlier rows stay in the table, and a repeated one would fail the check for 0
    // below.
    static int round = 0;
    const QPointer<TSuperForm> s = screen.open(f);
    QVERIFY(s);
    TktGrid *g = screen.grid(s);
    // Remembered from before the search, which may move the focus into the grid; the Tab entry
    // goes back here first and then tabs in.
    QWidget *before = QApplication::focusWidget();
    screen.search(s);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(g->CurrentDataRow() >= 1 && g->RecordCount() > 0, "the search found nothing");
    // Also taken when the search left the focus outside the grid, where the keys would miss the
    // cell.
    if (entry == Entry::Tab || !g->isAncestorOf(QApplication::focusWidget())) {
        if (g->hasFocus() || g->isAncestorOf(QApplication::focusWidget())) {
            QVERIFY(before && !g->isAncestorOf(before));
            QVERIFY(focusByTab(before));
        }
        QVERIFY(focusByTab(g));
    }
    const int row = g->CurrentDataRow();
    const int col = g->CurrentDataCol() - 1;
    const QString typed = screen.typed(++round);
    const auto stored = storedCount(g, col);
    // Nothing may hold the value yet, so that a count above 0 later can come only from this entry.
    QCOMPARE(stored(typed), 0);
    f.messages().clear();
    // Over what the cell holds: the editor opens on the first key with it all selected.
    typeIntoFocus(typed);
    QCOMPARE(g->Cell(col + 1, row), typed);
    switch (ending) {
    case Ending::Enter:
        pressKey(Qt::Key_Return);
        break;
    case Ending::Tab:
        pressKey(Qt::Key_Tab);
        break;
    case Ending::Click: {
        const int other = neighbourColumn(g);
        QVERIFY(other >= 0);
        clickCell(g, other, row);
        break;
    }
    }
    // The ending may move the cursor to another cell but not to another row, or the checks below
    // would read the wrong one.
    QCOMPARE(g->CurrentDataRow(), row);
    // Counted after the ending, so that a message shown on leaving the cell does not pass for the
    // save's answer.
    const int asked = f.messages().count();
    switch (saving) {
    case Saving::F4:
        pressCommand(s, SaveB);
        break;
    case Saving::Bar:
        clickCommand(s, SaveB);
        break;
    case Saving::Close:
        pressCommand(s, CloseB);
        break;
    }
    // Stored is a pass whatever became of the screen, so this stands before any use of s or the
    // grid; closing may have removed both.
    if (stored(typed) > 0)
        return;
    // Not stored: the screen keeps the row in edit with what was typed, and a save said why.
    QVERIFY2(s, "the screen closed and dropped what was typed");
    QVERIFY2(inEdit(g), "the row left its edit without storing what was typed");
    QCOMPARE(g->Cell(col + 1, row), typed);
    // Closing needs no message: it is enough that the screen stayed open with the typed value.
    if (saving != Saving::Close)
        QVERIFY2(f.messages().count() > asked, "the save neither stored the value nor said why");
}

void Suite::initTestCase()
{
    m_f = std::make_shared<ScreenFixture>();
    QVERIFY2(m_f->setUp(/*withDemo=*/true), qPrintable(m_f->errorText()));
    // Runs after setUp(), which provides the database the statements go to.
    for (const QString &sql : fixture())
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
}

void Suite::cleanup()
{
    // Qt Test calls this after each data row, failed ones included, so the next row opens its
    // screen afresh.
    m_f->closeScreens();
}

void Suite::refusedSaveSurvives_data()
{
    addRefusedRows(screens().keys());
}

void Suite::refusedSaveSurvives()
{
    QFETCH(QString, screen);
    QFETCH(Command, command);
    QFETCH(MessageDlgSpy::Closing, closing);
    // Qualified because the member of the same name hides the free function.
    entrygrid::refusedSaveSurvives(*m_f, screens().value(screen), command, closing);
}

void Suite::typedAtCursorIsKept_data()
{
    QStringList typing;
    const QHash<QString, Screen> all = screens();
    // A screen that supplies no typed value is left out of this check.
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.value().typed)
            typing << it.key();
    addTypedRows(typing);
}

void Suite::typedAtCursorIsKept()
{
    // With no data rows Qt Test still calls the function once, without a tag, and QFETCH would
    // have nothing to fetch.
    if (!QTest::currentDataTag()) // a subsystem whose grids take no typing check
        return;
    QFETCH(QString, screen);
    QFETCH(Entry, entry);
    QFETCH(Ending, ending);
    QFETCH(Saving, saving);
    entrygrid::typedAtCursorIsKept(*m_f, screens().value(screen), entry, ending, saving);
}

} // namespace entrygrid
