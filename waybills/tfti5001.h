#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

#include <QString>

class PagedListBar;
class QRadioButton;
class TXDataset;

// The agencies' terminal scans (L117_TER) counted per scan date over at most
// sixteen days, outgoing or return waybills, optionally of one agency: pickup,
// trunk loading, unloading and residual scans with a total row. A click on a
// count lists the waybills behind it, 5,000 rows a page.
class TfTI5001 : public TSuperForm
{
    Q_OBJECT
public:
    TfTI5001();

    // Days the to-date may lie after the from-date.
    static constexpr int kMaxDays = 15;

    // The summary's statement and parameters on q (agency empty: every agency).
    static void prepareSummary(TXDataset &q, const QString &fromDate, const QString &toDate,
                               const QString &agency, bool returns);

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // A click on the summary's cell: column (0-based) and grid row (1: the
    // total row).
    void grdClickCell(int row, int col);
    // The first page of the scans behind the summary cell of column col and
    // grid row row; the next-page button appends the following pages.
    void wf_Display_Detail(int col, int row);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *GIICDE_SA = nullptr;
    TkcEdit *GIINME_SA = nullptr;
    QRadioButton *baeradio_0 = nullptr; // 출고
    QRadioButton *baeradio_1 = nullptr; // 반품
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd1 = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr; // NumCurCount, NumTotCount and the next-page button

private:
    bool datesGiven();
};
