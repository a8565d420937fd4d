#pragma once

#include "framework/tsuperform.h"

#include <QList>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Return scans (M007) from a workbook at once: from the second row of the
// active sheet, courier, waybill, fare class, surcharge and customer per row;
// rows already scanned for their courier, and a waybill's second row in the
// file, are passed over; the rest go in as one transaction, 30 rows a statement.
class TfLW5127 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLW5127(QWidget *owner = nullptr);

    // One accepted row of the workbook.
    struct ExcelRow
    {
        QString DUNCDE;
        QString GIPDAT;
        QString TAKCUS;
        qint64 YOOGUM = 0;
        QString CUSCDE;
        QString WIPGBN;
    };

    void Button1Click();
    // Asks for the workbook; its path goes into EdFilePath (empty when cancelled).
    QString wf_OpenDialog_Find();
    // Reads the workbook and registers its new rows.
    bool wf_addBarCode(const QString &path);
    // Inserts the accepted rows in one transaction; false when nothing was kept.
    bool wf_inser_excel();

    const QList<ExcelRow> &acceptedRows() const { return m_rows; }

    QLabel *Label2 = nullptr;
    QLineEdit *EdFilePath = nullptr;
    QPushButton *Button1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *Label3 = nullptr;

private:
    void info(const QString &text);

    QList<ExcelRow> m_rows;
};
