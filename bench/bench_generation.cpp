// The generation screen from a 10,000-row order workbook of the demo customer
// 누리쇼핑몰 (courier 04, its own waybill numbers) to its delivery rows, through
// the real remote-database server and the screen's commands as a user gives
// them: "엑셀불러오기" with the row checks, "배송불가일괄삭제" of the orders the
// courier does not serve (every 100th goes to 울릉도) and "택배정보생성" with its
// upload copy. The postal lookup answers in process. Prints each part, the rows
// refused, "end-to-end rows per second" beside its goal and "load ratio" (the
// whole over reading the same workbook alone). Fails when rows are missing or
// a waybill number is stored twice.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchrounds.h"
#include "dbserver/rowsbinding.h"
#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/deliveryrows.h"
#include "generation/tflb5101.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/orderworkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRows = 10'000;
constexpr int kIslandEvery = 100;
// Every hundredth order is refused and removed, so 10,000 - 10,000 / 100 = 9,900 rows must arrive
// in L111; the checks after generation and in the storing rounds compare with this number.
constexpr int kWritten = kRows - kRows / kIslandEvery;
// An odd count gives the median a true middle value.
constexpr int kStoringRounds = 11;

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes its own copy, so sorting leaves the caller's rounds in order. With 11 values it returns
// index 5, the sixth smallest; an even count would give the upper of the two middle values. The
// list must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

using generation::delivery::InsertBuffer;

// Median milliseconds for the same rows stored three ways: through the server with bound rows,
// through the server with bound rows switched off, and by the same binding straight on a MariaDB
// connection.
struct Storing
{
    double boundMs, textMs, floorMs;
};

// For statements without a result set only: a result left unread would block the next command on
// this connection.
void directly(MYSQL *c, const char *sql)
{
    if (mysql_query(c, sql) != 0)
        bench::die("direct", QString::fromUtf8(mysql_error(c)));
}

// The run's rows stored again in one transaction each way, rolled back after
// each; only the storing is timed. The medians of interleaved rounds.
Storing measureStoring(const QString &customer, int expected)
{
    auto remote = TestDatabase::newConnection(TestDatabase::dataUri(), u"bench_generation"_s);
    TXDataset q(remote.get());
    // The column list is the one the insert buffer is built with, so each row goes back with the
    // same columns it was read with.
    q.setSQL(u"SELECT "_s + generation::delivery::L111Columns.join(u", "_s) +
             u" FROM L111 WHERE CUSCDE = :CUSCDE ORDER BY ADMSER"_s);
    q.setParam(u"CUSCDE"_s, customer);
    if (!q.Open() || q.RecordCount() != expected)
        bench::die("storing", u"%1 rows read: %2"_s.arg(q.RecordCount()).arg(q.lastError()));
    InsertBuffer buffer(u"L111"_s, generation::delivery::L111Columns);
    QList<InsertBuffer::Chunk> chunks;
    for (int r = 0; !q.Eof(); q.Next(), ++r) {
        generation::delivery::Values v;
        for (const QString &c : generation::delivery::L111Columns)
            v[c] = q.FieldByName(c).AsString();
        buffer.add(v, r);
        // Full chunks are taken as soon as they reach the statement size; the remainder after the
        // loop forms a last, possibly shorter chunk.
        if (buffer.pending() == generation::SingleOrderRun::RowsPerStatement)
            chunks << buffer.take();
    }
    if (buffer.pending() > 0)
        chunks << buffer.take();
    // From here the rows exist only in the chunks. They must leave the table first, or the count
    // inside each transaction would include them beside the newly stored ones. The delete is not
    // undone, so everything that needs the stored rows has to run before this function.
    if (!TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = "_s + sqlQuote(customer)))
        bench::die("storing", TestDatabase::errorText());

    QSettings env(qEnvironmentVariable("PARVEX_TEST_ENV"), QSettings::IniFormat);
    const QByteArray socket = env.value(u"env/socket"_s).toString().toUtf8();
    MYSQL *direct = mysql_init(nullptr);
    // The character set has to be chosen before connecting to apply to the session, so that the
    // Korean text is read as the UTF-8 it is sent in.
    mysql_optionsv(direct, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(direct, "localhost", "root", nullptr,
                            TestDatabase::databaseName().toUtf8().constData(), 0, socket.constData(), 0))
        bench::die("direct connect", QString::fromUtf8(mysql_error(direct)));
    // In strict mode a value that does not fit its column is an error instead of being altered
    // with a warning, so altered rows cannot pass as stored.
    directly(
        direct,
        "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'");
    // Encoded once, ahead of the rounds: the floor's time covers decoding, binding and executing,
    // but not building the requests.
    std::vector<std::string> requests;
    for (const InsertBuffer::Chunk &chunk : std::as_const(chunks))
        requests.push_back(buffer.rowsRequest(chunk.cells, int(chunk.gridRows.size())));
    // Prepared once from the first request and reused for all of them, outside the timing. This
    // needs at least one chunk, and each later request is checked against the statement before it
    // is bound.
    MYSQL_STMT *stmt = mysql_stmt_init(direct);
    {
        rdbproto::RowsRequest rows;
        std::string error;
        if (!rdbproto::decodeRows(requests.front(), rows, error) ||
            mysql_stmt_prepare(stmt, rows.sql.data(), rows.sql.size()) != 0)
            bench::die("direct prepare", QString::fromUtf8(mysql_stmt_error(stmt)));
    }

    const auto count = [&] {
        return TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(customer))
            .toInt();
    };
    // Stores all chunks in one transaction and returns the time of the sends alone; beginning,
    // checking and rolling back stay outside. The count runs on the same connection because only
    // that one sees the uncommitted rows. The bound flag is read again afterwards, so a round
    // whose mode changed on the way is not counted under the wrong name.
    const auto throughServer = [&](bool bound) {
        remote->setBoundRows(bound);
        if (!remote->BeginTransaction())
            bench::die("storing", remote->lastErrorText());
        QElapsedTimer t;
        t.start();
        for (const InsertBuffer::Chunk &chunk : std::as_const(chunks)) {
            if (const auto refused = buffer.send(remote.get(), chunk))
                bench::die("storing", refused->error);
        }
        const double ms = msSince(t);
        TXDataset n(remote.get());
        n.setSQL(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = :CUSCDE"_s);
        n.setParam(u"CUSCDE"_s, customer);
        if (!n.Open() || n.Fields(0).AsInteger() != expected || remote->boundRows() != bound)
            bench::die("storing", u"rows stored in the transaction: %1"_s.arg(n.Fields(0).AsString()));
        // The next round starts from an empty table again; otherwise its count would be 19,800
        // instead of 9,900 and the run would stop.
        remote->Rollback();
        return ms;
    };
    const auto straight = [&] {
        directly(direct, "START TRANSACTION");
        QElapsedTimer t;
        t.start();
        // The conditions run left to right: decode, check the fit, bind, execute. The request, the
        // decoded rows and the binding all stay alive until the execute, since bound buffers are
        // read then.
        for (const std::string &request : requests) {
            rdbproto::RowsRequest rows;
            std::string error;
            dbserver::RowsBinding binding;
            if (!rdbproto::decodeRows(request, rows, error) ||
                !dbserver::RowsBinding::fits(stmt, rows, error) || !binding.bind(stmt, rows, request) ||
                mysql_stmt_execute(stmt) != 0)
                bench::die("direct",
                           QString::fromStdString(error) + QString::fromUtf8(mysql_stmt_error(stmt)));
        }
        const double ms = msSince(t);
        directly(direct, "ROLLBACK");
        return ms;
    };
    std::vector<double> bound, text, floor;
    // Taking the three ways in turn spreads a change in the machine's load over all of them,
    // instead of charging it to one.
    for (int r = 0; r < kStoringRounds; ++r) {
        bound.push_back(throughServer(true));
        text.push_back(throughServer(false));
        floor.push_back(straight());
    }
    // Rows surviving here would mean that a rollback did not undo its round, and later rounds
    // would have been measured on a filled table.
    if (count() != 0)
        bench::die("storing", u"rows left after the rollbacks"_s);
    mysql_stmt_close(stmt);
    mysql_close(direct);
    return {median(bound), median(text), median(floor)};
}

// The first three space-separated fields, the averages over 1, 5 and 15 minutes; empty where the
// file cannot be opened.
QString loadAverage()
{
    QFile f(u"/proc/loadavg"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QString();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before the fixture starts, so that standard paths lead to Qt's test locations and not to
    // the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    ScreenFixture f;
    if (!f.setUp(/*withDemo=*/true))
        bench::die("setup", f.errorText());
    const QString path = scratchFolder() + u"/orders_generation_10000.xlsx"_s;
    QString error;
    if (!datagen::OrderWorkbook::write(path, {.rows = kRows, .seed = 12, .islandEvery = kIslandEvery},
                                       &error))
        bench::die("order file", error);
    // Opening the workbook and dropping it again gives the base of the load ratio.
    QElapsedTimer part;
    part.start();
    if (!workbook::Workbook::open(path))
        bench::die("read", path);
    const double readMs = msSince(part);

    // Rows of an earlier run would spoil the later checks, which count everything stored for this
    // customer.
    TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'PX00002'"_s);
    // Decides by the address alone: one containing 울릉 gets the island's area, any other gets the
    // Gangnam one. No network wait enters the timings, and the refusals depend only on the
    // generated addresses.
    generation::addressServices().postalArea = [](const QString &, const QString &, const QString &address) {
        return address.contains(u"울릉"_s)
                   ? u"ok|경북|울릉|A1|P1|40200|12|경북 울릉군 울릉읍 도동길 1||||0$"_s
                   : u"ok|서울|강남|A1|P1|06164|12|서울 강남구 테헤란로 521||||0$"_s;
    };
    gUserClass = u"사원"_s;
    gDPTCDE = u"104"_s;
    auto *s = f.open<TfLB5101>();
    s->CUSCDE_SA->setText(u"PX00002"_s);
    // Setting the text from code moves no focus, so the field's exit step is called by hand.
    s->CUSCDE_SAExit();
    s->CUSSLN_SA->setText(u"1"_s);
    s->juso_chk2->setChecked(false);
    s->CheckBox1->setChecked(true);
    s->SNDCDE_SA->setText(u"AA"_s); // the customer prints its fixed sender title

    FileDialogSpy dialogs;
    // The answer must be ready before the load command asks for a file. The total starts after
    // this, leaving the screen's preparation out of the end-to-end time.
    dialogs.answer(path);
    QElapsedTimer total;
    total.start();
    part.restart();
    if (!clickCommand(s, Nick1B))
        bench::die("load", u"엑셀불러오기 is not offered"_s);
    const double loadMs = msSince(part);
    // Splitting an empty text still gives one element, so the empty case is taken as 0 first.
    // Otherwise each comma-separated entry is one refused row.
    const int refused =
        s->LblErrLine->text().isEmpty() ? 0 : int(s->LblErrLine->text().split(u", "_s).size());
    // Refused rows stay in the grid after loading: 10,000 rows with 100 refusals is the expected
    // state, and the removal then brings it to 9,900.
    if (s->grdview->RecordCount() != kRows || s->state.gLoadFailed || refused != kRows / kIslandEvery)
        bench::die("load", u"%1 rows, refused: %2"_s.arg(s->grdview->RecordCount()).arg(refused));

    part.restart();
    if (!clickCommand(s, Nick3B) || s->grdview->RecordCount() != kWritten || !s->LblErrLine->text().isEmpty())
        bench::die("removal", u"%1 rows left"_s.arg(s->grdview->RecordCount()));
    const double removeMs = msSince(part);

    part.restart();
    if (!clickCommand(s, Nick2B))
        bench::die("generation", u"택배정보생성 is not offered"_s);
    const double generateMs = msSince(part);
    const double totalMs = msSince(total);

    const QString stored = TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00002'"_s);
    const QString numbers =
        TestDatabase::scalar(u"SELECT COUNT(DISTINCT DUNCDE) FROM L111 WHERE CUSCDE = 'PX00002'"_s);
    // Both counts are needed: 9,900 rows with 9,899 distinct numbers means that one number was
    // stored twice.
    if (stored.toInt() != kWritten || numbers.toInt() != kWritten)
        bench::die(
            "generation",
            u"%1 rows stored, %2 numbers: %3"_s.arg(
                stored, numbers, f.messages().count() > 0 ? f.messages().requests().last().text : QString()));
    // The upload copy, written beside the inserts, holds every stored number once.
    const auto copy = workbook::Workbook::open(s->uploadCopy);
    // Numbers are read from column 11, from row 2 on. A number written twice collapses in the set
    // and makes it too small, and a copy that cannot be opened leaves it empty; both fail the size
    // check below.
    QSet<QString> copied;
    if (copy)
        for (int r = 2; r <= copy.workbook->sheet(0).lastRow(); ++r)
            if (const QString n = copy.workbook->sheet(0).text(r, 11); !n.isEmpty())
                copied.insert(n);
    // The joined list must fit the database's group_concat_max_len; a cut list would make the two
    // sets differ.
    const QStringList storedNumbers =
        TestDatabase::scalar(u"SELECT GROUP_CONCAT(DUNCDE) FROM L111 WHERE CUSCDE = 'PX00002'"_s).split(u',');
    if (copied.size() != kWritten || copied != QSet<QString>(storedNumbers.cbegin(), storedNumbers.cend()))
        bench::die("upload copy", u"%1: %2 numbers"_s.arg(s->uploadCopy).arg(copied.size()));
    QFile::remove(s->uploadCopy);
    std::printf("load and row checks: %.0f ms (%.0f rows/s); rows refused: %d\n", loadMs,
                kRows * 1000.0 / loadMs, refused);
    std::printf("undeliverable rows removed: %.0f ms\n", removeMs);
    std::printf("generation and upload copy: %.0f ms (%.0f rows/s), %d rows stored\n", generateMs,
                kWritten * 1000.0 / generateMs, kWritten);
    // Divides all 10,000 orders by the whole time, as the refused ones were loaded and checked
    // too: 800 ms would give 12,500 rows per second.
    std::printf("end-to-end rows per second: %.0f (goal: at least 10000)\n", kRows * 1000.0 / totalMs);
    std::printf("load ratio: %.1f (the whole over reading the workbook alone, %.0f ms)\n", totalMs / readMs,
                readMs);
    f.closeScreens();
    // Comes last because it deletes the customer's rows, which the checks above read.
    const Storing storing = measureStoring(u"PX00002"_s, kWritten);
    std::printf("storing %d rows in one transaction (median of %d): bound %.0f ms, insert text %.0f ms, "
                "floor (the same binding straight to MariaDB) %.0f ms\n",
                kWritten, kStoringRounds, storing.boundMs, storing.textMs, storing.floorMs);
    // Both ratios share the floor as divisor: 130 ms bound over a floor of 100 ms gives 1.30, just
    // at the goal.
    std::printf("storing over its floor: %.2f (goal: at most 1.3); insert text over its floor: %.2f\n",
                storing.boundMs / storing.floorMs, storing.textMs / storing.floorMs);
    std::printf("load average: %s\n", qPrintable(loadAverage()));
    return 0;
}
