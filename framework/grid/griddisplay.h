#pragma once

#include "framework/areas/tkcgridcolattr.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include <vector>

// What the grid shows and how its cells are edited, sorted and copied, by the
// column attributes alone (no widgets).
namespace framework::grid {

// The text a data cell shows: an empty numeric cell "0"; a cell of a column
// with a picture its number in that picture (1500 as "1,500" with "#,##0"),
// except a numeric text that has its separators already. A text that is no
// number shows as it is.
QString displayText(const TkcGridColAttr &attr, const QString &cell);
// The number a figure cell shows: "1,200" 1200, "-3" -3, a rate "12.34%"
// 0.1234; none for an empty cell or a text that is no number.
std::optional<double> figureOfText(const QString &text);
// Data cells by the column's Align, vertically centred.
Qt::Alignment cellAlignment(const TkcGridColAttr &attr);

// The editor a cell of the column gets.
enum class CellEditor : quint8 {
    Normal,  // text
    EditBtn, // text with a button that opens the column's popup
    Numeric, // whole numbers
    Float,   // numbers with a decimal point
    CheckBox // the cell's own check box, no editor
};
CellEditor cellEditor(const TkcGridColAttr &attr);
// Characters the editor takes for a column Length: its whole part, and for a
// fraction (5.2: five places before the point, two after) the point and the
// places after it as well; 0 for no limit.
int editorMaxLength(double length);

// Title-click sorting: text and date columns by their text, numeric columns
// by amount ("1,500" after "900").
enum class SortFormat : quint8 { Alphabetic, Financial };
SortFormat sortFormat(const TkcGridColAttr &attr);
// The order of the rows sorted by these cells (stable); order[k] is the row that goes to place k.
std::vector<int> sortedOrder(const std::vector<QString> &cells, SortFormat format, bool ascending);

// A text-array value taken back from a shown cell: text as it is, a date
// without "-", a number without "," (0 when empty), a check box "Y" or "N"
// ("N" when empty); a row-number column numbers the row (row 0 is 1).
// Blob columns have no shown value: callers keep theirs.
QVariant valueFromCell(const TkcGridColAttr &attr, const QString &cell, int row);

// The clipboard text of a grid: the title line and one line per row, each of
// the columns given (the visible ones) separated by tabs. An empty text is a
// blank; line breaks and tabs inside a cell are dropped; a check-box column
// gives "N" for "N" and "Y" for anything else.
QString clipboardText(const QStringList &titles, const QList<QStringList> &rows,
                      const QList<bool> &checkBoxColumns);

} // namespace framework::grid
