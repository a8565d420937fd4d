/*
 * Sends the addresses of the result grid to the waybill service in batches and turns the answers
 * into entries. run() walks the rows and fills three lists through add(); send() passes them on,
 * empties them and parses the answer. The lists must stay equally long, because position alone
 * ties an address to its zip and key.
 */
#include "waybillregistration.h"

#include "framework/lib_general.h"
#include "logging.h"
#include "terminalcodes.h"
#include "textlists.h"

#include <QThread>

using namespace Qt::StringLiterals;

namespace generation {

bool WaybillRegistration::run(const OrderRows &rows, QList<RegistrationEntry> &entries,
                              const std::function<void(int)> &progress)
{
    entries.clear();
    m_addresses.clear();
    m_zips.clear();
    m_keys.clear();
    const bool hasDetail = rows.layout().has(u"OWNAD2"_s);
    const auto address = [&](int r) {
        QString a = rows.value(r, u"OWNAD1"_s);
        if (hasDetail)
            a += u" "_s + rows.value(r, u"OWNAD2"_s);
        return a.trimmed();
    };
    const auto zip = [&](int r) { return wf_only_numeric(rows.value(r, u"OWNZIP"_s)); };
    const int count = rows.count();
    if (!m_s.bundle) {
        for (int r = 0; r < count; ++r) {
            add(zip(r), address(r), r);
            // The batch goes out as soon as its 50th address is added. A failed batch ends the run
            // at once, so later rows are not sent.
            if (m_addresses.size() >= BatchSize && !send(entries))
                return false;
            if (progress)
                progress(r * 100 / count);
        }
    } else {
        int bundle = 0;
        for (int r = 0; r < count;) {
            // Only neighbouring rows are compared, so the rows of a bundle must stand together.
            // Keywords A, A, B, A give three bundles: ordinal 0 with the address of row 0, 1 with
            // row 2 and 2 with row 3.
            int end = r + 1;
            while (end < count && rows.keyword(end) == rows.keyword(r))
                ++end;
            add(zip(r), address(r), bundle++);
            if (m_addresses.size() >= BatchSize && !send(entries))
                return false;
            if (progress)
                progress(r * 100 / count);
            r = end;
        }
    }
    // Sends what is left below a full batch: 120 addresses go out as 50, 50 and 20. With no rows
    // nothing is sent and the result is true.
    return m_addresses.isEmpty() || send(entries);
}

void WaybillRegistration::add(const QString &zip, const QString &address, int key)
{
    const QString a = registrationAddress(address);
    // A placeholder keeps empty strings out of the address and zip lists.
    m_addresses << (a.isEmpty() ? u"xxx"_s : a);
    m_zips << (zip.isEmpty() ? u"xxx"_s : zip);
    m_keys << QString::number(key);
}

bool WaybillRegistration::send(QList<RegistrationEntry> &entries)
{
    if (m_s.pauseMs > 0)
        QThread::msleep(m_s.pauseMs);
    const QString answer =
        m_s.relay ? m_s.relay(m_s.contract, m_s.senderZip, m_zips, m_keys, m_addresses)
                  : RequestTerminalCodesWaybill(m_s.contract, m_s.senderZip, m_zips, m_keys, m_addresses);
    // The count is taken before the lists are emptied. They are emptied whatever the answer says,
    // so a refused batch does not slip into the next one.
    const qsizetype sent = m_addresses.size();
    m_addresses.clear();
    m_zips.clear();
    m_keys.clear();
    if (answer.left(5).toUpper() == u"DONOT"_s) {
        qCWarning(lcGeneration).noquote() << "waybill registration:" << answer.left(200);
        return false;
    }
    const QStringList records = wf_Rtn_StringList(answer, u"$"_s);
    // The answer must split into one piece more than the addresses sent, 51 for 50; the loop below
    // leaves the last piece unread.
    if (records.size() != sent + 1) {
        qCWarning(lcGeneration) << "waybill registration:" << records.size() - 1 << "records for" << sent;
        return false;
    }
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        const QStringList f = wf_Rtn_StringList(records.at(i), u"|"_s);
        // QStringList::value() gives an empty string past the end, so a short record yields empty
        // fields instead of an invalid access.
        const auto at = [&f](int p) { return f.value(p); };
        RegistrationEntry e;
        if (at(0).toUpper() == u"OK"_s)
            e.number = at(7).isEmpty() ? u"오류내역(터미널정보미등록)"_s : at(18);
        else
            e.number = u"오류내역("_s + at(2) + u")"_s;
        // Appended even when empty, so field p is found at terminal[p - 3].
        for (int p = 3; p <= 16; ++p)
            e.terminal << at(p);
        e.printedAddress = at(17);
        e.sentAddress = at(23);
        e.rowOrdinal = at(1).trimmed().toInt();
        entries << e;
    }
    return true;
}

int wf_list6_index(const QList<RegistrationEntry> &list, int aindex)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).rowOrdinal == aindex)
            return i;
    return -1;
}

QString wf_only_numeric(const QString &astr)
{
    QString out;
    for (const QChar c : astr)
        if (gf_IsNumber(QString(c)))
            out += c;
    return out;
}

// A question mark leaves a space, while quotes, backslashes and line breaks vanish without one:
// a?1'b becomes "a 1b".
QString registrationAddress(QString text)
{
    text.replace(u'?', u' ');
    text.remove(u'\'');
    text.remove(u'"');
    text.remove(u"\r\n"_s);
    text.remove(u'\r');
    text.remove(u'\n');
    text.replace(u"샾"_s, u"샵"_s);
    text.remove(u'\\');
    return text;
}

} // namespace generation
