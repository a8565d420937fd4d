/*
 * Measures message texts and writes them as rows for the gateway. byteCount and queue both pass
 * the text through gatewayText, so the count covers the same characters that are stored. queue
 * picks the table by the message's mms flag alone and does not measure the text, so the caller
 * must choose beforehand.
 */
#include "smsgateway.h"

#include "platform/installationconfig.h"
#include "platform/txdataset.h"

#include <QDateTime>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace shell::sms {

namespace {

// The gateway's account of this program.
const QString kGatewayUser = u"KAMSEL"_s;

} // namespace

int byteCount(const QString &text)
{
    int bytes = 0;
    const QString crlf = gatewayText(text);
    // Whole code points, not UTF-16 units: a surrogate pair counts once, as two bytes. "가A" and a
    // line feed give 2 + 1 + 2 = 5.
    for (const char32_t c : QStringView(crlf).toUcs4())
        bytes += c < 0x80 ? 1 : 2;
    return bytes;
}

QString gatewayText(const QString &text)
{
    QString out = text;
    // Everything goes down to a bare line feed first. Adding the carriage return straight away
    // would turn an existing CR LF into CR CR LF.
    out.replace(u"\r\n"_s, u"\n"_s);
    out.replace(u'\r', u'\n');
    out.replace(u"\n"_s, u"\r\n"_s);
    return out;
}

QString callCentreNumber()
{
    return platform::InstallationConfig::instance().value(u"Sms/CallCentreNumber"_s);
}

platform::Result<> queue(TRemoteDBDatabase *db, const Message &message)
{
    // A table name cannot be a bound parameter, so it is joined into the text; the message's
    // values are all bound.
    const QString table =
        platform::InstallationConfig::pdaSchema() + (message.mms ? u".SDK_MMS_SEND"_s : u".SDK_SMS_SEND"_s);
    TXDataset q(db);
    if (message.mms) {
        q.setSQL(
            u"INSERT INTO "_s + table +
            u" (USER_ID, MMS_MSG, NOW_DATE, SEND_DATE,      CALLBACK, DEST_INFO, RESERVED2, RESERVED3, "
            u"SUBJECT )  VALUES (:USER_ID, :MSG, :STAMP, :STAMP,          :CALLBACK, :DEST_INFO, :ORIGIN, "
            u":EMPLOYEE, :SUBJECT) "_s);
        q.setParam(u"SUBJECT"_s, message.subject);
    } else {
        q.setSQL(
            u"INSERT INTO "_s + table +
            u" (USER_ID, SMS_MSG, NOW_DATE, SEND_DATE,      CALLBACK, DEST_INFO, RESERVED2, RESERVED3 )  "
            u"VALUES (:USER_ID, :MSG, :STAMP, :STAMP,          :CALLBACK, :DEST_INFO, :ORIGIN, :EMPLOYEE) "_s);
    }
    // Sent at once: queued and send time are the same.
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
    q.setParam(u"USER_ID"_s, kGatewayUser);
    q.setParam(u"MSG"_s, gatewayText(message.text));
    q.setParam(u"STAMP"_s, stamp);
    q.setParam(u"CALLBACK"_s, message.callback);
    q.setParam(u"DEST_INFO"_s, QString(u"^"_s + message.number));
    q.setParam(u"ORIGIN"_s, message.origin);
    q.setParam(u"EMPLOYEE"_s, message.employee);
    if (q.ExecSQL())
        return {};
    return platform::failure(q.lastError());
}

} // namespace shell::sms
