#pragma once

#include "popupwindow.h"

class TkcEdit;
class TkcPanel;
class TktGrid;

// The items of a waybill line by line: item n beside option n, or beside the
// waybill's n-th item line when it has no options.
class TfLI5126X : public tracking::PopupWindow
{
    Q_OBJECT
public:
    explicit TfLI5126X(QWidget *parent = nullptr);

    // The waybill row shown: its number (in DUNCDE_SA) and receipt date.
    QString ADDDAT;
    void wf_Display();

    TkcPanel *SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};
