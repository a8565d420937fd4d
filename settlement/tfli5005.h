#pragma once

#include "framework/tsuperform.h"

class QLabel;
class TkcCalEdit;
class TkcEdit;
class TkcPanel;
class TkcPopEdit;

namespace framework::grid {
class BandedGrid;
}

// The monthly settlement statement of an issue month: the sales agencies with
// their settled quantities on the left, the statement of the first agency's
// customers on the right (quantities, amounts, other costs, claims, supply
// value, VAT and billed total). Read only.
class TfLI5005 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5005();

    void wf_InitForm() override;
    void wf_Find_CA() override;

    // The customer statement of the agency in the list's current row.
    void wf_display2();
    // Index of the first statement row of the customer, -1 when none.
    int wf_find_grd(const QString &fCuscde) const;
    // The return basis read by the last search ("Y": the return scans).
    QString returnBasis() const { return m_returnBasis; }
    // Leaving the agency box narrows the customer popup to its customers.
    void BIZSAB_SAExit();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *TAXDAT_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPanel *DDG = nullptr;
    TkcPanel *DG = nullptr;
    framework::grid::BandedGrid *grd2 = nullptr;
    framework::grid::BandedGrid *grd = nullptr;
    QLabel *kcPanel1 = nullptr;

private:
    void wf_display1();

    QString m_returnBasis;
};
