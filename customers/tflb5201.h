#pragma once

#include "framework/tsuperform.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TkcEdit;
class TkcNumEdit;
class TkcPanel;
class TkcPopEdit;

// Customer options (L004): waybill printing, bundling of order rows and how
// the customer's order files are read, with the telephone printed on its
// waybills (L003.CUSTEL). Staff choose the customer; a customer user sees its
// own options at once. Find (F2) loads, "저장" (F6) saves.
class TfLB5201 : public TSuperForm
{
    Q_OBJECT
public:
    TfLB5201();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Nick1_CA() override;

    // The save: checks, then the options row, the matching rows of the sender
    // fields that are no longer used and the telephone, together.
    void wf_BatchJob1();
    // The bundling switch of MUKGBN_SA, chk_viewBatch and CheckBox1.
    void MUKGBN_SAClick();
    // "경로지정" and "초기화" of the upload folder.
    void cxButton1Click();
    void cxButton2Click();

    TkcNavigator *CA = nullptr;
    // The customer row, which is the search area.
    TkcPanel *SA = nullptr;
    TkcPanel *pln1 = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *LAYTYP_SA = nullptr;
    TkcEdit *LAYTYPDSC_SA = nullptr;

    // 1. 운송장 출력 정보
    QLineEdit *CUSTEL_SA = nullptr;
    QComboBox *ComboOrdprn = nullptr;
    QComboBox *ComboMultii = nullptr;
    // 2. 묶음 설정
    QCheckBox *MUKGBN_SA = nullptr;
    QComboBox *ComboMUKFIL = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *chk_viewBatch = nullptr;
    QComboBox *Combomuksrt = nullptr;
    TkcNumEdit *MUKAMT_SA = nullptr;
    QComboBox *ComboMukopt = nullptr;
    // 3. 기타옵션 항목
    QComboBox *BTOPON = nullptr;
    QComboBox *comopnbat = nullptr;
    QLineEdit *upload_sa = nullptr;
    QPushButton *cxButton1 = nullptr;
    QPushButton *cxButton2 = nullptr;
    QComboBox *ComboSonprn = nullptr;
    QComboBox *Combofrt = nullptr;
    QComboBox *comlayyes = nullptr;
    QLineEdit *ITMRMK_MR = nullptr;
    QComboBox *Combogatel = nullptr;
    QLabel *lblLadbyn = nullptr;
    QComboBox *comladbyn = nullptr;
    QComboBox *comyunchk = nullptr;
    // Hidden: their values pass through load and save.
    QLineEdit *GUUMSK_SA = nullptr;
    QLineEdit *BANGBN_SA = nullptr;
    QComboBox *comdunyes = nullptr;
    QComboBox *Comcodabar = nullptr;
    QComboBox *comoptsrt = nullptr;
    QComboBox *Com_sin = nullptr;
    QComboBox *communguu = nullptr;
    QComboBox *combarfnt = nullptr;
    QComboBox *comboboxshow = nullptr;

private:
    // Find, and the customer user's load at show (automatic: BARFNT is read
    // as "N" only when stored 'N').
    void loadOptions(bool automatic);
    void loadTelephone();
    void setStartSelections();
    void info(const QString &text, QWidget *focus = nullptr);

    // The options row as the screen stores it, column by column.
    QList<std::pair<QString, QVariant>> optionValues() const;

    QWidget *m_options = nullptr; // the options' page in its scroll area
    // What the save compares with: the options as the screen showed them when
    // read, the stored values they were read from (the guard), whether the
    // customer had an options row, and the telephone read.
    QHash<QString, QVariant> m_optionsShown;
    QHash<QString, QString> m_optionsStored;
    bool m_hasOptionsRow = false;
    QString m_telephoneRead;
};
