#pragma once

#include "framework/tsuperform.h"

class TkcPanel;
class TktGrid;

// Box-type amounts of one customer (HJCHKAMT): per further box type the
// credit unit price, the collect amount and the return unit price. The
// customer master opens it modally for its customer; the grid writes each
// row when the cursor leaves it.
class TfUE4010W : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfUE4010W(QWidget *parent = nullptr);

    void wf_InitForm() override {}
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}

    // The rows of gCUSCDE with the box types' names.
    void wf_Display();
    void grdEndRowEdit(int DataRow, bool &Cancel);

    QWidget *OwnForm = nullptr;
    QString gCUSCDE; // the customer shown, set by the opener (not the session's)
    QString gTAKCDE;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    void grdColChanged(int OldCol);
};
