#pragma once

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

// A screen with every popup: in the search area a courier code edit (J104
// C-025, the two-column search), a fare-class edit with the multi-column
// search and a date edit; an entry grid of fares with a code column (J104
// C-010), a date column and an amount; a list of the couriers.
class TfTS9030 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9030();

    void wf_InitForm() override;
    void wf_Find_CA() override;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *TAKCDE_SA = nullptr;
    TkcEdit *TAKNME_SA = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPNME_SA = nullptr;
    TkcEdit *WIPRMK_SA = nullptr;
    TkcCalEdit *BASDAT_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *LG = nullptr;
    TktGrid *lst = nullptr;
};
