#pragma once

#include "scanform.h"

// Trunk loading and unloading at a terminal: pickup, loading, unloading and
// residual scans for waybills collected with TfLE5113W (typed, from a
// workbook or from a scanner's file with each scan's own time), queued as
// P400 rows; and the day's arrivals the terminal could not assign (M008),
// listed and saved as a tab-separated file.
class TfLE5114 : public waybills::ScanForm
{
    Q_OBJECT
public:
    TfLE5114();

    void wf_InitForm() override;
    void wf_Nick1_CA() override; // 미등록 입고
    void wf_Nick2_CA() override; // 입고 엑셀저장

    void ComboBox1Change() override;
    void BitBtn1Click() override;
    void BitBtn3Click() override;
    void BitBtn4Click() override;
    // Writes the day's arrivals (of the terminal, when one is given) to path.
    bool wf_Save_Exl(const QString &path);

    TkcEdit *SCNTIM_SA = nullptr;
    TkcPopEdit *JUMSOO_SA = nullptr;
    TkcEdit *JUMNME_SA = nullptr;

private:
    // The arrivals' condition: the work date, and the terminal when one is given.
    QString arrivalCondition(QVariantHash &params) const;
};
