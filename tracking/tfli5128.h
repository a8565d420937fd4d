#pragma once

#include "framework/tsuperform.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class TkcCalEdit;
class TkcEdit;
class TkcNumEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;

namespace framework::grid {
class GridPager;
}
namespace tracking {
class CsRecordGrid;
}

// The C/S progress inquiry: the waybills with C/S records received in a
// period, one row per waybill with its delivery data, agency, staff and last
// scan, 5,000 at a time; under the list the selected waybill's records, which
// C/S staff add to and edit. The list can be saved as a workbook; a double
// click opens the waybill's tracking.
class TfLI5128 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5128();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // The record bar's commands.
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    // Saves the list as an xlsx workbook.
    void wf_Nick1_CA() override;

    void wf_Display();
    void wf_AddDisplay_Grd();
    // The records of the selected waybill.
    void wf_Display1();

    void CA1Click(TkcNavigator *Sender, TNickName Button);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    QRadioButton *RB1 = nullptr;
    QRadioButton *RB2 = nullptr;
    QRadioButton *RB3 = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *SABUNNDSC_SA = nullptr;
    TkcPopEdit *CSSCDE_SA = nullptr;
    TkcEdit *CSSCDEDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    TkcNumEdit *NumTotCount = nullptr;
    TkcNumEdit *NumCurCount = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QSplitter *Splitter1 = nullptr;
    TkcPanel *MG = nullptr;
    TktGrid *GRD1 = nullptr;
    tracking::CsRecordGrid *csRecords = nullptr;
    TkcNavigator *CA1 = nullptr;
    QWidget *pln = nullptr;
    QProgressBar *Gauge1 = nullptr;

private:
    QString listCell(const QString &field) const;
    void counted(int loaded, int total);
};
