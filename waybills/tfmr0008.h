#pragma once

#include "framework/areas/fwd.h"
#include "framework/report/report.h"
#include "framework/tsuperform.h"

#include <QDateTime>
#include <QList>

#include <memory>

// The return list: the return parcel scans of a pickup-date range, a page per
// customer with its rows numbered from 1 and the customer's surcharge total,
// previewed in the report viewer.
class TfMR0008 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfMR0008(QWidget *owner = nullptr);

    // One scan of the list.
    struct ReportRecord
    {
        QString DUNCDE;
        QString CUSCDE;
        QString CUSNME;
        QString GIPDAT;
        QString WIPGBN;
        QString WIPNME;
        QString TAKCUS;
        QString TAKNME;
        QString SNDNME;
        double YOOGUM = 0;
        int COLCNT = 0; // the row number within its customer
    };
    using Records = QList<ReportRecord>;

    void FormShow(QObject *Sender) override;
    void wf_Print_CA() override;
    void wf_print_ca();
    bool wf_PrintOfReport(const QString &strOpt);
    // Reads the records of the search; false when there is nothing to print
    // or the read failed (error() then says why).
    bool OpenReportData();
    const Records &records() const { return *m_records; }
    QString error() const { return m_error; }

    // The list of the records as printed on the day given.
    static framework::report::Report returnList(std::shared_ptr<const Records> records,
                                                const QDateTime &printed);

    QWidget *ownForm = nullptr;
    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;

private:
    std::shared_ptr<Records> m_records;
    QString m_error;
};
