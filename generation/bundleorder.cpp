#include "bundleorder.h"

#include "deliveryrows.h"
#include "framework/lib_general.h"
#include "framework/lib_norlik.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace generation {

using namespace delivery;

namespace {

const QString kRunError = u"작업중 에러 발생..."_s;

// An item line's text: quotes and backslashes only are removed.
QString lineText(const QString &text)
{
    QString t = text;
    t.remove(u'\'');
    t.remove(u'"');
    t.remove(u'\\');
    return t;
}

// A quantity, amount or piece count of an item line; nothing when it is no integer.
std::optional<qint64> lineNumber(const QString &text, const QString &whenEmpty)
{
    QString t = QString(text).remove(u',').trimmed();
    if (t.isEmpty())
        t = whenEmpty;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A sender address cell of a bundle: cleaned as a single order's, double quotes kept.
QString senderAddressText(const QString &text, const QString &deleteCodes)
{
    QString t = text;
    t.replace(u'?', u' ');
    t.remove(u'\'');
    t.remove(u"\r\n"_s);
    t.remove(u'\r');
    t.remove(u'\n');
    return gf_DelStrings(t, deleteCodes).remove(u'\\');
}

QString joined(const QString &soFar, const QString &text)
{
    return soFar.isEmpty() ? text : soFar + u"$"_s + text;
}

struct Bundle
{
    int first = 0, last = 0;
    QList<Values> lines; // one per row, with GRIDROW
    QString item, option, option1, memo;
    qint64 quantity = 0, amount = 0, pieces = 0;
    bool nonCollect = false;
    QString fare, fareAmount;
    int smallestRowNumber = 0;
};

} // namespace

KeywordOutcome writeBundleKeywords(OrderRows &rows, const QString &matching)
{
    const ResultGridLayout &layout = rows.layout();
    const QString m = matching.trimmed();
    static const QStringList rules{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    if (!rules.contains(m))
        return KeywordOutcome::Unchanged;
    if ((m == u"0"_s || m == u"5"_s) && !layout.has(u"ORDCDE"_s))
        return KeywordOutcome::NoOrderNumber;
    for (int r = 0; r < rows.count(); ++r) {
        const auto piece = [&](const QString &code) {
            if (!layout.has(code))
                return rows.cell(r, ResultGridLayout::RowNumberColumn).trimmed();
            return gf_DelSpace(rows.value(r, code).trimmed());
        };
        const auto address = [&] {
            QString a = piece(u"MEMNME"_s) + piece(u"OWNAD1"_s);
            const QString detail = gf_DelSpace(rows.value(r, u"OWNAD2"_s).trimmed());
            if (layout.has(u"OWNAD2"_s) && !detail.isEmpty())
                a += u" "_s + detail;
            return a;
        };
        QString keyword;
        if (m == u"0"_s)
            keyword = piece(u"ORDCDE"_s);
        else if (m == u"1"_s)
            keyword = piece(u"MEMNME"_s);
        else if (m == u"2"_s)
            keyword = piece(u"MEMNME"_s) + piece(u"OWNTEL"_s);
        else if (m == u"3"_s)
            keyword = address();
        else if (m == u"4"_s)
            keyword = address() + piece(u"OWNTEL"_s);
        else
            keyword = piece(u"ORDCDE"_s) + address();
        rows.setKeyword(r, keyword);
    }
    return KeywordOutcome::Written;
}

void sortByKeyword(OrderRows &rows)
{
    const int count = rows.count();
    const int columns = rows.layout().columnCount();
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&rows](int a, int b) { return rows.keyword(a) < rows.keyword(b); });
    QList<QStringList> cells(count);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columns; ++c)
            cells[r] << rows.cell(order.at(r), c);
    for (int r = 0; r < count; ++r)
        if (order.at(r) != r)
            for (int c = 0; c < columns; ++c)
                rows.setCell(r, c, cells.at(r).at(c));
}

QList<QPair<int, int>> bundleRuns(const OrderRows &rows)
{
    QList<QPair<int, int>> runs;
    for (int r = 0; r < rows.count(); ++r) {
        if (!runs.isEmpty() && rows.keyword(r) == rows.keyword(runs.last().second))
            runs.last().second = r;
        else
            runs.append({r, r});
    }
    return runs;
}

namespace {

// Every bundle of the keyworded rows with its item lines, sums and fare class; why not when a
// quantity, amount or piece count is no integer.
platform::Result<QList<Bundle>> bundlesOf(const OrderRows &rows, const BundleSettings &settings,
                                          const QStringList &words)
{
    const SingleOrderSettings &s = settings.base;
    const ResultGridLayout &layout = rows.layout();
    const bool prepaidUse = s.prepaidUse == u"Y"_s;
    QList<Bundle> bundles;
    for (const auto &[first, last] : bundleRuns(rows)) {
        Bundle b;
        b.first = first;
        b.last = last;
        b.smallestRowNumber = rows.rowNumber(first);
        QString rowFare;
        for (int r = first; r <= last; ++r) {
            Values line;
            for (const QString &code : {u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s, u"ADMEMO"_s, u"ORDCDE"_s,
                                        u"ORDNME"_s, u"ITMSIN"_s, u"ITMSPC"_s, u"HSCODE"_s})
                line[code] = lineText(rows.value(r, code));
            const std::optional<qint64> quantity = lineNumber(rows.value(r, u"ORDQTY"_s), u"0"_s);
            const std::optional<qint64> amount = lineNumber(rows.value(r, u"ORDAMT"_s), u"0"_s);
            const std::optional<qint64> pieces = lineNumber(rows.value(r, u"ITMCNT"_s), u"1"_s);
            if (!quantity || !amount || !pieces)
                return platform::failure(u"row "_s + QString::number(rows.rowNumber(r)) + u": no integer"_s);
            line[u"ORDQTY"_s] = QString::number(*quantity);
            line[u"ORDAMT"_s] = QString::number(*amount);
            line[u"ORDSER"_s] = rows.value(first, u"ORDSER"_s);
            line[u"GRIDROW"_s] = QString::number(r);
            rowFare = layout.has(u"WIPGBN"_s)
                          ? delivery::fareClass(words, rows.value(r, u"WIPGBN"_s).trimmed())
                          : u"3"_s;
            if (rowFare == u"3"_s || (rowFare == u"1"_s && !prepaidUse))
                b.nonCollect = true;
            b.item = joined(b.item, line.value(u"ITMLST"_s));
            b.option = joined(b.option, line.value(u"ITMOPT"_s));
            b.option1 = joined(b.option1, line.value(u"ITMOP1"_s));
            b.memo = joined(b.memo, line.value(u"ADMEMO"_s));
            b.quantity += *quantity;
            b.amount += *amount;
            b.pieces += *pieces;
            b.smallestRowNumber = qMin(b.smallestRowNumber, rows.rowNumber(r));
            b.lines.append(line);
        }
        const bool single = first == last;
        if (!layout.has(u"WIPGBN"_s))
            b.fare = u"3"_s;
        else if (single)
            b.fare = rowFare;
        else if (b.nonCollect)
            b.fare = u"3"_s;
        else if (settings.creditAbove < 1)
            b.fare = rowFare; // the tail row's
        else
            b.fare = b.amount > settings.creditAbove ? u"3"_s : u"2"_s;
        b.fareAmount = b.fare == u"2"_s ? s.collectFare : s.fare;
        if (b.fare == u"1"_s && !prepaidUse)
            b.fare = u"3"_s;
        bundles.append(b);
    }
    return bundles;
}

// The waybill values of a bundle: its head row's, with the bundle's sums and item texts.
Values headValues(const OrderRows &rows, const BundleSettings &settings, const OrderRowReader &reader,
                  const Bundle &b)
{
    const SingleOrderSettings &s = settings.base;
    const ResultGridLayout &layout = rows.layout();
    const int head = b.first;
    const Values &tail = b.lines.last();
    Values v = reader.read(head);
    // The sender's address keeps its double quotes.
    for (const QString &code : {u"SNDAD1"_s, u"SNDAD2"_s})
        if (layout.has(code))
            v[code] = senderAddressText(rows.value(head, code), s.deleteCodes.value(code));
    // The consignee's telephones from the whole cell.
    for (const QString &code : {u"OWNTEL"_s, u"MODTEL"_s}) {
        if (!layout.has(code))
            continue;
        const QString cell = rows.value(head, code).trimmed();
        v[code] = gf_DelStrings(TfKDM::gm_telnumer_remake(TfKDM::gm_telnumer_StringReplace(cell), cell),
                                s.deleteCodes.value(code));
    }
    v[u"SNDADD"_s] = QString(v.value(u"SNDAD1"_s) + u" "_s + v.value(u"SNDAD2"_s)).trimmed();
    if (!layout.has(u"ORDSER"_s))
        v[u"ORDSER"_s] = QStringLiteral("%1").arg(b.smallestRowNumber, 4, 10, QChar(u'0'));
    v[u"ORDNME"_s] = tail.value(u"ORDNME"_s);
    v[u"ORDQTY"_s] = QString::number(b.quantity);
    v[u"ORDAMT"_s] = QString::number(b.amount);
    v[u"ITMCNT"_s] = QString::number(b.pieces);
    v[u"ITMLST"_s] = b.item;
    v[u"ITMOPT"_s] = b.option;
    v[u"ITMOP1"_s] = b.option1;
    v[u"ADMEMO"_s] = settings.firstMemo == u"1"_s ? b.memo.section(u'$', 0, 0) : b.memo;
    v[u"ITMAMT"_s] = b.fareAmount;
    return v;
}

} // namespace

BundleRun::BundleRun(TfKDM *kdm, const BundleSettings &settings, const OrderRows &rows)
    : m_kdm(kdm), m_b(settings), m_s(settings.base), m_rows(rows)
{
    m_collectWords = collectWords(m_s.collectWords);
}

BundleResult BundleRun::run(const std::function<void(int, int)> &progress)
{
    BundleResult result;
    const int count = m_rows.count();
    if (noRows(count, result))
        return result;
    const ResultGridLayout &layout = m_rows.layout();
    const QString &courier = m_s.courier;
    const QString customer = m_s.customer.trimmed();
    const QString date = m_s.date.trimmed();
    Numbering numbering;
    numbering.registered = QStringList{u"04"_s, u"44"_s, u"12"_s, u"01"_s}.contains(courier);
    numbering.bundle = true;
    const auto runError = [&](const QString &why) {
        qCWarning(lcGeneration).noquote() << "bundles:" << why;
        result.runError = true;
        result.failed = true;
        result.message = kRunError;
        result.written = 0;
        result.apiErrors.clear();
        return result;
    };

    // Every bundle with its item lines, sums and fare class, before anything is taken.
    const platform::Result<QList<Bundle>> bundles = bundlesOf(m_rows, m_b, m_collectWords);
    if (!bundles)
        return runError(bundles.error());

    platform::SerialLock serialLock(m_kdm->db, platform::admserLockName(customer, date));
    if (!serialLock) {
        result.message = serialLock.lastError();
        return result;
    }
    if (const platform::Result<> given =
            numbering.registered ? registrationsGiven(m_s) : platform::Result<>();
        !given) {
        result.message = given.error();
        return result;
    }
    const platform::Result<RunDay> day = takeDay(m_kdm, customer, date);
    if (!day) {
        result.message = day.error();
        return result;
    }
    result.batch = day->batch;
    int serial = day->serial;
    int collectCount = 0, otherCount = 0;
    if (!numbering.registered) {
        for (const Bundle &b : *bundles)
            (b.fare == u"2"_s ? collectCount : otherCount)++;
        if (const platform::Result<> reserved = numbering.reserve(m_kdm, courier, collectCount, otherCount);
            !reserved) {
            result.message = reserved.error();
            return result;
        }
    }

    KdmTransaction tx(m_kdm->db);
    if (const platform::Result<> opened = openBatch(tx, m_kdm->db, m_s, result.batch, true); !opened) {
        result.message = opened.error();
        return result;
    }
    const auto stop = [&](const QString &message) {
        stopRun(tx, result, message);
        return result;
    };
    const auto failed = [&](const QString &why) {
        tx.rollback();
        return runError(why);
    };

    WaybillRows rows(BundleL109Columns);
    result.numbers = QStringList(count);
    result.surcharges = QStringList(count);
    Routing routing;
    int numbered = 0;
    int joinedRows = 0;
    bool firstTested = false;
    const OrderRowReader reader(m_rows, m_s);
    routing.prefetch(m_kdm, u"1"_s, reader.zips(), courier);
    for (const Bundle &b : *bundles) {
        const int head = b.first;
        const Values &tail = b.lines.last();
        Values v = headValues(m_rows, m_b, reader, b);
        const QString &fare = b.fare;

        const platform::Result<QString> letter =
            routing.letter(m_kdm, u"1"_s, v.value(u"OWNZIP"_s), courier, m_s.supportPhone);
        if (!letter)
            return stop(letter.error());
        v[u"BUNRUU"_s] = *letter;

        const RegistrationEntry *entry = nullptr;
        QString number = numbering.next(m_s, v, fare, numbered, entry, result);
        QString error;
        if (const NumberCheck check = checkNumber(m_kdm->db, number, firstTested, m_s.supportPhone, error);
            check != NumberCheck::Good)
            return check == NumberCheck::Failed ? failed(error) : stop(error);
        if (!applySender(v, m_s))
            return stop(senderTelephoneMessage());
        v[u"WIPGBN"_s] = fare;
        const int ferry = layout.ferryColumn(), jeju = layout.jejuColumn();
        applySurcharges(v, m_s, fare, ferry > 0 ? m_rows.cell(head, ferry) : QString(),
                        jeju > 0 ? m_rows.cell(head, jeju) : QString());

        applyQuota(m_s, number, numbered);
        applyBoxType(v, m_s, layout, fare);
        const QString surcharge =
            QString::number(amount(v.value(u"AIRAMT"_s)) + amount(v.value(u"DOOAMT"_s)));
        for (int r = b.first; r <= b.last; ++r) {
            result.numbers[r] = number;
            result.surcharges[r] = surcharge;
        }

        if (!number.isEmpty()) {
            if (gf_IsNumber(number)) {
                rows.addWaybill(v, m_s, number, result.batch, serial, entry, head);
                Values c = v;
                for (const QString &code : {u"ITMSPC"_s, u"ITMSIN"_s, u"HSCODE"_s})
                    c[code] = tail.value(code);
                rows.addJob(c, number, head);
                for (qsizetype i = 0; i < b.lines.size(); ++i) {
                    Values line = b.lines.at(i);
                    line[u"DUNCDE"_s] = number;
                    line[u"ADMSLN"_s] = QString::number(i + 1);
                    rows.l109.add(line, head);
                }
                ++result.written;
            }
            ++serial;
        }
        if (rows.pending() >= SingleOrderRun::RowsPerStatement) {
            if (const platform::Result<> sent = rows.flush(m_kdm->db); !sent)
                return failed(sent.error());
        }
        joinedRows += int(b.lines.size());
        if (progress)
            progress(joinedRows, count);
    }
    if (const platform::Result<> sent = rows.flush(m_kdm->db); !sent)
        return failed(sent.error());
    if (!numbering.registered && collectCount + otherCount != numbered)
        return stop(u" 송장체번 오류 입니다.  전산팀에 문의해 주세요 ."_s);
    commitRun(tx, result);
    return result;
}

} // namespace generation
