#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"

class QButtonGroup;
class QComboBox;
class QTabWidget;

// Outgoing waybills without a delivery date, counted per day and delivering
// agency with a total row; the waybills behind a count with their latest
// scan. A double click opens the delivery completion (department 601) or the
// tracking screen.
class TfLI3016 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI3016();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_FindSummary();
    void wf_FindDetail();
    void GRD2DblClick();

    // The statements of the search and of the detail of the current summary row.
    InquiryStatement summaryStatement() const;
    InquiryStatement detailStatement() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    QComboBox *Combodat = nullptr; // 0 생성일자, 1 집하일자
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QButtonGroup *RG = nullptr; // 0 전체, 1 입고, 2 미입고
    QTabWidget *PC = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;

private:
    bool byPickupDate() const;
    QString arrivalCondition(const QString &alias) const;
    void info(const QString &text);
};
