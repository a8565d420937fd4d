#pragma once

// The checks every entry grid passes, as a user drives it, for the screen
// tests of each subsystem (tests/<subsystem>/tst_<subsystem>entrygrids.cpp):
//
// - refusedSaveSurvives: a row whose save is refused with a message, saved
//   with F4 in the open cell editor, with the bar's 저장, or with Enter at the
//   row's last cell; the message shows as the real dialog, runs its modal loop
//   and is closed with Return, Esc or a click on its button. The screen lives
//   on with the row still in edit and the focus in it.
// - typedAtCursorIsKept: after the search (or Tab into the grid) the user
//   types into the cell the cursor stands on, ends it with Enter, Tab or a
//   click on another cell of the row, and saves with F4, the bar's 저장 or
//   tries to close (F9): the value is stored, or the row stays in edit.
//
// A subsystem's test derives from entrygrid::Suite and gives its screens, each
// a row of both checks under every combination; the helpers check with Qt
// Test's macros.

#include "tests/support/messagedlgspy.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class ScreenFixture;
class TktGrid;
class TSuperForm;

namespace entrygrid {

struct Screen
{
    std::function<TSuperForm *(ScreenFixture &)> open;
    std::function<TktGrid *(TSuperForm *)> grid;
    // The search a user runs (fields typed and ended as the user does); the
    // cursor is then on a stored row.
    std::function<void(TSuperForm *)> search;
    // What the user types into the cell the cursor stands on after the
    // search: a value of that column no stored row holds, another for each n.
    // It is stored when a row of the grid's table holds it in that column.
    std::function<QString(int n)> typed;
    // Leaves a row in edit whose save is refused with the message refusal,
    // the cursor and an open cell editor in it. Empty: after the search, the
    // first required column of the cursor's row is typed away, and the
    // grid's check refuses it ("<title> 칼럼은 필수입력입니다.").
    std::function<void(TSuperForm *)> refusable = {};
    QString refusal = {};
};

enum class Command { F4, Bar, EnterAtLastCell };
enum class Entry { Search, Tab };
enum class Ending { Enter, Tab, Click };
enum class Saving { F4, Bar, Close };

void refusedSaveSurvives(ScreenFixture &f, const Screen &screen, Command command,
                         MessageDlgSpy::Closing closing);
void typedAtCursorIsKept(ScreenFixture &f, const Screen &screen, Entry entry, Ending ending, Saving saving);

// Types the text as keys into whatever has the focus, one character after another.
void typeIntoFocus(const QString &text);
// A search field as the user fills it: Tab into it, its text typed over, Tab
// out (its leave check and name look-up run).
void typeField(QLineEdit *edit, const QString &text);

// The two checks over a subsystem's screens, by program id; screens() with no
// typed value take only the first.
class Suite : public QObject
{
    Q_OBJECT
protected:
    virtual QHash<QString, Screen> screens() const = 0;
    // Statements run once on the demo database before the checks.
    virtual QStringList fixture() const { return {}; }
    ScreenFixture &fixtureOf() { return *m_f; }

private slots:
    void initTestCase();
    void cleanup();
    void refusedSaveSurvives_data();
    void refusedSaveSurvives();
    void typedAtCursorIsKept_data();
    void typedAtCursorIsKept();

private:
    std::shared_ptr<ScreenFixture> m_f;
};

} // namespace entrygrid

Q_DECLARE_METATYPE(entrygrid::Command)
Q_DECLARE_METATYPE(entrygrid::Entry)
Q_DECLARE_METATYPE(entrygrid::Ending)
Q_DECLARE_METATYPE(entrygrid::Saving)
Q_DECLARE_METATYPE(MessageDlgSpy::Closing)
