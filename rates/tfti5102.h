#pragma once

#include "rates/ratescreen.h"

class QComboBox;
class TkcEdit;
class TkcPopEdit;

// The delivery rate by employee: for one delivering agency, per staff member
// who took the parcels out, the outgoing waybills of a date range (pickup,
// dispatch or delivery date), arrived, dispatched, delivered, within the
// lead-time bands, outstanding, not delivered, sent back and redirected,
// with their rates and a total row.
class TfTI5102 : public RateScreen
{
    Q_OBJECT
public:
    TfTI5102();

    void wf_InitForm() override;
    void wf_Display() override;
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    static const QList<rates::CountSpec> &counts();

    QComboBox *COMBOBOX1 = nullptr; // 집하일자, 사원출고일자, 배송일자
    QComboBox *SNGGBN_SA = nullptr;
    QComboBox *WIPGBN_SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;

private:
    QString m_dateColumn = QStringLiteral("A.SABDAT"); // the date of the last summary
};
