#pragma once

#include "framework/tsuperform.h"

#include "framework/areas/fwd.h"
#include "framework/lists/staffnames.h"

class PagedListBar;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The progress rows of one agency's waybills over a period, as delivering,
// pickup or return agency, narrowed by result, fare class, customer, waybill
// kind and lead-time band; names and telephone numbers masked.
class TfTI5014 : public TSuperForm
{
    Q_OBJECT
public:
    TfTI5014();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();
    // The representative agency's name (gbn "1") or the staff name ("2") of a
    // staff number in V101; empty when V101 does not hold it.
    QString wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    QRadioButton *RG2_0 = nullptr; // 배송
    QRadioButton *RG2_1 = nullptr; // 집하
    QRadioButton *RG2_2 = nullptr; // 반품
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    QComboBox *SNGGBN_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPGBNDSC_SA = nullptr;
    QCheckBox *cb1 = nullptr;
    QCheckBox *cb2 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;

private:
    void RG2Click();
    void convertRows(int fromRow, int toRow);

    QWidget *m_dateLabel = nullptr;
    QWidget *m_kindLabel = nullptr;
    framework::lists::StaffNames m_v101;
};
