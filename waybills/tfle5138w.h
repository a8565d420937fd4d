#pragma once

#include "framework/tsuperform.h"

class QPushButton;
class TkcPanel;
class TktGrid;
class TXDataset;

// The receivers of the last month that used a typed mobile number; the
// chosen one fills the manual waybill's receiver.
class TfLE5138W : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLE5138W(QWidget *owner);

    struct Receiver
    {
        QString mobile, name, address1, address2, zip, telephone;
    };

    // The rows of the screen's look-up.
    void wf_display(TXDataset *qry);
    // The current row, after "확인".
    Receiver chosen() const { return m_chosen; }

    void wf_Find_CA() override {}
    void wf_Nick1_CA() override {}
    void wf_Close_CA() override {}

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    QPushButton *RbButton1 = nullptr;
    QPushButton *RbButton2 = nullptr;

private:
    void wf_Return_Row();
    Receiver m_chosen;
};
