/*
 * Draws one month as seven columns by seven rows and turns keys and clicks into changes of
 * m_month, which holds the date and supplies the cell texts. Date changes go through changed(),
 * which asks for a repaint and then emits OnChange. Painting and hit testing both rely on the cell
 * size plus one grid line, so the two must be altered together.
 */
#include "tcalendar1.h"

#include "framework/fonts.h"
#include "framework/grafxes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using framework::popups::CalendarMonth;

namespace {

constexpr int kGridLine = 1;

// No value means the key is not an arrow, and keyPressEvent() then hands the event to QWidget.
std::optional<CalendarMonth::Key> arrow(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CalendarMonth::Key::Left;
    case Qt::Key_Right:
        return CalendarMonth::Key::Right;
    case Qt::Key_Up:
        return CalendarMonth::Key::Up;
    case Qt::Key_Down:
        return CalendarMonth::Key::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

TCalendar1::TCalendar1(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent() must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCalendar1::setCalendarDate(const QDate &date)
{
    m_month.setDate(date);
    changed();
}

void TCalendar1::setUseCurrentDate(bool v)
{
    m_month.setUseCurrentDate(v);
    // Repaints without OnChange, so listeners are told of date changes only.
    update();
}

void TCalendar1::setStartOfWeek(int weekday)
{
    m_month.setStartOfWeek(weekday);
    update();
}

void TCalendar1::setElement(int index, int value)
{
    // A value that m_month refuses causes neither a repaint nor OnChange.
    if (m_month.setElement(index, value))
        changed();
}

void TCalendar1::changed()
{
    update();
    emit OnChange(this);
}

void TCalendar1::NextMonth()
{
    m_month.nextMonth();
    changed();
}

void TCalendar1::PrevMonth()
{
    m_month.prevMonth();
    changed();
}

void TCalendar1::NextYear()
{
    m_month.nextYear();
    changed();
}

void TCalendar1::PrevYear()
{
    m_month.prevYear();
    changed();
}

bool TCalendar1::monthStep(CalendarMonth::Key key, bool alt)
{
    if (!m_month.monthStep(key, alt))
        return false;
    changed();
    return true;
}

int TCalendar1::DefaultColWidth() const
{
    // Six lines separate seven columns. A width of 246 gives 240 / 7 = 34, and the 2 pixels left
    // over stay at the right edge in the line colour.
    return qMax(1, (width() - 6 * kGridLine) / 7);
}

int TCalendar1::DefaultRowHeight() const
{
    return qMax(1, (height() - 6 * kGridLine) / 7);
}

QRect TCalendar1::cellRect(int col, int row) const
{
    const int w = DefaultColWidth(), h = DefaultRowHeight();
    return QRect(col * (w + kGridLine), row * (h + kGridLine), w, h);
}

void TCalendar1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The cells are painted over this and leave one-pixel gaps, which show as lines.
    p.fillRect(rect(), palette().color(QPalette::Mid)); // the grid lines
    const QFont headerFont = font();
    const QFont dayFont = framework::fonts::numbers(11);
    const QPoint current = m_month.currentCell();
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QRect r = cellRect(col, row);
            const QString text = m_month.cellText(col, row);
            QColor back = row == 0 ? palette().color(QPalette::Button) : palette().color(QPalette::Base);
            QColor fore = palette().color(QPalette::Text);
            // Cells without a day keep the plain base colour, even in the weekend columns.
            if (row > 0 && !text.isEmpty()) {
                if (col == 0) {
                    back = framework::colorFromTColor(0xDFDFFF);
                    fore = Qt::red;
                } else if (col == 6) {
                    back = framework::colorFromTColor(0xFFDDDD);
                    fore = Qt::blue;
                } else {
                    back = framework::colorFromTColor(0xEDEDED);
                    fore = framework::colorFromTColor(0x616161);
                }
            }
            p.fillRect(r, back);
            if (text.isEmpty())
                continue;
            p.setFont(row == 0 ? headerFont : dayFont);
            p.setPen(fore);
            p.drawText(r, Qt::AlignCenter, text);
            if (row > 0 && QPoint(col, row) == current) {
                // The chosen day: a frame that keeps the weekday colours readable.
                p.setPen(QPen(framework::colorFromTColor(0x800000), 2));
                p.setBrush(Qt::NoBrush);
                // The two-pixel pen is centred on the outline, so pulling it in by one keeps the
                // frame inside the cell.
                p.drawRect(r.adjusted(1, 1, -1, -1));
            }
        }
    }
}

void TCalendar1::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    // The handler gets the key by reference and runs first, so it can replace or consume an arrow
    // before the selection moves.
    if (OnKeyDown)
        OnKeyDown(this, key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    if (const auto a = arrow(key)) {
        event->accept();
        // A read-only sheet still accepts the arrows, but the selection stays.
        if (!FReadOnly && m_month.moveSelection(*a))
            changed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCalendar1::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || FReadOnly)
        return;
    const QPoint pos = event->position().toPoint();
    // A press on a grid line belongs to the cell before it: with 34-pixel columns, x = 34 gives 34
    // / 35 = 0. The leftover pixels at the edge can give column 7.
    const int col = pos.x() / (DefaultColWidth() + kGridLine);
    const int row = pos.y() / (DefaultRowHeight() + kGridLine);
    const int before = m_month.day();
    // Pressing the day that is already chosen emits no OnChange.
    if (m_month.selectCell(col, row) && m_month.day() != before)
        changed();
}

void TCalendar1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event instead, so the cell is
    // selected here before OnDblClick is emitted.
    mousePressEvent(event);
    emit OnDblClick(this);
}
