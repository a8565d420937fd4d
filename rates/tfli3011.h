#pragma once

#include "rates/returnratescreen.h"
#include "rates/sendbackrequest.h"

class QComboBox;
class QProgressBar;

// Return delivery completion: per customer, the return pickups requested in
// a registration-date range, picked up and not, picked up in 1 to 4 days,
// delivered and not, with their rates and a total row; and the send-back
// request workbook made from a workbook of waybill numbers.
class TfLI3011 : public ReturnRateScreen
{
    Q_OBJECT
public:
    TfLI3011();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_nick2_ca() override;
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    static const QList<rates::CountSpec> &counts();

    // The tool's steps; the output path, empty when nothing was written.
    QString wf_Open_Dialog2();
    bool wf_Grd_Display(const QString &fileName);
    bool wf_save_yoorat(const QString &fileName);

    QComboBox *WIPGBN_SA = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QList<rates::sendback::Record> records; // of the last workbook read

private:
    QString m_folder; // of the workbook chosen last
};
