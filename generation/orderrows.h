#pragma once

#include "resultgridlayout.h"

#include <QList>
#include <QString>

namespace generation {

// Where the order rows live: the result grid's text array on the screen
// (ResultGridStore), or a plain table in tests. Rows and columns from 0.
class OrderRowStore
{
public:
    virtual ~OrderRowStore() = default;
    virtual int rowCount() const = 0;
    virtual QString text(int col, int row) const = 0;
    virtual void setText(int col, int row, const QString &text) = 0;
    // Exactly rows empty rows, every earlier row gone.
    virtual void reset(int rows) = 0;
    virtual void removeRow(int row) = 0;
    // The rows given (ascending, distinct); one by one unless the store does better.
    virtual void removeRows(const QList<int> &rows)
    {
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            removeRow(rows.at(i));
    }
};

// The order rows of a loaded file, one per result-grid row, read and written by
// field code through the grid's layout. The import fills them, the row checks
// write their errors into them and the generators read them; the store is the
// one copy, so what the user corrects in the grid is what they read.
//
//   OrderRows rows(layout, store);
//   rows.setValue(r, u"OWNAD1"_s, wf_space_add_chk2(rows.value(r, u"OWNAD1"_s)));
//   rows.addError(r, u"우편번호 잘못 입력"_s);      // ", " before it when the row has errors
//   if (!rows.errorLine().isEmpty()) ...             // the rows that keep generation back
class OrderRows
{
public:
    OrderRows(const ResultGridLayout &layout, OrderRowStore &store) : m_layout(layout), m_store(store) {}

    const ResultGridLayout &layout() const { return m_layout; }
    int count() const { return m_store.rowCount(); }

    // The field's cell; empty when the layout has no such field.
    QString value(int row, const QString &fieldCode) const;
    // Writes the field's cell; nothing when the layout has no such field.
    void setValue(int row, const QString &fieldCode, const QString &text);
    QString cell(int row, int column) const { return m_store.text(column, row); }
    void setCell(int row, int column, const QString &text) { m_store.setText(column, row, text); }

    // The order row's number in the file (COLROW); -1 when the cell holds no number.
    int rowNumber(int row) const;
    void setRowNumber(int row, int number);
    QString errors(int row) const;
    void setErrors(int row, const QString &text);
    // Appends a row error: the plain text into an empty cell, else separator and text.
    void addError(int row, const QString &text, const QString &separator = QStringLiteral(", "));
    bool hasErrors(int row) const { return !errors(row).isEmpty(); }
    QString keyword(int row) const;
    void setKeyword(int row, const QString &text);

    // The first row whose row number is that number; -1 when none.
    int findRowByNumber(int number) const;
    // The 1-based positions of the rows with errors, joined with ", ".
    QString errorLine() const;
    // The next row with errors after row (from the second row when row < 0),
    // or the previous one before it; -1 when there is none.
    int nextErrorRow(int row) const;
    int previousErrorRow(int row) const;

    void reset(int rows) { m_store.reset(rows); }
    void removeRow(int row) { m_store.removeRow(row); }
    // Removes rows from..to (positions, both included), from the last one back.
    void removeRows(int from, int to);
    // Removes every row whose error text contains the text, from the last row
    // back; the number removed.
    int removeRowsWithError(const QString &text);

private:
    ResultGridLayout m_layout;
    OrderRowStore &m_store;
};

// The answer of the range delete ("선택삭제"): rows from..to (positions) to
// remove, a message to show, or neither (nothing to delete; recount only).
struct DeleteRange
{
    QString message;
    int from = -1;
    int to = -1;
    bool deletes() const { return from >= 0 && to >= from; }
};

// Reads "start,end" as typed into the range prompt against the rows' row
// numbers (COLROW, in grid order).
DeleteRange parseDeleteRange(const QString &answer, const QList<int> &rowNumbers);

} // namespace generation
