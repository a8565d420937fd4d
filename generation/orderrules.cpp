#include "orderrules.h"

#include "chartests.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

QString wf_find_wuntyp(const QString &atak, const QString &awip, const CustomerBoxTypes &customer)
{
    const auto firstOf = [](std::initializer_list<QString> values, const QString &fallback) {
        for (const QString &v : values) {
            if (!v.isEmpty())
                return v;
        }
        return fallback;
    };
    if (atak == u"03"_s || atak == u"05"_s) {
        if (awip == u"2"_s)
            return firstOf({customer.cjCollectBox, customer.cjBox}, u"01"_s);
        return firstOf({customer.cjBox}, u"01"_s);
    }
    if (atak == u"04"_s || atak == u"44"_s || atak == u"01"_s)
        return firstOf({customer.fareType}, u"A"_s);
    if (atak == u"06"_s)
        return firstOf({customer.hdBox}, u"1"_s);
    return {};
}

QString wf_box_size_code(const QString &text)
{
    if (text == u"소"_s)
        return u"1"_s;
    if (text == u"중"_s)
        return u"2"_s;
    if (text == u"대"_s)
        return u"3"_s;
    return text;
}

bool wf_chk_EngText(const QString &text)
{
    for (const QChar c : text) {
        const QString one(c);
        if (!gm_chk_English(one) && !gm_chk_special(one) && !wf_chk_Digit(one))
            return false;
    }
    return true;
}

bool wf_post_dosan(const QString &azipcde, const QStringList &nextDayOffZips)
{
    for (const QString &zip : nextDayOffZips) {
        // A blank entry (",," in the list) names no zip.
        const QString listed = zip.trimmed();
        if (!listed.isEmpty() && listed == azipcde)
            return true;
    }
    return azipcde.size() == 5 && azipcde.startsWith(u"63"_s);
}

QString KeepDigits(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            out += c;
    }
    return out;
}

namespace {

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// A block bound as a number: "-" removed; nothing when it is no number.
std::optional<qint64> boundOf(const QString &text)
{
    const QString digits = QString(text).remove(u'-').trimmed();
    if (!allDigits(digits) || digits.size() > 18)
        return std::nullopt;
    return digits.toLongLong();
}

} // namespace

bool wf_bacode_chk(const QString &aduncde, const QString &atakcde, const QList<WaybillRange> &ranges)
{
    if (atakcde != u"04"_s && atakcde != u"44"_s)
        return true;
    if (aduncde.size() != 12)
        return false;
    const QString number = QString(aduncde).remove(u'-').trimmed();
    // A letter or a dash makes it no waybill number: the row gets its message.
    if (number.size() != 12 || !allDigits(number))
        return false;
    const qint64 body = number.left(11).toLongLong();
    if (body % 7 != number.at(11).digitValue())
        return false;
    if (ranges.isEmpty())
        return true;
    for (const WaybillRange &range : ranges) {
        const std::optional<qint64> first = boundOf(range.STANUM);
        const std::optional<qint64> last = boundOf(range.ENDNUM);
        if (first && last && *first <= body && body <= *last)
            return true;
    }
    return false;
}

void wf_outqty_chk(TRemoteDBDatabase *db, const QString &contract, const QString &courier,
                   const QString &date, const QString &customer, int &left, QString &flag)
{
    flag = u"N"_s;
    left = 0;
    TXDataset quota(db);
    quota.setSQL(u"SELECT OUTQTY FROM X005 WHERE CJADDR = :CJADDR AND TAKCDE = :TAKCDE AND YOOILL = :YOOILL "
                 u"AND CUSCDE = :CUSCDE AND USECHK = 'Y'"_s);
    quota.setParam(u"CJADDR"_s, contract);
    quota.setParam(u"TAKCDE"_s, courier);
    quota.setParam(u"YOOILL"_s, date);
    quota.setParam(u"CUSCDE"_s, customer);
    if (!quota.Open()) {
        qCWarning(lcGeneration).noquote() << "courier quota:" << quota.lastError();
        return;
    }
    if (quota.IsEmpty())
        return;
    const int allowed = quota.FieldByName(u"OUTQTY"_s).AsInteger();
    if (allowed <= 0)
        return;
    TXDataset made(db);
    made.setSQL(u"SELECT COUNT(*) AS M FROM L111 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
                u"WHERE A.ADDDAT = :ADDDAT AND A.CUSCDE = :CUSCDE AND A.TAKCDE = :TAKCDE "
                u"AND B.CJADDR = :CJADDR AND A.PIKCHK = '1'"_s);
    made.setParam(u"ADDDAT"_s, date);
    made.setParam(u"CUSCDE"_s, customer);
    made.setParam(u"TAKCDE"_s, courier);
    made.setParam(u"CJADDR"_s, contract);
    if (!made.Open()) {
        qCWarning(lcGeneration).noquote() << "waybills of the day:" << made.lastError();
        return;
    }
    flag = u"Y"_s;
    left = allowed - made.FieldByName(u"M"_s).AsInteger();
}

int wf_dup_find(const QList<TReck> &list, const QString &number)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).DUNCDE == number)
            return i;
    }
    return -1;
}

namespace {

const QString kDuplicateMark = u"중복송장 에러"_s;

// The error text without the mark of an earlier duplicate check, and without
// the separator that joined it to the other errors.
QString withoutDuplicateMark(const QString &errors)
{
    static const QRegularExpression appended(u", 중복송장 에러 ?\\([^)]*\\)"_s);
    static const QRegularExpression leading(u"^중복송장 에러 ?\\([^)]*\\)(, )?"_s);
    QString out = errors;
    out.remove(leading);
    out.remove(appended);
    return out;
}

} // namespace

void wf_dup_dunchk(generation::OrderRows &rows, QList<TReck> &list)
{
    list.clear();
    const int waybillColumn = rows.layout().column(u"DUNCDE"_s);
    if (waybillColumn <= 0)
        return;
    QHash<QString, int> entries; // number -> position in list
    entries.reserve(rows.count());
    list.reserve(rows.count());
    for (int r = 0; r < rows.count(); ++r) {
        const QString raw = rows.cell(r, waybillColumn);
        const QString number = QString(raw).remove(u'"').remove(u'\'').trimmed();
        if (number.isEmpty())
            continue;
        if (rows.errors(r).contains(kDuplicateMark))
            rows.setErrors(r, withoutDuplicateMark(rows.errors(r)));
        const QString rowNumber = rows.cell(r, generation::ResultGridLayout::RowNumberColumn);
        const auto found = entries.constFind(number);
        if (found == entries.constEnd()) {
            entries.insert(number, int(list.size()));
            list.append({.SUNSER = rowNumber, .DUNCDE = number, .rows = {r}});
            continue;
        }
        TReck &entry = list[*found];
        entry.SUNSER += u',' + rowNumber;
        entry.rows << r;
        // Only a number written as it is counts: one that matched after its quotes were dropped does not.
        if (raw.trimmed() == number)
            entry.JUNCNT = 1;
    }
    for (const TReck &entry : std::as_const(list)) {
        if (entry.JUNCNT != 1)
            continue;
        // The rows by their positions: after deleted rows a row number is no position.
        for (const int r : entry.rows) {
            if (rows.hasErrors(r))
                rows.addError(r, kDuplicateMark + u" ("_s + entry.SUNSER + u')', u", "_s);
            else
                rows.setErrors(r, kDuplicateMark + u'(' + entry.SUNSER + u')');
        }
    }
}

bool wf_L224_dun_Update(TRemoteDBDatabase *db, const QList<QStringList> &sheet, int titleRow,
                        const QString &customer, const QString &courier, QString &Errmsg)
{
    Errmsg.clear();
    const QStringList titles = titleRow >= 0 && titleRow < sheet.size() ? sheet.at(titleRow) : QStringList();
    const int keyColumn = int(titles.indexOf(u"업로드키"_s));
    const int waybillColumn = int(titles.indexOf(u"운송장번호"_s));
    if (keyColumn < 0) {
        Errmsg = u"주문서 수집db  매칭에 필요한 업로드 키 항목이 없습니다."_s;
        return false;
    }
    if (waybillColumn < 0) {
        Errmsg = u"주문서 수집db  매칭에 필요한 송장번호  항목이 없습니다."_s;
        return false;
    }
    const QString written = courier == u"44"_s ? u"04"_s : courier;

    constexpr int kRowsPerStatement = 30;
    QList<QPair<QString, QString>> batch; // key, waybill number
    const auto run = [&](TXDataset &q) {
        QStringList clauses;
        QStringList keys;
        for (int i = 0; i < batch.size(); ++i) {
            clauses << u"DUNCDE = CASE INDEXK WHEN :K%1 THEN :D%1 ELSE DUNCDE END"_s.arg(i);
            keys << u":K%1"_s.arg(i);
        }
        q.setSQL(u"UPDATE L224 SET "_s + clauses.join(u", "_s) + u", TAKCDE = :TAKCDE WHERE INDEXK IN ("_s +
                 keys.join(u", "_s) + u") AND UPLOAD = 'N' AND CUSCDE = :CUSCDE"_s);
        for (int i = 0; i < batch.size(); ++i) {
            q.setParam(u"K%1"_s.arg(i), batch.at(i).first);
            q.setParam(u"D%1"_s.arg(i), batch.at(i).second);
        }
        q.setParam(u"TAKCDE"_s, written);
        q.setParam(u"CUSCDE"_s, customer);
        batch.clear();
        return q.ExecSQL();
    };

    KdmTransaction tx(db);
    TXDataset q(db);
    bool ok = bool(tx);
    for (int r = 0; ok && r < sheet.size(); ++r) {
        if (r == titleRow)
            continue;
        const QStringList &row = sheet.at(r);
        const QString key = row.value(keyColumn).trimmed();
        const QString number = row.value(waybillColumn).trimmed();
        if (key.isEmpty() || number.isEmpty())
            continue;
        batch.append({key, number});
        if (batch.size() == kRowsPerStatement)
            ok = run(q);
    }
    if (ok && !batch.isEmpty())
        ok = run(q);
    if (ok)
        ok = tx.commit();
    if (!ok) {
        qCWarning(lcGeneration).noquote() << "waybill numbers into L224:" << q.lastError() << tx.lastError();
        Errmsg = u"주문서 수집db 송장번호  업데이트중 오류가 발생하였습니다."_s;
    }
    return ok;
}
