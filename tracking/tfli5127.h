#pragma once

#include "framework/tsuperform.h"
#include "tracking/multisearch.h"

class QGroupBox;
class QRadioButton;
class TkcCalEdit;
class TkcEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;

// Multi-condition waybill search: waybills without their number, by receiver,
// order number, sender or a telephone, within a range of reception dates that
// is searched month by month; a double click opens the tracking screen.
// Customer users see names and telephone numbers masked.
class TfLI5127 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLI5127(QWidget *parent = nullptr);

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Print_CA() override {}

    void wf_Display();
    void grdDblClick();

    // The conditions of the search area as typed.
    tracking::multisearch::Conditions conditions() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcEdit *MEMNME_SA = nullptr;
    TkcEdit *ORDCDE_SA = nullptr;
    TkcEdit *SNDNME_SA = nullptr;
    QGroupBox *RG = nullptr;
    QRadioButton *RB1 = nullptr;
    QRadioButton *RB2 = nullptr;
    QRadioButton *RB3 = nullptr;
    TkcEdit *OWNTEL_SA = nullptr;
    TkcEdit *SNDTEL_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

private:
    bool customerUser() const;
    void finishRows();
};
