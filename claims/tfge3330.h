#pragma once

#include "framework/tsuperform.h"
#include "tracking/accidentreception.h"

class TkcCalEdit;
class TkcEdit;
class TkcPanel;

// The accident reception of a waybill: a number the user may use gets its
// reception row (G333) when it has none, and the reception is shown.
class TfGE3330 : public TSuperForm, public tracking::AccidentReception
{
    Q_OBJECT
    Q_INTERFACES(tracking::AccidentReception)
public:
    TfGE3330();

    void wf_InitForm() override;
    // Shows the reception of the number in DUNCDE_SA.
    void wf_Find_CA() override;
    // Receives the number in DUNCDE_SA: wf_save_chk, then the display.
    void wf_New_CA() override;

    // Checks the waybill and the user's right to it and creates its reception
    // when it has none; false after the message when it may not be received.
    bool wf_save_chk(const QString &aDuncde) override;
    void wf_Display();

    // tracking::AccidentReception
    void setWaybill(const QString &duncde) override;
    void showForEdit() override;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *DUNCDE_MR = nullptr;
    TkcCalEdit *ADDDAT_MR = nullptr;
    TkcEdit *KORNME_MR = nullptr;
    TkcEdit *CUSCDE_MR = nullptr;
    TkcEdit *CUSNME_MR = nullptr;
    TkcEdit *GIPJUM_MR = nullptr;
    TkcEdit *GIPJUMNME_MR = nullptr;
    TkcEdit *PUMRMK_MR = nullptr;

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

private:
    QString number() const;
};
