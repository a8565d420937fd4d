#include "singleorder.h"

#include "framework/lib_general.h"
#include "framework/lib_norlik.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

const QStringList kQuotesOnly{u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"CHNCDE"_s, u"BYRGBN"_s,
                              u"CRCGBN"_s, u"TRDGBN"_s, u"PANGBN"_s, u"PANREG"_s, u"DOMAIN"_s, u"PANNME"_s,
                              u"AGTREG"_s, u"AGTNME"_s, u"MIDREG"_s, u"MIDNME"_s, u"REMAR1"_s, u"REMAR2"_s,
                              u"HSCODE"_s, u"GTBUHO"_s, u"BALGUK"_s, u"ITMSPC"_s, u"SWUNBU"_s, u"SNDENG"_s,
                              u"SADENG"_s, u"CTYCDE"_s, u"MEMENG"_s, u"OWNENG"_s, u"GUKGAA"_s, u"MTYCDE"_s,
                              u"ITMSIN"_s, u"TONGAA"_s, u"TTYCDE"_s, u"HWUNBU"_s};

const QStringList kCustomsFields{u"BYRGBN"_s, u"CRCGBN"_s, u"TRDGBN"_s, u"PANGBN"_s, u"PANREG"_s, u"PANNME"_s,
                                 u"AGTREG"_s, u"AGTNME"_s, u"MIDREG"_s, u"MIDNME"_s, u"REMAR1"_s, u"REMAR2"_s,
                                 u"DOMAIN"_s, u"GTBUHO"_s, u"BALGUK"_s, u"ITMSPC"_s, u"SWUNBU"_s, u"SNDENG"_s,
                                 u"SADENG"_s, u"CTYCDE"_s, u"MEMENG"_s, u"OWNENG"_s, u"GUKGAA"_s, u"MTYCDE"_s,
                                 u"ITMSIN"_s, u"TONGAA"_s, u"TTYCDE"_s, u"HWUNBU"_s, u"HSCODE"_s};

// The fields read from a row, in the order they are cleaned.
const QStringList kRowFields =
    QStringList{u"ORDSER"_s, u"ORDCDE"_s, u"ORDNME"_s, u"MEMNME"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"OWNZIP"_s,
                u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s, u"SNDNME"_s,
                u"SNDTEL"_s, u"SNDMOD"_s, u"SNDZIP"_s, u"SNDAD1"_s, u"SNDAD2"_s, u"WIPGBN"_s, u"ITMCNT"_s,
                u"AIRGBN"_s, u"DAAJNG"_s, u"REVMAN"_s, u"TONCDE"_s, u"DUNCDE"_s} +
    kQuotesOnly;

const QStringList kL111Columns{
    u"CUSCDE"_s, u"CUSSLN"_s, u"ORDSER"_s, u"ORDCDE"_s, u"ORDNME"_s, u"MEMNME"_s, u"ORDQTY"_s, u"ORDAMT"_s,
    u"OWNTEL"_s, u"MODTEL"_s, u"OWNZIP"_s, u"OWNADD"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"ITMLST"_s,
    u"ITMOPT"_s, u"ITMOP1"_s, u"SNDNME"_s, u"SNDTEL"_s, u"SNDMOD"_s, u"SNDZIP"_s, u"SNDADD"_s, u"SNDAD1"_s,
    u"SNDAD2"_s, u"ADDDAT"_s, u"ADMCHH"_s, u"ADMSER"_s, u"DUNCDE"_s, u"PIKCHK"_s, u"WIPGBN"_s, u"ITMAMT"_s,
    u"CODAMT"_s, u"ITMCNT"_s, u"ENTCDE"_s, u"ENTTME"_s, u"AIRGBN"_s, u"AIRAMT"_s, u"DOOGBN"_s, u"DOOAMT"_s,
    u"TAKCDE"_s, u"BUNRUU"_s, u"DAAJNG"_s, u"REVMAN"_s, u"REVCON"_s, u"REVTEL"_s, u"DSOGBN"_s, u"REMARK"_s,
    u"TONCDE"_s, u"WEIGHT"_s, u"LVLCDE"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"CHNCDE"_s};
const QStringList kL109Columns{u"DUNCDE"_s, u"ADMSLN"_s, u"ORDCDE"_s, u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s,
                               u"ORDQTY"_s, u"ORDAMT"_s, u"HSCODE"_s, u"ITMSIN"_s, u"ITMSPC"_s};
const QStringList kJ722Columns{u"DUNCDE"_s, u"TAKCDE"_s, u"STMLNM"_s, u"STMLCD"_s, u"ZIPCDE"_s, u"TERNME"_s,
                               u"TERCDE"_s, u"CENNME"_s, u"CENCDE"_s, u"GIPSOO"_s, u"DOMRGN"_s, u"HUBCOD"_s,
                               u"DOMMID"_s, u"ESSCOD"_s, u"GRPRNK"_s, u"ESSNAM"_s, u"ADDRES"_s};
// Numeric columns: an empty cell is written as 0 rather than failing the insert.
const QStringList kNumeric{u"CUSSLN"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"ADMCHH"_s, u"ADMSER"_s,
                           u"ITMAMT"_s, u"CODAMT"_s, u"ITMCNT"_s, u"AIRAMT"_s, u"DOOAMT"_s,
                           u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"ADMSLN"_s};

QString removeAll(QString text, std::initializer_list<QStringView> parts)
{
    for (QStringView p : parts)
        text.remove(p.toString());
    return text;
}

QString removeLineBreaks(QString text)
{
    text.remove(u"\r\n"_s);
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

bool isZero(const QString &text)
{
    return text.trimmed().isEmpty() || text.trimmed() == u"0"_s;
}

qint64 amount(const QString &text)
{
    return text.trimmed().toLongLong();
}

// Rows of one table collected into multi-row inserts.
class InsertBuffer
{
public:
    InsertBuffer(QString table, QStringList columns)
        : m_table(std::move(table)), m_columns(std::move(columns))
    {
    }
    void add(const QHash<QString, QString> &values, int gridRow)
    {
        m_gridRows << gridRow;
        QStringList quoted;
        quoted.reserve(m_columns.size());
        for (const QString &c : m_columns) {
            QString v = values.value(c);
            if (v.isEmpty() && kNumeric.contains(c))
                v = u"0"_s;
            quoted << sqlQuote(v);
        }
        m_rows << u"("_s + quoted.join(u","_s) + u")"_s;
    }
    int pending() const { return int(m_rows.size()); }
    // On failure failedRow is the grid row whose values the server refused: the
    // rows are then tried one by one (a refused statement leaves the
    // transaction open, and the caller rolls all of it back anyway).
    bool flush(TRemoteDBDatabase *db, QString &error, int &failedRow)
    {
        if (m_rows.isEmpty())
            return true;
        const QStringList rows = std::exchange(m_rows, {});
        const QList<int> gridRows = std::exchange(m_gridRows, {});
        if (exec(db, rows.join(u","_s), error))
            return true;
        failedRow = gridRows.first();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QString single;
            if (!exec(db, rows.at(i), single)) {
                failedRow = gridRows.at(i);
                error = single;
                break;
            }
        }
        return false;
    }

private:
    bool exec(TRemoteDBDatabase *db, const QString &values, QString &error) const
    {
        TXDataset q(db);
        q.setSQL(u"INSERT INTO "_s + m_table + u" ("_s + m_columns.join(u", "_s) + u") VALUES "_s + values);
        if (q.ExecSQL())
            return true;
        error = q.lastError();
        return false;
    }

    QString m_table;
    QStringList m_columns;
    QStringList m_rows;
    QList<int> m_gridRows;
};

} // namespace

QString cleanOrderValue(const QString &code, const QString &text, const QString &deleteCodes)
{
    const auto del = [&](const QString &t) { return gf_DelStrings(t, deleteCodes); };
    if (code == u"MEMNME"_s || code == u"TONCDE"_s)
        return removeAll(del(text), {u"\\", u"\"", u"'"});
    if (code == u"REVMAN"_s) {
        QString t = del(text);
        t.remove(u'\\');
        t.replace(u'"', u"″"_s);
        t.replace(u'?', u' ');
        t.replace(u'`', u"′"_s);
        t.replace(u',', u"，"_s);
        t.remove(u'\n');
        t.remove(u'\'');
        return t;
    }
    if (code == u"OWNZIP"_s || code == u"SNDZIP"_s) {
        QString t = text;
        for (QChar c : {u'/', u'.', u',', u' '})
            t.replace(c, u'-');
        t.remove(u'-');
        return code == u"OWNZIP"_s ? del(t) : t;
    }
    if (code == u"OWNAD1"_s || code == u"OWNAD2"_s || code == u"SNDAD1"_s || code == u"SNDAD2"_s) {
        QString t = text;
        t.replace(u'?', u' ');
        t = removeLineBreaks(removeAll(t, {u"'", u"\""}));
        if (code.startsWith(u"OWN"_s))
            t.replace(u"샾"_s, u"샵"_s);
        return del(t).remove(u'\\');
    }
    if (code == u"ADMEMO"_s) {
        QString t = text;
        t.remove(u'"');
        t.replace(u'?', u' ');
        t = removeLineBreaks(t.remove(u'\''));
        t.replace(u"딮"_s, u"딥"_s);
        t.replace(u"샾"_s, u"샵"_s);
        return del(t).remove(u'\\');
    }
    if (code == u"ITMLST"_s || code == u"ITMOPT"_s || code == u"ITMOP1"_s)
        return del(removeAll(text, {u"'", u"\""})).remove(u'\\');
    if (code == u"ORDCDE"_s)
        return del(removeAll(text, {u"'", u"\""}));
    if (code == u"ORDNME"_s)
        return removeAll(text, {u"\"", u"'", u"\\"});
    if (code == u"SNDNME"_s || code == u"SNDTEL"_s || code == u"SNDMOD"_s)
        return del(text);
    if (code == u"ORDQTY"_s || code == u"ORDAMT"_s || code == u"ITMCNT"_s)
        return QString(text).remove(u',');
    if (kQuotesOnly.contains(code))
        return removeAll(text, {u"'", u"\""});
    return text;
}

QString orderTelephone(const QString &text, const QString &deleteCodes)
{
    const qsizetype lf = text.indexOf(u'\n');
    const QString first = (lf < 0 ? text : text.left(lf)).trimmed();
    const QString value = TfKDM::gm_telnumer_remake(TfKDM::gm_telnumer_StringReplace(first), text.trimmed());
    return gf_DelStrings(value, deleteCodes);
}

SingleOrderRun::SingleOrderRun(TfKDM *kdm, const SingleOrderSettings &settings, const OrderRows &rows)
    : m_kdm(kdm), m_s(settings), m_rows(rows)
{
    for (const QString &w : settings.collectWords.split(u','))
        if (!w.isEmpty())
            m_collectWords << w;
    if (!m_collectWords.contains(u"착불"_s))
        m_collectWords << u"착불"_s << u"02"_s;
}

QString SingleOrderRun::fareClass(const QString &text) const
{
    if (text == u"1"_s || text == u"2"_s || text == u"3"_s)
        return text;
    return m_collectWords.contains(text) ? u"2"_s : u"3"_s;
}

SingleOrderResult SingleOrderRun::run(const std::function<void(int, int)> &progress)
{
    SingleOrderResult result;
    const int count = m_rows.count();
    if (count == 0) {
        result.message = u"생성할 데이타가 존재하지 않습니다. 확인하여 주세요."_s;
        return result;
    }
    const ResultGridLayout &layout = m_rows.layout();
    const QString &courier = m_s.courier;
    const bool ownNumbers = layout.has(u"DUNCDE"_s);
    const bool registered = QStringList{u"04"_s, u"12"_s, u"01"_s, u"44"_s}.contains(courier);

    result.batch = m_kdm->gm_MaxChh_Find(m_s.customer.trimmed(), m_s.date.trimmed());
    if (result.batch.isEmpty()) {
        result.message = u"차수 생성에러가 발생하였습니다. 다시 작업해 주세요. "_s;
        if (!m_kdm->counterError().isEmpty())
            result.message += u"\r"_s + m_kdm->counterError();
        return result;
    }
    int serial = m_kdm->gm_MaxSer_Find(m_s.customer.trimmed(), m_s.date.trimmed());

    // The number source: the courier's registration, or a block per fare group.
    QString numberCourier;
    qint64 collectFix = 0, collectSer = 0, otherFix = 0, otherSer = 0;
    int collectCount = 0, otherCount = 0;
    const bool reserves = !ownNumbers && !registered;
    if (!ownNumbers && registered && m_s.registrations.isEmpty()) {
        result.message = u"한진api 통신오류로 인하여 등록 생성활 자료가 없습니다."_s;
        return result;
    }
    if (reserves) {
        for (int r = 0; r < count; ++r)
            (fareClass(m_rows.value(r, u"WIPGBN"_s)) == u"2"_s && layout.has(u"WIPGBN"_s) ? collectCount
                                                                                          : otherCount)++;
        QString alpha;
        numberCourier = TfKDM::gm_TakbaesaCode(courier, alpha);
        const auto reserve = [&](const QString &group, int n, qint64 &fix, qint64 &ser) {
            if (n <= 0)
                return true;
            m_kdm->gm_LastSongJangNumber_Fix(numberCourier, group, n, fix, ser);
            return ser != 0;
        };
        if (!reserve(u"2"_s, collectCount, collectFix, collectSer) ||
            !reserve(u"3"_s, otherCount, otherFix, otherSer)) {
            result.message = u" 송장체번 오류 입니다. 전산팀에 문의해 주세요..."_s;
            if (!m_kdm->counterError().isEmpty())
                result.message += u"\r"_s + m_kdm->counterError();
            return result;
        }
    }

    KdmTransaction tx(m_kdm->db);
    if (!tx) {
        result.message = tx.lastError();
        return result;
    }
    const auto failure = [&](int finished, const QString &why) {
        qCWarning(lcGeneration).noquote() << "single orders:" << why;
        tx.rollback();
        result.failed = true;
        result.failedAfter = finished;
        result.message = QString::number(finished) + u"번째 작업중 에러가 발생하였습니다. "_s + u"\r"_s +
                         u"확인하시고 이후자료부터 작업을 진행하여 주세요. "_s;
        result.apiErrors.clear();
        result.written = 0;
        return result;
    };
    {
        TXDataset q(m_kdm->db);
        q.setSQL(
            u"INSERT INTO L133 (ADDDAT, CUSCDE, ADMCHH, MUKGBN) VALUES (:ADDDAT, :CUSCDE, :ADMCHH, 'N')"_s);
        q.setParam(u"ADDDAT"_s, m_s.date.trimmed());
        q.setParam(u"CUSCDE"_s, m_s.customer.trimmed());
        q.setParam(u"ADMCHH"_s, result.batch);
        if (!q.ExecSQL()) {
            qCWarning(lcGeneration).noquote() << "batch register:" << q.lastError();
            tx.rollback();
            result.message = u"차수 정보 등록중에 에러가  발생하였습니다. 다시 작업해 주세요. "_s;
            return result;
        }
    }

    InsertBuffer l111(u"L111"_s, kL111Columns);
    InsertBuffer l109(u"L109"_s, kL109Columns);
    InsertBuffer jobs(u"L111_JOBS"_s, QStringList{u"DUNCDE"_s, u"ADDDAT"_s, u"TONCDE"_s} + kCustomsFields);
    InsertBuffer j722(u"J722"_s, kJ722Columns);
    const auto flushAll = [&](QString &error, int &failedRow) {
        return l111.flush(m_kdm->db, error, failedRow) && l109.flush(m_kdm->db, error, failedRow) &&
               jobs.flush(m_kdm->db, error, failedRow) && j722.flush(m_kdm->db, error, failedRow);
    };
    const bool customs = m_s.customs == u"Y"_s;
    QHash<QString, QPair<QString, QString>> routing; // zip -> courier, sorting letter
    int numbered = 0;
    int takenCollect = 0, takenOther = 0;
    bool firstTested = false;
    const auto stop = [&](const QString &message) {
        tx.rollback();
        result.message = message;
        result.written = 0;
        result.apiErrors.clear();
        return result;
    };

    for (int r = 0; r < count; ++r) {
        QHash<QString, QString> v;
        for (const QString &code : kRowFields) {
            if (layout.has(code))
                v[code] = cleanOrderValue(code, m_rows.value(r, code), m_s.deleteCodes.value(code));
        }
        for (const QString &c :
             {u"ORDQTY"_s, u"ORDAMT"_s, u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s})
            if (!layout.has(c))
                v[c] = u"0"_s;
        if (!layout.has(u"ITMCNT"_s))
            v[u"ITMCNT"_s] = u"1"_s;
        v[u"AIRAMT"_s] = u"0"_s;
        v[u"DOOAMT"_s] = u"0"_s;
        v[u"OWNTEL"_s] = layout.has(u"OWNTEL"_s) ? orderTelephone(m_rows.value(r, u"OWNTEL"_s),
                                                                  m_s.deleteCodes.value(u"OWNTEL"_s))
                                                 : QString();
        v[u"MODTEL"_s] = layout.has(u"MODTEL"_s) ? orderTelephone(m_rows.value(r, u"MODTEL"_s),
                                                                  m_s.deleteCodes.value(u"MODTEL"_s))
                                                 : QString();
        if (!layout.has(u"SNDTEL"_s) && m_s.senderInOrder == u"1"_s)
            v[u"SNDTEL"_s] = m_s.master.telephone;
        if (!layout.has(u"DAAJNG"_s) && (courier == u"04"_s || courier == u"44"_s))
            v[u"DAAJNG"_s] = m_s.fareType;
        v[u"OWNADD"_s] = QString(v.value(u"OWNAD1"_s) + u" "_s + v.value(u"OWNAD2"_s)).trimmed();
        v[u"SNDADD"_s] = QString(v.value(u"SNDAD1"_s) + u" "_s + v.value(u"SNDAD2"_s)).trimmed();
        v[u"ITMAMT"_s] = m_s.fare;
        QString fare = layout.has(u"WIPGBN"_s) ? fareClass(v.value(u"WIPGBN"_s)) : u"3"_s;
        if (fare == u"2"_s)
            v[u"ITMAMT"_s] = m_s.collectFare;

        // Surcharges; collect rows carry none.
        const QString zip = v.value(u"OWNZIP"_s);
        if (fare != u"2"_s) {
            if (QStringList{u"03"_s, u"05"_s, u"06"_s, u"07"_s}.contains(courier)) {
                const QString ferry =
                    layout.ferryColumn() > 0 ? m_rows.cell(r, layout.ferryColumn()) : QString();
                const QString jeju =
                    layout.jejuColumn() > 0 ? m_rows.cell(r, layout.jejuColumn()) : QString();
                if (!isZero(ferry))
                    v[u"DOOAMT"_s] = ferry.trimmed();
                if (!isZero(jeju))
                    v[u"AIRAMT"_s] = !isZero(m_s.jejuFare) ? m_s.jejuFare.trimmed() : jeju.trimmed();
            } else if (courier == u"04"_s || courier == u"44"_s) {
                const bool jejuZip = zip.size() == 6 ? zip.startsWith(u"69"_s) : zip.startsWith(u"63"_s);
                if (jejuZip)
                    v[u"AIRAMT"_s] = amount(m_s.jejuFare) != 0 ? m_s.jejuFare.trimmed() : u"1000"_s;
                const auto zone = m_s.zoneZips.constFind(zip);
                if (zone != m_s.zoneZips.constEnd() && zone.value() == u"9"_s)
                    v[u"DOOAMT"_s] = amount(m_s.ferryFee) != 0 ? m_s.ferryFee.trimmed() : u"4500"_s;
            } else if (courier == u"02"_s) {
                if (m_s.zoneZips.contains(zip) && m_s.postalArea && m_s.postalArea(zip, v.value(u"OWNADD"_s)))
                    v[u"DOOAMT"_s] = m_s.ferryFee.trimmed();
            }
        }

        // Courier and sorting letter.
        auto route = routing.constFind(zip);
        if (route == routing.constEnd()) {
            QString letter;
            const QString code = m_kdm->gm_TakbaesaCod2(u"1"_s, zip, courier, letter);
            route = routing.insert(zip, {code, letter});
        }
        if (route->first.isEmpty())
            return stop(u"출고지정 택배사가 지정되지 않았습니다. 전산팀 "_s + m_s.supportPhone +
                        u" 로 문의해 주세요."_s);
        v[u"BUNRUU"_s] = route->second;
        v[u"TAKCDE"_s] = courier;

        // The waybill number.
        QString number;
        const RegistrationEntry *entry = nullptr;
        if (!ownNumbers && registered) {
            if (numbered >= m_s.registrations.size()) {
                number = u"오류내역(서버통신오류: 내부통신오류)"_s;
            } else {
                for (const RegistrationEntry &e : m_s.registrations)
                    if (e.rowOrdinal == numbered) {
                        entry = &e;
                        break;
                    }
                number = entry ? entry->number : u"오류내역(서버통신 오류:호출정보 불일치)"_s;
            }
            if (entry && gf_IsNumber(number)) {
                if (entry->sentAddress != v.value(u"OWNADD"_s)) {
                    number = u"오류내역(주소 리턴값 오류:"_s + entry->sentAddress + u")"_s;
                    entry = nullptr;
                } else {
                    ++result.registered;
                }
            } else {
                entry = nullptr;
            }
        } else if (!ownNumbers) {
            if (fare == u"2"_s)
                number =
                    TfKDM::gm_create_Duncde(numberCourier, fare, collectFix, collectSer + takenCollect++);
            else
                number = TfKDM::gm_create_Duncde(numberCourier, fare, otherFix, otherSer + takenOther++);
        } else {
            number = v.value(u"DUNCDE"_s);
        }
        const QString phone = v.value(u"OWNTEL"_s).isEmpty() ? v.value(u"MODTEL"_s) : v.value(u"OWNTEL"_s);
        if (number.contains(u"오류내역"_s)) {
            result.apiErrors << QStringList{v.value(u"MEMNME"_s), phone, v.value(u"ORDCDE"_s),
                                            v.value(u"OWNADD"_s), number}
                                    .join(u'|');
        }
        if (!firstTested) {
            TXDataset q(m_kdm->db);
            q.setSQL(u"SELECT DUNCDE FROM L111 WHERE DUNCDE = :DUNCDE"_s);
            q.setParam(u"DUNCDE"_s, number);
            if (!q.Open())
                return failure(r, q.lastError());
            if (!q.IsEmpty())
                return stop(u"송장번호 중복체번 오류입니다.  "_s + m_s.supportPhone +
                            u" 노를릭 담당자에게 말씀해 주세요."_s);
            firstTested = true;
        }
        if (number.isEmpty())
            return stop(u"송장번호 체번 오류입니다. 다시 생성해  주세요."_s);

        // The sender: a sender title, the customer master or the file.
        const auto fromSender = [&](const SenderValues &s) {
            v[u"SNDNME"_s] = s.name;
            v[u"SNDZIP"_s] = s.zip;
            v[u"SNDAD1"_s] = s.address1;
            v[u"SNDAD2"_s] = s.address2;
            v[u"SNDTEL"_s] = s.telephone;
        };
        const auto senderAddress = [&] {
            v[u"SNDMOD"_s] = QString();
            v[u"SNDADD"_s] =
                gf_KeepValidChars2(QString(v.value(u"SNDAD1"_s) + u" "_s + v.value(u"SNDAD2"_s)).trimmed());
        };
        if (!m_s.defaultSender) {
            fromSender(m_s.title);
            senderAddress();
        } else if (!customs) {
            if (m_s.senderInOrder != u"1"_s) {
                fromSender(m_s.master);
                senderAddress();
            }
        } else {
            if (v.value(u"SNDNME"_s).isEmpty())
                v[u"SNDNME"_s] = m_s.master.name;
            if (v.value(u"SNDTEL"_s).isEmpty())
                v[u"SNDTEL"_s] = m_s.master.telephone;
            v[u"SNDZIP"_s] = m_s.master.zip;
            v[u"SNDAD1"_s] = m_s.master.address1;
            v[u"SNDAD2"_s] = m_s.master.address2;
            senderAddress();
        }
        if (!customs)
            v[u"SNDTEL"_s] =
                TfKDM::gm_telnumer_StringReplace(QString(v.value(u"SNDTEL"_s)).remove(u'-').trimmed());
        const QString digits = QString(v.value(u"SNDTEL"_s)).remove(u'-');
        const qsizetype telLength = v.value(u"SNDTEL"_s).size();
        if (telLength < 8 || telLength > 14 || !gf_IsNumber(digits))
            return stop(
                u" 다중 거래처에 혹은 거래처 마스터 등록된 전화번호가 유효하지 안습니다. 확인해 주세요  "_s);
        if (fare == u"1"_s && m_s.prepaidUse != u"Y"_s)
            fare = u"3"_s;
        v[u"WIPGBN"_s] = fare;

        // The courier's daily quota: rows beyond it get no number.
        if (m_s.quotaOn && numbered >= m_s.quotaLeft)
            number.clear();
        ++numbered;
        if (!layout.has(u"DAAJNG"_s) && v.value(u"DAAJNG"_s).isEmpty() && m_s.boxTypeOf)
            v[u"DAAJNG"_s] = m_s.boxTypeOf(courier, fare);
        result.numbers << number;
        result.surcharges << QString::number(amount(v.value(u"AIRAMT"_s)) + amount(v.value(u"DOOAMT"_s)));

        if (!number.isEmpty()) {
            if (gf_IsNumber(number)) {
                v[u"DUNCDE"_s] = number;
                v[u"CUSCDE"_s] = m_s.customer.trimmed();
                v[u"CUSSLN"_s] = m_s.layout.trimmed();
                v[u"SNDNME"_s] = SanitizeSqlText(v.value(u"SNDNME"_s));
                v[u"ADDDAT"_s] = m_s.date.trimmed();
                v[u"ADMCHH"_s] = result.batch;
                v[u"ADMSER"_s] = QString::number(serial);
                v[u"PIKCHK"_s] = u"1"_s;
                v[u"CODAMT"_s] = u"0"_s;
                v[u"ENTCDE"_s] = m_s.enteredBy;
                v[u"ENTTME"_s] = m_s.entryTime;
                v[u"DOOGBN"_s] = QString();
                v[u"REVCON"_s] = courier == u"02"_s ? m_s.weightCode : QString();
                v[u"REVTEL"_s] = courier == u"02"_s ? m_s.volumeCode : QString();
                v[u"LVLCDE"_s] = m_s.level;
                l111.add(v, r);
                if (customs) {
                    QHash<QString, QString> item = v;
                    item[u"ADMSLN"_s] = u"1"_s;
                    l109.add(item, r);
                    QHash<QString, QString> c = v;
                    if (c.value(u"TONCDE"_s).isEmpty())
                        c[u"TONCDE"_s] = number;
                    jobs.add(c, r);
                }
                if (entry && courier != u"12"_s) {
                    QHash<QString, QString> t{{u"DUNCDE"_s, number}, {u"TAKCDE"_s, courier}};
                    for (int k = 0; k < 14; ++k)
                        t[kJ722Columns.at(k + 2)] = entry->terminal.value(k);
                    t[u"ADDRES"_s] = SanitizeSqlText(entry->printedAddress);
                    j722.add(t, r);
                }
                ++result.written;
            }
            ++serial;
        }
        if (l111.pending() >= RowsPerStatement) {
            QString error;
            int failedRow = r;
            if (!flushAll(error, failedRow))
                return failure(failedRow, error);
        }
        if (progress)
            progress(r + 1, count);
    }
    QString error;
    int failedRow = count;
    if (!flushAll(error, failedRow))
        return failure(failedRow, error);
    if (reserves && collectCount + otherCount != numbered)
        return stop(u" 송장체번 오류 입니다.  전산팀에 문의 해 주세요 ."_s);
    if (!tx.commit()) {
        result.message = tx.lastError();
        result.written = 0;
        result.apiErrors.clear();
        return result;
    }
    result.committed = true;
    return result;
}

} // namespace generation
