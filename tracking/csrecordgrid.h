#pragma once

#include "framework/grid/tktgrid.h"
#include "platform/result.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TkcPanel;
class TSuperForm;

namespace tracking {

// The row-number column "행번" (COLCNT) of the C/S lists, of so many digits.
TkcGridColAttr rowNumberColumn(int digits);

// The C/S records (L114) of one waybill in an entry grid, as the tracking
// screen (grd1) and the C/S progress inquiry (GRD1) keep them: the columns, a
// new record's defaults, the rules a record passes before it is written, and
// its writing together with the waybill's first-C/S date. The two screens
// differ in a few rules, named by Rules.
class CsRecordGrid : public QObject
{
    Q_OBJECT
public:
    enum class Rules {
        Tracking, // no record dated before today changes
        Progress  // a claim record needs its waybill and, once completed, its claim agency
    };

    // Declares the grid's columns on its area (table L114) and connects the
    // grid's events. editable false: a list the user only reads.
    CsRecordGrid(TktGrid *grid, TkcPanel *area, Rules rules, bool editable, TSuperForm *screen);

    // What the screen tells about its waybill.
    // What the screen tells about the waybill it displays; a new record
    // belongs to it, and none is saved while it is empty.
    std::function<QString()> newRecordWaybill; // DUNCDE of a new record
    std::function<QString()> newRecordOrder;   // its ORDCDE
    std::function<bool()> waybillMissing;      // Progress: the waybill has no row in L111

    // Loads the records of the waybill; the row number of each. False when the
    // statement failed.
    bool load(const QString &duncde);
    // The rules and the writing of an edited row (the grid's end of a row's
    // edit). A refusal sets Cancel: the row stays in its edit.
    bool saveRow(int dataRow, bool &Cancel);
    // The save command: the current row, then the cursor to the next row in
    // the same column (the previous one from the last record).
    void save();
    // The cancel command: the row as it was, browse state.
    void cancel();
    // The delete command (Tracking): the current record after its checks and
    // the question.
    void remove();

    TktGrid *grid() const { return m_grid; }

private:
    QString cell(const QString &field, int dataRow) const;
    void put(const QString &field, int dataRow, const QString &value);
    QString before(const QString &field) const;
    void refuse(const QString &text, const QString &caption, bool yesButton, const QString &focusField,
                int dataRow, bool &Cancel);
    bool claimConfirmed(const QString &duncde);
    QString serverDate() const;
    // False with the reason (the conflict text when another user changed the record first).
    platform::Result<> write(int dataRow);
    void newRecord(int oldCount, int newCount);
    void cellEnded(int col, int dataRow);
    void findCsType(int dataRow, const QString &typed);

    QPointer<TktGrid> m_grid;
    QPointer<TSuperForm> m_screen;
    Rules m_rules;
    QString m_typedCsType; // the text typed into CSSCDE, before the framework's code check
};

} // namespace tracking
