/*
 * Gives the tracking popups their window style, their stacked search strip and list, and a common
 * way to choose or cancel. A subclass builds the strip and then the list, because both are
 * appended to the body, and passes the list to chooseFrom(). A choice ends the window with mrOk.
 */
#include "popupwindow.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/popups/windowdrag.h"

#include <QVBoxLayout>

namespace tracking {

PopupWindow::PopupWindow(const QString &id, const QString &caption, QWidget *parent)
    : TSuperForm(id, caption, parent)
{
    setWindowFlags(Qt::Tool);
    setWindowTitle(caption);
}

void PopupWindow::placeUnder(const QWidget *field)
{
    // height() - 1 is the field's last pixel row, 23 for a field 24 high. Without a field the
    // window stays where it is.
    if (field)
        framework::popups::placeWindow(this, field->mapToGlobal(QPoint(20, field->height() - 1)));
}

void PopupWindow::addSearchStrip(TkcPanel *&SA)
{
    SA = new TkcPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    SA->init({.AreaMode = amSA, .AreaType = atSearch});
    body()->addWidget(SA);
}

TktGrid *PopupWindow::addList(TkcPanel *&DG, const TkcGridColAttrs &columns, const QString &table)
{
    TktGrid *grd = nullptr;
    framework::grid::addGridArea(
        DG, grd, this, {.table = table, .grid = {.GridType = gtListBox, .EntryType = etNone}}, columns);
    body()->addWidget(DG, 1);
    return grd;
}

void PopupWindow::chooseFrom(TktGrid *list)
{
    m_choices << list;
    connect(list, &QAbstractItemView::doubleClicked, this, [this, list] {
        // A double click on an empty list chooses nothing.
        if (list->RecordCount() > 0)
            setModalResult(mrOk);
    });
}

void PopupWindow::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Setting Key to 0 marks the key as used up.
    if (Key == Qt::Key_Escape) {
        Key = 0;
        close();
        return;
    }
    const bool enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if (enter) {
        for (const QPointer<TktGrid> &list : std::as_const(m_choices)) {
            // Focus is required, so Enter in a search edit goes on to the base form instead of
            // choosing a row. The guarded pointer skips a list already deleted.
            if (list && list->hasFocus() && list->RecordCount() > 0) {
                Key = 0;
                setModalResult(mrOk);
                return;
            }
        }
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

} // namespace tracking
