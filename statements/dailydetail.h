#pragma once

#include "framework/tsuperform.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class QProgressBar;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// The waybills of one customer's day in a window of its own, with their save
// as a workbook: every record and every column, hidden ones and the row
// number included, each cell as text, no title row. The two detail windows
// differ in their columns and statement.
class DailyDetail : public TSuperForm
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString caption;
        int width;
        TAlign align = alLeft;
        bool shown = true;
        bool numeric = false; // shown "#,##0"
    };

    // Loads the waybills of customer cuscde on day (YYYYMMDD); false when the
    // statement failed (said, and the list left empty).
    bool wf_Display(const QString &cuscde, const QString &day);
    // Asks for the file and saves the list there.
    void wf_Open_Save();
    // Writes the list to path; a failure is said and answers false.
    bool wf_Save_Exl(const QString &path);

    // The waybill columns of the day's list after the row number; the
    // customer name hidden from customer users.
    static QList<Column> waybillColumns();
    // "FROM L111 A" with the customer (C), layout (D), fare class (E), pickup
    // kind (F) and air fare class (G) names.
    static QString namedFrom();

    // The statement of a customer's day.
    virtual QString detailSql() const = 0;
    virtual QVariantHash detailParams(const QString &cuscde, const QString &day) const;

    TkcNavigator *CA = nullptr;
    TkcPanel *MG = nullptr;
    TktGrid *grd1 = nullptr;
    QWidget *Pln = nullptr;
    QProgressBar *Gauge1 = nullptr;

protected:
    DailyDetail(const QString &id, const QString &caption, TButtonSet buttons, const QList<Column> &columns);
    // Called after every load with the rows shown.
    virtual void loaded() {}
    // The customer and day of the opener's current row: its grid's CUSCDE
    // and ADDDAT; false without a row.
    static bool ownerRow(const TktGrid *grid, QString &cuscde, QString &day);
};
