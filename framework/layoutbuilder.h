#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <variant>

class QGridLayout;
class QGroupBox;
class QLayout;
class QWidget;

// Screens and dialogs say how their controls sit, nested, in one expression,
// and the positions come from Qt layouts:
//   Column{Form{{u"거래처"_s, edit}, {u"비고"_s, remark}},
//          Row{Stretch{}, okButton, closeButton}}.attachTo(widget);
// A caption text becomes a label of the widget laid out. An area's field grid
// (DataArea::addEdit) takes a built layout as a field cell (DataArea::addWidget).
namespace framework::layout {

class Layout;

// What is left over, shared by factor, or a fixed gap.
struct Stretch
{
    int factor = 1;
};
struct Space
{
    int size = 0;
};

// One thing a layout holds: a widget, a layout built or made by hand, a caption
// text, a stretch or a space; empty: a grid cell left free.
class Item
{
public:
    Item() = default;
    Item(QWidget *widget) : m_what(widget) {}
    Item(QLayout *layout) : m_what(layout) {}
    Item(const Layout &layout);
    Item(const QString &caption) : m_what(caption) {}
    Item(Stretch stretch) : m_what(stretch) {}
    Item(Space space) : m_what(space) {}

    // Cells a grid item takes (columns, rows).
    Item &span(int columns, int rows = 1);
    // The item's place inside its cell.
    Item &align(Qt::Alignment alignment);
    // Its share of what is left in a row or a column.
    Item &stretch(int factor);

private:
    friend class Layout;
    using What = std::variant<std::monostate, QWidget *, QLayout *, std::shared_ptr<const Layout>, QString,
                              Stretch, Space>;
    What m_what;
    int m_columns = 1;
    int m_rows = 1;
    int m_stretch = 0;
    Qt::Alignment m_align;
};

// The item spanning cells of a grid.
Item span(int columns, Item item);
Item span(int columns, int rows, Item item);
Item align(Qt::Alignment alignment, Item item);
Item stretch(int factor, Item item);

class Layout
{
public:
    // Space around the items inside the widget (Qt's default when not set).
    Layout &margins(int all) { return margins(all, all, all, all); }
    Layout &margins(int left, int top, int right, int bottom);
    // The margins count from the widget's edge, its frame included (a group box's).
    Layout &fromEdge();
    Layout &spacing(int both) { return spacing(both, both); }
    // Grids: between columns and between rows; rows and columns take the first.
    Layout &spacing(int horizontal, int vertical);
    // Grids: a column's share of the width left over, its least width.
    Layout &columnStretch(int column, int factor);
    Layout &columnMinimumWidth(int column, int width);
    // Grids: a row's share of the height left over.
    Layout &rowStretch(int row, int factor);
    // Forms: captions placed as Qt's form layout places its labels (at the top
    // of a taller field, one and three quarter lines high at most), the fields
    // taking the width left over.
    Layout &captionsAtTop();

    // Makes the widget of a caption text (an area's captions are its labels); a QLabel when none.
    using CaptionMaker = std::function<QWidget *(const QString &)>;

    // The layout made of the items; captions become labels once it is set on a widget.
    QLayout *create(const CaptionMaker &caption = {}) const;
    // Sets the layout on widget, which has none yet; the items become its children.
    void attachTo(QWidget *widget) const;
    // The items added in order, with the settings given here, to a layout that
    // exists (a box layout's next items, or a grid's rows from its next free row).
    void addTo(QLayout *layout, const CaptionMaker &caption = {}) const;

protected:
    enum class Kind : quint8 { Column, Row, Grid, Form, Stack };
    Layout(Kind kind, QList<QList<Item>> rows) : m_kind(kind), m_rows(std::move(rows)) {}

private:
    void fillGrid(QGridLayout *grid, int firstRow, const CaptionMaker &caption) const;
    void setUp(QLayout *layout) const;

    Kind m_kind;
    QList<QList<Item>> m_rows; // a box layout: one row
    int m_margins[4] = {-1, -1, -1, -1};
    bool m_fromEdge = false;
    int m_hSpacing = -1;
    int m_vSpacing = -1;
    QList<std::pair<int, int>> m_columnStretch;
    QList<std::pair<int, int>> m_columnMinimum;
    QList<std::pair<int, int>> m_rowStretch;
    bool m_captionsAtTop = false;
};

// Items one under the other.
class Column : public Layout
{
public:
    Column(std::initializer_list<Item> items) : Layout(Kind::Column, {QList<Item>(items)}) {}
};

// Items side by side.
class Row : public Layout
{
public:
    Row(std::initializer_list<Item> items) : Layout(Kind::Row, {QList<Item>(items)}) {}
    explicit Row(const QList<Item> &items) : Layout(Kind::Row, {items}) {}
};

// Rows of cells; an item takes the next columns of its row (span()).
class Grid : public Layout
{
public:
    Grid(std::initializer_list<QList<Item>> rows) : Layout(Kind::Grid, QList<QList<Item>>(rows)) {}
};

// Rows of a caption and its fields: the captions in the first column, the
// row's fields side by side in the second.
class Form : public Layout
{
public:
    Form(std::initializer_list<QList<Item>> rows) : Layout(Kind::Form, QList<QList<Item>>(rows)) {}
};

// Items over each other in the same place, the last on top (a close button over a page).
class Stack : public Layout
{
public:
    Stack(std::initializer_list<Item> items) : Layout(Kind::Stack, {QList<Item>(items)}) {}
};

// A box with its items laid out inside: an existing group box (or any widget
// that has no layout yet) or a new group box with that title.
class Group
{
public:
    Group(QWidget *box, const Layout &inside);
    Group(const QString &title, const Layout &inside);
    operator Item() const { return m_box; }
    QWidget *widget() const { return m_box; }

private:
    QWidget *m_box;
};

} // namespace framework::layout
