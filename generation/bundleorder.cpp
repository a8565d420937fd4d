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
    const bool registered = QStringList{u"04"_s, u"44"_s, u"12"_s, u"01"_s}.contains(courier);
    const bool prepaidUse = m_s.prepaidUse == u"Y"_s;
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
    QList<Bundle> bundles;
    for (const auto &[first, last] : bundleRuns(m_rows)) {
        Bundle b;
        b.first = first;
        b.last = last;
        b.smallestRowNumber = m_rows.rowNumber(first);
        QString rowFare;
        for (int r = first; r <= last; ++r) {
            Values line;
            for (const QString &code : {u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s, u"ADMEMO"_s, u"ORDCDE"_s,
                                        u"ORDNME"_s, u"ITMSIN"_s, u"ITMSPC"_s, u"HSCODE"_s})
                line[code] = lineText(m_rows.value(r, code));
            const std::optional<qint64> quantity = lineNumber(m_rows.value(r, u"ORDQTY"_s), u"0"_s);
            const std::optional<qint64> amount = lineNumber(m_rows.value(r, u"ORDAMT"_s), u"0"_s);
            const std::optional<qint64> pieces = lineNumber(m_rows.value(r, u"ITMCNT"_s), u"1"_s);
            if (!quantity || !amount || !pieces)
                return runError(u"row "_s + QString::number(m_rows.rowNumber(r)) + u": no integer"_s);
            line[u"ORDQTY"_s] = QString::number(*quantity);
            line[u"ORDAMT"_s] = QString::number(*amount);
            line[u"ORDSER"_s] = m_rows.value(first, u"ORDSER"_s);
            line[u"GRIDROW"_s] = QString::number(r);
            rowFare = layout.has(u"WIPGBN"_s)
                          ? delivery::fareClass(m_collectWords, m_rows.value(r, u"WIPGBN"_s).trimmed())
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
            b.smallestRowNumber = qMin(b.smallestRowNumber, m_rows.rowNumber(r));
            b.lines.append(line);
        }
        const bool single = first == last;
        if (!layout.has(u"WIPGBN"_s))
            b.fare = u"3"_s;
        else if (single)
            b.fare = rowFare;
        else if (b.nonCollect)
            b.fare = u"3"_s;
        else if (m_b.creditAbove < 1)
            b.fare = rowFare; // the tail row's
        else
            b.fare = b.amount > m_b.creditAbove ? u"3"_s : u"2"_s;
        b.fareAmount = b.fare == u"2"_s ? m_s.collectFare : m_s.fare;
        if (b.fare == u"1"_s && !prepaidUse)
            b.fare = u"3"_s;
        bundles.append(b);
    }

    platform::SerialLock serialLock(m_kdm->db, platform::admserLockName(customer, date));
    if (!serialLock) {
        result.message = serialLock.lastError();
        return result;
    }
    if (registered && m_s.registrations.isEmpty()) {
        result.message = withRegistrationFailure(u"한진api 통신오류로 인하여 등록 생성활 자료가 없습니다."_s,
                                                 m_s.registrationFailure);
        return result;
    }
    result.batch = takeBatch(m_kdm, customer, date, result.message);
    if (result.batch.isEmpty())
        return result;
    int serial = m_kdm->gm_MaxSer_Find(customer, date);
    NumberBlocks blocks;
    int collectCount = 0, otherCount = 0;
    if (!registered) {
        for (const Bundle &b : bundles)
            (b.fare == u"2"_s ? collectCount : otherCount)++;
        if (!blocks.reserve(m_kdm, courier, collectCount, otherCount, result.message))
            return result;
    }

    KdmTransaction tx(m_kdm->db);
    if (!transactionBegun(tx, result))
        return result;
    const auto stop = [&](const QString &message) {
        stopRun(tx, result, message);
        return result;
    };
    if (!registerBatch(m_kdm->db, m_s, result.batch, true))
        return stop(batchRegisterMessage());

    InsertBuffer l111(u"L111"_s, L111Columns);
    InsertBuffer l109(u"L109"_s, BundleL109Columns);
    InsertBuffer jobs(u"L111_JOBS"_s, QStringList{u"DUNCDE"_s, u"ADDDAT"_s, u"TONCDE"_s} + CustomsFields);
    InsertBuffer j722(u"J722"_s, J722Columns);
    const auto flushAll = [&](QString &error) {
        int failedRow = 0;
        return l111.flush(m_kdm->db, error, failedRow) && jobs.flush(m_kdm->db, error, failedRow) &&
               l109.flush(m_kdm->db, error, failedRow) && j722.flush(m_kdm->db, error, failedRow);
    };
    const auto failed = [&](const QString &why) {
        tx.rollback();
        return runError(why);
    };
    result.numbers = QStringList(count);
    result.surcharges = QStringList(count);
    Routing routing;
    int numbered = 0;
    int joinedRows = 0;
    bool firstTested = false;
    const OrderRowReader reader(m_rows, m_s);
    routing.prefetch(m_kdm, u"1"_s, reader.zips(), courier);
    for (const Bundle &b : bundles) {
        const int head = b.first;
        const Values &tail = b.lines.last();
        Values v = reader.read(head);
        // The sender's address keeps its double quotes.
        for (const QString &code : {u"SNDAD1"_s, u"SNDAD2"_s})
            if (layout.has(code))
                v[code] = senderAddressText(m_rows.value(head, code), m_s.deleteCodes.value(code));
        // The consignee's telephones from the whole cell.
        for (const QString &code : {u"OWNTEL"_s, u"MODTEL"_s}) {
            if (!layout.has(code))
                continue;
            const QString cell = m_rows.value(head, code).trimmed();
            v[code] = gf_DelStrings(TfKDM::gm_telnumer_remake(TfKDM::gm_telnumer_StringReplace(cell), cell),
                                    m_s.deleteCodes.value(code));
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
        v[u"ADMEMO"_s] = m_b.firstMemo == u"1"_s ? b.memo.section(u'$', 0, 0) : b.memo;
        v[u"ITMAMT"_s] = b.fareAmount;
        const QString &fare = b.fare;

        QString letter;
        if (!routing.route(m_kdm, u"1"_s, v.value(u"OWNZIP"_s), courier, letter))
            return stop(courierMissingMessage(m_s.supportPhone));
        v[u"BUNRUU"_s] = letter;

        QString number;
        const RegistrationEntry *entry = nullptr;
        if (registered) {
            number = registeredNumber(m_s.registrations, numbered, v.value(u"OWNADD"_s), entry, true);
            if (entry)
                ++result.registered;
        } else {
            number = blocks.next(fare == u"2"_s, fare);
        }
        noteApiError(result.apiErrors, v, number);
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
                setRunValues(v, m_s, number, result.batch, serial, u"1"_s);
                v[u"SNDNME"_s] = SanitizeSqlText(v.value(u"SNDNME"_s));
                l111.add(v, head);
                Values c = v;
                for (const QString &code : {u"ITMSPC"_s, u"ITMSIN"_s, u"HSCODE"_s})
                    c[code] = tail.value(code);
                if (c.value(u"TONCDE"_s).isEmpty())
                    c[u"TONCDE"_s] = number;
                jobs.add(c, head);
                for (qsizetype i = 0; i < b.lines.size(); ++i) {
                    Values line = b.lines.at(i);
                    line[u"DUNCDE"_s] = number;
                    line[u"ADMSLN"_s] = QString::number(i + 1);
                    l109.add(line, head);
                }
                if (entry && courier != u"12"_s)
                    j722.add(terminalRow(*entry, number, courier), head);
                ++result.written;
            }
            ++serial;
        }
        if (l111.pending() >= SingleOrderRun::RowsPerStatement) {
            if (!flushAll(error))
                return failed(error);
        }
        joinedRows += int(b.lines.size());
        if (progress)
            progress(joinedRows, count);
    }
    QString error;
    if (!flushAll(error))
        return failed(error);
    if (!registered && collectCount + otherCount != numbered)
        return stop(u" 송장체번 오류 입니다.  전산팀에 문의해 주세요 ."_s);
    commitRun(tx, result);
    return result;
}

} // namespace generation
