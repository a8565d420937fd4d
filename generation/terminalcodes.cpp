#include "terminalcodes.h"

#include "logging.h"
#include "platform/installationconfig.h"
#include "platform/webget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

constexpr int kChunk = 100;

thread_local QString t_failure;

const QStringList kMembers{u"s_tml_nam"_s, u"s_tml_cod"_s, u"zip_cod"_s,  u"tml_nam"_s,  u"tml_cod"_s,
                           u"cen_nam"_s,   u"cen_cod"_s,   u"pd_tim"_s,   u"dom_rgn"_s,  u"hub_cod"_s,
                           u"dom_mid"_s,   u"es_cod"_s,    u"grp_rnk"_s,  u"es_nam"_s,   u"prt_add"_s,
                           u"wbl_num"_s,   u"wj_trcod"_s,  u"wj_brcod"_s, u"wj_brnme"_s, u"wj_yesno"_s};

// A value as a JSON string with its quotes, so that no address can break the request.
QString json(const QString &text)
{
    const QByteArray a = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString member(const QJsonObject &o, const QString &name)
{
    const QJsonValue v = o.value(name);
    return v.isDouble() ? QString::number(v.toDouble(), 'f', 0) : v.toString();
}

QString terminalCodes(const QString &path, bool waybill, const QString &customer, const QString &senderZip,
                      const QStringList &zips, const QStringList &keys, const QStringList &addresses)
{
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    QString base = config.value(u"Relay/ServiceUrl"_s);
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base + path);
    const QString clientId = config.value(u"Relay/ClientId"_s);
    const int timeoutMs = config.value(u"Relay/TimeoutSec"_s, u"30"_s).toInt() * 1000;
    QString result;
    t_failure.clear();
    qsizetype start = 0;
    // An empty list still asks once.
    do {
        const qsizetype end = qMin(start + kChunk, addresses.size());
        QStringList elements;
        for (qsizetype i = start; i < end; ++i) {
            const QString sep = i == start ? u", "_s : u","_s;
            elements << u"{\"csr_num\":"_s + json(customer) + u",\"msg_key\":"_s + json(keys.value(i)) + sep +
                            u"\"address\":"_s + json(addresses.at(i)) + u",\"snd_zip\":"_s + json(senderZip) +
                            u",\"rcv_zip\":"_s + json(zips.value(i)) + u"}"_s;
        }
        const QString body = u"{\"client_id\":"_s + json(clientId) + u", \"address_list\":["_s +
                             elements.join(u", "_s) + u"]}"_s;
        const platform::WebAnswer answer =
            platform::webPost(url, "text/plain;charset=utf-8", body.toUtf8(), {}, timeoutMs);
        if (!answer.ok) {
            t_failure = answer.error;
            return u"DONOT|Server error|"_s;
        }
        QString text = answer.text();
        text.remove(u'|');
        text.remove(u'$');
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        const QJsonValue list = doc.object().value(u"address_list"_s);
        if (!list.isArray()) {
            qCWarning(lcGeneration) << "terminal coding: an answer without its address list";
            return u"DONOT|Local error|"_s;
        }
        const QJsonArray array = list.toArray();
        for (qsizetype j = 0; j < array.size(); ++j) {
            const QJsonObject e = array.at(j).toObject();
            const QString code = member(e, u"result_code"_s);
            QStringList fields{code, member(e, u"msg_key"_s), member(e, u"result_message"_s)};
            for (const QString &m : kMembers)
                fields << (code == u"OK"_s && (waybill || m != u"wbl_num"_s) ? member(e, m) : QString());
            fields << (start + j < end ? addresses.at(start + j) : QString());
            result += fields.join(u'|') + u'$';
        }
        start = end;
    } while (start < addresses.size());
    return result;
}

} // namespace

QString terminalCodingFailure()
{
    return t_failure;
}

QString RequestTerminalCodes(const QString &csr_num, const QString &snd_zip, const QStringList &rcv_zips,
                             const QStringList &msg_keys, const QStringList &addresses)
{
    return terminalCodes(u"/HanjinAPI/PrintWBLsSC.jsp"_s, false, csr_num, snd_zip, rcv_zips, msg_keys,
                         addresses);
}

QString RequestTerminalCodesWaybill(const QString &csr_num, const QString &snd_zip,
                                    const QStringList &rcv_zips, const QStringList &msg_keys,
                                    const QStringList &addresses)
{
    return terminalCodes(u"/HanjinAPI/PrintWBLsSC_norlik.jsp"_s, true, csr_num, snd_zip, rcv_zips, msg_keys,
                         addresses);
}

} // namespace generation
