#pragma once

#include "framework/areas/fwd.h"
#include "framework/lists/staffnames.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QTabWidget;

// One agency's waybills that were scanned on their way but have no pickup
// scan, counted per day with a total row first and listed for a day:
// outgoing parcels without '11', returns and exchanges without '11' or '25'.
class TfTI5145 : public TSuperForm
{
    Q_OBJECT
public:
    TfTI5145();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_FindSummary();
    void wf_FindDetail();
    void grdDblClick();
    void grd2DblClick();
    void BAEGIP_SAClick();
    // The agency's name (gbn other than "2") or the staff member's ("2").
    QString wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn);

    InquiryStatement summaryStatement() const;
    InquiryStatement detailStatement(const QString &day) const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *SABUNNDSC_SA = nullptr;
    QButtonGroup *BAEGIP_SA = nullptr; // 0 집하스캔누락, 1 반품집하스캔누락
    QLabel *Label1 = nullptr;
    QTabWidget *PC = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;

private:
    bool returns() const;
    void info(const QString &text);

    framework::lists::StaffNames m_v101;
};
