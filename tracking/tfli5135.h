#pragma once

#include "framework/areas/fwd.h"
#include "framework/grid/countedlist.h"
#include "framework/lists/listexport.h"
#include "framework/sqlconditions.h"
#include "framework/tsuperform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
namespace framework::lists {
class ListView;
}

// The delivery data of a period (at most 31 days) by customer, agency,
// layout, pickup kind and more: one row per waybill, paged, personal data
// masked by the database, and the day totals of one customer. Both lists
// export to a workbook or a text file.
class TfLI5135 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5135();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Nick1_CA() override; // "엑셀형식저장"
    void wf_Nick2_CA() override; // "TXT 형식저장"

    void wf_Display();
    void wf_AddDisplay_Grd();
    // The conditions of the search area; daily: the day totals' form (L003 as B, no courier class).
    using Where = framework::SqlConditions;
    Where wf_Conditions(bool daily) const;
    // The list's select, ordered; the export's reads it page by page by its order's key.
    QString wf_ListSql(bool forExport) const;
    framework::lists::ExportSource exportSource(int pageSize) const;

    // Exports into path (the dialog already answered); true when written.
    bool wf_Save_Exl(const QString &path);
    bool wf_Save_Exl3(const QString &path);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *Combodat = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPGBNDSC_SA = nullptr;
    TkcPopEdit *CUSSLN_SA = nullptr;
    TkcEdit *CUSSLNDSC_SA = nullptr;
    QRadioButton *cxRB1 = nullptr;
    QRadioButton *cxRB2 = nullptr;
    QRadioButton *cxRB3 = nullptr;
    QCheckBox *cb1 = nullptr;
    QCheckBox *cb2 = nullptr;
    QCheckBox *cb3 = nullptr;
    QCheckBox *cb4 = nullptr;
    QCheckBox *cb5 = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    QComboBox *Combo = nullptr;
    TkcEdit *SNDNME_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;
    QRadioButton *radio1 = nullptr;
    QRadioButton *radio2 = nullptr;
    QCheckBox *cb_jikbae = nullptr;
    QRadioButton *baegbn_han = nullptr;
    QRadioButton *baegbn_jik = nullptr;
    QRadioButton *baegbn_ent = nullptr;
    QTabWidget *cxPageControl1 = nullptr;
    framework::lists::ListView *cxGridTableView1 = nullptr;
    TkcPanel *DG2 = nullptr;
    TktGrid *grd2 = nullptr;
    QLabel *NumTotCount = nullptr;
    QLabel *NumCurCount = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLabel *Label8 = nullptr;

private:
    void wf_head_display();
    void showDetail();
    void showDaily();
    void addPage(TXDataset &page);
    void updateCurrentCount();
    QList<framework::lists::ExportColumn> exportColumns(bool withMemo) const;
    void exportProgress(const QString &label, qint64 rows);
    void info(const QString &text);
    bool dateRuleHolds();
    // The agency of the customer row of the login: BIZSAB and its name, MUKGBN.
    bool customerRow(QString &bizsab, QString &bizsabdsc, QString &mukgbn);
    // The select up to its conditions, without its order.
    QString listSelect(bool forExport) const;
    QList<framework::lists::ExportKey> orderKeys() const;
    static QString countSql(const Where &w);

    framework::grid::CountedList m_list;
    bool m_opened = false;
};
