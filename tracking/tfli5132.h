#pragma once

#include "creditpickups.h"
#include "datecustomersearch.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"

class TkcNavigator;
class TkcPanel;
namespace framework::grid {
class BandedGrid;
}

// One customer's outgoing credit pickups of up to 31 days per day and box
// class, priced at its unit prices, with the air and ferry surcharges, the
// day totals and the yellow total row.
class TfLI5132 : public TSuperForm, public tracking::DateCustomerSearch
{
    Q_OBJECT
public:
    TfLI5132();

    void wf_InitForm() override;
    void wf_Find_CA() override;

    InquiryStatement statement() const;
    const QList<tracking::TReca> &days() const { return m_days; }

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    framework::grid::BandedGrid *cxGrid1BandedTableView1 = nullptr;

private:
    void info(const QString &text);
    void fill();

    QList<tracking::TReca> m_days;
};
