/*
 * Walks the visible widget tree of a window and collects a line of text for each place where a
 * user would miss something. A widget goes to the check for its kind, which works out the pixels
 * its text needs and the pixels the style leaves for it, and tooNarrow compares the two. Controls
 * are then tested for clipping by their ancestors, and the children of a parent for lying over
 * each other. The checks share no state but the fault list passed through them, and they read live
 * geometry, so the window has to be shown and laid out first.
 */
#include "layoutfaults.h"

#include "framework/grid/bandedheader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Rows of a list whose cells are measured.
constexpr int kMeasuredRows = 60;
// Texts longer than this (a stored hash, a file's path, a whole address) may
// run past their control: no width shows every one, the user scrolls in it.
constexpr int kLongText = 40;

// Words with blanks between them (addresses, remarks, messages) and long
// strings (a stored hash) may run past their column, which the user widens to
// read them; every other value (codes, numbers, dates, names) must show whole.
bool isFreeText(const QString &text)
{
    if (text.size() > kLongText)
        return true;
    // A blank makes free text only together with a Hangul syllable (U+AC00 to U+D7A3): "2024-01-05
    // 10:30" has a blank but no Hangul, so it must still show whole.
    return text.trimmed().contains(u' ') && std::any_of(text.cbegin(), text.cend(), [](QChar c) {
               return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
           });
}

// Climbs from the widget to the window and joins the object names with slashes, leaving out the
// window, unnamed parents and Qt's own qt_ names. A widget without a usable name ends the path
// with its class: an unnamed label in panel pnlTop reads "pnlTop/QLabel".
QString nameOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"_s))
            names.prepend(p->objectName());
    }
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s))
        names.append(QString::fromLatin1(w->metaObject()->className()));
    return names.join(u'/');
}

// The widest line of a text as drawn; mnemonic marks are not drawn.
int textWidth(const QFontMetrics &fm, QString text, bool mnemonic)
{
    // A doubled && is a drawn ampersand, so it is parked as \x01 while the single marks go: "A&&B"
    // measures as "A&B", "&Save" as "Save".
    if (mnemonic)
        text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

void tooNarrow(QStringList &faults, const QWidget *w, const QWidget *window, const QString &what,
               const QString &text, int needs, int has)
{
    // Room that fits exactly is no fault: 50 needed of 50 passes, 51 is reported.
    if (needs > has)
        faults
            << u"%1: %2 \"%3\" needs %4 px, has %5"_s.arg(nameOf(w, window), what, text).arg(needs).arg(has);
}

bool insideOf(const QWidget *w, const QWidget *window, bool (*kind)(const QWidget *))
{
    for (const QWidget *p = w->parentWidget(); p && p != window->parentWidget(); p = p->parentWidget()) {
        if (kind(p))
            return true;
    }
    return false;
}

bool isItemViewPort(const QWidget *p)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(p->parentWidget());
    return view && view->viewport() == p;
}

bool isCompound(const QWidget *p)
{
    return qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p);
}

void checkLabel(QStringList &faults, const QLabel *label, const QWidget *window)
{
    // Wrapped and rich text have no single line width to compare, so such labels are not measured.
    if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return;
    const QFontMetrics fm(label->font());
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    // QLabel's rule for an unset (negative) indent: half an x when it has a frame, none otherwise.
    // The qMax below keeps a remaining -1 from adding a pixel.
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(u'x') / 2;
    room -= qMax(0, indent);
    if (label->inherits("TkcLabel"))
        room -= 4; // its own border
    // A plain label draws & as it stands when it has no buddy, so there the mark counts in the
    // width.
    tooNarrow(faults, label, window, u"caption"_s, label->text(),
              textWidth(fm, label->text(), label->buddy() || label->inherits("TkcLabel")), room);
}

void checkEdit(QStringList &faults, const QLineEdit *edit, const QWidget *window)
{
    const QString shown = edit->displayText();
    if (shown.trimmed().isEmpty() || edit->echoMode() != QLineEdit::Normal || shown.size() > kLongText)
        return;
    // QLineEdit keeps its own initStyleOption protected, so the option is filled by hand; the
    // frame width has to follow hasFrame(), or a frameless edit would seem narrower than it is.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // The style takes off the frame, the next line the text margins; of 100 px left, the text may
    // use 96.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    room = room.marginsRemoved(edit->textMargins());
    tooNarrow(faults, edit, window, u"text"_s, shown, edit->fontMetrics().horizontalAdvance(shown),
              room.width() - 2 * 2); // the edit's own margin each side
}

void checkButton(QStringList &faults, const QAbstractButton *button, const QWidget *window)
{
    if (button->text().isEmpty())
        return;
    // Their size hint already counts the indicator and its spacing beside the caption.
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        tooNarrow(faults, button, window, u"caption"_s, button->text(), button->sizeHint().width(),
                  button->width());
        return;
    }
    if (const auto *tool = qobject_cast<const QToolButton *>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    const QFontMetrics fm(button->font());
    // 8 px are allowed around the caption and 4 more beside an icon: a 50 px caption with a 16 px
    // icon needs 50 + 8 + 16 + 4 = 78.
    int needs = textWidth(fm, button->text(), true) + 8;
    if (const auto *push = qobject_cast<const QPushButton *>(button); push && !push->icon().isNull())
        needs += push->iconSize().width() + 4;
    tooNarrow(faults, button, window, u"caption"_s, button->text(), needs, button->width());
}

// Measures the current text only, against the edit field the style leaves beside the arrow; the
// list's other entries are not looked at.
void checkCombo(QStringList &faults, const QComboBox *combo, const QWidget *window)
{
    const QString shown = combo->currentText();
    if (shown.isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.currentText = shown;
    opt.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    tooNarrow(faults, combo, window, u"text"_s, shown, combo->fontMetrics().horizontalAdvance(shown),
              field.width() - 4);
}

void checkGroup(QStringList &faults, const QGroupBox *group, const QWidget *window)
{
    if (group->title().isEmpty())
        return;
    const QFontMetrics fm(group->font());
    tooNarrow(faults, group, window, u"title"_s, group->title(), textWidth(fm, group->title(), true) + 16,
              group->width());
}

void checkHeader(QStringList &faults, const QHeaderView *header, const QWidget *window)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    const QFontMetrics fm(header->font());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col = 0; col < header->count(); ++col) {
        if (header->isSectionHidden(col) || header->sectionSize(col) <= 0)
            continue;
        const QString title = header->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        if (title.trimmed().isEmpty())
            continue;
        tooNarrow(faults, header, window, u"title of column %1"_s.arg(col), title,
                  textWidth(fm, title, false) + margin, header->sectionSize(col));
    }
    const auto *banded = qobject_cast<const framework::grid::BandedHeader *>(header);
    if (!banded)
        return;
    for (int band = 0; band < banded->bandCount(); ++band) {
        const QString title = banded->bandCaption(band);
        if (banded->bandRect(band).isEmpty() || title.trimmed().isEmpty())
            continue;
        // A band is as wide as its visible columns: with sections of 60 and 80 and a hidden one,
        // the caption has 140 less the margin.
        int room = 0;
        for (int col = 0; col < header->count(); ++col) {
            if (banded->bandOf(col) == band && !header->isSectionHidden(col))
                room += header->sectionSize(col);
        }
        tooNarrow(faults, header, window, u"title of band %1"_s.arg(band), title,
                  textWidth(fm, title, false) + margin, room);
    }
}

// Looks for a value wider than its column and reports at most one per column, from the top. Hidden
// rows count towards the row limit though they are not measured, so a table with its first 60 rows
// hidden yields nothing.
void checkCells(QStringList &faults, const QTableView *view, const QWidget *window)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // Qt's item views keep the focus frame's margin plus 1 px free on each side of a text: with a
    // margin of 2, that is 2 * (2 + 1) = 6.
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int rows = qMin(model->rowCount(view->rootIndex()), kMeasuredRows);
    for (int col = 0; col < model->columnCount(view->rootIndex()); ++col) {
        // The cell's grid line takes a pixel of the column.
        const int width = view->columnWidth(col) - (view->showGrid() ? 1 : 0);
        if (view->isColumnHidden(col) || width <= 0)
            continue;
        for (int row = 0; row < rows; ++row) {
            if (view->isRowHidden(row))
                continue;
            const QModelIndex index = model->index(row, col, view->rootIndex());
            // A merged cell's room is not that of its one column and row, so it is left out.
            if (view->rowSpan(row, col) != 1 || view->columnSpan(row, col) != 1)
                continue;
            const QString shown = index.data(Qt::DisplayRole).toString();
            if (shown.trimmed().isEmpty() || isFreeText(shown))
                continue;
            const QVariant font = index.data(Qt::FontRole);
            // Measured as the cell lays its text out: a fraction of a pixel too wide elides it.
            const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : view->font());
            qreal widest = 0;
            for (const QString &line : shown.split(u'\n'))
                widest = qMax(widest, fm.horizontalAdvance(line));
            // Rounded up: 50.2 px with a margin of 6 needs 57, so a column of 56 is a fault.
            const int needs = qCeil(widest) + margin;
            if (needs > width) {
                tooNarrow(faults, view, window, u"cell %1,%2"_s.arg(row).arg(col), shown, needs, width);
                break; // one row tells the column's fault
            }
        }
    }
}

// Every tab of a tab row shown: none behind the row's scroll arrows.
void checkTabs(QStringList &faults, const QTabBar *bar, const QWidget *window)
{
    if (bar->count() == 0)
        return;
    // Measured from the first tab's left edge, which turns negative when the row is scrolled, so
    // the span stays the same. QRect::right() is the last pixel inside, hence the 1: 0 to 299 is
    // 300 px.
    const int needs = bar->tabRect(bar->count() - 1).right() - bar->tabRect(0).left() + 1;
    if (needs > bar->width())
        faults << u"%1: the tabs need %2 px, have %3"_s.arg(nameOf(bar, window)).arg(needs).arg(bar->width());
}

// Shown by itself: not covered up by its parents' edges, nor by the window's.
void checkCut(QStringList &faults, const QWidget *w, const QWidget *window)
{
    // The ancestors' rectangles are taken in the coordinates of the top-level window and
    // intersected one after the other, so what remains is the part that no ancestor clips.
    const QWidget *top = w->window();
    QRect shown(w->mapTo(top, QPoint(0, 0)), w->size());
    const QRect whole = shown;
    bool scrolls = false; // a scroll bar of an area above it brings it into view
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            area && area->viewport() == p && area->verticalScrollBar()->isVisible())
            scrolls = true;
        if (p == top)
            break;
    }
    if (shown.isEmpty() && scrolls)
        return;
    // The vertical bar excuses missing height only. A control of 100x20 at x 250 in a panel 300
    // wide shows 50x20 and is reported, scroll bar or not.
    const bool cutAcross = shown.width() < whole.width();
    const bool cutDown = shown.height() < whole.height() && !scrolls;
    if (cutAcross || cutDown)
        faults << u"%1: cut off, shows %2x%3 of %4x%5"_s.arg(nameOf(w, window))
                      .arg(shown.width())
                      .arg(shown.height())
                      .arg(whole.width())
                      .arg(whole.height());
}

// Kinds of widget tested for being cut off; plain panels, group boxes and tab widgets may run past
// their parent unreported.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QProgressBar *>(w);
}

// A label showing a picture: a background that captions are drawn over.
bool isPicture(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && label->text().isEmpty() && !label->pixmap().isNull();
}

// Where a child covers its parent: a tab widget by its tabs and the controls of
// its shown page; a button over the rest of it (its tab row, a page's blank
// corner) covers nothing.
QRect coverOf(const QWidget *w)
{
    const auto *tabs = qobject_cast<const QTabWidget *>(w);
    if (!tabs)
        return w->geometry();
    // Grows from an empty rectangle, so a tab widget with no visible tabs and a bare page covers
    // nothing.
    QRect used;
    const QTabBar *bar = tabs->tabBar();
    if (bar->isVisible() && bar->count() > 0)
        used |=
            QRect(bar->mapTo(w, QPoint(0, 0)), bar->tabRect(bar->count() - 1).bottomRight() + QPoint(1, 1));
    if (const QWidget *page = tabs->currentWidget()) {
        for (const QObject *o : page->children()) {
            const auto *part = qobject_cast<const QWidget *>(o);
            if (part && !part->isWindow() && part->isVisible() && !isPicture(part))
                used |= QRect(part->mapTo(w, QPoint(0, 0)), part->size());
        }
    }
    // Back into the parent's coordinates, as geometry() gives them, so the results for two
    // siblings can be intersected.
    return used.translated(w->pos());
}

// Children of one parent that lie over each other; a scroll area's own parts do not.
void checkOverlaps(QStringList &faults, const QWidget *parent, const QWidget *window)
{
    if (qobject_cast<const QAbstractScrollArea *>(parent) || isCompound(parent))
        return;
    QList<const QWidget *> shown;
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w && !w->isWindow() && w->isVisible() && !w->size().isEmpty() && !isPicture(w))
            shown << w;
    }
    // Each pair is taken once, and an overlap one pixel wide or high is allowed. Rectangles of
    // 100x20 at 0,0 and 50x20 at 90,10 meet in 10x10 and are reported.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect both = coverOf(shown[i]) & coverOf(shown[j]);
            if (both.width() > 1 && both.height() > 1)
                faults << u"%1 and %2 overlap by %3x%4"_s
                              .arg(nameOf(shown[i], window), nameOf(shown[j], window))
                              .arg(both.width())
                              .arg(both.height());
        }
    }
}

void checkWidget(QStringList &faults, const QWidget *w, const QWidget *window)
{
    // Parts of cells and compound controls skip the clipping and overlap checks as well, since the
    // return comes before them.
    if (insideOf(w, window, isItemViewPort) || insideOf(w, window, isCompound))
        return;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        checkLabel(faults, label, window);
    else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        checkEdit(faults, edit, window);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        checkButton(faults, button, window);
    else if (const auto *combo = qobject_cast<const QComboBox *>(w))
        checkCombo(faults, combo, window);
    else if (const auto *group = qobject_cast<const QGroupBox *>(w))
        checkGroup(faults, group, window);
    else if (const auto *header = qobject_cast<const QHeaderView *>(w))
        checkHeader(faults, header, window);
    else if (const auto *bar = qobject_cast<const QTabBar *>(w))
        checkTabs(faults, bar, window);
    if (const auto *table = qobject_cast<const QTableView *>(w))
        checkCells(faults, table, window);
    // QHeaderView derives from QAbstractItemView, so isControl takes it for a control and it has
    // to be excluded.
    if (isControl(w) && !qobject_cast<const QHeaderView *>(w))
        checkCut(faults, w, window);
    checkOverlaps(faults, w, window);
}

// Goes depth first from parent to child. A hidden, empty or separate top-level child ends its
// branch, so pages behind the current tab are not checked.
void walk(QStringList &faults, const QWidget *w, const QWidget *window)
{
    checkWidget(faults, w, window);
    for (const QObject *o : w->children()) {
        const auto *child = qobject_cast<const QWidget *>(o);
        if (child && !child->isWindow() && child->isVisible() && !child->size().isEmpty())
            walk(faults, child, window);
    }
}

} // namespace

// An empty list means no fault found, but also comes back for a null or hidden window; a test has
// to make sure the window is shown.
QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    if (window && window->isVisible())
        walk(faults, window, window);
    return faults;
}
