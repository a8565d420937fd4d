#pragma once

#include "framework/tsuperform.h"

class QCheckBox;
class TkcCalEdit;
class TkcEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;

// The agencies' staff (G101): scan phones, staff ids, seven-character
// passwords and the rest. Head-office users keep any agency's staff; agency
// users, their staff and pickup points only their own agency's, and they
// cannot delete.
class TfGE5010 : public TSuperForm
{
    Q_OBJECT
public:
    TfGE5010();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    // The first grid row (0-based) whose staff id is id; 0 when none is.
    int wf_find_SABUN1_row(const QString &id) const;
    // A phone number laid out with "-" by the count of its characters other
    // than "-"; other counts give the trimmed text as typed.
    static QString wf_TelFormat(const QString &text);
    void smchkClick();

    // The staff serial New reserved from the number block of code "10".
    QString reservedSerial() const { return m_reservedSerial; }
    // The user sees only the own agency.
    bool agencySide() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *GIISAA_SA = nullptr;
    TkcEdit *GIINME_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcPopEdit *SABUNN_MR = nullptr;
    TkcEdit *GIINME_MR = nullptr;
    TkcEdit *SABUN1_MR = nullptr;
    TkcEdit *SMUSES_MR = nullptr;
    TkcEdit *KORNME_MR = nullptr;
    TkcEdit *SABTEL_MR = nullptr;
    TkcPopEdit *JIKGUP_MR = nullptr;
    TkcEdit *JIKNME_MR = nullptr;
    TkcPopEdit *CHAGII_MR = nullptr;
    TkcEdit *CHAGIIDSC_MR = nullptr;
    TkcPopEdit *JUNGII_MR = nullptr;
    TkcEdit *JUNGIIDSC_MR = nullptr;
    TkcEdit *MODTEL_MR = nullptr;
    TkcEdit *SABJUU_MR = nullptr;
    TkcEdit *SABADD_MR = nullptr;
    TkcEdit *ENTTME_MR = nullptr;
    TkcCalEdit *STRDAT_MR = nullptr;
    TkcCalEdit *ENDDAT_MR = nullptr;
    QCheckBox *smchk = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    QString nextStaffId(bool &ok);
    QString scanPhonePlaceholder(bool &ok);
    bool scanPhoneTaken(bool &ok);
    bool staffIdTaken(bool &ok);
    // The row is no longer where it was listed: moved or deleted by another user.
    bool loadedRowGone(bool &ok);
    bool write(TStateMode state);
    void showRow(int dataRow);
    void tickFromRow(int dataRow);

    QString m_reservedSerial;
};
