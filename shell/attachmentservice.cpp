/*
 * Sends and fetches single files over HTTP, blocking the caller until each request ends. The
 * constructor settles the base address and the timeout; upload and download then each create their
 * own network manager, start one request and wait in waitFor until the reply finishes or is
 * aborted. Both clear m_error on entry and fill it before returning false, so errorText() speaks
 * of the latest call. The two name functions are static and touch neither the state nor the
 * network.
 */
#include "attachmentservice.h"

#include "logging.h"
#include "platform/installationconfig.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Waits for the reply without taking user input; false on timeout (the reply is aborted).
bool waitFor(QNetworkReply *reply, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    // The flag is set before abort() because abort() emits finished, which quits the loop. An
    // aborted reply also carries an error, so the flag is what tells callers that time ran out.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Started once and not restarted by progress, so the limit covers the whole transfer and not
    // just silence on the line.
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !timedOut;
}

// The status is 0 when no HTTP answer arrived, and then Qt's own text is used. A 404 gives "HTTP
// 404", a refused connection gives errorString().
QString replyError(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return u"HTTP "_s + QString::number(status);
    return reply->errorString();
}

} // namespace

AttachmentService::AttachmentService(const QString &host)
{
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    m_base = config.value(u"Attachments/ServiceUrl"_s).trimmed();
    if (m_base.isEmpty())
        m_base = u"http://"_s + host + u":2001"_s;
    // The paths appended later begin with a slash, so "host/files//" is cut to "host/files" here.
    while (m_base.endsWith(u'/'))
        m_base.chop(1);
    // Seconds become milliseconds. A configured 0 or negative value counts as one second, giving
    // 1000.
    m_timeoutMs = qMax(1, config.intValue(u"Attachments/TimeoutSec"_s, 60)) * 1000;
}

QUrl AttachmentService::uploadUrl() const
{
    return QUrl(m_base + u"/Parvex/Upload"_s);
}

QUrl AttachmentService::downloadUrl(const QString &month, const QString &fileName) const
{
    // Encoding each segment by itself keeps a slash, "#" or "?" in a name from changing the URL's
    // structure: "a b#1.txt" becomes "a%20b%231.txt". The encoded result is plain ASCII, so
    // fromLatin1 loses nothing.
    const QString path = u"/Parvex/FileUpload/"_s + QString::fromLatin1(QUrl::toPercentEncoding(month)) +
                         u'/' + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    return QUrl(m_base + path, QUrl::StrictMode);
}

bool AttachmentService::upload(const QString &filePath, const QString &month)
{
    m_error.clear();
    auto *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        m_error = file->errorString();
        delete file;
        return false;
    }
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The body is read from the file while the request runs, so the file must outlive this setup.
    // It belongs to the multipart, which later belongs to the reply, and deleting the reply frees
    // all three.
    file->setParent(multi);
    QHttpPart date;
    date.setHeader(QNetworkRequest::ContentDispositionHeader, u"form-data; name=\"UploadDate\""_s);
    date.setBody(month.toUtf8());
    multi->append(date);
    QHttpPart part;
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader,
        QString(u"form-data; name=\"UploadFile\"; filename=\""_s + uploadName(filePath) + u"\""_s));
    part.setHeader(QNetworkRequest::ContentTypeHeader, u"application/octet-stream"_s);
    part.setBodyDevice(file);
    multi->append(part);

    QNetworkAccessManager manager;
    QNetworkRequest request(uploadUrl());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = manager.post(request, multi);
    multi->setParent(reply);
    const bool answered = waitFor(reply, m_timeoutMs);
    const bool ok = answered && reply->error() == QNetworkReply::NoError;
    if (!ok) {
        m_error = answered ? replyError(reply) : u"timeout"_s;
        qCWarning(lcShell).noquote() << "attachment upload failed:" << m_error;
    }
    reply->readAll(); // the answer says nothing more
    delete reply;
    return ok;
}

bool AttachmentService::download(const QString &month, const QString &fileName, const QString &targetPath)
{
    m_error.clear();
    // QSaveFile collects the data apart from targetPath until commit(). Opening it before the
    // request means an unwritable target fails without any network traffic.
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly)) {
        m_error = out.errorString();
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(downloadUrl(month, fileName));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = manager.get(request);
    bool written = true;
    // Emptying the reply as data arrives keeps a large file out of memory. After one short write,
    // written stays false and later chunks are read but dropped.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        written = written && out.write(chunk) == chunk.size();
    });
    const bool answered = waitFor(reply, m_timeoutMs);
    if (answered && reply->error() == QNetworkReply::NoError) {
        // Picks up bytes that no readyRead handler has taken yet.
        const QByteArray rest = reply->readAll();
        written = written && out.write(rest) == rest.size();
    }
    bool ok = answered && reply->error() == QNetworkReply::NoError && written;
    // The timeout is tested first because the abort leaves an error on the reply too; a write
    // failure comes next, since the reply itself may then be without error.
    if (!ok)
        m_error = !answered ? u"timeout"_s : (!written ? out.errorString() : replyError(reply));
    delete reply;
    if (ok && !out.commit()) {
        ok = false;
        m_error = out.errorString();
    }
    // The body of an HTTP error answer may already have been written to out, so it is discarded
    // here instead of reaching targetPath.
    if (!ok) {
        out.cancelWriting();
        qCWarning(lcShell).noquote() << "attachment download failed:" << m_error;
    }
    return ok;
}

QString AttachmentService::uploadName(const QString &filePath)
{
    // A quote would end the header's value early.
    QString name = QFileInfo(filePath).fileName();
    name.replace(u'"', u'_');
    return name;
}

// For example "x\re:port?.txt. " is cut to "re:port?.txt. ", becomes "re_port_.txt. " and ends as
// "re_port_.txt".
QString AttachmentService::safeFileName(const QString &name)
{
    QString base = name;
    base.replace(u'\\', u'/');
    base = base.section(u'/', -1);
    QString clean;
    for (const QChar c : std::as_const(base)) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c))
            clean += u'_';
        else
            clean += c;
    }
    clean = clean.trimmed();
    // Names of only dots are folders; trailing dots and blanks vanish on Windows.
    while (clean.endsWith(u'.') || clean.endsWith(u' '))
        clean.chop(1);
    // Reached by an empty name, one ending in a slash, or one such as "..", which has just lost
    // both dots.
    if (clean.isEmpty())
        return u"attachment"_s;
    return clean;
}

} // namespace shell
