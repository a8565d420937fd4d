#pragma once

#include "framework/tsuperform.h"

class QLineEdit;
class TXDataset;
namespace shell {
class UnboundView;
}

// The externally assigned waybill blocks (J127), all of them or those that
// contain a typed waybill number. A plain window: its command bar offers
// only Find, and the base form's keys and help do not apply.
class TfTI1010 : public TSuperForm
{
    Q_OBJECT
public:
    TfTI1010();

    void wf_Find_CA() override;

    TkcNavigator *CA = nullptr;
    QLineEdit *DUNCDE_SA = nullptr;
    shell::UnboundView *cxGrid2TableView1 = nullptr;

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    void FormShow(QObject *Sender) override;

private:
    bool fill(TXDataset &q);
};
