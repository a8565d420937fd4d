#pragma once

#include "waybillentryform.h"

class QCheckBox;
class QLabel;
class TkcLabel;

// Manual waybill registration: handwritten waybills of an agency's number
// ranges, one at a time, in batch 993 of their customer and day; also the
// destination change of a prior waybill, linked with it both ways.
class TfLE5138 : public waybills::WaybillEntryForm
{
    Q_OBJECT
public:
    TfLE5138();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Delete_CA() override;

    static bool wf_SongJangNumber_Chk(const QString &number);

    QCheckBox *CB_M = nullptr;
    QLabel *LB_giisaa = nullptr;

    TkcEdit *NEWCDE_MR = nullptr;
    TkcLabel *klNEWCDE = nullptr;

    QCheckBox *CB1 = nullptr;   // 고정: customer
    QCheckBox *cb1_1 = nullptr; // 고정: quantity
    QCheckBox *cb1_2 = nullptr; // 고정: fare class
    QCheckBox *cb1_3 = nullptr; // 고정: sender
    QCheckBox *cb1_4 = nullptr; // 고정: delivery fee
    QCheckBox *CB2 = nullptr;   // 자동생성

private:
    void DUNCDE_MRExit();
    void NEWCDE_MRExit();
    void MODTEL_MRExit();
    void CUSCDE_MRChange();
    void grdRowChanged();
    void showGubunOfRow();
    void setNewcdeVisible(bool visible);

    // What the 고정 boxes may keep of the row on screen while another replaces it.
    struct Kept
    {
        QString cuscde, cusnme;
        QStringList sender; // as senderEdits()
        double qty = 0, fee = 0;
        QString wipgbn, wipgbnName;
    };
    Kept keptValues() const;
    QList<TkcCustomEdit *> senderEdits() const;
    // The kept customer (CB1) and sender (cb1_3) back in MR.
    void restoreParties(const Kept &kept);

    // The save's checks up to the write; false after the message.
    bool checkBeforeWrite(bool inserting);
    // The row, the prior's link and the progress row, in one transaction.
    platform::Result<> writeWaybill(bool inserting, Refused *refused);
};
