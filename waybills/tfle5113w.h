#pragma once

#include "waybillcollectdialog.h"

class QLineEdit;

// The waybill collection of the trunk loading screen: typed numbers of
// registered customers only, the first column of a workbook or a scanner's
// text file with each scan's date and time.
class TfLE5113W : public waybills::WaybillCollectDialog
{
    Q_OBJECT
public:
    explicit TfLE5113W(QWidget *owner = nullptr);

    void wf_InitForm() override;
    void wf_addBarCode() override;

    // The owner's terminal.
    QString gTLRCDE;
    QLineEdit *CUSCDE_SA = nullptr;
    QLineEdit *CUSNME_SA = nullptr;
};
