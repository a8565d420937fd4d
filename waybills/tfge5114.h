#pragma once

#include "scanform.h"

class QComboBox;
class TkcCalEdit;
class TkcEdit;
class TkcLabel;
class TkcNavigator;
class TkcPanel;
class TkcPopEdit;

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

    void ComboBox1Change();
    void BitBtn1Click(); // 준비
    void BitBtn3Click(); // 전체삭제
    void BitBtn4Click(); // 등록확정
    // Ctrl and a click on the work date's label: the work date may be unlocked.
    void lbl2MouseUp(Qt::KeyboardModifiers modifiers);

    // The employee popup's statement for the logged-in user.
    static QString employeeQuery();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcLabel *lbl2 = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    TkcPopEdit *REVMAN_SA = nullptr;
    TkcEdit *REVMANDSC_SA = nullptr;
    TkcPopEdit *MIIGBN_SA = nullptr;
    TkcEdit *MIIGBNDSC_SA = nullptr;
    QComboBox *cb2 = nullptr;
    TkcLabel *cb2Label = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markLabels();
    bool m_changing = false;
};
