#pragma once

#include "scanform.h"

// Office-entered scans of every kind (pickup, the delivery stages, collection,
// trunk loading and unloading, residual, send-back) for a list of waybills
// collected with TfLE5113, queued one P400 row per waybill for the scanning side.
class TfGE5114 : public waybills::ScanForm
{
    Q_OBJECT
public:
    TfGE5114();

    void wf_InitForm() override;
    void wf_Find_CA() override {}

    void ComboBox1Change() override;
    void BitBtn1Click() override;
    void BitBtn3Click() override;
    void BitBtn4Click() override;
    // Ctrl and a click on the work date's label: the work date may be unlocked.
    void lbl2MouseUp(Qt::KeyboardModifiers modifiers);

    // The employee popup's statement for the logged-in user.
    static QString employeeQuery();

    TkcLabel *lbl2 = nullptr;
    TkcPopEdit *REVMAN_SA = nullptr;
    TkcEdit *REVMANDSC_SA = nullptr;
    TkcPopEdit *MIIGBN_SA = nullptr;
    TkcEdit *MIIGBNDSC_SA = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markLabels();
};
