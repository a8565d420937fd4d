#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

#include <QList>
#include <QString>

#include <optional>

class QButtonGroup;
class QToolButton;
class TXDataset;

// One residual scan of the last search, as the detail list shows it.
struct Trecll
{
    QString DUNCDE;
    QString MIINUM;
    QString GIPNME;
    QString GIPDAT;
    QString BAENME;
    QString WIPNME;
};

// The residual scans of a terminal or branch point over a range of working
// days (07:01 of a date to 07:00 of the next), for the reason group of the
// active tab: a count per reason with a total row on the first three tabs,
// and beside it the scanned waybills of the chosen reason, built from the
// search's rows kept in memory.
class TfTI5000 : public TSuperForm
{
    Q_OBJECT
public:
    TfTI5000();

    // The scan time window of the working days from..to: "YYYYMMDD0701" of the
    // from-date to "YYYYMMDD0700" of the day after the to-date; none when
    // either is not a date.
    struct Window
    {
        QString from;
        QString to;
    };
    static std::optional<Window> workingDayWindow(const QString &fromDate, const QString &toDate);
    // The reason condition of a tab (0 to 7) and the label of its total row
    // (empty: the tab shows no total row).
    static QString tabCondition(int tab);
    static QString totalRowLabel(int tab);

    // The search's statement and parameters on q; false when a date is no date.
    static bool prepareSearch(TXDataset &q, const QString &fromDate, const QString &toDate,
                              const QString &point, int tab);

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // The summary row of a reason code, -1 when none.
    int wf_find_MIINUM(const QString &code) const;
    void wf_Display_Detail();

    int activeTab() const;
    void setActiveTab(int tab);
    const QList<Trecll> &records() const { return m_records; }

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *JUMSOO_SA = nullptr;
    TkcEdit *JUMNME_SA = nullptr;
    QWidget *MR = nullptr;
    QButtonGroup *Pc1 = nullptr;
    QList<QToolButton *> tabs; // bit1_up ... bit8_up
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd1 = nullptr;

private:
    void clearGrids();

    QList<Trecll> m_records;
};
