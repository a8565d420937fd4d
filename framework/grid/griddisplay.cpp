/*
 * Converts cell texts into what the grid shows, sorts, stores and copies. The functions hold no
 * state, and numeric texts are parsed by one helper, number, so display, sorting and value reading
 * agree on what a number is. They differ in what a text without a number becomes: it is shown
 * unchanged but sorts and is stored as 0.
 */
#include "griddisplay.h"

#include "framework/areas/numformat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace framework::grid {

namespace {

std::optional<double> number(const QString &text)
{
    bool ok = false;
    // Every comma is dropped wherever it stands, so "1,500" reads as 1500. An empty text fails the
    // conversion and gives no value.
    const double v = QString(text).remove(u',').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString cellForClipboard(QString text)
{
    // Tabs and line breaks separate cells and rows in the clipboard text, so one left inside a
    // cell would shift the cells after it.
    text.remove(u'\r');
    text.remove(u'\n');
    text.remove(u'\t');
    return text.isEmpty() ? u" "_s : text;
}

} // namespace

QString displayText(const TkcGridColAttr &attr, const QString &cell)
{
    const bool numeric = attr.DataType == dttNumeric;
    // Tested before the picture, so an empty numeric cell gives a plain "0" even in a column with
    // a picture.
    if (numeric && cell.isEmpty())
        return u"0"_s;
    if (attr.MaskDefsPicture.isEmpty() || (numeric && cell.contains(u',')))
        return cell;
    const std::optional<double> v = number(cell);
    return v ? framework::areas::formatNumber(*v, attr.MaskDefsPicture) : cell;
}

std::optional<double> figureOfText(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.endsWith(u'%'))
        return number(t);
    // "12.34%" is cut to "12.34" and divided to 0.1234; a lone "%" leaves an empty text and gives
    // no figure.
    const std::optional<double> v = number(t.chopped(1));
    return v ? std::optional<double>(*v / 100.0) : std::nullopt;
}

Qt::Alignment cellAlignment(const TkcGridColAttr &attr)
{
    switch (attr.Align) {
    case alCenter:
        return Qt::AlignCenter;
    case alRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case alLeft:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

CellEditor cellEditor(const TkcGridColAttr &attr)
{
    // The popup is tested before the data type, so a numeric column with a popup gets the button
    // editor.
    if (attr.InputType == itPopup)
        return CellEditor::EditBtn;
    if (attr.DataType == dttBool)
        return CellEditor::CheckBox;
    if (attr.DataType == dttNumeric)
        return attr.MaskDefsPicture.contains(u'.') ? CellEditor::Float : CellEditor::Numeric;
    return CellEditor::Normal;
}

int editorMaxLength(double length)
{
    if (length <= 0)
        return 0;
    const int whole = int(length);
    // The first decimal digit is the number of places: 5.2 gives 5 + 1 + 2 = 8 characters, 7 gives
    // 7. Rounding is needed because a binary fraction can lie just below its digit.
    const int places = int(std::lround((length - whole) * 10));
    return places > 0 ? whole + 1 + places : whole;
}

SortFormat sortFormat(const TkcGridColAttr &attr)
{
    return attr.DataType == dttNumeric ? SortFormat::Financial : SortFormat::Alphabetic;
}

std::vector<int> sortedOrder(const std::vector<QString> &cells, SortFormat format, bool ascending)
{
    std::vector<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> amounts;
    if (format == SortFormat::Financial) {
        amounts.reserve(cells.size());
        for (const QString &c : cells)
            amounts.push_back(number(c).value_or(0.0));
    }
    const auto less = [&](int a, int b) {
        if (format == SortFormat::Financial)
            return amounts[size_t(a)] < amounts[size_t(b)];
        return cells[size_t(a)] < cells[size_t(b)];
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ascending ? less(a, b) : less(b, a); });
    return order;
}

QVariant valueFromCell(const TkcGridColAttr &attr, const QString &cell, int row)
{
    // Tested first, since a row-number column takes its value from the row, whatever its data type
    // and text.
    if (attr.InputType == itAutoRowCount)
        return row + 1;
    switch (attr.DataType) {
    case dttDate:
        return QString(cell).remove(u'-');
    case dttNumeric:
        return number(cell).value_or(0.0);
    case dttBool:
        return cell.isEmpty() ? u"N"_s : cell;
    case dttCharacter:
    case dttText:
    case dttBlob:
        break;
    }
    return cell;
}

QString clipboardText(const QStringList &titles, const QList<QStringList> &rows,
                      const QList<bool> &checkBoxColumns)
{
    QStringList lines;
    QStringList title;
    for (const QString &t : titles)
        title << (t.isEmpty() ? u" "_s : t);
    lines << title.join(u'\t');
    for (const QStringList &row : rows) {
        QStringList cells;
        for (int c = 0; c < row.size(); ++c) {
            // value gives false past the end of the list, so columns without an entry are copied
            // as text.
            if (checkBoxColumns.value(c))
                cells << (row.at(c) == u"N"_s ? u"N"_s : u"Y"_s);
            else
                cells << cellForClipboard(row.at(c));
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

} // namespace framework::grid
