/*
 * Sends one HTML mail per call through libcurl, over a TLS connection that is used once. The send
 * call checks the addresses and the host, builds the whole message in memory and lets curl pull it
 * piece by piece through the read callback. It blocks until the transfer ends or times out, then
 * reports success or an error class with a text. Apart from curl's global setup, no state is kept
 * between calls.
 */
#include "smtpclient.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMail, "parvex.mail")

namespace {

// The once flag makes simultaneous first sends wait for a single global setup, which must be
// finished before a handle is created.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload
{
    QByteArray data;
    qsizetype offset = 0;
};

// Called repeatedly by curl until it returns 0, which ends the message. With a 16384-byte buffer,
// 20000 bytes go out as 16384, then 3616, then 0.
size_t readBody(char *buffer, size_t size, size_t count, void *user)
{
    auto *up = static_cast<Upload *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, up->data.size() - up->offset);
    if (n <= 0)
        return 0;
    memcpy(buffer, up->data.constData() + up->offset, size_t(n));
    up->offset += n;
    return size_t(n);
}

// The message is never rewound: a rewind would send it again on a new connection.
int refuseSeek(void *, curl_off_t, int)
{
    return CURL_SEEKFUNC_CANTSEEK;
}

QByteArray encodedWord(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text) {
        // Control characters also force the encoded form, so a line break in a subject or name
        // ends up inside the base64 and cannot start another header line.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QString errorClassOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    // Curl uses this code for the overall time limit too, so a stall in mid-transfer is also
    // classed as SmtpConnectError.
    case CURLE_OPERATION_TIMEDOUT:
        return u"SmtpConnectError"_s;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_USE_SSL_FAILED:
        return u"SmtpTlsError"_s;
    case CURLE_LOGIN_DENIED:
        return u"SmtpAuthError"_s;
    default:
        return u"SmtpSendError"_s;
    }
}

struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

namespace platform {

// The address is later placed between angle brackets in headers and SMTP commands, so brackets,
// blanks, control characters and list separators are refused. Letters outside ASCII pass.
bool SmtpClient::isPlainAddress(const QString &address)
{
    if (address.isEmpty() || address.size() > 254 || address.count(u'@') != 1 || address.startsWith(u'@') ||
        address.endsWith(u'@'))
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == u'<' || c == u'>' || c == u'"' || c == u'\\' ||
            c == u',' || c == u';')
            return false;
    }
    return true;
}

QByteArray SmtpClient::composeMessage(const Mail &mail, const QDateTime &date)
{
    const QByteArray body = mail.htmlBody.toUtf8().toBase64();
    QByteArray out;
    // The C locale keeps day and month names in English, as the Date header requires, whatever the
    // user's language.
    const QLocale c = QLocale::c();
    // Minutes east of UTC, with the sign written separately: 540 becomes +0900 and -210 becomes
    // -0330.
    const int offset = date.offsetFromUtc() / 60;
    out += "Date: " + c.toString(date, u"ddd, dd MMM yyyy HH:mm:ss "_s).toLatin1() +
           (offset < 0 ? "-" : "+") + QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0') +
           QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0') + "\r\n";
    out += "From: " + encodedWord(mail.senderName) + " <" + mail.senderAddress.toUtf8() + ">\r\n";
    out += "To: <" + mail.recipient.toUtf8() + ">\r\n";
    out += "Subject: " + encodedWord(mail.subject) + "\r\n";
    const QString domain = mail.senderAddress.section(u'@', 1);
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain.toUtf8() +
           ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    // Base64 lines in a mail may hold at most 76 characters; 100 characters become lines of 76 and
    // 24.
    for (qsizetype i = 0; i < body.size(); i += 76)
        out += body.mid(i, 76) + "\r\n";
    return out;
}

SmtpClient::Result SmtpClient::send(const Server &server, const Mail &mail)
{
    Result result;
    if (!isPlainAddress(mail.senderAddress) || !isPlainAddress(mail.recipient)) {
        result.errorClass = u"SmtpAddressError"_s;
        result.message = u"메일 주소가 올바르지 않습니다."_s;
        return result;
    }
    if (server.host.isEmpty()) {
        result.errorClass = u"SmtpConnectError"_s;
        result.message = u"메일 서버가 설정되지 않았습니다."_s;
        return result;
    }
    initCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.errorClass = u"SmtpSendError"_s;
        result.message = u"메일 전송을 시작할 수 없습니다."_s;
        return result;
    }
    CURL *h = curl.get();
    // Curl gets only a pointer to this, as it does for the recipient list and the error buffer, so
    // all three must stay in scope until the transfer has ended.
    Upload upload{composeMessage(mail, QDateTime::currentDateTime()), 0};
    const QByteArray url = "smtps://" + server.host.toUtf8() + ":" + QByteArray::number(server.port);
    const QByteArray user = server.userName.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray from = "<" + mail.senderAddress.toUtf8() + ">";
    const QByteArray caFile = server.caFile.toLocal8Bit();
    std::unique_ptr<curl_slist, SlistDeleter> rcpt(
        curl_slist_append(nullptr, QByteArray("<" + mail.recipient.toUtf8() + ">").constData()));
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Peer verification checks the certificate chain; the value 2 below also requires the
    // certificate to match the host name.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_SEEKFUNCTION, refuseSeek);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    // Keeps curl from using signals for its timeouts, which would be unsuitable in a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The lower bound matters because curl takes 0 as its default for the connect limit and as no
    // limit at all for the whole transfer: 0 becomes 1 second, 1000 becomes 300.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(qBound(1, server.timeoutSec, 300)));
    curl_easy_setopt(h, CURLOPT_TIMEOUT, long(qBound(1, server.timeoutSec, 300)));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK) {
        result.outcome = Outcome::Sent;
        return result;
    }
    // A refused login has an outcome of its own, so callers can tell it from other failures
    // without parsing the error class.
    result.outcome = code == CURLE_LOGIN_DENIED ? Outcome::LoginRejected : Outcome::Failed;
    result.errorClass = errorClassOf(code);
    // The buffer starts out zeroed and stays empty when curl has no detail to give; the general
    // text for the code is used then.
    result.message = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    qCWarning(lcMail).noquote() << "mail to the server" << server.host << "failed:" << result.errorClass
                                << result.message;
    return result;
}

} // namespace platform
