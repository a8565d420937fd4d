// The generation screen from a 10,000-row order workbook of the demo customer
// 누리쇼핑몰 to its delivery rows, through the real remote-database server: the
// load with the row checks ("엑셀불러오기"), the batch refinement of every
// consignee against a local fake of the refinement service, and the writing of
// the single orders. Prints each part and "end-to-end rows per second".
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/tflb5101.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/orderworkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRows = 10'000;

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The refinement service's answer: every address refined to a zip of its own.
QString refinedAnswer(const QStringList &keys)
{
    QString answer;
    for (const QString &key : keys)
        answer += u"OK||||||||06236|||"_s + key + u"$"_s;
    return answer;
}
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
    const QString path = scratchFolder() + u"/orders_generation_10000.xlsx"_s;
    QString error;
    if (!datagen::OrderWorkbook::write(path, {.rows = kRows, .seed = 12}, &error)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(error));
        return 1;
    }
    TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'PX00002'"_s);
    generation::addressServices().gtxBatch = [](const QString &, const QString &, const QString &,
                                                const QStringList &keys,
                                                const QStringList &) { return refinedAnswer(keys); };
    // The row checks' postal lookup places every address in a zip the courier serves.
    generation::addressServices().postalArea = [](const QString &, const QString &, const QString &) {
        return u"ok|서울|강남|A1|P1|06164|12|서울 강남구 테헤란로 521||||0$"_s;
    };
    gUserClass = u"사원"_s;
    gDPTCDE = u"104"_s;
    auto *s = f.open<TfLB5101>();
    s->CUSCDE_SA->setText(u"PX00002"_s);
    s->CUSCDE_SAExit();
    s->CUSSLN_SA->setText(u"1"_s);
    s->juso_chk2->setChecked(false);
    s->CheckBox1->setChecked(true);

    FileDialogSpy dialogs;
    dialogs.answer(path);
    QElapsedTimer total;
    total.start();
    QElapsedTimer part;
    part.start();
    s->CA->button(Nick1B)->click();
    const double loadMs = msSince(part);
    if (s->grdview->RecordCount() != kRows || s->state.gLoadFailed) {
        std::fprintf(stderr, "bench: %d rows in the grid\n", s->grdview->RecordCount());
        return 1;
    }

    // Every consignee through one batch refinement.
    part.restart();
    generation::OrderRows rows = s->rows();
    s->state.gOwnQueue.clear();
    for (int r = 0; r < rows.count(); ++r)
        s->state.gOwnQueue.append(rows.value(r, u"OWNAD1"_s), rows.value(r, u"OWNZIP"_s),
                                  QString::number(rows.rowNumber(r)));
    const bool refined = s->refineQueuedAddresses(rows);
    const double refineMs = msSince(part);
    s->wf_error_count();
    if (!refined || !s->LblErrLine->text().isEmpty()) {
        std::fprintf(stderr, "bench: refinement left errors: %s\n",
                     qPrintable(s->LblErrLine->text().left(80)));
        return 1;
    }

    part.restart();
    const bool written = s->wf_BatchJob1();
    const double writeMs = msSince(part);
    const double totalMs = msSince(total);
    const QString stored = TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00002'"_s);
    if (!written || stored.toInt() < kRows) {
        std::fprintf(stderr, "bench: generation failed (%s rows stored): %s\n", qPrintable(stored),
                     qPrintable(f.messages().last().text));
        return 1;
    }
    std::printf("load and row checks: %.0f ms (%.0f rows/s)\n", loadMs, kRows * 1000.0 / loadMs);
    std::printf("batch refinement: %.0f ms (%.0f rows/s)\n", refineMs, kRows * 1000.0 / refineMs);
    std::printf("delivery rows written: %.0f ms (%.0f rows/s)\n", writeMs, kRows * 1000.0 / writeMs);
    std::printf("end-to-end rows per second: %.0f\n", kRows * 1000.0 / totalMs);
    f.closeScreens();
    return 0;
}
