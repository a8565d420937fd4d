#pragma once

#include "framework/tsuperform.h"
#include "tracking/creditpickups.h"
#include "tracking/datecustomersearch.h"
#include "tracking/inquirystatement.h"

class QButtonGroup;
class TkcNavigator;
class TkcPanel;
namespace framework::grid {
class BandedGrid;
}

// A customer's outgoing shipments of up to 31 pickup days by box type,
// priced at the customer's unit prices, with the ferry and air fees, each
// customer's totals and the "합계" record; credit and prepaid, or collect.
class TfLI5133 : public TSuperForm, public tracking::DateCustomerSearch
{
    Q_OBJECT
public:
    TfLI5133();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_DisplayFare();

    // The main statement of the search area as it stands.
    InquiryStatement statement() const;

    struct Customer
    {
        QString CUSCDE; // empty in the total record
        QString CUSNME; // "합계" in the total record
        tracking::TReca fare;
    };
    // The customers of the last search, then the total record.
    const QList<Customer> &records() const { return m_records; }

    TkcNavigator *CA = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // 0 신용/선불, 1 착불
    TkcPanel *DG = nullptr;
    framework::grid::BandedGrid *cxGrid1BandedTableView1 = nullptr;

private:
    void info(const QString &text);
    void fill();

    QList<Customer> m_records;
};
