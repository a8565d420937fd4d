#pragma once

#include "memberinfoform.h"

// Member info: a user whose row lacks a mobile number or e-mail address
// enters both. Modal result OK: the row was updated.
class TfLE9003 : public shell::MemberInfoForm
{
    Q_OBJECT
public:
    explicit TfLE9003(QWidget *owner = nullptr);

    void wf_Register() override;
};
