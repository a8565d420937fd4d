#pragma once

#include "memberinfoform.h"

// Member registration: a user whose password breaks the rule, or whose row
// lacks a mobile number or e-mail address, sets a new password and both
// contact fields. Modal result OK: the row was updated.
class TfLE9002 : public shell::MemberInfoForm
{
    Q_OBJECT
public:
    explicit TfLE9002(QWidget *owner = nullptr);

    QLineEdit *PASSWD_MR = nullptr;
    QLineEdit *REPASS_MR = nullptr;
    QPushButton *cxButton3 = nullptr; // 확인

    bool passwordConfirmed() const { return m_confirmed; }

    void wf_Confirm();
    void wf_Register() override;
    void wf_Reenter() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool acceptsChar(QLineEdit *edit, QChar c) const override;
    void charTyped(QLineEdit *edit) override;

private:
    bool refuseConfirm(const QString &text);
    bool m_confirmed = false;
};
