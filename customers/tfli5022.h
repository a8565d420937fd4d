#pragma once

#include "framework/tsuperform.h"

#include <QList>

class TkcEdit;
class TkcPanel;
class TkcPopEdit;

namespace shell {
class UnboundView;
}

// One line per customer with the credit, return and collect amounts of each
// box type: its own type from the customer master, the others from its
// box-type amounts. Reads only.
class TfLI5022 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5022();

    struct TReca
    {
        QString CUSCDE;
        QString CUSNME;
        int amounts[5][3] = {}; // box types S, A, B, C, D; credit, return, collect
    };

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Fare_Display();
    int wf_Find_Reca(const QString &cuscde) const;
    int wf_Find_Column(const QString &name) const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    shell::UnboundView *cxGrid1BandedTableView1 = nullptr;

    const QList<TReca> &results() const { return m_results; }

private:
    QList<TReca> m_results;
};
