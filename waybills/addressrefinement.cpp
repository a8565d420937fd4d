/*
 * Takes one receiver address to a refined answer: the service id, key and address become code page
 * 949 bytes, the bound library is called once, and the first record of its reply is split into
 * fields. Cleaning is a step of its own that the refinement does not run, so a caller that wants
 * it passes the cleaned text in.
 */
#include "addressrefinement.h"

#include "addrcheck/adrilobinding.h"
#include "framework/lib_general.h"
#include "logging.h"
#include "platform/installationconfig.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace waybills {

namespace {

std::optional<QByteArray> narrow(const QString &text)
{
    QStringEncoder encoder("windows-949");
    QByteArray bytes = encoder.encode(text);
    // A character outside the code page gives no value instead of a substitute; empty text is no
    // error and gives an empty array.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace

QString cleanRefinementAddress(const QString &address)
{
    QString text = address;
    for (const QString &c : {u"$"_s, u"'"_s, u"\\"_s})
        text = gf_DelString(text, c);
    // The pair goes first so that it becomes one blank; the loop below would make two of it.
    text.replace(u"\r\n"_s, u" "_s);
    for (const QChar c : {u'\r', u'\n', u'\t'})
        text.replace(c, u' ');
    return text.replace(u"샾"_s, u"샵"_s);
}

Refinement refineAddress(const QString &address)
{
    Refinement r;
    // Set before the checks so that each early return reports a failure; only a reply that gets
    // past them clears it.
    r.failed = true;
    if (!adrilo::Binding::isBound()) {
        qCWarning(lcWaybills) << "address refinement: the address-check library is not bound";
        return r;
    }
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    const std::optional<QByteArray> id = narrow(config.value(u"AddressRefinement/ServiceId"_s));
    const std::optional<QByteArray> key = narrow(config.value(u"AddressRefinement/ServiceKey"_s));
    const std::optional<QByteArray> text = narrow(address);
    if (!id || !key || !text)
        return r;
    const char *keyItems[] = {"1"};
    const char *addressItems[] = {text->constData()};
    const AdriloStringList keys{1, keyItems};
    const AdriloStringList addresses{1, addressItems};
    const char *reply =
        adrilo::Binding::exports().Get_HJJUSOOS(id->constData(), key->constData(), "H", &keys, &addresses);
    QStringDecoder decoder("windows-949");
    const QString answer = reply ? decoder.decode(QByteArrayView(reply)) : QString();
    // A null reply was decoded to an empty string, so it ends here as well.
    if (answer.left(5).toUpper() == u"DONOT"_s || answer.isEmpty()) {
        r.cause = adrilo::Binding::lastFailure();
        return r;
    }
    // The first record; its fields separated by "|".
    const QStringList fields = answer.section(u'$', 0, 0).split(u'|');
    r.failed = false;
    // value() gives an empty string for a field the record lacks: "ok|x" leaves zip empty.
    r.result = fields.value(0);
    r.message = fields.value(1);
    r.zip = fields.value(7);
    return r;
}

} // namespace waybills
