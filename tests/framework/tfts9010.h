#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/tsuperform.h"

// A master screen over the departments, declared with data areas: a search
// area for the code, the record area over I102 with the code edit of the
// courier (J104 group C-025), and the hooks of an entry screen.
class TfTS9010 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9010();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *DPTCDE_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *DPTCDE_MR = nullptr;
    TkcEdit *DPTNME_MR = nullptr;
    TkcPopEdit *TAKCDE_MR = nullptr;
    TkcEdit *TAKNME_MR = nullptr;
    TkcEdit *REMARK_MR = nullptr;
};
