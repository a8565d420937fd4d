#pragma once

#include <optional>

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The customer master (L003): a search, the record form over one customer and
// the list of customers. Beside the form the customer's courier (L005), its
// customs and API-shipping settings, its box-type amounts (TfUE4010W) and its
// login (L001) with a temporary password sent by mail.
class TfLE5020 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5020();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    // The check boxes, the broker, the courier and the login id of one customer.
    void wf_opton_setting(const QString &cuscde);
    // 0-based list row of the code; 0 when it is not listed.
    int wf_find_cuscde_row(const QString &cuscde) const;
    // The courier item whose first token is the code; -1 when none.
    int wf_finnd_combo(const QString &takcde) const;

    void CUSZIP_MRPopBtnclick();
    void DEFZIP_MRPopBtnclick();
    void EXTZIP_MRPopBtnclick();
    void KGBOXT_chkClick();
    void btn2Click();      // the courier save
    void btn3Click();      // the login: create or rename, rights, options row, courier
    void cxButton3Click(); // the box-type amounts
    // The monthly commissions of the shown customer, this year's, in a modal window.
    void btnCommissionClick();

    // A new temporary password: 4 digits and 4 lower-case letters.
    static QString wf_cratePasskey();
    // Mails the login id and the temporary password to CUSMAL_MR.
    bool wf_send_mailOk(const QString &password);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    QCheckBox *CUSEND = nullptr;

    TkcPanel *MR = nullptr;
    TkcEdit *CUSCDE_MR = nullptr;
    TkcEdit *CUSNME_MR = nullptr;
    TkcEdit *OWNNME_MR = nullptr;
    TkcEdit *CUSNUM_MR = nullptr;
    TkcEdit *EUBTAE_MR = nullptr;
    TkcEdit *JONMOK_MR = nullptr;
    TkcEdit *ITMNME_MR = nullptr;
    TkcEdit *CUSTEL_MR = nullptr;
    TkcPopEdit *CUSZIP_MR = nullptr;
    TkcEdit *CUSADD_MR = nullptr;
    TkcEdit *CUSAD1_MR = nullptr;
    TkcCalEdit *OPNDAT_MR = nullptr;
    TkcCalEdit *ENDDAT_MR = nullptr;
    TkcCalEdit *CHLDAT_MR = nullptr;
    TkcNumEdit *CUSDAN_MR = nullptr;
    TkcNumEdit *PIKAMT_MR = nullptr;
    TkcNumEdit *BANDAN_MR = nullptr;
    TkcNumEdit *AIRAMT_MR = nullptr;
    TkcNumEdit *DOOAMT_MR = nullptr;
    TkcNumEdit *BOOAMT_MR = nullptr;
    TkcPopEdit *WUNTYP_MR = nullptr;
    TkcEdit *WUNTYPDSC_MR = nullptr;
    TkcPopEdit *BALGII_MR = nullptr;
    TkcEdit *BALNME_MR = nullptr;
    TkcEdit *CJADDR_MR = nullptr;
    TkcPopEdit *GIPSAB_MR = nullptr;
    TkcEdit *GIPSABDSC_MR = nullptr;
    TkcPopEdit *BIZSAB_MR = nullptr;
    TkcEdit *BIZSABDSC_MR = nullptr;
    TkcNumEdit *GIPSUR_MR = nullptr;
    TkcNumEdit *GIPSUW_MR = nullptr;
    TkcNumEdit *BIZSUR_MR = nullptr;
    TkcNumEdit *BIZSUW_MR = nullptr;
    TkcPopEdit *BAESAB_MR = nullptr;
    TkcEdit *BAESABDSC_MR = nullptr;
    TkcPopEdit *BOOJUN_MR = nullptr;
    TkcEdit *BOOJUNDSC_MR = nullptr;
    TkcPopEdit *BOOSIN_MR = nullptr;
    TkcEdit *BOOSINDSC_MR = nullptr;
    TkcEdit *CUSMAL_MR = nullptr;
    TkcEdit *TAXDAT_MR = nullptr;
    TkcEdit *TAXMAN_MR = nullptr;
    TkcEdit *TAXNME_MR = nullptr;
    TkcPopEdit *DEFZIP_MR = nullptr;
    TkcEdit *DEFADD_MR = nullptr;
    TkcEdit *DEFAD1_MR = nullptr;
    TkcEdit *GAEJAA_MR = nullptr;
    TkcEdit *KGBOXT_MR = nullptr;
    TkcEdit *APICHK_MR = nullptr;
    TkcEdit *TONBIZ_MR = nullptr;
    TkcEdit *EXTNME_MR = nullptr;
    TkcEdit *EXTTEL_MR = nullptr;
    TkcPopEdit *EXTZIP_MR = nullptr;
    TkcEdit *EXTADD_MR = nullptr;

    QComboBox *Combo = nullptr;
    QPushButton *btn2 = nullptr;
    QCheckBox *KGBOXT_chk = nullptr;
    QCheckBox *APICHK_chk = nullptr;
    QComboBox *TONBIZ_com = nullptr;
    QPushButton *cxButton3 = nullptr;
    QPushButton *btnCommission = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *IDENME_MG = nullptr;
    QPushButton *btn3 = nullptr;

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRecordForm();
    void buildSideControls(QWidget *side);
    void buildList();
    void SAEnter();
    void SAExit();
    void MREnter();
    void grdRowChanged();
    void optionChanged();
    void info(const QString &text, const QString &caption = {});
    bool confirm(const QString &text, const QString &caption);
    bool saveRecord(bool insert, const QString &guumsk);
    bool deleteCustomer(const QString &cuscde);
    // The customer has its row in L003 (a code New proposed has none).
    bool customerSaved(const QString &cuscde);
    // The customer has its courier row in L005.
    bool optionsRowStored(const QString &cuscde);
    bool copyRights(const QString &userId);
    QString customerLogin(const QString &cuscde, bool &ok);

    bool m_justSearched = false;
    // What the side controls were read from, for saves that change only what
    // the user changed: the courier of the options row (none without one), the
    // customer's own courier and its login.
    std::optional<QString> m_courierRead;
    QString m_customerCourierRead;
    QString m_loginRead;
};
