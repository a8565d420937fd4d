#pragma once

#include "framework/tsuperform.h"
#include "tracking/historyreport.h"

class TkcEdit;

// The printed history of a waybill: the caller puts the number into the hidden
// DUNCDE_SA and calls wf_PrintOfReport, which writes the report file and hands
// it to the viewer to print ("-p") or preview ("-v").
class TfLR5127 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLR5127(QWidget *parent = nullptr);

    bool wf_PrintOfReport(const QString &strOpt);
    bool OpenReportData();
    // The rows of the last load, one per scan.
    const QList<tracking::history::HistoryRow> &rows() const { return *m_rows; }

    TkcNavigator *CA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;

private:
    std::shared_ptr<QList<tracking::history::HistoryRow>> m_rows;
};
