#pragma once

#include "completionform.h"

// Return completion: the return requests one representative agency took over
// a range of reception dates; a row's pickup (date and employee) or its reason
// for no pickup is written to its progress row, a pickup also to its waybill
// row, and the latest pickup scan takes a new date or employee, all together
// when the cursor leaves the row.
//
// The return pickup rate by date opens it pre-filled, by class name:
//   QMetaObject::invokeMethod(screen, "openPrefilled", Q_ARG(QString, from), Q_ARG(QString, to),
//                             Q_ARG(QString, agency), Q_ARG(QString, agencyName), Q_ARG(int, 1));
class TfTE5017 : public waybills::CompletionForm
{
    Q_OBJECT
public:
    TfTE5017();

    void wf_Display() override;
    // FRMDAT_SA, TOODAT_SA, DAESAB_SA, DAESABDSC_SA and rg1 set (item 1: not
    // yet picked up only), then the search.
    Q_INVOKABLE void openPrefilled(const QString &from, const QString &to, const QString &agency,
                                   const QString &agencyName, int rg1Item);
    void grdEndRowEdit(int DataRow, bool &Cancel) override;
    void grdCellEdit(int ACol, int ARow);

private:
    // The waybill's latest scan of the kind takes the value in column; none: nothing.
    platform::Result<> moveScan(int DataRow, const QString &jngnum, const QString &column,
                                const QString &value);
    // The progress row's changed values by the write mode ("1" a new pickup,
    // "16" a reason for none, empty any other edit), and a new or moved pickup
    // on the waybill row, each guarded by its value as read.
    platform::Result<> writeProgress(int DataRow, const QString &mode, bool staffChanged, bool dateChanged);
};
