#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

class QPlainTextEdit;

// The ranges of pre-printed manual waybill numbers handed out to agencies,
// agency staff and pickup staff (J126), typed and saved row by row.
class TfLE5162 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5162();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    // A bound of 11 or 12 digits.
    static bool wf_num_chk(const QString &bound);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *SAANME_SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    void grdEndRowEdit(int DataRow, bool &Cancel);
    QString cell(const QString &field, int DataRow) const;
    QString before(const QString &field) const;
};
