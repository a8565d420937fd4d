#pragma once

#include "waybillentryform.h"

class QPushButton;
class QLabel;

// Unregistered waybills: rows known only from scans (customer '미등록'),
// completed in place under their number and batch.
class TfLE5163 : public waybills::WaybillEntryForm
{
    Q_OBJECT
public:
    TfLE5163();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_New_CA() override {}
    void wf_Delete_CA() override {}

    TkcEdit *DUNCDE1_SA = nullptr;
    // "송장구간" item 0, "송장구간제외" item 1.
    QButtonGroup *RG1 = nullptr;
    QPushButton *sb_MR = nullptr;

protected:
    void SNDAD1_MRExit() override;

private:
    void MEMNME_MRExit();
    void ITMAMT_MRExit();
    void MREnter();
    void sb_MRClick();
    platform::Result<> writeCompletion();
};
