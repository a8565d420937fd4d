/*
 * Draws the secrets for a temporary password and composes the mail's link and HTML text. make()
 * works in a fixed order: both secrets, then the hash of the password, then the link that needs
 * the hash and the key. htmlBody() only formats what make() stored. mailServer() reads the
 * settings anew at each call.
 */
#include "temppasswordmail.h"

#include "platform/check.h"
#include "platform/installationconfig.h"
#include "tfkdm.h"

#include <QRandomGenerator>
#include <QUrl>

using namespace Qt::StringLiterals;

// The drawn index itself is the digit. An alphabet of length 10 gives 0 to 9; a longer one could
// give two-digit numbers and so more than four characters.
QString RandomDigits(const QString &alphabet)
{
    PARVEX_CHECK(!alphabet.isEmpty(), return {});
    QString out;
    for (int i = 0; i < 4; ++i)
        out += QString::number(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return out;
}

QString RandomLetters(const QString &alphabet)
{
    // An empty alphabet has no valid index for at().
    PARVEX_CHECK(!alphabet.isEmpty(), return {});
    QString out;
    for (int i = 0; i < 4; ++i)
        out += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return out;
}

namespace {

QString freshSecret()
{
    return RandomDigits(u"1234567890"_s) + RandomLetters(u"abcdefghijklmnopqrstuvwxyz"_s);
}

// Encoding keeps characters such as & or # in a value from ending the parameter: "a&b" becomes
// "a%26b". The encoded form is pure ASCII, so reading it as Latin-1 loses nothing.
QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

namespace shell {

platform::SmtpClient::Server mailServer()
{
    const platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    platform::SmtpClient::Server server;
    server.host = cfg.value(u"Mail/Host"_s);
    server.port = cfg.intValue(u"Mail/Port"_s, 465);
    server.userName = cfg.value(u"Mail/Sender"_s);
    server.password = cfg.value(u"Mail/Password"_s);
    server.caFile = cfg.value(u"Mail/CaFile"_s);
    server.timeoutSec = cfg.intValue(u"Mail/TimeoutSec"_s, 30);
    return server;
}

TempPasswordMail TempPasswordMail::make(const QString &userId, const QString &sendTime,
                                        const QString &changePageUrl)
{
    TempPasswordMail m;
    m.password = freshSecret();
    m.changeKey = freshSecret();
    m.passwordHash = TfKDM::gm_sha256(m.password);
    // The hash and the key consist of letters and digits only and go in unencoded.
    m.link = changePageUrl + u"?userid="_s + queryValue(userId) + u"&newpsw="_s + m.passwordHash +
             u"&snddat="_s + queryValue(sendTime) + u"&chnkey="_s + m.changeKey;
    return m;
}

QString TempPasswordMail::htmlBody() const
{
    // Escaping turns each & between the link's parameters into &amp;, as an HTML attribute needs;
    // the mail reader turns it back.
    return u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head><body>"
           u"<div style=\"font-size:20px\"><h1><a href=\""_s +
           link.toHtmlEscaped() +
           u"\"><font color=\"red\">  클릭  </font></a></h1>  을 눌러야 임시 비밀번호로 "_s + password +
           u" 변경  됩니다.<br></div>  임시 패스워드를 변경하려면 로그인창의 옵션 페이지에서 변경하시면 "
           u"됩니다."
           u"</body></html>"_s;
}

} // namespace shell
