#pragma once

#include "framework/trackingscreen.h"
#include "framework/tsuperform.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class TkcCalEdit;
class TkcEdit;
class TkcNumEdit;
class TkcPanel;
class TkcScrollBox;
class TktGrid;
class TXDataset;

namespace tracking {
class CsRecordGrid;
class TrackingPage;
} // namespace tracking

// The delivery tracking screen: everything known about one waybill (the row
// with its customer, sender, receiver, goods, fees, agencies, last scan,
// source and linked waybills), its tracking web page and its C/S records. Its
// menu entry opens it empty; lists and the quick search open it on a waybill
// through framework::mainForm()->openTracking().
class TfLI5126 : public TSuperForm, public framework::TrackingScreen
{
    Q_OBJECT
    Q_INTERFACES(framework::TrackingScreen)
public:
    TfLI5126();
    ~TfLI5126() override;

    // framework::TrackingScreen
    void displayWaybill(const QString &duncde) override;
    QLineEdit *waybillField() const override;

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // The C/S bar's commands.
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    // Shows the waybill of the number in DUNCDE_SA.
    void wf_Display();
    // The C/S records of the displayed waybill.
    void wf_Display1();
    // The tracking web page of the tracked number.
    void wf_Display3();
    // The SMS to the receiver (for staff and super users).
    void wf_nick4_CA();
    // The receiver address change ("주 소").
    void cxButton1Click();
    // The waybill history of the day, into DUNCDE_SA.
    void DUNCDE_SADblClick();
    // The item list of the displayed waybill.
    void ITMLST_1_MRDblClick();

    void CA1Click(TkcNavigator *Sender, TNickName Button);

    // The delivering agency's notices of yesterday and today, on "지사현황내역".
    void wf_note_Giisaa();
    // The text's pieces of at most n characters (16-bit units); none for an empty text.
    static QStringList wf_hanCheck(const QString &text, int n);
    // The agencies' staff whose served area contains GISADD_SA, on "지사 주소".
    void wf_Display4();
    // "다중조회": the multi-condition search.
    void Button1Click();
    // "사고등록": the accident reception of the tracked number.
    void Button2Click();
    // The history report of the displayed waybill, in the viewer's preview.
    void wf_Print_CA() override;

    // The tracked number: DUNCDE_SA without dashes, trimmed.
    QString trackedNumber() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    QWidget *backpan = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    QSplitter *Splitter2 = nullptr; // between the panel above and the C/S records
    QWidget *Panel1 = nullptr;
    QSplitter *Splitter1 = nullptr; // between the detail panel and the pages
    TkcScrollBox *MR = nullptr;
    TkcCalEdit *ADDDAT_MR = nullptr;
    TkcEdit *INNENDDSC_MR = nullptr;
    TkcEdit *PIKCHKDSC_MR = nullptr;
    TkcEdit *CUSNME_MR = nullptr;
    TkcEdit *BAENME_MR = nullptr;
    QPushButton *btnWONCDE = nullptr;
    TkcEdit *WONCDE_MR = nullptr;
    QPushButton *btnCHNCDE = nullptr;
    TkcEdit *CHNCDE1_MR = nullptr;
    TkcEdit *kcEdit3 = nullptr;
    TkcEdit *ENDDAT_MR = nullptr;
    TkcEdit *TAKNME_MR = nullptr;
    TkcEdit *BANSON_MR = nullptr;
    TkcEdit *CUSCDE_MR = nullptr;
    QComboBox *cb1 = nullptr;
    TkcEdit *TONCDE_MR = nullptr;
    TkcEdit *MEMNME_MR = nullptr;
    QPushButton *cxButton1 = nullptr;
    TkcEdit *OWNZIP_MR = nullptr;
    TkcEdit *OWNAD1_MR = nullptr;
    TkcEdit *OWNAD2_MR = nullptr;
    TkcEdit *OWNTEL_MR = nullptr;
    TkcEdit *MODTEL_MR = nullptr;
    TkcEdit *SNDNME_MR = nullptr;
    TkcEdit *SNDZIP_MR = nullptr;
    TkcEdit *SNDAD1_MR = nullptr;
    TkcEdit *SNDAD2_MR = nullptr;
    TkcEdit *SNDTEL_MR = nullptr;
    TkcEdit *SNDMOD_MR = nullptr;
    TkcEdit *ITMLST_1_MR = nullptr;
    TkcEdit *ORDCDE_MR = nullptr;
    TkcEdit *boxnme_mr = nullptr;
    TkcEdit *ADMEMO_MR = nullptr;
    TkcEdit *WIPGBNDSC_MR = nullptr;
    TkcNumEdit *DOOAMT_MR = nullptr;
    TkcNumEdit *AIRAMT_MR = nullptr;
    TkcNumEdit *ORDQTY_MR = nullptr;
    TkcNumEdit *WEIGHT_MR = nullptr;
    TkcNumEdit *ORDAMT_MR = nullptr;
    TkcNumEdit *SGAROO_MR = nullptr;
    TkcNumEdit *SSEROO_MR = nullptr;
    TkcNumEdit *HEIGHT_MR = nullptr;
    TkcEdit *GIPSABDSC_MR = nullptr;
    TkcEdit *GIPTELDSC_MR = nullptr;
    TkcCalEdit *GIPDAT_MR = nullptr;
    TkcEdit *JIISAA_MR = nullptr;
    TkcEdit *CHLTEL_MR = nullptr;
    TkcCalEdit *BAEDAT_MR = nullptr;
    TkcEdit *YEADAE_MR = nullptr;
    TkcEdit *REVMAN_MR = nullptr;
    TkcEdit *BIZSABDSC_MR = nullptr;
    TkcEdit *BIZTELDSC_MR = nullptr;
    TkcEdit *LAYNMEDSC_MR = nullptr;
    TkcEdit *ENTNME_MR = nullptr;
    TkcEdit *BUNRUU_MR = nullptr;
    // Hidden: the displayed waybill and its customer's address and telephone.
    TkcEdit *DUNCDE_MR = nullptr;
    TkcEdit *TAKCDE_MR = nullptr;
    TkcEdit *ADMCHH_MR = nullptr;
    TkcEdit *ADMSER_MR = nullptr;
    TkcEdit *SNDAD11_MR = nullptr;
    TkcEdit *SNDAD22_MR = nullptr;
    TkcEdit *SNDTEL1_MR = nullptr;
    TkcEdit *BAEJII_MR = nullptr;

    QTabWidget *pg1 = nullptr;
    QWidget *TabSheet1 = nullptr; // 히스토리
    QWidget *TabSheet2 = nullptr; // 지사 주소
    QWidget *TabSheet3 = nullptr; // 지사현황내역
    QPlainTextEdit *gMemo = nullptr;
    TkcPanel *dddg = nullptr;
    TkcEdit *GISADD_SA = nullptr;
    TktGrid *GRD_G101 = nullptr;
    tracking::TrackingPage *TabSheet4 = nullptr; // 히스토리2

    QWidget *CAPanel = nullptr;
    TkcNavigator *CA1 = nullptr;
    TkcPanel *MG = nullptr;
    TktGrid *grd1 = nullptr;
    tracking::CsRecordGrid *csRecords = nullptr;

    // The last multi-condition search and accident reception opened from here.
    QPointer<QWidget> fLI5127;
    QPointer<QWidget> fGE3330;

protected:
    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void FormActivate(QObject *Sender) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void declarePanel();
    void declarePages();
    void declareRecords();
    void declareBranchSearch();
    void splitSizes();
    bool showRows(TXDataset &q);
    void complete(TXDataset &q);
    void focusNumber();
    void numberChanged(const QString &text);
    void openNumber(TkcEdit *field);
    bool mayChangeAddress();
};
