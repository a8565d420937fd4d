#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/lists/listexport.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The waybill list behind a count of the delivery rates by date, branch,
// customer and employee: 61 columns over a progress row (L222 A) and its
// waybill (L111 B) with the names and the last scan, one row per progress
// row. The screens give the order of the columns, the condition, the order
// of the rows and the columns to mask; the statement and the grid's columns
// come from here.
namespace rates::detaillist {

// The columns of the rate by date, in its order.
QStringList defaultOrder();
// The same with the sort code second to last, as the rates by branch and
// customer list it.
QStringList sortCodeLastOrder();

// A column of a list over these rows: its field, caption and expression.
struct Field
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *select; // null: B.<name>
    int width = 60;
    TAlign align = alCenter;
    bool hidden = false;
    bool numeric = false;
};
const Field *fieldOf(const QList<Field> &fields, const QString &name);
// Read-only columns of the fields in order, COLCNT the row number.
TkcGridColAttrs gridColumns(const QList<Field> &fields, const QStringList &order, const QStringList &hidden,
                            const QHash<QString, QString> &captions);

// The grid's declarations in order; hidden: fields not shown besides the
// always hidden ones; captions: other captions of some fields.
TkcGridColAttrs gridColumns(const QStringList &order, const QStringList &hidden = {},
                            const QHash<QString, QString> &captions = {});

struct Statement
{
    QString where;   // after "WHERE": the screen's conditions (":NAME" parameters)
    QString orderBy; // the rows' order; A.ADDDAT, A.DUNCDE always end it, so pages never repeat rows
    QString joins;   // a screen's own joins after the list's (aliases other than the list's)
    QHash<QString, int> masked; // field -> characters masked, done by the database
    // A select of one value that no row's A.ADDDAT is below. With the rows
    // in the key's order (no orderBy) a page reads the keys in that order from
    // the parameter :PG_FLOOR, that value, on and stops at the page's end.
    // Empty: every matching row is sorted before the page is taken.
    QString floor;
};

// The lowest order date of the waybills picked up from :FRMDAT to :TOODAT:
// one value, PG_FLOOR, NULL for none.
QString pickupFloor();
// The floor of a condition that starts with the pickup period
// (B.GIPDAT BETWEEN :FRMDAT AND :TOODAT), empty for any other.
QString floorOf(const QString &condition);
// Whether a page of the statement reads from its floor.
bool pagedByFloor(const Statement &statement);

// "SELECT ... FROM L222 A ... WHERE ... ORDER BY ...", without a limit.
QString sql(const Statement &statement);
// One page of it: the rows offset.. (rows of them), the page's keys read
// first so that the names and scans are looked up for its rows alone; with a
// floor, :PG_FLOOR its value (pagedByFloor()).
QString pageSql(const Statement &statement, int offset, int rows);

// The same for a list over the same rows with columns of its own: select
// over A, B (L111) and K (L003) and the joins it names besides them (the
// statement's own joins come after them).
QString orderOf(const Statement &statement);
QString rowsSql(const QString &select, const QString &joins, const Statement &statement);
QString rowsPageSql(const QString &select, const QString &joins, const Statement &statement, int offset,
                    int rows);

// The text export's columns: the grid's shown columns without the delivery
// memo, the row number running across the blocks, the texts without line
// breaks and double quotes.
QList<framework::lists::ExportColumn> exportColumns(const TkcGridColAttrs &columns,
                                                    const std::function<bool(const QString &)> &shown);

} // namespace rates::detaillist
