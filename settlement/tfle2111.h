#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "settlementmoney.h"

#include <functional>

class QSpinBox;
class QTabWidget;

namespace framework::grid {
class BandedGrid;
}

// The settled parcels of a month's rounds per pickup date, customer and box
// type, with a "합계" row; a double click lists the waybills of a row, masked,
// on the second tab; "엑셀 저장" writes the list to a workbook. Read only.
class TfLE2111 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE2111();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Nick1_CA() override;

    void wf_Display();
    // The waybills of a customer, pickup date YYYYMMDD and box type (empty: any).
    void wf_DetailDisplay(const QString &cuscde, const QString &gipdat, const QString &boxtyp);
    void wf_nick1_ca(); // "엑셀 저장"
    QString wf_ExcelFileName();
    int wf_ColIndex(const QString &name) const;

    QString returnBasis() const { return m_returnBasis; }
    QString periodStart() const { return m_periodStart; }
    QString periodEnd() const { return m_periodEnd; }

    // Opens a written workbook with the desktop's program; tests replace it.
    static std::function<void(const QString &)> &fileOpener();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *JUUMON_SA = nullptr;
    TkcEdit *ADMCHH_SA = nullptr;
    TkcEdit *ADMCH2_SA = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QSpinBox *UpDown2 = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcEdit *CJADDR_SA = nullptr;
    QTabWidget *PC1 = nullptr;
    TkcPanel *DG = nullptr;
    framework::grid::BandedGrid *cxGrid2 = nullptr;
    TkcPanel *DDG = nullptr;
    TktGrid *grd2 = nullptr;

private:
    void PC1Change();
    void cxGrid2DblClick(int record);

    QString m_returnBasis, m_periodStart, m_periodEnd;
};
