#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

// The agencies' business registration data and delivery unit prices (G102).
// Every agency is listed, with or without its row; saving one without a row
// creates it. The business phone is copied into the agency's staff-master row.
class TfGE5021 : public TSuperForm
{
    Q_OBJECT
public:
    TfGE5021();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    void CUSZIP_MRPopBtnclick();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *SABUNNDSC_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcPopEdit *SABUNN_MR = nullptr;
    TkcEdit *SABUNNDSC_MR = nullptr;
    TkcEdit *CUSNME_MR = nullptr;
    TkcEdit *CUSNUM_MR = nullptr;
    TkcEdit *OWNNME_MR = nullptr;
    TkcEdit *JUMINN_MR = nullptr;
    TkcPopEdit *CUSZIP_MR = nullptr;
    TkcEdit *CUSADD_MR = nullptr;
    TkcEdit *CUSAD1_MR = nullptr;
    TkcEdit *CUSTEL_MR = nullptr;
    TkcEdit *MODTEL_MR = nullptr;
    TkcEdit *EUBTAE_MR = nullptr;
    TkcEdit *JONMOK_MR = nullptr;
    TkcCalEdit *OPNDAT_MR = nullptr;
    TkcCalEdit *ENDDAT_MR = nullptr;
    TkcEdit *REMARK_MR = nullptr;
    TkcEdit *SAAGBN_MR = nullptr;
    TkcNumEdit *IKKDAN_MR = nullptr;
    TkcNumEdit *DANDAN_MR = nullptr;
    TkcNumEdit *YAADAN_MR = nullptr;
    TkcNumEdit *BANDAN_MR = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

private:
    bool rowExists(bool &ok);
    bool write(bool insert);
    void SAEnter();
    void SAExit();

    bool m_justListed = false;
};
