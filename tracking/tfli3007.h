#pragma once

#include "framework/areas/fwd.h"
#include "framework/lists/staffnames.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"

class PagedListBar;
class QTabWidget;

// Per staff member of one agency, over a period: the parcels delivered
// (normal and same-day), picked up, return-picked-up and picked up as
// send-backs, with a row total and the total row first; a double-clicked
// count lists its parcels on the detail tab.
class TfLI3007 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI3007();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    // The parcels behind the current count of the summary.
    void wf_FindDetail();

    InquiryStatement summaryStatement() const;
    // Empty sql for a cell that is no count.
    InquiryStatement detailStatement(const QString &countField, const QString &sabun1, bool totalRow) const;

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    QTabWidget *PC = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr; // NumTotCount, NumCurCount and the next-page button

private:
    void convertRows(int fromRow, int toRow);
    void info(const QString &text);

    framework::lists::StaffNames m_v101;
};
