// Memory and time of reading a 20,000-row order workbook (12 columns: names,
// telephone numbers, addresses, quantities, amounts, dates), in a process of
// its own so that nothing else counts: the resident memory before the read,
// while the workbook is held, and the peak.
//   bench_workbook_read            writes the workbook and reads it in a child process
//   bench_workbook_read --read F   reads F and prints its figures

#include "bench/procstatus.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 20'000;

int read(const QString &path)
{
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const workbook::ReadResult r = workbook::Workbook::open(path);
    const qint64 ms = timer.elapsed();
    if (!r) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(r.error.message));
        return 1;
    }
    const qint64 held = statusKiB("VmRSS:") - before;
    const qint64 peak = statusKiB("VmHWM:") - before;
    std::printf(
        "read %d rows x %d columns in %lld ms; resident memory held %.1f MiB, peak %.1f MiB above the "
        "process before the read\n",
        r.workbook->activeSheet().usedRowCount(), r.workbook->activeSheet().usedColumnCount(), ms,
        held / 1024.0, peak / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--read"_s)
        return read(args[2]);

    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath() + u"/bench_workbook_read"_s);
    QDir().mkpath(dir);
    const QString path = dir + u"/orders20000.xlsx"_s;
    workbook::WorkbookWriter w(path);
    const int s = w.addSheet(u"주문"_s);
    w.writeRow(s, 1,
               {u"수취인"_s, u"전화"_s, u"휴대폰"_s, u"우편번호"_s, u"주소"_s, u"상세주소"_s, u"상품"_s,
                u"수량"_s, u"금액"_s, u"주문번호"_s, u"주문일"_s, u"메모"_s},
               true);
    for (int r = 2; r <= kRows + 1; ++r) {
        w.writeText(s, r, 1, u"홍길동%1"_s.arg(r));
        w.writeText(s, r, 2, u"02-%1-1234"_s.arg(1000 + r % 9000));
        w.writeText(s, r, 3, u"010-%1-5678"_s.arg(1000 + r % 9000));
        w.writeText(s, r, 4, QString::number(10000 + r % 50000));
        w.writeText(s, r, 5, u"서울특별시 강남구 테헤란로 %1길"_s.arg(r % 300));
        w.writeText(s, r, 6, u"%1동 %2호"_s.arg(r % 20 + 101).arg(r % 30 + 1001));
        w.writeText(s, r, 7, u"상품 %1 (색상: 검정, 크기: L)"_s.arg(r % 97));
        w.writeNumber(s, r, 8, r % 5 + 1);
        w.writeNumber(s, r, 9, (r % 100) * 1000 + 500);
        w.writeText(s, r, 10, u"ORD%1"_s.arg(20240000000LL + r));
        w.writeDate(s, r, 11, QDate(2024, 1, 1).addDays(r % 365));
        w.writeText(s, r, 12, r % 3 ? QString() : u"부재시 경비실에 맡겨 주세요"_s);
    }
    if (!w.save()) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(w.errorText()));
        return 1;
    }
    std::printf("workbook: %s, %lld bytes\n", qPrintable(path), QFileInfo(path).size());
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(app.applicationFilePath(), {u"--read"_s, path});
    if (!child.waitForFinished(120'000))
        return 1;
    return child.exitCode();
}
