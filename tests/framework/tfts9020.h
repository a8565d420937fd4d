#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

class QLabel;

// An entry grid over the departments: a search area for the start of the
// code, and the grid area DG over I102 whose grid writes each row it leaves:
// row number, code (the key), name, courier code (J104 group C-025) with its
// name, and remark. The list is counted first and loaded a page at a time.
class TfTS9020 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9020();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *DPTCDE_SA = nullptr;
    QLabel *TOTAL_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
};
