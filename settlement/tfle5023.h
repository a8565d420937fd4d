#pragma once

#include "framework/areas/fwd.h"
#include "framework/commissionscreen.h"
#include "framework/tsuperform.h"

class QPushButton;

// Monthly pickup and sales commissions (L010): the months of a customer with
// its prices, employees and commissions in an entry grid, made in bulk for
// whole years from the customer master ("일괄생성"). A window of its own: the
// menu opens another one at every call; the customer master opens it modally
// for its customer (framework::CommissionScreen).
class TfLE5023 : public TSuperForm, public framework::CommissionScreen
{
    Q_OBJECT
    Q_INTERFACES(framework::CommissionScreen)
public:
    TfLE5023();

    void presetSearch(const QString &year, const QString &cuscde, const QString &cusnme) override;

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}

    void wf_Display();
    void grdEndRowEdit(int DataRow, bool &Cancel);
    // "일괄생성": the years of the generation area for its customer, or for every
    // active customer after a question.
    void RbButton2Click();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcCalEdit *FRMYMM_SA = nullptr;
    TkcCalEdit *TOOYMM_SA = nullptr;
    TkcNumEdit *BANSUU_SA = nullptr;
    QPushButton *RbButton2 = nullptr;
    TkcPanel *SA1 = nullptr;
    TkcPopEdit *CUSCDE_SA1 = nullptr;
    TkcEdit *CUSNME_SA1 = nullptr;
    TkcCalEdit *FRMYMM_SA1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
};
