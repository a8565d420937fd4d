#pragma once

#include "statements/dailydetail.h"

#include <QPointer>

class QPushButton;

// The outgoing pickups of a customer's day with their pickup employee, for
// the daily customer pickup statement. Loaded only when its opener calls
// wf_Find_CA; opened without one it shows an empty list.
class TfLW5134 : public DailyDetail
{
    Q_OBJECT
public:
    TfLW5134();

    void wf_Find_CA() override;
    using DailyDetail::wf_Display;
    void wf_Display();
    QString detailSql() const override;
    QVariantHash detailParams(const QString &cuscde, const QString &day) const override;

    // The opener, whose grid "grd" has the customer and day in its current row.
    QPointer<TSuperForm> OwnForm;
    QPushButton *RbButton1 = nullptr;

private:
    // The code whose day lists the pickups of the user's own agency only.
    static constexpr QStringView kAgencyCustomer = u"PA00001";
};
