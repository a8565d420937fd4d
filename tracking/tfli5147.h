#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

class PagedListBar;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The order rows of the customers of one pickup agency over a period, by
// fare class, pickup kind, layout, delivery result, registration state and
// three subsets; names and telephone numbers masked by the database.
class TfLI5147 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5147();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *Combodat = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *GIPSAB_SA = nullptr;
    TkcEdit *GIPNME_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPGBNDSC_SA = nullptr;
    TkcPopEdit *PIKCHK_SA = nullptr;
    TkcEdit *PIKCHKDSC_SA = nullptr;
    TkcPopEdit *CUSSLN_SA = nullptr;
    TkcEdit *CUSSLNDSC_SA = nullptr;
    TkcPopEdit *BAECDE_SA = nullptr;
    TkcEdit *BAECDEDSC_SA = nullptr;
    QRadioButton *RB1 = nullptr;
    QRadioButton *RB2 = nullptr;
    QRadioButton *RB3 = nullptr;
    QCheckBox *cb1 = nullptr;
    QCheckBox *CB2 = nullptr;
    QCheckBox *CB3 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;
};
