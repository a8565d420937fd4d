#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

// A master record with its detail lines: the master area MR over TS_GMST and,
// under it, the detail grid on DG over TS_GDTL. A new line takes the master's
// code and the next line number by itself; its amount is quantity times price;
// the courier code is checked against J104 group C-025 and shows its name.
class TfTS9021 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9021();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    // The master's lines, from the database.
    void loadLines();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *MSTCDE_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *MSTCDE_MR = nullptr;
    TkcEdit *MSTNME_MR = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
};
