/*
 * Drives screens the way a user does and compares what the database holds before and after, so
 * that a write beyond the edit shows up. The Suite slots turn a subsystem's rows into Qt Test data
 * and hand them to keepsStoredValues, secondPressWritesNothingMore, clickedWhileEditing and
 * twoWindows. Those checks look at the data at three depths: storedRow reads one row, rowCounts
 * the number of rows per table, picture the contents of the tables. A failed QVERIFY or QCOMPARE
 * returns only from the function it stands in, which is why callers ask QTest::currentTestFailed()
 * after a helper. The suite's tests share one ScreenFixture and one database, so an edit saved by
 * one test is still there for the next.
 */
#include "writesweep.h"

#include "framework/session.h"
#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace writesweep {

namespace {

// "table +n" for every table whose rows changed in number.
QStringList tablesChanged(const QMap<QString, qint64> &before, const QMap<QString, qint64> &after)
{
    // A table missing from before counts as 0 rows there. The minus sign comes from
    // QString::number: 5 rows before and 3 after give "name -2", 5 and 6 give "name +1".
    QStringList delta;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (const qint64 n = it.value() - before.value(it.key()))
            delta << it.key() + (n > 0 ? u" +"_s : u" "_s) + QString::number(n);
    return delta;
}

// Looks through the requests kept since the last clear(), so the caller clears them before the
// step it checks. Only errors and warnings fail; a question or a plain notice passes.
void noErrorSaid(ScreenFixture &f, const char *what)
{
    for (const framework::MessageDlgRequest &m : f.messages().requests())
        QVERIFY2(m.kind != dkError && m.kind != dkWarning, qPrintable(QString::fromUtf8(what) + m.text));
}

// The columns that differ, beside those allowed to, with their values.
QStringList changed(const Row &before, const Row &after, const QStringList &allowed)
{
    // Names in allowed match in any case, so "remark" also covers REMARK.
    QStringList columns;
    for (const QString &column : TestDatabase::changedColumns(before, after))
        if (!allowed.contains(column, Qt::CaseInsensitive))
            columns << column + u": \""_s + before.value(column) + u"\" -> \""_s + after.value(column) + u'"';
    return columns;
}

// The list keeps the order of alsoKept and has an entry, possibly an empty row, for each pair, so
// two calls can be compared index by index.
QList<Row> keptRows(const StoredRow &c)
{
    QList<Row> rows;
    for (const auto &[table, where] : c.alsoKept)
        rows << storedRow(table, where);
    return rows;
}

// The edit typed where the user types it, then the screen's save.
void typeAndSave(TSuperForm *s, const StoredRow &c, const Edit &edit)
{
    // The typing checks itself with Qt Test's macros. When it failed, saving would store a
    // half-made edit and bury the first failure under later ones.
    edit.type(s, edit.value);
    if (QTest::currentTestFailed())
        return;
    if (c.save)
        c.save(s);
    else
        pressSave(s);
}

// The save that changes one field: the row differs from before in that field alone.
void saveOne(ScreenFixture &f, TSuperForm *s, const StoredRow &c, const Edit &edit, const Row &before,
             Row &after)
{
    // Read before anything is typed: after the save there is no other source for the old values.
    const QList<Row> kept = keptRows(c);
    f.messages().clear();
    typeAndSave(s, c, edit);
    if (QTest::currentTestFailed())
        return;
    noErrorSaid(f, "the save said: ");
    if (QTest::currentTestFailed())
        return;
    after = storedRow(c.table, c.where);
    QVERIFY2(!after.isEmpty(), qPrintable(u"the row is gone: "_s + c.where));
    // Null, not empty, means "as typed". A stored text that is empty but not null expects the
    // column to be empty after the save.
    const QString expected = edit.stored.isNull() ? edit.value : edit.stored;
    QCOMPARE(after.value(edit.column), expected);
    // The edited column was compared just above, so it is left out here together with the stamped
    // ones; any other difference from before fails.
    const QStringList others = changed(before, after, QStringList(c.stamped) << edit.column);
    QVERIFY2(others.isEmpty(),
             qPrintable(u"saving "_s + edit.column + u" changed "_s + others.join(u"; "_s)));
    const QList<Row> keptAfter = keptRows(c);
    // An empty row in kept fails as well: a condition that matches nothing would otherwise compare
    // empty with empty and pass.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QStringList lost = changed(kept.at(i), keptAfter.at(i), {});
        QVERIFY2(!kept.at(i).isEmpty() && lost.isEmpty(),
                 qPrintable(u"saving "_s + edit.column + u" changed "_s + c.alsoKept.at(i).first + u": "_s +
                            lost.join(u"; "_s)));
    }
}

} // namespace

void comeForward(ScreenFixture &f, TSuperForm *s)
{
    // Found by the screen it stands for and not by its caption, since two windows of one screen
    // can be open at once.
    TControlButton *button = nullptr;
    for (TControlButton *b : f.mainForm()->fConBar()->FControlCaptionList)
        if (b->Fform == s)
            button = b;
    QVERIFY2(button && button->isVisible(), qPrintable(s->windowTitle()));
    // A dialog closed before may have left no window active, where the click activates the main one.
    if (!f.mainForm()->isActiveWindow()) {
        f.mainForm()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainForm()));
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    // The MDI subwindow is the screen's direct parent. Its area may report the activation only
    // after events have run, hence the wait of up to two seconds.
    auto *sub = qobject_cast<QMdiSubWindow *>(s->parentWidget());
    QVERIFY2(sub && QTest::qWaitFor([sub] { return sub->mdiArea()->activeSubWindow() == sub; }, 2000),
             qPrintable(s->windowTitle()));
}

// Both arguments go into the statement as they are, so where must bring its own quotes around text
// values.
Row storedRow(const QString &table, const QString &where)
{
    return TestDatabase::row(u"SELECT * FROM "_s + table + u" WHERE "_s + where);
}

// Works with two statements: the first lists the base tables of both schemas, the second counts
// them all in one UNION ALL. COUNT(*) is used because the row numbers information_schema offers
// are only estimates for InnoDB. When either statement fails the map comes back empty.
QMap<QString, qint64> rowCounts()
{
    QMap<QString, qint64> counts;
    TXDataset tables(fKDM->db);
    tables.setSQL(u"SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE TABLE_TYPE = "
                  u"'BASE TABLE' AND TABLE_SCHEMA IN (:MAIN, :PDA) ORDER BY TABLE_SCHEMA, TABLE_NAME"_s);
    tables.setParam(u"MAIN"_s, TestDatabase::databaseName());
    tables.setParam(u"PDA"_s, TestDatabase::pdaSchema());
    if (!tables.Open())
        return counts;
    QStringList parts;
    for (tables.First(); !tables.Eof(); tables.Next()) {
        const QString name =
            u'`' + tables.Fields(0).AsString() + u"`.`"_s + tables.Fields(1).AsString() + u'`';
        // The quoted name serves as label and as table: SELECT '`db`.`t`', COUNT(*) FROM `db`.`t`.
        // The label becomes the map's key, so these keys carry backticks and do not match the
        // names tableOf gives.
        parts << u"SELECT '"_s + name + u"', COUNT(*) FROM "_s + name;
    }
    TXDataset q(fKDM->db);
    q.setSQL(parts.join(u" UNION ALL "_s));
    if (!q.Open())
        return counts;
    for (q.First(); !q.Eof(); q.Next())
        counts.insert(q.Fields(0).AsString(), q.Fields(1).AsInteger());
    return counts;
}

namespace {

// A base table as the server describes it. The order of key matters, as keyFor joins the values in
// that order.
struct Table
{
    QString schema;
    QString name;
    QStringList key; // the primary key's columns; empty when it has none
};

QList<Table> tables()
{
    QList<Table> list;
    TXDataset q(fKDM->db);
    // The subquery joins the primary key's columns in index order. A table without one gives an
    // empty text, which is turned into an empty list by hand, since split() on an empty text
    // returns a list with one empty name.
    q.setSQL(
        u"SELECT t.TABLE_SCHEMA, t.TABLE_NAME, (SELECT GROUP_CONCAT(s.COLUMN_NAME ORDER BY s.SEQ_IN_INDEX) "
        u"FROM information_schema.STATISTICS s WHERE s.TABLE_SCHEMA = t.TABLE_SCHEMA AND s.TABLE_NAME = "
        u"t.TABLE_NAME AND s.INDEX_NAME = 'PRIMARY') FROM information_schema.TABLES t WHERE t.TABLE_TYPE = "
        u"'BASE TABLE' AND t.TABLE_SCHEMA IN (:MAIN, :PDA) ORDER BY 1, 2"_s);
    q.setParam(u"MAIN"_s, TestDatabase::databaseName());
    q.setParam(u"PDA"_s, TestDatabase::pdaSchema());
    if (!q.Open())
        return list;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString key = q.Fields(2).AsString();
        list << Table{q.Fields(0).AsString(), q.Fields(1).AsString(),
                      key.isEmpty() ? QStringList() : key.split(u',')};
    }
    return list;
}

const QList<Table> &knownTables()
{
    // Read once, at the first call, and kept for the whole run, whatever that call returned. The
    // database must be set up by then, and a table created later is not looked at.
    static const QList<Table> list = tables();
    return list;
}

// Joins the values with a bar: columns A and B holding 1 and 2 give "1|2". renumberedBack splits
// keys at the same sign, so the two must change together. The lookup in the row is exact in case.
QString keyFor(const QStringList &columns, const Row &row)
{
    QStringList values;
    for (const QString &column : columns)
        values << row.value(column);
    return values.join(u'|');
}

QStringList allColumns(const Row &row)
{
    // A QHash gives its keys in no fixed order. Sorted, equal rows give equal keys in two
    // pictures.
    QStringList columns = row.keys();
    columns.sort();
    return columns;
}

} // namespace

// A name with a dot already has its schema; one without gets the main database's. Picture keys and
// the allowed rows both go through here, which is what makes them meet.
QString tableOf(const QString &table)
{
    // The server names tables in lower case.
    return (table.contains(u'.') ? table : TestDatabase::databaseName() + u'.' + table).toLower();
}

QString keyOf(const QString &table, const Row &row)
{
    // Finds the table by its normalised name and builds the key as picture() does, except for the
    // plus signs added there for repeated rows. Without a primary key the whole row is the key, so
    // any edit gives another key. An unknown table gives a null string.
    const QString name = tableOf(table);
    for (const Table &t : knownTables())
        if (tableOf(t.schema + u'.' + t.name) == name)
            return keyFor(t.key.isEmpty() ? allColumns(row) : t.key, row);
    return {};
}

Picture picture()
{
    Picture all;
    for (const Table &t : knownTables()) {
        // The entry is made before the query runs, so a table without rows is in the picture too.
        // differences() walks the tables of the later picture and needs that entry to report the
        // removal of a table's last row.
        QHash<QString, Row> &rows = all[tableOf(t.schema + u'.' + t.name)];
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT * FROM `"_s + t.schema + u"`.`"_s + t.name + u'`');
        if (!q.Open())
            continue;
        for (q.First(); !q.Eof(); q.Next()) {
            Row row;
            for (int i = 0; i < q.FieldCount(); ++i)
                row.insert(q.Fields(i).FieldName(), q.Fields(i).AsString());
            QString key = keyFor(t.key.isEmpty() ? allColumns(row) : t.key, row);
            // Three equal rows get the keys k, k+ and k++, so one more or one fewer of them still
            // shows as an added or removed row.
            while (rows.contains(key)) // a row twice in a table without a key
                key += u'+';
            rows.insert(key, row);
        }
    }
    return all;
}

QStringList differences(const Picture &before, const Picture &after,
                        const QMap<std::pair<QString, QString>, QStringList> &allowed)
{
    // Rows are paired by key, then compared column by column. A row whose key changed therefore
    // shows as one added and one removed. The allowed columns apply only to rows in both pictures:
    // an added or removed row is reported even when its key is listed there.
    QStringList lines;
    for (auto t = after.cbegin(); t != after.cend(); ++t) {
        const QHash<QString, Row> old = before.value(t.key());
        for (auto r = t->cbegin(); r != t->cend(); ++r) {
            const QString where = t.key() + u" ["_s + r.key() + u']';
            if (!old.contains(r.key())) {
                lines << where + u" added"_s;
                continue;
            }
            const QStringList free = allowed.value({t.key(), r.key()});
            for (const QString &column : TestDatabase::changedColumns(old.value(r.key()), r.value()))
                if (!free.contains(column, Qt::CaseInsensitive))
                    lines << where + u' ' + column + u": \""_s + old.value(r.key()).value(column) +
                                 u"\" -> \""_s + r->value(column) + u'"';
        }
        for (auto r = old.cbegin(); r != old.cend(); ++r)
            if (!t->contains(r.key()))
                lines << t.key() + u" ["_s + r.key() + u"] removed"_s;
    }
    // The rows come out of a hash in no fixed order; sorting keeps the failure text the same from
    // run to run.
    lines.sort();
    return lines;
}

void allowRows(Allowed &allowed, const Picture &picture, const QString &table, const Row &match,
               const QStringList &columns)
{
    const QString name = tableOf(table);
    const QHash<QString, Row> rows = picture.value(name);
    // A row is chosen when it holds every value in match, so an empty match chooses all rows of
    // the table. Columns are appended to what the row was already allowed, so several calls add
    // up.
    for (auto r = rows.cbegin(); r != rows.cend(); ++r)
        if (std::all_of(match.keyValueBegin(), match.keyValueEnd(),
                        [&](const auto &kv) { return r->value(kv.first) == kv.second; }))
            allowed[{name, r.key()}] << columns;
}

Picture renumberedBack(const Picture &before, Picture after, const QString &from, const QString &to)
{
    // With equal numbers nothing moved, and the first pass below would mark every value on that
    // number as left behind.
    if (from == to)
        return after;
    for (auto t = after.begin(); t != after.end(); ++t) {
        const QHash<QString, Row> old = before.value(t.key());
        // A copy of the keys, because the second pass takes rows out of the hash and puts them
        // back under other keys while it walks.
        const QStringList moved = t->keys();
        // A value the renumbering left on the old number differs.
        for (const QString &key : moved) {
            if (!old.contains(key))
                continue;
            // First pass, for rows that kept their key: a column that held the old number and
            // still does would look unchanged, so its text is altered to make differences() report
            // it. With from "100" it becomes "100 (not renumbered)". Columns are matched by value
            // alone, so the number should be one that no unrelated column holds.
            Row &row = (*t)[key];
            for (auto c = row.begin(); c != row.end(); ++c)
                if (c.value() == from && old.value(key).value(c.key()) == from)
                    c.value() = from + u" (not renumbered)"_s;
        }
        for (const QString &key : moved) {
            if (old.contains(key))
                continue;
            QStringList parts = key.split(u'|');
            if (!parts.contains(to))
                continue;
            // Second pass, for rows under a new key: with from "100" and to "200", the key "200|3"
            // goes back to "100|3". Parts are compared whole, so "2001|3" is left alone.
            std::replace(parts.begin(), parts.end(), to, from);
            const QString back = parts.join(u'|');
            // The row moves back only when the old key existed before and is free now. Otherwise
            // it stays where it is and is reported as added.
            if (!old.contains(back) || t->contains(back))
                continue;
            Row row = t->take(key);
            const Row &was = old.value(back);
            // The old number returns only to columns that held it before. One that had another
            // value and now holds the new number still differs and is reported.
            for (auto c = row.begin(); c != row.end(); ++c)
                if (c.value() == to && was.value(c.key()) == from)
                    c.value() = from;
            t->insert(back, row);
        }
    }
    return after;
}

Press editedTwice(const StoredRow &c, TNickName command)
{
    // The row is captured by copy, as the returned Press runs later, when the caller's row may be
    // gone. The round is appended to the value, "abc1" then "abc2", so that the second round has
    // something to change too; the field must have room for that extra character.
    return {.open = c.open,
            .prepare =
                [c](TSuperForm *s, int round) {
                    c.find(s);
                    if (!QTest::currentTestFailed())
                        c.first.type(s, c.first.value + QString::number(round));
                },
            .command = command,
            .stamped = c.stamped};
}

QList<std::pair<QString, TNickName>> cancelAndSave(const QStringList &rows)
{
    QList<std::pair<QString, TNickName>> pairs;
    for (const QString &row : rows)
        pairs << std::pair{row, CancelB} << std::pair{row, SaveB};
    return pairs;
}

void addScreenRows(QStringList screens)
{
    QTest::addColumn<QString>("screen");
    // The names come from the keys of a QHash; sorted, the tests run in the same order each time.
    screens.sort();
    for (const QString &screen : screens)
        QTest::newRow(qPrintable(screen)) << screen;
}

void pressSave(TSuperForm *s, bool twice)
{
    QVERIFY2(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB), "저장 is not offered");
}

void leaveEntryRow(TSuperForm *s)
{
    if (!commandOffered(s, FindB))
        QVERIFY(pressCommand(s, CancelB));
}

void retype(QWidget *edit, const QString &text)
{
    QVERIFY2(focusByTab(edit), qPrintable(edit->objectName()));
    // Selecting everything makes the first typed character replace the old text. For other kinds
    // of widget nothing is selected here.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->selectAll();
    typeText(edit, text);
}

void typeInRow(TktGrid *grid, const QString &keyField, const QString &key, const QString &field,
               const QString &text)
{
    // Rows count from 1, so a smaller result means the key is not listed. The cell gets the focus
    // first because the typing goes to the grid's current cell.
    const int row = grid->GetFindRow(grid->FindCi(keyField), key);
    QVERIFY2(row >= 1, qPrintable(key + u" is not among the %1 rows listed"_s.arg(grid->RecordCount())));
    focusCell(grid, grid->FindCi(field), row);
    typeInCell(grid, text);
}

namespace {

// A picture with the edited row under the key it had before, where a save moves it to a new one.
Picture pictureOf(const StoredRow &c, const std::pair<QString, QString> &edited)
{
    // When a save moves the edited row from key "7" to "8", the row is put back under "7", so that
    // differences() compares its columns instead of reporting one row removed and one added. It is
    // not put back when another row stands at the old key. This needs c.where to find the row
    // after the save as well.
    Picture now = picture();
    const QString key = keyOf(c.table, storedRow(c.table, c.where));
    QHash<QString, Row> &rows = now[edited.first];
    if (key != edited.second && rows.contains(key) && !rows.contains(edited.second))
        rows.insert(edited.second, rows.take(key));
    return now;
}

} // namespace

void keepsStoredValues(ScreenFixture &f, const StoredRow &c)
{
    const Row before = storedRow(c.table, c.where);
    QVERIFY2(!before.isEmpty(), qPrintable(u"no stored row "_s + c.where));
    // If a column already held the typed value, the comparison in saveOne would pass without any
    // save having worked.
    QVERIFY2(before.value(c.first.column) != c.first.value && before.value(c.second.column) != c.second.value,
             "the edits must change the row");
    QApplication::setActiveWindow(f.mainForm()); // a dialog of an earlier row may have held it
    TSuperForm *s = c.open(f);
    QVERIFY(s);
    c.find(s);
    if (QTest::currentTestFailed())
        return;
    // Taken after opening and searching, so whatever those wrote belongs to the starting state and
    // is not blamed on the save.
    const Picture pictured = picture();
    QMap<std::pair<QString, QString>, QStringList> firstAllowed;
    for (const StoredRow::Written &w : c.alsoWritten) {
        // The keys are worked out before the first save, so these rows must already exist and must
        // keep their keys through both saves.
        const Row row = storedRow(w.table, w.where);
        QVERIFY2(!row.isEmpty(), qPrintable(u"no stored row "_s + w.where + u" in "_s + w.table));
        firstAllowed.insert({tableOf(w.table), keyOf(w.table, row)}, w.columns);
    }
    const std::pair<QString, QString> edited{tableOf(c.table), keyOf(c.table, before)};
    // insert() replaces: should alsoWritten name the edited row too, its columns there give way to
    // the ones set here.
    firstAllowed.insert(edited, QStringList(c.stamped) << c.first.column);
    Row saved;
    saveOne(f, s, c, c.first, before, saved);
    if (QTest::currentTestFailed())
        return;
    const QStringList firstWrote = differences(pictured, pictureOf(c, edited), firstAllowed);
    QVERIFY2(firstWrote.isEmpty(),
             qPrintable(u"saving "_s + c.first.column + u" also wrote\n"_s + firstWrote.join(u'\n')));
    c.find(s);
    if (QTest::currentTestFailed())
        return;
    Row again;
    // Measured against the row the first save left, not against the original. A second save that
    // put the first field back to its old value would show here as a changed column, which the
    // comparison of pictures below would let pass.
    saveOne(f, s, c, c.second, saved, again);
    if (QTest::currentTestFailed())
        return;
    // The comparison still starts from the picture before the first save, so both edited columns
    // are allowed for the edited row.
    QMap<std::pair<QString, QString>, QStringList> bothAllowed = firstAllowed;
    bothAllowed[edited] << c.second.column;
    const QStringList bothWrote = differences(pictured, pictureOf(c, edited), bothAllowed);
    QVERIFY2(bothWrote.isEmpty(), qPrintable(u"saving "_s + c.first.column + u", then "_s + c.second.column +
                                             u" also wrote\n"_s + bothWrote.join(u'\n')));
    if (c.readers) {
        // Closed first, so that the reading screens are opened anew and cannot show values an open
        // window still holds. The row passed on contains both edits.
        f.closeScreens();
        c.readers(f, again);
    }
}

namespace {

// What a press did to the tables, without its values: a line per row added,
// removed or changed (with its columns, but for the stamps).
QStringList shapeOf(const Picture &before, const Picture &after, const QStringList &stamped)
{
    // Keys and values are left out because each round works on a record or value of its own. Every
    // row gives a line, so two rows added to one table are two equal lines and differ from one. A
    // row that changed only in stamped columns gives none.
    QStringList lines;
    for (auto t = after.cbegin(); t != after.cend(); ++t) {
        const QHash<QString, Row> old = before.value(t.key());
        for (auto r = t->cbegin(); r != t->cend(); ++r) {
            if (!old.contains(r.key())) {
                lines << t.key() + u" added"_s;
                continue;
            }
            QStringList columns;
            for (const QString &column : TestDatabase::changedColumns(old.value(r.key()), r.value()))
                if (!stamped.contains(column, Qt::CaseInsensitive))
                    columns << column;
            if (!columns.isEmpty())
                lines << t.key() + u" changed in "_s + columns.join(u',');
        }
        for (auto r = old.cbegin(); r != old.cend(); ++r)
            if (!t->contains(r.key()))
                lines << t.key() + u" removed"_s;
    }
    lines.sort();
    return lines;
}

// The warnings and errors said.
QStringList warned(ScreenFixture &f)
{
    QStringList texts;
    for (const framework::MessageDlgRequest &m : f.messages().requests())
        if (m.kind == dkError || m.kind == dkWarning)
            texts << m.text;
    return texts;
}

} // namespace

void secondPressWritesNothingMore(ScreenFixture &f, const Press &c)
{
    Picture pictured = picture();
    // An empty picture means that the list of tables could not be read; the rounds would then
    // compare nothing with nothing and pass.
    QVERIFY(!pictured.isEmpty());
    QList<QStringList> shapes; // what each round did to the tables
    QList<QStringList> messages;
    // Round 1 presses once and is the measure for round 2, which presses twice. Both start from
    // newly opened screens, so nothing left in a window carries over.
    for (int round = 1; round <= 2; ++round) {
        f.closeScreens();
        QApplication::setActiveWindow(f.mainForm());
        TSuperForm *s = c.open(f);
        QVERIFY(s);
        c.prepare(s, round);
        if (QTest::currentTestFailed())
            return;
        // Cleared after the preparation, so only what the press brings is compared. The pictures
        // reach further: anything opening and preparing write counts in both rounds.
        f.messages().clear();
        const bool twice = round == 2;
        if (c.press)
            c.press(s, twice);
        else if (twice) // the second press inside the first's work, where the bar must refuse it
            QVERIFY2(clickAndPressWhileWorking(s, c.command), "the bar does not offer the command");
        else if (c.command == SaveB)
            pressSave(s);
        else
            QVERIFY(pressCommand(s, c.command));
        if (QTest::currentTestFailed())
            return;
        messages << warned(f);
        Picture now = picture();
        shapes << shapeOf(pictured, now, c.stamped);
        // The next round is measured from here; otherwise round 2 would also show the rows round 1
        // wrote.
        pictured = std::move(now);
    }
    // If one press gives one "added" line for a table and two presses give two, the work ran twice
    // and this fails.
    QVERIFY2(shapes.at(1) == shapes.at(0), qPrintable(u"one press wrote\n"_s + shapes.at(0).join(u'\n') +
                                                      u"\ntwo wrote\n"_s + shapes.at(1).join(u'\n')));
    QStringList refused; // what the second press brought
    // Warnings are compared by their full text, so one that both rounds give passes only when it
    // reads the same in both.
    for (const QString &m : std::as_const(messages.at(1)))
        if (!messages.at(0).contains(m))
            refused << m;
    QVERIFY2(refused.isEmpty(), qPrintable(u"two presses said "_s + refused.join(u"; "_s)));
}

void twoWindows(ScreenFixture &f, const StoredRow &c, const Edit &first, const Edit &second, bool refused)
{
    const Row before = storedRow(c.table, c.where);
    QVERIFY2(!before.isEmpty(), qPrintable(u"no stored row "_s + c.where));
    QApplication::setActiveWindow(f.mainForm());
    TSuperForm *a = c.open(f);
    QVERIFY(a);
    c.find(a);
    if (QTest::currentTestFailed())
        return;
    TSuperForm *b = c.open(f);
    // Both windows must have searched before either saves, so that the second still holds the row
    // as it was. An open that returns the first window again would not test that.
    QVERIFY(b && b != a);
    c.find(b);
    if (QTest::currentTestFailed())
        return;

    comeForward(f, a);
    Row afterA;
    saveOne(f, a, c, first, before, afterA);
    if (QTest::currentTestFailed())
        return;

    comeForward(f, b);
    if (QTest::currentTestFailed())
        return;
    if (!refused) {
        Row afterB;
        // The base is the row after the first window's save. If the second window wrote back its
        // older copy of the first field, that column would differ here.
        saveOne(f, b, c, second, afterA, afterB);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(afterB.value(first.column), afterA.value(first.column));
        return;
    }
    const QList<Row> kept = keptRows(c);
    const QMap<QString, qint64> counts = rowCounts();
    f.messages().clear();
    typeAndSave(b, c, second);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!f.messages().requests().isEmpty(), "the refused save said nothing");
    // The text is compared before the number of messages, so an unexpected message shows what it
    // says and not just that it was there.
    QCOMPARE(f.messages().requests().last().text, sql::conflictText());
    QCOMPARE(f.messages().requests().size(), qsizetype(1));
    // No column may differ, the stamped ones included: a refused save must not even set the time
    // of the change.
    const QStringList written = changed(afterA, storedRow(c.table, c.where), {});
    QVERIFY2(written.isEmpty(), qPrintable(u"the refused save changed "_s + written.join(u"; "_s)));
    const QList<Row> keptAfter = keptRows(c);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QStringList lost = changed(kept.at(i), keptAfter.at(i), {});
        QVERIFY2(lost.isEmpty(), qPrintable(u"the refused save changed "_s + c.alsoKept.at(i).first +
                                            u": "_s + lost.join(u"; "_s)));
    }
    const QStringList delta = tablesChanged(counts, rowCounts());
    QVERIFY2(delta.isEmpty(), qPrintable(u"the refused save wrote "_s + delta.join(u", "_s)));

    // Searched again, the window shows the stored row, and its save is stored.
    leaveEntryRow(b);
    c.find(b);
    if (QTest::currentTestFailed())
        return;
    Row again;
    // The refused save changed nothing, so the row to compare with is still the one the first
    // window left.
    saveOne(f, b, c, second, afterA, again);
}

void clickedWhileEditing(ScreenFixture &f, const StoredRow &c, TNickName command, bool ended)
{
    const Row before = storedRow(c.table, c.where);
    QVERIFY2(!before.isEmpty(), qPrintable(u"no stored row "_s + c.where));
    QApplication::setActiveWindow(f.mainForm());
    TSuperForm *s = c.open(f);
    QVERIFY(s);
    Row saved = before;
    QStringList byKey; // what F4 writes for the same edit
    // For a save, the same edit is first stored with F4 to learn how many rows each table gains or
    // loses. It types the value with a 1 added, so the click below still has a change to make:
    // with "abc", F4 stores "abc1" and the click "abc". For a cancel byKey stays empty, which
    // means no table may change in number.
    if (command == SaveB) {
        c.find(s);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, qint64> counts = rowCounts();
        c.first.type(s, c.first.value + u'1');
        if (QTest::currentTestFailed())
            return;
        pressSave(s);
        saved = storedRow(c.table, c.where);
        QVERIFY2(saved != before, "F4 stored nothing");
        byKey = tablesChanged(counts, rowCounts());
    }
    c.find(s);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, qint64> counts = rowCounts();
    f.messages().clear();
    // 취소 types what no earlier row stored.
    c.first.type(s, command == CancelB ? c.first.value + u'2' : c.first.value);
    if (QTest::currentTestFailed())
        return;
    // The key goes to whatever has the focus, which for a grid cell is its open editor and not the
    // grid.
    if (ended)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(clickCommand(s, command), "the bar does not offer the command while the edit is open");
    noErrorSaid(f, "the click said: ");
    if (QTest::currentTestFailed())
        return;
    // When the bar still offers the save, it is clicked too. The row and the counts are read only
    // after that, so the checks below also cover what this click wrote.
    if (command == CancelB && clickCommand(s, SaveB)) // a later save has nothing to write
        noErrorSaid(f, "저장 after 취소 said: ");
    const Row after = storedRow(c.table, c.where);
    if (command == SaveB)
        QCOMPARE(after.value(c.first.column), c.first.stored.isNull() ? c.first.value : c.first.stored);
    // After a cancel nothing may differ, not even a stamped column.
    const QStringList allowed = command == SaveB ? QStringList(c.stamped) << c.first.column : QStringList();
    const QStringList others = changed(saved, after, allowed);
    QVERIFY2(others.isEmpty(), qPrintable(u"the click changed "_s + others.join(u"; "_s)));
    const QStringList delta = tablesChanged(counts, rowCounts());
    QVERIFY2(delta == byKey, qPrintable(u"F4 wrote ["_s + byKey.join(u", "_s) + u"], the click ["_s +
                                        delta.join(u", "_s) + u']'));
    // The keys go on where the user typed.
    QVERIFY2(screenFocus(s), "the click took the focus out of the screen");
}

void Suite::session()
{
    gUserClass = u"슈퍼"_s;
}

void Suite::initTestCase()
{
    m_f = std::make_shared<ScreenFixture>();
    QVERIFY2(m_f->setUp(/*withDemo=*/true), qPrintable(m_f->errorText()));
    // The statements run in the order given, before any screen opens, and the first that fails is
    // named. Qt Test runs no test function once initTestCase has failed.
    for (const QString &sql : fixture())
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    session();
}

void Suite::cleanup()
{
    // Qt Test calls this after each data row, failed ones too, so a check that returned early
    // leaves no screen open for the next.
    m_f->closeScreens();
}

void Suite::keepsStoredValues_data()
{
    addScreenRows(storedRows().keys());
}

void Suite::keepsStoredValues()
{
    // Qt Test calls a function whose data table has no rows once, without data, and QFETCH would
    // then find nothing to fetch.
    if (storedRows().isEmpty()) // a subsystem whose screens edit no stored row
        return;
    QFETCH(QString, screen);
    // The namespace is needed: inside the class the bare name means this slot itself.
    writesweep::keepsStoredValues(*m_f, storedRows().value(screen));
}

void Suite::secondPressWritesNothingMore_data()
{
    addScreenRows(presses().keys());
}

void Suite::secondPressWritesNothingMore()
{
    if (presses().isEmpty())
        return;
    QFETCH(QString, screen);
    writesweep::secondPressWritesNothingMore(*m_f, presses().value(screen));
}

void Suite::commandClickedWhileEditing_data()
{
    QTest::addColumn<QString>("screen");
    // Carried as an int and turned back into a TNickName at the call; QFETCH must ask for the same
    // type as declared here.
    QTest::addColumn<int>("command");
    QList<std::pair<QString, TNickName>> rows = clickedRows();
    std::sort(rows.begin(), rows.end());
    QTest::addColumn<bool>("ended");
    for (const auto &[screen, command] : rows)
        for (const bool ended : {false, true})
            QTest::addRow("%s %s, %s", qPrintable(screen), command == CancelB ? "취소" : "저장",
                          ended ? "its edit ended with Enter" : "its edit still open")
                << screen << int(command) << ended;
}

void Suite::commandClickedWhileEditing()
{
    if (clickedRows().isEmpty())
        return;
    QFETCH(QString, screen);
    QFETCH(int, command);
    QFETCH(bool, ended);
    // An unknown screen would yield an empty StoredRow, whose open and find cannot be called.
    QVERIFY2(storedRows().contains(screen), qPrintable(screen));
    writesweep::clickedWhileEditing(*m_f, storedRows().value(screen), TNickName(command), ended);
}

void Suite::twoWindowsOnOneRow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("sameField");
    QList<TwoWindows> rows = twoWindowRows();
    std::sort(rows.begin(), rows.end(),
              [](const TwoWindows &x, const TwoWindows &y) { return x.screen < y.screen; });
    for (const TwoWindows &r : std::as_const(rows)) {
        QTest::addRow("%s: different fields", qPrintable(r.screen)) << r.screen << false;
        QTest::addRow("%s: same field", qPrintable(r.screen)) << r.screen << true;
    }
}

void Suite::twoWindowsOnOneRow()
{
    const QList<TwoWindows> rows = twoWindowRows();
    if (rows.isEmpty())
        return;
    QFETCH(QString, screen);
    QFETCH(bool, sameField);
    // Looked up by screen name, which takes the first match, so a screen belongs in
    // twoWindowRows() once.
    const auto r =
        std::find_if(rows.cbegin(), rows.cend(), [&](const TwoWindows &t) { return t.screen == screen; });
    QVERIFY(r != rows.cend() && storedRows().contains(screen));
    const StoredRow c = storedRows().value(screen);
    Edit first = c.first;
    // For the same field both windows type through c.first, the first firstAgain and the second
    // sameField. For different fields they type first and second into the two edits' own fields.
    first.value = sameField ? r->firstAgain : r->first;
    // The stored form belongs to the edit's original value. Null makes saveOne expect exactly what
    // is typed here.
    first.stored = QString();
    Edit second = sameField ? c.first : c.second;
    second.value = sameField ? r->sameField : r->second;
    second.stored = QString();
    writesweep::twoWindows(*m_f, c, first, second, sameField || r->keyMoves);
}

} // namespace writesweep
