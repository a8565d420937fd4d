#pragma once

#include "framework/tsuperform.h"

#include <QPointer>

class OrderDataOwner;
class PagedListBar;
class TkcNavigator;
class TkcPanel;
class TktGrid;
namespace framework::grid {
class GridPager;
}

// The registered outgoing orders of the owner's current customer picked up
// in the owner's date range, names and telephone numbers as stored.
class TfLI514W : public TSuperForm
{
    Q_OBJECT
public:
    TfLI514W();

    // The screen whose customer and dates are listed; it must be a QObject
    // too. Set before the first search.
    void setOwnForm(OrderDataOwner *owner);
    OrderDataOwner *OwnForm() const;
    // Opens a new popup owned by owner (a widget implementing OrderDataOwner) and lists.
    static TfLI514W *openFor(QWidget *owner);

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;

private:
    OrderDataOwner *m_owner = nullptr;
    QPointer<QObject> m_ownerObject;
};
