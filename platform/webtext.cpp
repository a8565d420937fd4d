#include "webtext.h"

#include <QList>
#include <QStringDecoder>

namespace platform {

QString decodeWebText(const QByteArray &body, const QByteArray &contentType)
{
    QByteArray charset;
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed();
    }
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
        charset = charset.mid(1, charset.size() - 2);
    // ICU's "CP949" is IBM's table and its "EUC-KR" lacks the extended syllables ("똠") that Korean
    // servers send under that label; every Korean label is read as "windows-949", its superset.
    static const QList<QByteArray> koreanLabels{"cp949",      "ms949",          "uhc",
                                                "euc-kr",     "euckr",          "cseuckr",
                                                "korean",     "ks_c_5601-1987", "ks_c_5601-1989",
                                                "ksc5601",    "ksc_5601",       "csksc56011987",
                                                "iso-ir-149", "x-windows-949",  "windows-949"};
    if (koreanLabels.contains(charset.toLower()))
        charset = "windows-949";
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(body);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder korean("windows-949");
    return korean.decode(body);
}

} // namespace platform
