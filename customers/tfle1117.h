#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

// A customer's order-sheet layout types (J117) as a plain list: names and
// remarks entered, changed and deleted. A new type is numbered after the
// customer's highest, open-market numbers included; deleting a type leaves
// its matching and title rows.
class TfLE1117 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE1117();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void grdEndRowEdit(int DataRow, bool &Cancel);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    bool refuseWithoutCustomer();
};
