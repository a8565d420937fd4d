#pragma once

#include "completionform.h"
#include "framework/lists/staffnames.h"

#include <QHash>

class QCheckBox;
class QComboBox;

// Delivery completion: the progress rows of the waybills one representative
// agency delivers, over a range of pickup, arrival or delivery dates or by
// waybill number; a row's result, receiver, relation, delivery date, reason
// and remark are written to its progress row and its waybill row together
// when the cursor leaves the row.
//
// The undelivered data inquiry opens it on one waybill, by class name:
//   QMetaObject::invokeMethod(screen, "openForNumber", Q_ARG(QString, duncde));
class TfTE5014 : public waybills::CompletionForm
{
    Q_OBJECT
public:
    TfTE5014();

    void wf_Display() override;
    // The number tab with that waybill listed.
    Q_INVOKABLE void openForNumber(const QString &duncde);
    void grdEndRowEdit(int DataRow, bool &Cancel) override;
    // The name (gbn "1") or the representative agency's name ("2") of a V101
    // staff number; empty when V101 does not hold it.
    QString wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn);

    QWidget *TS2 = nullptr;
    TkcPanel *SA1 = nullptr;
    TkcEdit *DUNCDE_SA = nullptr;
    QComboBox *Combodat = nullptr;
    QComboBox *ComboSab = nullptr;
    TkcPopEdit *BAECDE_SA = nullptr;
    TkcEdit *BAECDEDSC_SA = nullptr;
    QCheckBox *cb1 = nullptr;
    QCheckBox *cb2 = nullptr;

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

private:
    void displayRange();
    void displayNumber();
    // The list from the progress rows of from (L222 A, or a chosen page joined
    // to it), on where when given.
    static QString listSql(bool byNumber, const QString &from, const QString &where);
    // One page of the range search: its progress rows chosen first on the
    // conditions and the list's order, then only those joined.
    static QString pageSql(const QString &where, int offset, int size);
    void convertRows(int fromRow, int toRow);
    // The result's changed values into the progress row and the waybill row,
    // each guarded by its value as read; the delivery employee (with the row's
    // agency) only when it was set, the entry time with a new result or day.
    platform::Result<> writeRows(int DataRow, bool staffChanged, bool newEntry);

    framework::lists::StaffNames m_staffNames; // read once per window
};
