#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

// Other payment costs (L501): dated cost lines per customer in an entry grid,
// numbered per date, with the total of the listed amounts. The head-office
// billed costs (TfLE5000, L500) and the arbitrary return settlements (TfLE5003,
// L503) are this screen over their own tables.
class TfLE4999 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE4999();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}

    void wf_Display();
    // totamt_1: the amounts of the lines the grid holds.
    void wf_total();
    void grdEndRowEdit(int DataRow, bool &Cancel);
    void grdRowCountChanged(int OldCount, int NewCount);

    QString tableName() const { return m_kind.table; }

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSCDEDSC_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    TkcPanel *kcPanel1 = nullptr;
    TkcNumEdit *totamt_1 = nullptr;

protected:
    // What the three screens differ in.
    struct Kind
    {
        QString id;
        QString title;
        QString table;
        QString customerLabel;
        bool quantity = false;  // the 수량 column (ORDQTY)
        bool todayOnNew = true; // a new line starts on today's date
    };
    explicit TfLE4999(const Kind &kind);

    QString cell(const QString &field, int DataRow) const;
    int col(const QString &field) const;

private:
    QString before(const QString &field) const;
    // The message to show in message when the line was not written.
    bool saveLine(int DataRow, TStateMode state, QString &message);

    Kind m_kind;
};
