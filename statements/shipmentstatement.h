#pragma once

#include "rates/ratescreen.h"

class QComboBox;
class TkcEdit;
class TkcPopEdit;

// The shipments of one delivering agency over a date range (pickup, dispatch
// or delivery date), one row per group with the pickups, arrivals,
// dispatches, deliveries, lead-time bands, outstanding, failed, sent back and
// redirected waybills and their rates, the total row first. The screens of
// the family differ in their grouping only: the branch of the staff member
// who received the parcel, the delivery zone of the consignee's zip, or the
// delivery branch and employee.
class ShipmentStatement : public RateScreen
{
    Q_OBJECT
public:
    // A summary row's key: its column, the expression it groups by.
    struct Key
    {
        QString column;
        QString expression;
        QString shown = {}; // what the row shows when not the key itself ("미스캔" for '')
    };
    struct Grouping
    {
        QString id;
        QString title;
        QList<BandSpec> groupBands; // bands 1 and 2
        QList<Key> keys;            // what a row's list is limited to
        QString nameColumn;         // where the total row says "합계"
        QString nameExpression;
        QString extraSelect; // further columns of a row (", ... AS X")
        QStringList extraColumns;
        QString staffJoin;               // the column of L222 whose staff row is C; empty: none
        QString staffAgency;             // the column of L222 with that staff member's agency
        bool zoneJoin = false;           // F the delivery zone of the zip; otherwise F the branch of C
        bool branchSearch = false;       // the branch field YCAPCD_SA
        bool groupBandForAgency = false; // band 1 shown unless the user is an agency; otherwise hidden
        int dateBasis = 0;
    };

    explicit ShipmentStatement(const Grouping &grouping);

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display() override;
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;
    // The grouping's joins (staff row C, branch or zone name F), in the
    // summary and in its lists alike.
    QString groupJoins() const;
    // The summary statement of the search area as it stands, its parameters
    // and the conditions its counts' lists keep.
    QString summarySql(QHash<QString, QVariant> &params, QString &filter) const;

    static const QList<rates::CountSpec> &counts();
    static QStringList listOrder();

    QComboBox *COMBOBOX1 = nullptr; // 집하일자, 사원출고일자, 배송일자
    QComboBox *WIPGBN_SA = nullptr;
    QComboBox *SNGGBN_SA = nullptr;
    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    TkcPopEdit *YCAPCD_SA = nullptr;
    TkcEdit *YCAPCM_SA = nullptr;

private:
    Grouping m_grouping;
    QString m_dateColumn; // the date of the last summary
};
