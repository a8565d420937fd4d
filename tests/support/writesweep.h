#pragma once

// The two checks every screen that writes data passes, as rows of one suite
// per subsystem (tests/<subsystem>/tst_<subsystem>writes.cpp):
//
// - keepsStoredValues: a stored row is searched, one field edited and saved;
//   searched again, another field edited and saved. Against a picture of every
//   table taken before the first save, each save changes the row in the fields
//   edited so far alone (and in the columns every save stamps), and no other
//   row of any table; the screens that read the row show what was saved.
// - secondPressWritesNothingMore: the same work done once with one press and
//   once with a click on the bar and the command's key pressed while the
//   click's work runs: both add, remove and change as many rows of every table,
//   in the same columns, and the second press says no warning the first did not.
// - clickedWhileEditing: the first edit typed and left open in its control (a
//   grid cell's editor) or ended with Enter (the row still unsaved), then 취소
//   or 저장 clicked on the bar: 취소 leaves the
//   row and every table as they were, also for a later 저장; 저장 stores the
//   edit and writes what F4 writes.
//
// The helpers check with Qt Test's macros; the caller goes on only while
// QTest::currentTestFailed() is false.

#include "framework/libtype.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class ScreenFixture;
class TktGrid;
class TSuperForm;

namespace writesweep {

// A stored row, column by column (TestDatabase::row). Empty when no row matched.
using Row = QHash<QString, QString>;
Row storedRow(const QString &table, const QString &where);
// The rows of every table of the main database and the scanner schema.
QMap<QString, qint64> rowCounts();

// Every row of every table of both schemas ("schema.table"), by the values of
// its primary key (the whole row where the table has none).
using Picture = QMap<QString, QHash<QString, Row>>;
Picture picture();
// "schema.table" of a table named as SQL does ("L222", "pda.P400").
QString tableOf(const QString &table);
// What differs from before, row by row ("L222 [k] REMARK: \"a\" -> \"b\"", "... added", "... removed"),
// but the columns allowed to differ in the given rows ("schema.table" and key: columns).
QStringList differences(const Picture &before, const Picture &after,
                        const QMap<std::pair<QString, QString>, QStringList> &allowed = {});
// The key a row of the table has in a picture.
QString keyOf(const QString &table, const Row &row);
// Rows ("schema.table" and key) with the columns each may differ in, for differences().
using Allowed = QMap<std::pair<QString, QString>, QStringList>;
// Lets every row of the table in the picture that holds the values of match differ in the columns given.
void allowRows(Allowed &allowed, const Picture &picture, const QString &table, const Row &match,
               const QStringList &columns);
// The picture after a save that renumbered from one number to another, with every row moved to the
// new number back under its old key and the columns that held the old number holding it again: what
// still differs from before is what else the save wrote, and every value still on the old number.
Picture renumberedBack(const Picture &before, Picture after, const QString &from, const QString &to);

// A user's edit of one field.
struct Edit
{
    QString column;                                          // as stored
    QString value;                                           // what the user types
    std::function<void(TSuperForm *, const QString &)> type; // types the value where the user does
    QString stored = {}; // what the column holds after the save, when not the typed value
};

struct StoredRow
{
    std::function<TSuperForm *(ScreenFixture &)> open;
    // The search a user runs to bring the row up, again after each save.
    std::function<void(TSuperForm *)> find;
    QString table;
    QString where; // the row's key, as SQL
    Edit first;
    Edit second;
    QStringList stamped = {}; // columns every save sets: the time of the change, its user
    // Further rows the save writes or mirrors into ("L101", "SABUNN = '1'"): they keep every value.
    QList<std::pair<QString, QString>> alsoKept = {};
    // Rows of other tables each save writes too, with the columns it may change there (an edit mirrored, a
    // stamp).
    struct Written
    {
        QString table;
        QString where;
        QStringList columns;
    };
    QList<Written> alsoWritten = {};
    // The save command; F4 in the focus widget when not given.
    std::function<void(TSuperForm *)> save = {};
    // The screens that read the row show both saved values.
    std::function<void(ScreenFixture &, const Row &)> readers = {};
};
void keepsStoredValues(ScreenFixture &f, const StoredRow &c);

struct Press
{
    std::function<TSuperForm *(ScreenFixture &)> open;
    // The same work on each round, for a record of its own (round 1 and 2).
    std::function<void(TSuperForm *, int round)> prepare;
    // The command; F4 when not given. twice: pressed twice before the first press is handled.
    TNickName command = SaveB;
    std::function<void(TSuperForm *, bool twice)> press = {};
    QStringList stamped = {}; // columns every save sets, which two saves of one minute leave alike
};
void secondPressWritesNothingMore(ScreenFixture &f, const Press &c);

// Two windows of the screen list the stored row. The first saves first; then the second, which read the row
// before that save, saves second: another field (both values kept) or the first's field (refused with the
// conflict text, nothing written; searched again, its save is stored). A
// save that moves the row to a new key (keyMoves) refuses any later save of
// a window that read it under the old one.
void twoWindows(ScreenFixture &f, const StoredRow &c, const Edit &first, const Edit &second, bool refused);

// command is CancelB or SaveB; ended: Enter pressed after the typing.
void clickedWhileEditing(ScreenFixture &f, const StoredRow &c, TNickName command, bool ended);

// The first edit of an edit check, done once and again with the command pressed twice.
Press editedTwice(const StoredRow &c, TNickName command = SaveB);

// Each row with 취소 and with 저장, for Suite::clickedRows.
QList<std::pair<QString, TNickName>> cancelAndSave(const QStringList &rows);

// The rows of a suite's _data(): a column "screen", a row per name, in order.
void addScreenRows(QStringList screens);

// F4, or F4 twice, in the focus widget.
void pressSave(TSuperForm *s, bool twice = false);

// Esc when the bar offers no 조회: a grid's save on its last row goes on to a
// new entry row, which the user leaves before searching again.
void leaveEntryRow(TSuperForm *s);
// A click on the screen's button of the window bar, as a user goes back to a
// window: it comes forward with the focus where it was.
void comeForward(ScreenFixture &f, TSuperForm *s);
// Gives the edit the focus and types the text over what it holds.
void retype(QWidget *edit, const QString &text);
// Types into the cell of a field in the grid row whose key field holds key.
void typeInRow(TktGrid *grid, const QString &keyField, const QString &key, const QString &field,
               const QString &text);

using Typing = std::function<void(TSuperForm *, const QString &)>;
// The typing of an edit of the screen: typedInto(&TfLE5022::DPTNME_MR).
template <class S, class E> Typing typedInto(E *S::*edit)
{
    return [edit](TSuperForm *s, const QString &v) { retype(static_cast<S *>(s)->*edit, v); };
}
// An edit of a grid cell: the field of the row whose key field holds key.
template <class S>
Edit cellEdit(TktGrid *S::*grid, const QString &keyField, const QString &key, const QString &field,
              const QString &value)
{
    return {.column = field, .value = value, .type = [=](TSuperForm *s, const QString &v) {
                typeInRow(static_cast<S *>(s)->*grid, keyField, key, field, v);
            }};
}

// A stored row two windows edit at once, with the values typed (each new to
// the row): with different fields, the first window's into the first edit's
// field and the second window's into the second edit's; with the same field,
// both into the first edit's. keyMoves: the first save moves the row to a new key.
struct TwoWindows
{
    QString screen; // a key of storedRows()
    QString first;
    QString second;
    QString firstAgain;
    QString sameField;
    bool keyMoves = false;
};

// A subsystem's sweep: the test class derives from it and gives its rows, its
// fixture (statements run once on the demo database) and its session; the two
// checks are its test functions, a row per screen.
class Suite : public QObject
{
    Q_OBJECT
protected:
    virtual QHash<QString, StoredRow> storedRows() const { return {}; }
    virtual QHash<QString, Press> presses() const { return {}; }
    virtual QStringList fixture() const { return {}; }
    // The stored rows whose screens clickedWhileEditing checks, with the command clicked.
    virtual QList<std::pair<QString, TNickName>> clickedRows() const { return {}; }
    // The stored rows twoWindows checks, each with another field and with the same one.
    virtual QList<TwoWindows> twoWindowRows() const { return {}; }
    // Session values, after the fixture; a super user unless overridden.
    virtual void session();

    ScreenFixture &fixtureOf() { return *m_f; }

private slots:
    void initTestCase();
    void cleanup();
    void keepsStoredValues_data();
    void keepsStoredValues();
    void secondPressWritesNothingMore_data();
    void secondPressWritesNothingMore();
    void commandClickedWhileEditing_data();
    void commandClickedWhileEditing();
    void twoWindowsOnOneRow_data();
    void twoWindowsOnOneRow();

private:
    std::shared_ptr<ScreenFixture> m_f;
};

} // namespace writesweep
