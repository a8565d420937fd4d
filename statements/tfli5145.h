#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "tracking/inquirystatement.h"

#include <QString>
#include <QStringList>
#include <vector>

class PagedListBar;
class QButtonGroup;
class QComboBox;
class QTabWidget;
class QWidget;
class TXDataset;

// The outgoing pickups of a date range per pickup agency, customer and day:
// waybills and the delivery, air and ferry fees, a subtotal row after each
// agency's rows and the total row last. A double click lists the waybills
// behind a row on the second page, names and telephone numbers masked by the
// database, 5,000 rows a page.
class TfLI5145 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5145();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display_Summary();
    void wf_Display_songjang();
    void wf_AddDisplay_Grd();
    // The piece at index of a text cut at "+", ",", ".", ":" and ";"; the
    // last piece for an index past the end, empty for a negative one.
    static QString wf_Rtn_Piece(const QString &text, int index);

    void CombodatChange();
    void GIPSAB_SAExit();
    void grdDblClick();

    // The summary statement of the search area as it stands.
    InquiryStatement summaryStatement() const;
    // The waybills behind the summary's row (0-based), those the row counts,
    // as a list without its limit; false when the row is none.
    bool detailStatement(int row, InquiryStatement &list) const;

    enum class RowKind { Data, Subtotal, Total };
    RowKind rowKind(int row) const { return m_kinds.at(size_t(row)); }

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *Combodat = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    QButtonGroup *radio1 = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *GIPSAB_SA = nullptr;
    TkcEdit *GIPNME_SA = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPGBNDSC_SA = nullptr;
    QTabWidget *pc1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;

private:
    // The conditions the summary and every row's list share on the waybill;
    // agency: those on the customer's pickup agency ("%1" its column).
    QString sharedConditions(QStringList &agency, QVariantHash &params) const;
    void fillSummary(TXDataset &q);
    void fillResidual(int fromRow, int toRow);
    void info(const QString &text);

    QWidget *m_radioCell = nullptr;
    std::vector<RowKind> m_kinds;
};
