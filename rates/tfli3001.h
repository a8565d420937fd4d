#pragma once

#include "rates/ratescreen.h"

class QComboBox;
class TkcEdit;
class TkcPopEdit;

// The delivery rate by date: per pickup date of a range, the outgoing
// waybills picked up, arrived, dispatched and delivered, delivered within
// each lead-time band, outstanding, not delivered, sent back, redirected and
// residual, with their rates and a total row.
class TfLI3001 : public RateScreen
{
    Q_OBJECT
public:
    TfLI3001();

    void wf_InitForm() override;
    void wf_Display() override;
    void baeRadioClick() override;

    // The counts of the summary, each the condition its list lists.
    static const QList<rates::CountSpec> &counts();
    static const QList<rates::RateSpec> &rateSpecs();
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;
    // The summary statement of the search area as it is, its parameters and
    // the conditions its lists keep.
    QString summarySql(QHash<QString, QVariant> &params, QString &filter) const;

    QComboBox *SNGGBN_SA = nullptr;
    QComboBox *WIPGBN_SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QComboBox *baeRadio = nullptr; // 익배, 당배, 당배야간, 전체; hidden
};
