#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "platform/result.h"
#include "waybills/closingmonth.h"

#include <optional>

class PagedListBar;
class QComboBox;
class QRadioButton;
class QTabWidget;

// Freight information correction: waybill rows (L111) searched by date and
// conditions, or by number, corrected in place in a grid. Saving a row also
// writes the pickup into the progress rows (L222) and, for a newly entered
// linked waybill number, takes over that waybill's pickup history and
// removes its row; all of a row's statements go together or not at all. Some
// departments may delete a waybill with its companion rows.
class TfLE5127 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5127();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_AddDisplay_Grd();

    void grdEndRowEdit(int DataRow, bool &Cancel);
    void grdEllipsClick(int ACol, int ARow);
    void grdColChanged(int OldCol, int NewCol);
    void CUSCDE_SAChange();
    void DUNCDE_SAChange();

    // Telephones as stored: trimmed, every "/", ".", ",", blank and ":" a "-".
    static QString telephoneText(const QString &text);
    // The departments whose users may delete a waybill.
    static bool mayDelete(const QString &department);

    TkcNavigator *CA = nullptr;
    QTabWidget *pc = nullptr;
    TkcPanel *SA = nullptr;
    QComboBox *Combodat = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcCalEdit *ADDDA1_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPopEdit *PIKCHK_SA = nullptr;
    TkcEdit *PIKCHKDSC_SA = nullptr;
    TkcPopEdit *PIKCH1_SA = nullptr;
    TkcEdit *PIKCH1DSC_SA = nullptr;
    TkcPopEdit *SAABUN_SA = nullptr;
    TkcEdit *SAANME_SA = nullptr;
    TkcPopEdit *WIPGBN_SA = nullptr;
    TkcEdit *WIPGBNDSC_SA = nullptr;
    QRadioButton *rb1 = nullptr;
    QRadioButton *rb2 = nullptr;
    QRadioButton *rb3 = nullptr;
    QRadioButton *rb_1 = nullptr;
    QRadioButton *rb_2 = nullptr;
    QRadioButton *rb_3 = nullptr;
    QRadioButton *rb_4 = nullptr;
    TkcPanel *SA1 = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    PagedListBar *bar = nullptr;

private:
    void info(const QString &text);
    QString cell(const QString &field, int DataRow) const;
    QString before(const QString &field) const;
    void setRowCell(const QString &field, int DataRow, const QString &text);
    void findByNumber();
    void loaded();
    void refuseRow(const QString &field, int DataRow, bool &Cancel);
    // The statements of a row's save after its own checks, inside the
    // caller's transaction; false (with error) when one failed.
    // taken: refused, the new number is another waybill's (nothing written).
    platform::Result<> writeRow(int DataRow, bool &taken);

    waybills::ClosingMonth m_closing;
    bool m_closingRead = false;
};
