#pragma once

#include "framework/tsuperform.h"

class QLineEdit;

// A test screen in the shape every screen takes: department lookup by code.
class TfTS9001 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9001();

    void wf_InitForm() override;
    void wf_Find_CA() override;

    TkcNavigator *CA = nullptr;
    QLineEdit *DPTCDE_SA = nullptr;
    QLineEdit *DPTNME_SA = nullptr;
};
