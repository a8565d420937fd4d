#pragma once

#include "rates/ratescreen.h"

class QComboBox;
class TkcEdit;
class TkcPopEdit;

// The delivery rate by branch: per delivering branch, the outgoing waybills
// of a pickup-date range, arrived, dispatched, delivered, within the
// lead-time bands, outstanding, sent back, redirected, lost, damaged and
// residual, with their rates and a total row. Customer users see their own
// waybills in the bands of their delivery class.
class TfLI3005 : public RateScreen
{
    Q_OBJECT
public:
    TfLI3005();

    void wf_InitForm() override;
    void wf_Display() override;
    void baeRadioClick() override;

    static const QList<rates::CountSpec> &counts();
    // The rates of standardRates, the completion rate from pickup over normal waybills alone.
    static QList<rates::RateSpec> rateSpecs();
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    QComboBox *Combodat = nullptr;
    QComboBox *WIPGBN_SA = nullptr;
    QComboBox *SNGGBN_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QComboBox *baeRadio = nullptr; // 익배, 당배, 당배야간; hidden
};
