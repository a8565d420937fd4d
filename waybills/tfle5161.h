#pragma once

#include "waybillentryform.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// Follow-up waybills of an existing one: send-back, destination change and
// return (the form offers the return), in batch 994 with a new number, linked
// from the prior waybill; and the list of batch 994.
class TfLE5161 : public waybills::WaybillEntryForm
{
    Q_OBJECT
public:
    TfLE5161();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display() override; // the search of the prior waybill
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display1(); // the list
    void wf_CUSCDE_Find();
    void wf_PrintForm_Find();

    TkcEdit *DUNCDE_SA = nullptr;
    QRadioButton *RadioButton1 = nullptr; // 반송
    QRadioButton *RadioButton2 = nullptr; // 착지변경
    QRadioButton *RadioButton3 = nullptr; // 반품
    QGroupBox *GB1 = nullptr;
    QRadioButton *RB1 = nullptr; // 기본
    QRadioButton *RB2 = nullptr; // 우체국
    TkcPanel *SA1 = nullptr;
    QRadioButton *srb1 = nullptr, *srb2 = nullptr, *srb3 = nullptr, *sRb4 = nullptr;
    QPushButton *RbButton1 = nullptr;
    TkcEdit *SNDAD2_MR = nullptr;
    TkcNumEdit *ITMCNT_MR = nullptr;
    TkcEdit *ORDCDE_MR = nullptr;
    QComboBox *ComboBox1 = nullptr; // printer
    QComboBox *ComboBox2 = nullptr; // waybill form

protected:
    void SNDNME_MRExit();

private:
    // "1" 반송, "2" 착지변경, "3" 반품.
    QString kind() const;
    void MREnter();
    void MEMNME_MREnter();
    void OWNAD1_MRExit();
    void ComboBox2Exit();
    // A new number of the customer's courier (or the postal service's).
    QString newNumber(QString *letter);
    platform::Result<> write(bool inserting, const QString &renumberTo, Refused *refused);

    // The prior waybill the search found; its link is what a save and a delete touch.
    QString m_prior;
};
