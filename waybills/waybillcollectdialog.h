#pragma once

#include "framework/tsuperform.h"

#include <QHash>
#include <QSet>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace waybills {

class ScanForm;

// What the two waybill collection dialogs share: the page of single entry
// (a number typed and confirmed with Enter) and the page of batch entry (the
// first column of a workbook, or a scanner's text file), both appending rows
// to the list of the scan screen that opened them (OwnForm). A number already
// in the list is never added again. They read L111 and write nothing.
class WaybillCollectDialog : public TSuperForm
{
    Q_OBJECT
public:
    // trunk: the trunk screen's dialog (customer fields, scanner files, terminal).
    WaybillCollectDialog(const QString &id, QWidget *owner, bool trunk);

    ScanForm *OwnForm = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *kcEdit1 = nullptr;
    QLabel *Label3 = nullptr; // the count beside "TOTAL :"
    QLineEdit *EdFilePath = nullptr;
    QPushButton *SpeedButton6 = nullptr;
    QWidget *Panel1 = nullptr;
    QRadioButton *rb1 = nullptr; // 엑셀파일
    QRadioButton *rb2 = nullptr; // 스캔파일(텍스트)
    QPushButton *Exit_SA = nullptr;

    // Enter in kcEdit1.
    virtual void wf_addBarCode() = 0;
    // The file dialog of the chosen source; empty when cancelled.
    QString wf_OpenDialog_Find();
    // Appends every number of the file; false after a message when the file
    // or a look-up failed (the rows added before stay).
    bool wf_AddBarcode1(const QString &path);
    // Browse, then the batch.
    void SpeedButton6Click();

    int count() const { return m_count; }

protected:
    // A waybill found by its own or its changed number.
    struct Lookup
    {
        bool ok = false;    // the statement ran
        bool found = false; // a waybill matched
        QHash<QString, QString> values;
        QString value(const QString &field) const { return values.value(field); }
    };
    // shortForm: the single entry of the scan information screen (no fare class).
    Lookup lookup(const QString &number, bool shortForm) const;
    // Appends a row for the number at the end of the owner's list, filled from
    // the look-up; withFare: the fare class name too. Its index.
    int appendRow(const QString &number, const Lookup &found, bool withFare);
    void showCount();
    void lookupFailed();
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

    bool m_trunk = false;
    int m_count = 0;
    QLabel *Label4 = nullptr; // "Count:" of the trunk dialog's workbook batch

private:
    bool addExcel(const QString &path, QSet<QString> &listed);
    bool addText(const QString &path, QSet<QString> &listed);
    // One number of a batch; false when its look-up failed.
    bool addBatchNumber(const QString &number, const QString &SCNDAT, const QString &SCNTIM, bool withFare,
                        QSet<QString> &listed);
};

} // namespace waybills
