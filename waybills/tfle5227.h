#pragma once

#include "framework/tsuperform.h"

class QLabel;
class TkcCalEdit;
class TkcEdit;
class TkcPanel;
class TkcPopEdit;
class TktGrid;

// Return warehousing: the return parcel scans (M007) of a pickup-date range,
// a customer and a sales agency, newest first. A row newer than the last
// settlement period may have its customer, fare class, surcharge and sender
// corrected, or be deleted. The bar opens the scan dialog, the return list
// and the workbook batch.
class TfLE5227 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5227();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Nick1_CA() override; // "등 록": the scan dialog
    void wf_Nick2_CA() override; // "출 력": the return list
    void wf_Nick3_CA() override; // "일괄등록": the workbook batch

    void grdEndRowEdit(int DataRow, bool &Cancel);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcCalEdit *ADDDA1_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    QLabel *NumTotCount = nullptr;

private:
    void info(const QString &text);
    QString cell(const QString &field, int DataRow) const;
    // The row may still be changed: its GIPDAT lies after the settlement
    // cut-off. Tells the user why not.
    bool rowOpen(int DataRow);
};
