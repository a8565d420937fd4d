#pragma once

// What the tests of the count and list inquiries share.

#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "trackingstub.h"

#include <QStringList>

namespace inquirytesting {

// The texts of one column of a grid, record by record.
inline QStringList column(const TktGrid *g, const QString &name)
{
    QStringList out;
    for (int r = 0; r < g->RecordCount(); ++r)
        out << g->GetCellOfTextArray(g->FindCi(name), r).toString();
    return out;
}

// The columns of the fare screens' banded grids: the row number, key, then
// count, price and amount of each box class, the ferry and air fees and the
// totals.
inline QStringList fareColumns(const QString &key)
{
    QStringList columns = {QStringLiteral("COLCNT"), key};
    for (const QChar c : QStringLiteral("SABCD"))
        columns << QStringLiteral("ADDQT") + c << QStringLiteral("ADDDA") + c << QStringLiteral("ADDAM") + c;
    columns << QStringLiteral("DOOQTY") << QStringLiteral("DOOAMT") << QStringLiteral("AIRQTY")
            << QStringLiteral("AIRAMT") << QStringLiteral("TOTQTY") << QStringLiteral("TOTAMT");
    return columns;
}

// Each record of a banded grid as the texts of columns joined by separator.
inline QStringList bandedRows(const framework::grid::BandedGrid *g, const QStringList &columns,
                              QChar separator = u' ')
{
    QStringList out;
    for (int r = 0; r < g->RecordCount(); ++r) {
        QStringList cells;
        for (const QString &c : columns)
            cells << g->text(r, c);
        out << cells.join(separator);
    }
    return out;
}

// The tracking window opened last; null when none is open.
inline TfLI5126 *lastTracking()
{
    TfLI5126 *tracking = nullptr;
    for (QWidget *w : framework::mainForm()->openScreens()) {
        if (auto *t = qobject_cast<TfLI5126 *>(w))
            tracking = t;
    }
    return tracking;
}

// Sets up the test database (without the demo rows) and writes the rows of
// the test's statements; the failing statement, or the fixture's error, when
// one failed, else empty.
inline QString setUpWith(ScreenFixture &f, const char16_t *rows)
{
    if (!f.setUp(/*withDemo=*/false))
        return f.errorText();
    for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(rows))) {
        if (!TestDatabase::exec(sql))
            return sql;
    }
    return {};
}

} // namespace inquirytesting
