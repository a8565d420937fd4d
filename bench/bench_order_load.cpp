// The generation screen's "엑셀불러오기" of a 10,000-row order workbook of the
// demo customer 누리쇼핑몰 (courier 04, its own waybill numbers) into the result
// grid, the row checks included: the whole command from the click to the filled
// grid, best of three. The file is a valid order file of the customer with a
// fixed share of bad rows: every 50th order repeats the waybill number before
// it (both rows are refused) and every 75th goes to 울릉도, which the courier
// does not serve. The postal lookup answers in process. Prints the rows refused,
// "rows per second" beside its goal, "load ratio" (the load over reading the same
// workbook alone) and "peak MB". Fails when rows are missing or the refusals
// differ from the file's bad rows.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchrounds.h"
#include "bench/procstatus.h"
#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/tflb5101.h"
#include "platform/workbook/workbook.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tools/datagen/orderworkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRows = 10'000;
constexpr datagen::OrderWorkbook::Options kFile{
    .rows = kRows, .seed = 11, .repeatedWaybillEvery = 50, .islandEvery = 75};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ScreenFixture f;
    if (!f.setUp(/*withDemo=*/true))
        bench::die("setup", f.errorText());
    const QString path = scratchFolder() + u"/orders_10000.xlsx"_s;
    QString error;
    if (!datagen::OrderWorkbook::write(path, kFile, &error))
        bench::die("order file", error);
    // The rows the load must refuse: both rows of a repeated number, and the island's.
    QSet<int> bad;
    for (int i = 0; i < kRows; ++i) {
        if ((i + 1) % kFile.repeatedWaybillEvery == 0)
            bad << i << i - 1;
        if ((i + 1) % kFile.islandEvery == 0)
            bad << i;
    }
    generation::addressServices().postalArea = [](const QString &, const QString &, const QString &address) {
        return address.contains(u"울릉"_s)
                   ? u"ok|경북|울릉|A1|P1|40200|12|경북 울릉군 울릉읍 도동길 1||||0$"_s
                   : u"ok|서울|강남|A1|P1|06164|12|서울 강남구 테헤란로 521||||0$"_s;
    };
    gUserClass = u"사원"_s;
    gDPTCDE = u"104"_s;
    auto *s = f.open<TfLB5101>();
    s->CUSCDE_SA->setText(u"PX00002"_s);
    s->CUSCDE_SAExit();
    s->CUSSLN_SA->setText(u"1"_s);
    s->juso_chk2->setChecked(false);

    FileDialogSpy dialogs;
    const std::vector<double> best =
        bench::bestOfRounds({[&] {
                                 if (!workbook::Workbook::open(path))
                                     bench::die("read", path);
                             },
                             [&] {
                                 dialogs.answer(path);
                                 if (!clickCommand(s, Nick1B))
                                     bench::die("load", u"엑셀불러오기 is not offered"_s);
                             }},
                            3);
    const double readMs = best[0];
    const double loadMs = best[1];
    const generation::OrderRows rows = s->rows();
    int refused = 0;
    for (int r = 0; r < rows.count(); ++r) {
        if (rows.errors(r).isEmpty() == bad.contains(r))
            bench::die("refusals", u"row %1: \"%2\""_s.arg(r + 1).arg(rows.errors(r)));
        refused += rows.errors(r).isEmpty() ? 0 : 1;
    }
    if (rows.count() != kRows || s->state.gLoadFailed)
        bench::die("load", u"%1 rows in the grid"_s.arg(rows.count()));
    std::printf("loaded %d rows in %.0f ms (best of 3); rows refused: %d (the file's bad rows: %lld)\n",
                kRows, loadMs, refused, qlonglong(bad.size()));
    std::printf("rows per second: %.0f (goal: at least 20000)\n", kRows * 1000.0 / loadMs);
    std::printf("load ratio: %.1f (the load over reading the workbook alone, %.0f ms)\n", loadMs / readMs,
                readMs);
    std::printf("peak MB: %.1f\n", statusKiB("VmHWM:") / 1024.0);
    f.closeScreens();
    return 0;
}
