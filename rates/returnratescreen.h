#pragma once

#include "rates/ratescreen.h"

// The frame of the rates whose lists have their own columns
// (rates::returnlist: the customer daily rate and the return rates), whose
// agency and staff codes each page names from V101, and the return-pickup
// counts and rates the by-branch and by-date summaries share.
class ReturnRateScreen : public RateScreen
{
    Q_OBJECT
public:
    using RateScreen::RateScreen;

    // Requests, labels printed, dispatched, the four lead-time bands by
    // BANSOO, picked up, not picked up, dispatched but not picked up, and not
    // picked up with result '06'.
    static const QList<rates::CountSpec> &pickupCounts();
    static const QList<rates::RateSpec> &pickupRates();
    static QStringList pickupCountNames();
    // The summary's bands after the key columns: requests to non-pickup reasons.
    static QList<BandSpec> pickupBands();

    void wf_Display_Detail(int rcnt, int rcol) override;
    QString listSql(const rates::detaillist::Statement &statement) const override;
    QString listPageSql(const rates::detaillist::Statement &statement, int offset, int rows) const override;

protected:
    // The list's columns in order; selects: the screen's own expressions.
    void declareReturnList(const QStringList &order, const QHash<QString, QString> &selects = {});

private:
    QStringList m_order;
    QHash<QString, QString> m_selects;
};
