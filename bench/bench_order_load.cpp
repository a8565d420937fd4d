// The generation screen's "엑셀불러오기" of a 10,000-row order workbook of the
// demo customer 누리쇼핑몰 (the generator's order file, every 50th order with a
// repeated waybill number) into the result grid, without address services:
// the whole command from the click to the filled grid, best of three. Prints
// "rows per second" and "peak MB" (the process's peak resident memory).
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/procstatus.h"
#include "framework/session.h"
#include "generation/tflb5101.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tools/datagen/orderworkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRows = 10'000;
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ScreenFixture f;
    if (!f.setUp(/*withDemo=*/true)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(f.errorText()));
        return 1;
    }
    const QString path = scratchFolder() + u"/orders_10000.xlsx"_s;
    QString error;
    if (!datagen::OrderWorkbook::write(path, {.rows = kRows, .seed = 11, .repeatedWaybillEvery = 50},
                                       &error)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(error));
        return 1;
    }
    gUserClass = u"사원"_s;
    gDPTCDE = u"104"_s;
    auto *s = f.open<TfLB5101>();
    s->CUSCDE_SA->setText(u"PX00002"_s);
    s->CUSCDE_SAExit();
    s->CUSSLN_SA->setText(u"1"_s);
    s->juso_chk2->setChecked(false);

    double bestMs = 1e300;
    FileDialogSpy dialogs;
    for (int round = 0; round < 3; ++round) {
        dialogs.answer(path);
        QElapsedTimer timer;
        timer.start();
        s->CA->button(Nick1B)->click();
        bestMs = qMin(bestMs, double(timer.nsecsElapsed()) / 1e6);
        if (s->grdview->RecordCount() != kRows || s->state.gLoadFailed) {
            std::fprintf(stderr, "bench: %d rows in the grid, %d messages\n", s->grdview->RecordCount(),
                         f.messages().count());
            return 1;
        }
    }
    std::printf("loaded %d rows in %.0f ms (best of 3), error rows: %s...\n", kRows, bestMs,
                qPrintable(s->LblErrLine->text().left(40)));
    std::printf("rows per second: %.0f\n", kRows * 1000.0 / bestMs);
    std::printf("peak MB: %.1f\n", statusKiB("VmHWM:") / 1024.0);
    f.closeScreens();
    return 0;
}
