#pragma once

#include "framework/tsuperform.h"

class QProgressBar;
class TkcCalEdit;
class TkcPanel;

// Calendar generation: the days of a whole year into J107, with their
// weekday names and weekend marks; a year that has rows already is made anew
// after a question (its holidays go with it). The second command opens the
// holiday registration for the year.
class TfLB1070 : public TSuperForm
{
    Q_OBJECT
public:
    TfLB1070();

    // Run: generates the year of CALDAT_MR.
    void wf_nick1_CA();
    // Edit calendar: the holiday registration of the year, modal.
    void wf_nick2_CA();
    // Writes the year's days; false when a statement failed (nothing is kept then).
    bool wf_BatchJob1(bool replace);

    void CAClick(TkcNavigator *Sender, TNickName Button) override;

    TkcNavigator *CA = nullptr;
    TkcPanel *MR = nullptr;
    TkcCalEdit *CALDAT_MR = nullptr;
    QProgressBar *Gauge1 = nullptr;

private:
    QString yearText() const;
};
