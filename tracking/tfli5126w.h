#pragma once

#include "popupwindow.h"

class QPushButton;
class TkcCalEdit;
class TkcPanel;
class TktGrid;

// The waybill history of a day: the numbers the user tracked that day, oldest
// first, from the day's history file; a double click hands one back.
class TfLI5126W : public tracking::PopupWindow
{
    Q_OBJECT
public:
    explicit TfLI5126W(QWidget *parent = nullptr);

    // Lists the numbers of the day in ADDDAT_SA ("YYYYMMDD").
    void wf_Display();
    // The number of the list's current row.
    QString chosenNumber() const;

    TkcPanel *SA = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    QPushButton *BitBtn1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    void FormShow(QObject *Sender) override;
};
