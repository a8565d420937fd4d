#pragma once

#include "scanform.h"

class QComboBox;
class TkcCalEdit;
class TkcEdit;
class TkcLabel;
class TkcNavigator;
class TkcPanel;
class TkcPopEdit;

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

    void ComboBox1Change();
    void BitBtn1Click(); // 준비
    void BitBtn3Click(); // 전체삭제
    void BitBtn4Click(); // 등록확정
    // Writes the day's arrivals (of the terminal, when one is given) to path.
    bool wf_Save_Exl(const QString &path);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcEdit *SCNTIM_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    TkcPopEdit *JUMSOO_SA = nullptr;
    TkcEdit *JUMNME_SA = nullptr;
    QComboBox *cb2 = nullptr;
    TkcLabel *cb2Label = nullptr;

private:
    // The arrivals' condition: the work date, and the terminal when one is given.
    QString arrivalCondition(QVariantHash &params) const;
    bool m_changing = false;
};
