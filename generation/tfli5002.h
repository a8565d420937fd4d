#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The daily generation and pickup inquiry: the delivery data of a period
// counted per customer and day (by creation or by pickup date) or per
// customer, the picked-up rows split into outgoing and return shipments by
// fare class, with a subtotal per customer, a grand total and an export.
class TfLI5002 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI5002();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display();
    void RB1Click();
    void RB4Click();
    void CombodatChange();
    void Button1Click();
    // The save dialog: the chosen name, or empty.
    QString wf_Open_Dialog();
    // Writes the grid's title row and rows, visible columns only, as an xlsx
    // workbook (".xlsx" added to a name without it); false on failure, silently.
    bool wf_Save_Exl(const QString &aName);

    // The agency users: their own agency only.
    static bool agencyUser();

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    QRadioButton *RB1 = nullptr;
    QRadioButton *RB4 = nullptr;
    QComboBox *Combodat = nullptr;
    QPushButton *Button1 = nullptr;
    QWidget *pln = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QTabWidget *pages = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

    QString lastExport; // the workbook the last export wrote

protected:
    void FormShow(QObject *Sender) override;

private:
    int col(const QString &field) const;
    enum class RowKind : quint8 { Day, Subtotal, Total };
    QList<RowKind> m_kinds; // per data row
};
