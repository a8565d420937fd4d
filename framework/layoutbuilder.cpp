/*
 * Turns a description of a layout, rows of items, into Qt layouts. The setters only record values;
 * attachTo, create and addTo do the building. attachTo calls create, which picks the Qt class for
 * the kind and passes it to addTo; that applies the settings through setUp, then fills a box
 * itself or leaves a grid to fillGrid. Nested descriptions go through create again by way of
 * build, which hands the caption maker down to them.
 */
#include "layoutbuilder.h"

#include "platform/check.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace framework::layout {

// The item keeps its own constant copy, so later changes to the caller's Layout do not reach it;
// copies of the item share that one description.
Item::Item(const Layout &layout) : m_what(std::make_shared<const Layout>(layout)) {}

Item &Item::span(int columns, int rows)
{
    // At least 1, because fillGrid moves on by this number: with 0 the next item would land in the
    // same cell.
    m_columns = qMax(1, columns);
    m_rows = qMax(1, rows);
    return *this;
}

Item &Item::align(Qt::Alignment alignment)
{
    m_align = alignment;
    return *this;
}

Item &Item::stretch(int factor)
{
    m_stretch = factor;
    return *this;
}

// The free functions change their own copy of the item and return it, so calls can be nested
// around an item in place.
Item span(int columns, Item item)
{
    return item.span(columns);
}

Item span(int columns, int rows, Item item)
{
    return item.span(columns, rows);
}

Item align(Qt::Alignment alignment, Item item)
{
    return item.align(alignment);
}

Item stretch(int factor, Item item)
{
    return item.stretch(factor);
}

Layout &Layout::margins(int left, int top, int right, int bottom)
{
    m_margins[0] = left;
    m_margins[1] = top;
    m_margins[2] = right;
    m_margins[3] = bottom;
    return *this;
}

Layout &Layout::fromEdge()
{
    m_fromEdge = true;
    return *this;
}

Layout &Layout::spacing(int horizontal, int vertical)
{
    m_hSpacing = horizontal;
    m_vSpacing = vertical;
    return *this;
}

Layout &Layout::columnStretch(int column, int factor)
{
    // Applied in the order of the calls, so the last factor given for a column wins.
    m_columnStretch.append({column, factor});
    return *this;
}

Layout &Layout::columnMinimumWidth(int column, int width)
{
    m_columnMinimum.append({column, width});
    return *this;
}

Layout &Layout::rowStretch(int row, int factor)
{
    m_rowStretch.append({row, factor});
    return *this;
}

Layout &Layout::captionsAtTop()
{
    m_captionsAtTop = true;
    return *this;
}

namespace {

// A caption of a form row: at the top of its cell, as wide as its text and at
// most 7/4 of its own height, as QFormLayout places a label.
class CaptionItem : public QWidgetItem
{
public:
    using QWidgetItem::QWidgetItem;

    void setGeometry(const QRect &cell) override
    {
        const QSize hint = sizeHint();
        int height = cell.height();
        // A caption that does not expand vertically is limited in height: with a hint of 16 the
        // limit is 28, so it is 28 high in a cell of 60 and 20 high in a cell of 20. An expanding
        // one takes the full cell height.
        if (!(expandingDirections() & Qt::Vertical))
            height = qMin(height, qMin(hint.height() * 7 / 4, maximumSize().height()));
        QWidgetItem::setGeometry(QRect(cell.topLeft(), QSize(qMin(cell.width(), hint.width()), height)));
    }
};

// A field of such a form: in the top left corner of its cell, as large as the cell and it allow.
class FieldItem : public QWidgetItem
{
public:
    using QWidgetItem::QWidgetItem;

    void setGeometry(const QRect &cell) override
    {
        // QWidgetItem centres a widget that is smaller than its cell when no alignment is set.
        // Cutting the rectangle down first prevents that: a field at most 24 high in a cell of 60
        // stays at the top instead of 18 lower.
        QWidgetItem::setGeometry(QRect(cell.topLeft(), cell.size().boundedTo(maximumSize())));
    }
};

// What an item puts into a layout: a widget or a layout (null for room and free cells).
struct Built
{
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
};

} // namespace

void Layout::setUp(QLayout *layout) const
{
    // The left margin decides for all four: a negative one leaves the layout's margins as they
    // are.
    if (m_margins[0] >= 0)
        layout->setContentsMargins(m_margins[0], m_margins[1], m_margins[2], m_margins[3]);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (m_hSpacing >= 0)
            grid->setHorizontalSpacing(m_hSpacing);
        if (m_vSpacing >= 0)
            grid->setVerticalSpacing(m_vSpacing);
        for (const auto &[column, factor] : m_columnStretch)
            grid->setColumnStretch(column, factor);
        for (const auto &[column, width] : m_columnMinimum)
            grid->setColumnMinimumWidth(column, width);
        for (const auto &[row, factor] : m_rowStretch)
            grid->setRowStretch(row, factor);
        // Without stretches of its own, such a form gives the spare width to the fields in column
        // 1, not to the captions.
        if (m_captionsAtTop && m_columnStretch.isEmpty())
            grid->setColumnStretch(1, 1);
    } else if (m_hSpacing >= 0) {
        // A box has a single spacing and takes the horizontal value, in a Column as well; the
        // vertical one is not read here.
        layout->setSpacing(m_hSpacing);
    }
}

// The layout comes back without a parent; the caller owns it until it is set on a widget or added
// to another layout.
QLayout *Layout::create(const CaptionMaker &caption) const
{
    QLayout *layout = nullptr;
    switch (m_kind) {
    case Kind::Column:
        layout = new QVBoxLayout;
        break;
    case Kind::Row:
        layout = new QHBoxLayout;
        break;
    case Kind::Grid:
    case Kind::Form:
    case Kind::Stack:
        layout = new QGridLayout;
        break;
    }
    addTo(layout, caption);
    return layout;
}

void Layout::attachTo(QWidget *widget) const
{
    // The widget must not have a layout yet, since QWidget::setLayout does not replace one; this
    // is tested before anything is built.
    PARVEX_CHECK(widget && !widget->layout(), return );
    QLayout *layout = create();
    if (m_fromEdge) {
        // Qt places a layout inside the widget's own contents margins, so these are taken off to
        // measure from the widget's edge. A margin of 9 with a frame of 1 becomes 8; a frame wider
        // than the margin gives 0.
        const QMargins frame = widget->contentsMargins();
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(qMax(0, m.left() - frame.left()), qMax(0, m.top() - frame.top()),
                                   qMax(0, m.right() - frame.right()), qMax(0, m.bottom() - frame.bottom()));
    }
    widget->setLayout(layout);
}

namespace {

// A caption's widget; the layout's widget becomes its parent when the layout is set.
Built build(const std::variant<std::monostate, QWidget *, QLayout *, std::shared_ptr<const Layout>, QString,
                               Stretch, Space> &what,
            const Layout::CaptionMaker &makeCaption)
{
    if (auto *w = std::get_if<QWidget *>(&what))
        return {*w, nullptr};
    if (auto *l = std::get_if<QLayout *>(&what))
        return {nullptr, *l};
    if (auto *nested = std::get_if<std::shared_ptr<const Layout>>(&what))
        return {nullptr, (*nested)->create(makeCaption)};
    if (auto *caption = std::get_if<QString>(&what))
        return {makeCaption ? makeCaption(*caption) : new QLabel(*caption), nullptr};
    // A free cell, a stretch or a room yields nothing to add; in a grid the column still moves on
    // past it.
    return {};
}

} // namespace

namespace {

// The row under the grid's last item; rows with only a stretch set are free.
int nextFreeRow(const QGridLayout *grid)
{
    int next = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        // An item in row 2 that spans two rows makes row 4 the next free one; an empty grid starts
        // at row 0.
        next = qMax(next, row + rows);
    }
    return next;
}

} // namespace

void Layout::addTo(QLayout *layout, const CaptionMaker &caption) const
{
    setUp(layout);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        // A grid that already has items is continued below them.
        fillGrid(grid, nextFreeRow(grid), caption);
        return;
    }
    auto *box = qobject_cast<QBoxLayout *>(layout);
    PARVEX_CHECK(box, return );
    // A box has no rows of its own, so the items of all rows follow one another in a single line.
    for (const QList<Item> &row : m_rows) {
        for (const Item &item : row) {
            if (auto *s = std::get_if<Stretch>(&item.m_what)) {
                box->addStretch(s->factor);
                continue;
            }
            if (auto *s = std::get_if<Space>(&item.m_what)) {
                box->addSpacing(s->size);
                continue;
            }
            const Built b = build(item.m_what, caption);
            // Alignment reaches widgets only: QBoxLayout::addLayout takes a stretch but no
            // alignment.
            if (b.widget)
                box->addWidget(b.widget, item.m_stretch, item.m_align);
            else if (b.layout)
                box->addLayout(b.layout, item.m_stretch);
        }
    }
}

void Layout::fillGrid(QGridLayout *grid, int firstRow, const CaptionMaker &caption) const
{
    if (m_kind == Kind::Stack) {
        // All items of the first row share one cell and lie on top of each other; further rows are
        // not read, and no rows at all give an empty list.
        for (const Item &item : m_rows.value(0)) {
            const Built b = build(item.m_what, caption);
            if (b.widget)
                grid->addWidget(b.widget, firstRow, 0, item.m_align);
            else if (b.layout)
                grid->addLayout(b.layout, firstRow, 0, item.m_align);
        }
        return;
    }
    int r = firstRow;
    for (const QList<Item> &row : m_rows) {
        QList<Item> cells = row;
        // A caption with fields A and B becomes two cells, the caption and a Row holding A and B.
        // Spans of those fields then have no effect, as a box does not read them.
        if (m_kind == Kind::Form && cells.size() > 2) {
            // The fields after the caption side by side in one cell.
            Layout fields(Kind::Row, {cells.mid(1)});
            fields.spacing(m_hSpacing);
            cells = {cells.first(), Item(fields)};
        }
        int c = 0;
        for (const Item &item : cells) {
            const Built b = build(item.m_what, caption);
            if (b.widget && m_captionsAtTop && !item.m_align) {
                // Unlike addWidget, addItem gives the widget no parent, so it is set here if the
                // grid already belongs to a widget.
                if (grid->parentWidget() && b.widget->parentWidget() != grid->parentWidget())
                    b.widget->setParent(grid->parentWidget());
                // Only a widget in column 0 that spans one column counts as a caption; one that
                // spans more is placed as a field.
                QLayoutItem *placed = c == 0 && item.m_columns == 1
                                          ? static_cast<QLayoutItem *>(new CaptionItem(b.widget))
                                          : new FieldItem(b.widget);
                grid->addItem(placed, r, c, item.m_rows, item.m_columns);
            } else if (b.widget)
                grid->addWidget(b.widget, r, c, item.m_rows, item.m_columns, item.m_align);
            else if (b.layout)
                grid->addLayout(b.layout, r, c, item.m_rows, item.m_columns, item.m_align);
            // Cells covered by a row span from above are not skipped; the description has to hold
            // a free cell there.
            c += item.m_columns;
        }
        ++r;
    }
}

Group::Group(QWidget *box, const Layout &inside) : m_box(box)
{
    // The box must come without a layout, as attachTo requires.
    inside.attachTo(box);
}

Group::Group(const QString &title, const Layout &inside) : Group(new QGroupBox(title), inside) {}

} // namespace framework::layout
