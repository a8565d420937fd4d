#pragma once

#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

class TkcCalEdit;

// Holiday registration: the days of a year of J107 in a grid, where the day
// kind, its name and its calculation class are changed; the grid writes a
// changed row when the cursor leaves it.
class TfLE1070 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLE1070(QWidget *parent = nullptr);

    void wf_Find_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}
    void wf_InitForm() override {}

    // Lists the days of the year in CALDAT_SA, numbered in their order.
    void wf_Display();
    void grdEndRowEdit(int DataRow, bool &Cancel);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *CALDAT_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    void grdEnter();
};
