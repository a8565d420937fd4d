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
    void wf_Display_Detail(int rcnt, int rcol) override;
    void wf_nick1_ca() override; // "엑셀저장"
    void baeRadioClick() override;
    // Every waybill behind the count of column rcol, to a text file.
    bool wf_Save_Exl(const QString &aName, int rcol);

    // The counts of the summary, each the condition its list lists.
    static const QList<rates::CountSpec> &counts();
    static const QList<rates::RateSpec> &rateSpecs();
    // The statement of a count's list (without its limit) and its parameters.
    QString detailSql(int rcol, bool forExport, QHash<QString, QVariant> &params) const;

    QComboBox *SNGGBN_SA = nullptr;
    QComboBox *WIPGBN_SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QComboBox *baeRadio = nullptr; // 익배, 당배, 당배야간, 전체; hidden

private:
    // The conditions of the last summary, which its counts' lists keep.
    QString m_filter;
    QHash<QString, QVariant> m_params;
};
