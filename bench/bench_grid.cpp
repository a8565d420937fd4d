// Times filling the data grid against fetching the same rows: a 200,000-row
// table of 20 columns is counted and its first 5,000-row page loaded
//   (a) with TXDataset alone: the count and the page, every field read as text;
//   (b) into a shown TktGrid through its pager: the count, the page, the grid's
//       cells and text array, and the first paint.
// The cases run in turn, five rounds; the best time of each counts. Prints "grid fill ratio"
// (b over a) and "first page ms" (b with the first paint: the page shows).
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchrounds.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/gridpaging.h"
#include "framework/grid/tktgrid.h"
#include "framework/tkcnavigator.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using bench::bestOfRounds;
using bench::die;

namespace {

constexpr int kRows = 200000;
constexpr int kCols = 20;

QString columnName(int i)
{
    return i == 0 ? u"ID"_s : u"C%1"_s.arg(i, 2, 10, QChar(u'0'));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!TestDatabase::setUp())
        die("setup", TestDatabase::errorText());

    // The table, filled from a sequence in one statement.
    QStringList defs{u"ID INT NOT NULL PRIMARY KEY"_s};
    QStringList values{u"seq"_s};
    for (int i = 1; i < kCols; ++i) {
        defs << columnName(i) + u" VARCHAR(20) NOT NULL"_s;
        values << u"CONCAT('값%1-', seq)"_s.arg(i);
    }
    QElapsedTimer gen;
    gen.start();
    if (!TestDatabase::exec(u"CREATE TABLE BG_ROWS ("_s + defs.join(u", "_s) + u")"_s) ||
        !TestDatabase::exec(u"INSERT INTO BG_ROWS SELECT "_s + values.join(u", "_s) + u" FROM seq_1_to_"_s +
                            QString::number(kRows)))
        die("fill", u"the table could not be made"_s);
    std::printf("generated %d rows in %.0f ms\n", kRows, gen.nsecsElapsed() / 1e6);

    TRemoteDBDatabase db;
    db.setServerUri(TestDatabase::dataUri());
    db.setUserName(TestDatabase::userName());
    db.setPassword(TestDatabase::password());
    db.setClientId(u"bench_grid"_s);
    if (!db.Connect())
        die("connect", db.lastErrorText());

    const QString base = u"SELECT 0 AS COLCNT, B.* FROM BG_ROWS B ORDER BY B.ID"_s;

    // (a) The dataset alone.
    qsizetype chars = 0;
    const auto fetch = [&] {
        TXDataset count(&db);
        count.setSQL(framework::grid::countSql(base));
        if (!count.Open() || count.Fields(0).AsInteger() != kRows)
            die("count", count.lastError());
        TXDataset page(&db);
        page.setSQL(framework::grid::pageSql(base, 0));
        if (!page.Open() || page.RecordCount() != framework::grid::kPageSize)
            die("page", page.lastError());
        for (page.First(); !page.Eof(); page.Next()) {
            for (int i = 0; i < page.FieldCount(); ++i)
                chars += page.Fields(i).AsString().size();
        }
    };

    // (b) The grid, shown.
    QWidget window;
    window.resize(1200, 700);
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new TkcNavigator(&window);
    bar->setDataSource(&db);
    layout->addWidget(bar);
    auto *area = new TkcPanel(&window);
    layout->addWidget(area, 1);
    area->init({.AreaMode = amDG, .AreaType = atGridOnly, .Navigator = bar, .TableName = u"BG_ROWS"_s});
    auto *grid = new TktGrid(area);
    TkcGridColAttrs cols;
    cols.add({.Title = u"행번"_s,
              .Width = 50,
              .ReadOnly = true,
              .InputType = itAutoRowCount,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 6});
    cols.add({.Title = u"번호"_s,
              .Width = 60,
              .FieldName = u"ID"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttNumeric});
    for (int i = 1; i < kCols; ++i)
        cols.add({.Title = columnName(i), .Width = 70, .FieldName = columnName(i)});
    if (!grid->init({.ParentArea = area, .GridType = gtInquiry, .EntryType = etNone}, cols))
        die("grid", u"init refused"_s);
    auto *pager = new framework::grid::GridPager(grid);
    window.show();
    QCoreApplication::processEvents();

    // Filled: counted, loaded, in the grid's cells and text array.
    const auto fill = [&] {
        if (pager->open(base) != kRows || grid->RecordCount() != framework::grid::kPageSize)
            die("grid page", pager->lastError());
    };
    // Shown: the same and the first paint.
    const auto show = [&] {
        if (pager->open(base) != kRows)
            die("grid page", pager->lastError());
        grid->viewport()->repaint();
    };
    const std::vector<double> ms = bestOfRounds({fetch, fill, show});
    const double fetchMs = ms[0];
    const double gridMs = ms[1];
    const double shownMs = ms[2];
    if (grid->Cell(3, framework::grid::kPageSize) != u"값1-5000"_s)
        die("grid rows", grid->Cell(3, framework::grid::kPageSize));

    // A further page appended, as scrolling asks for it.
    QElapsedTimer more;
    more.start();
    if (!pager->fetchMore())
        die("next page", pager->lastError());
    grid->viewport()->repaint();
    const double nextMs = more.nsecsElapsed() / 1e6;

    std::printf("rows: %d of %d, %d columns (%lld characters read)\n", framework::grid::kPageSize, kRows,
                kCols, static_cast<long long>(chars / 5));
    std::printf("fetch ms (count + page, TXDataset alone): %.1f\n", fetchMs);
    std::printf("grid ms (count + page into TktGrid): %.1f\n", gridMs);
    std::printf("next page ms (appended and painted): %.1f\n", nextMs);
    std::printf("grid fill ratio: %.2f\n", gridMs / fetchMs);
    std::printf("first page ms: %.1f\n", shownMs);
    return 0;
}
