#include "writesweep.h"

#include "framework/session.h"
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
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace writesweep {

namespace {

// "table +n" for every table whose rows changed in number.
QStringList tablesChanged(const QMap<QString, qint64> &before, const QMap<QString, qint64> &after)
{
    QStringList delta;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (const qint64 n = it.value() - before.value(it.key()))
            delta << it.key() + (n > 0 ? u" +"_s : u" "_s) + QString::number(n);
    return delta;
}

void noErrorSaid(ScreenFixture &f, const char *what)
{
    for (const framework::MessageDlgRequest &m : f.messages().requests())
        QVERIFY2(m.kind != dkError && m.kind != dkWarning, qPrintable(QString::fromUtf8(what) + m.text));
}

// The columns that differ, beside those allowed to, with their values.
QStringList changed(const Row &before, const Row &after, const QStringList &allowed)
{
    QStringList columns;
    for (const QString &column : TestDatabase::changedColumns(before, after))
        if (!allowed.contains(column, Qt::CaseInsensitive))
            columns << column + u": \""_s + before.value(column) + u"\" -> \""_s + after.value(column) + u'"';
    return columns;
}

QList<Row> keptRows(const StoredRow &c)
{
    QList<Row> rows;
    for (const auto &[table, where] : c.alsoKept)
        rows << storedRow(table, where);
    return rows;
}

// The save that changes one field: the row differs from before in that field alone.
void saveOne(ScreenFixture &f, TSuperForm *s, const StoredRow &c, const Edit &edit, const Row &before,
             Row &after)
{
    const QList<Row> kept = keptRows(c);
    f.messages().clear();
    edit.type(s, edit.value);
    if (QTest::currentTestFailed())
        return;
    if (c.save)
        c.save(s);
    else
        pressSave(s);
    noErrorSaid(f, "the save said: ");
    if (QTest::currentTestFailed())
        return;
    after = storedRow(c.table, c.where);
    QVERIFY2(!after.isEmpty(), qPrintable(u"the row is gone: "_s + c.where));
    const QString expected = edit.stored.isNull() ? edit.value : edit.stored;
    QCOMPARE(after.value(edit.column), expected);
    const QStringList others = changed(before, after, QStringList(c.stamped) << edit.column);
    QVERIFY2(others.isEmpty(),
             qPrintable(u"saving "_s + edit.column + u" changed "_s + others.join(u"; "_s)));
    const QList<Row> keptAfter = keptRows(c);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QStringList lost = changed(kept.at(i), keptAfter.at(i), {});
        QVERIFY2(!kept.at(i).isEmpty() && lost.isEmpty(),
                 qPrintable(u"saving "_s + edit.column + u" changed "_s + c.alsoKept.at(i).first + u": "_s +
                            lost.join(u"; "_s)));
    }
}

} // namespace

Row storedRow(const QString &table, const QString &where)
{
    return TestDatabase::row(u"SELECT * FROM "_s + table + u" WHERE "_s + where);
}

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

Press editedTwice(const StoredRow &c, TNickName command)
{
    return {.open = c.open,
            .prepare =
                [c](TSuperForm *s, int round) {
                    c.find(s);
                    if (!QTest::currentTestFailed())
                        c.first.type(s, c.first.value + QString::number(round));
                },
            .command = command};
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
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->selectAll();
    typeText(edit, text);
}

void typeInRow(TktGrid *grid, const QString &keyField, const QString &key, const QString &field,
               const QString &text)
{
    const int row = grid->GetFindRow(grid->FindCi(keyField), key);
    QVERIFY2(row >= 1, qPrintable(key + u" is not among the %1 rows listed"_s.arg(grid->RecordCount())));
    focusCell(grid, grid->FindCi(field), row);
    typeInCell(grid, text);
}

void keepsStoredValues(ScreenFixture &f, const StoredRow &c)
{
    const Row before = storedRow(c.table, c.where);
    QVERIFY2(!before.isEmpty(), qPrintable(u"no stored row "_s + c.where));
    QVERIFY2(before.value(c.first.column) != c.first.value && before.value(c.second.column) != c.second.value,
             "the edits must change the row");
    QApplication::setActiveWindow(f.mainForm()); // a dialog of an earlier row may have held it
    TSuperForm *s = c.open(f);
    QVERIFY(s);
    c.find(s);
    if (QTest::currentTestFailed())
        return;
    Row saved;
    saveOne(f, s, c, c.first, before, saved);
    if (QTest::currentTestFailed())
        return;
    c.find(s);
    if (QTest::currentTestFailed())
        return;
    Row again;
    saveOne(f, s, c, c.second, saved, again);
    if (QTest::currentTestFailed())
        return;
    if (c.readers) {
        f.closeScreens();
        c.readers(f, again);
    }
}

void secondPressWritesNothingMore(ScreenFixture &f, const Press &c)
{
    QMap<QString, qint64> counts = rowCounts();
    QVERIFY(!counts.isEmpty());
    QList<QStringList> deltas; // "table +n" for every table a round changed
    for (int round = 1; round <= 2; ++round) {
        f.closeScreens();
        QApplication::setActiveWindow(f.mainForm());
        TSuperForm *s = c.open(f);
        QVERIFY(s);
        c.prepare(s, round);
        if (QTest::currentTestFailed())
            return;
        const bool twice = round == 2;
        if (c.press)
            c.press(s, twice);
        else if (c.command == SaveB)
            pressSave(s, twice);
        else
            QVERIFY(twice ? pressCommandTwice(s, c.command) : pressCommand(s, c.command));
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, qint64> now = rowCounts();
        deltas << tablesChanged(counts, now);
        counts = now;
    }
    QVERIFY2(deltas.at(1) == deltas.at(0), qPrintable(u"one press wrote ["_s + deltas.at(0).join(u", "_s) +
                                                      u"], two ["_s + deltas.at(1).join(u", "_s) + u']'));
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
    if (ended)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(clickCommand(s, command), "the bar does not offer the command while the edit is open");
    noErrorSaid(f, "the click said: ");
    if (QTest::currentTestFailed())
        return;
    if (command == CancelB && clickCommand(s, SaveB)) // a later save has nothing to write
        noErrorSaid(f, "저장 after 취소 said: ");
    const Row after = storedRow(c.table, c.where);
    if (command == SaveB)
        QCOMPARE(after.value(c.first.column), c.first.stored.isNull() ? c.first.value : c.first.stored);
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
    for (const QString &sql : fixture())
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    session();
}

void Suite::cleanup()
{
    m_f->closeScreens();
}

void Suite::keepsStoredValues_data()
{
    addScreenRows(storedRows().keys());
}

void Suite::keepsStoredValues()
{
    if (storedRows().isEmpty()) // a subsystem whose screens edit no stored row
        return;
    QFETCH(QString, screen);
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
    QVERIFY2(storedRows().contains(screen), qPrintable(screen));
    writesweep::clickedWhileEditing(*m_f, storedRows().value(screen), TNickName(command), ended);
}

} // namespace writesweep
