#pragma once

// What the tests of the count and list inquiries share.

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
