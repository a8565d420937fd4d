#pragma once

#include "framework/tsuperform.h"
#include "tracking/datecustomersearch.h"

#include <QString>
#include <QVariantHash>

class TkcNavigator;
class TkcPanel;
class TktGrid;
struct InquiryStatement;

// One customer's receipt days: per day the waybills created and the
// customer's registered waybills picked up on that date, the total row first.
// A day opens its waybills in the detail window.
class TfLI5117 : public TSuperForm, public tracking::DateCustomerSearch
{
    Q_OBJECT
public:
    TfLI5117();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // Opens the detail of the current day, modal; nothing on the total row.
    void grdDblClick();

    // The day statement of the search area and the pickup counts of its range.
    InquiryStatement dayStatement() const;
    InquiryStatement pickupStatement() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    void info(const QString &text);
    QString customer() const;
    // The customer and the range of the search area.
    QVariantHash rangeParams() const;
};
