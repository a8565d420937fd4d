#pragma once

#include "framework/tsuperform.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TkcEdit;
class TkcPanel;
class TktGrid;

// Delivery areas (J707) by zip code or address, with their area names (J833);
// the list goes to a workbook, and "엑셀 등록" opens the upload TfLI6136W.
class TfLI6136 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI6136();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Nick1_CA() override;

    void wf_Display();
    void Button1Click(); // "엑셀저장"
    QString wf_Open_Dialog();
    bool wf_Save_Exl(const QString &fileName);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QRadioButton *RadioButton1 = nullptr; // 5자리
    QRadioButton *RadioButton2 = nullptr; // 6자리
    TkcEdit *ZIPADD_SA = nullptr;
    TkcEdit *ZIPCDE_SA = nullptr;
    QPushButton *Button1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *Panel1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
};
