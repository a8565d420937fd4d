#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"
#include "scanslots.h"

class QButtonGroup;
class QComboBox;

// One day's waybills still not delivered that carry non-delivery ('20') or
// residual ('61') scans: one row per waybill with up to six scans side by side.
class TfLI5231 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5231();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();
    void grdDblClick();

    InquiryStatement statement() const;
    const QList<tracking::TRecd> &records() const { return m_records; }

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    QComboBox *Combodat = nullptr; // 0 주문생성일자, 1 집하일자
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // 0 미배송, 1 잔류
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    QList<tracking::TRecd> m_records;
};
