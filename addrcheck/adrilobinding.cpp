/*
 * Loads the address-check library at run time and wraps its C exports in functions that take and
 * return Qt text. bind() has to succeed first: it fills a table of function pointers that the
 * wrappers then share, and until that happens they answer empty text without calling anything.
 * Each wrapper turns its arguments into narrow text, makes one blocking call and copies the answer
 * before returning, because the library may overwrite that text at its next call. lastFailure()
 * belongs directly after such a call, on the same thread.
 */
#include "adrilobinding.h"

#include "narrowtext.h"
#include "platform/check.h"

#include <QCoreApplication>
#include <QLibrary>

#include <vector>

using namespace Qt::StringLiterals;

namespace adrilo {

namespace {

// The pointers are all null until bind() has found every required export. No lock guards this
// table or the flag below, so bind() must have finished before other threads use the wrappers.
Binding::Exports g_exports;
bool g_bound = false;

// Fn is deduced from the target, so one template serves every signature. The cast checks nothing:
// the name and the member passed together must belong to the same export. A null errorMessage
// suppresses the text, not the failure.
template <typename Fn> bool resolve(QLibrary &library, const char *name, Fn &target, QString *errorMessage)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    if (target)
        return true;
    if (errorMessage) {
        *errorMessage =
            u"주소 확인 라이브러리(%1)에 %2 함수가 없습니다.\n프로그램을 다시 설치하여 주세요."_s.arg(
                library.fileName(), QString::fromLatin1(name));
    }
    return false;
}

} // namespace

bool Binding::bind(QString *errorMessage, const QString &fileName)
{
    if (g_bound)
        return true;
    // Never unloaded: the bound functions and the texts they return must stay valid.
    static QLibrary library;
    QStringList candidates;
    if (!fileName.isEmpty()) {
        candidates << fileName;
    } else {
        // The program's folder is known only once a QCoreApplication exists; before that, the
        // plain name is the single candidate.
        if (QCoreApplication::instance())
            candidates << QCoreApplication::applicationDirPath() + u"/Adrilo"_s;
        candidates << u"Adrilo"_s;
    }
    bool loaded = false;
    for (const QString &candidate : std::as_const(candidates)) {
        // QLibrary adds the platform's prefix and suffix itself, so the candidates carry neither.
        // The first one that loads wins, even if an export turns out to be missing from it.
        library.setFileName(candidate);
        if (library.load()) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        // Names the first candidate only, although a second one may have been tried after it.
        if (errorMessage) {
            *errorMessage =
                u"주소 확인 라이브러리(%1)를 불러올 수 없습니다.\n프로그램을 다시 설치하여 주세요."_s.arg(
                    candidates.first());
        }
        return false;
    }
    // Collected in a local table, so a library that lacks an export leaves g_exports untouched.
    // The && chain stops at the first missing export, and the message names that one.
    Exports e;
    const bool ok = resolve(library, "Get_POSTJUSOO", e.Get_POSTJUSOO, errorMessage) &&
                    resolve(library, "Get_CJJUSOO", e.Get_CJJUSOO, errorMessage) &&
                    resolve(library, "Get_DLJUSOO", e.Get_DLJUSOO, errorMessage) &&
                    resolve(library, "Get_NewHDJUSOO", e.Get_NewHDJUSOO, errorMessage) &&
                    resolve(library, "Get_NewHDJUSOOS", e.Get_NewHDJUSOOS, errorMessage) &&
                    resolve(library, "Get_HJJUSOOS", e.Get_HJJUSOOS, errorMessage);
    if (!ok) {
        // Unloading is possible here because none of the pointers has been handed out yet. A later
        // bind() can then start afresh.
        library.unload();
        return false;
    }
    // Kept out of the chain above because it may be absent; a null pointer makes lastFailure()
    // answer empty text.
    e.Get_LastFailure = reinterpret_cast<Get_LastFailure_fn>(library.resolve("Get_LastFailure"));
    g_exports = e;
    g_bound = true;
    return true;
}

bool Binding::isBound()
{
    return g_bound;
}

const Binding::Exports &Binding::exports()
{
    PARVEX_CHECK(g_bound, return g_exports);
    return g_exports;
}

QString Binding::courierAddress(const QString &customerNumber, const QString &senderAddress,
                                const QString &receiverAddress, const QString &boxType)
{
    if (!g_bound || !g_exports.Get_CJJUSOO)
        return {};
    using NarrowText::fromWide;
    // The narrow temporaries live until the end of this full expression, so their constData()
    // pointers hold for the whole call.
    const char *answer =
        g_exports.Get_CJJUSOO(fromWide(customerNumber).constData(), fromWide(senderAddress).constData(),
                              fromWide(receiverAddress).constData(), fromWide(boxType).constData());
    // An answer that is not valid CP949 also becomes empty text, so the caller cannot tell it from
    // no answer.
    return NarrowText::toWide(answer).value_or(QString());
}

QString Binding::postalArea(const QString &serviceKey, const QString &zip, const QString &address)
{
    if (!g_bound || !g_exports.Get_POSTJUSOO)
        return {};
    using NarrowText::fromWide;
    const char *answer = g_exports.Get_POSTJUSOO(fromWide(serviceKey).constData(), fromWide(zip).constData(),
                                                 fromWide(address).constData());
    return NarrowText::toWide(answer).value_or(QString());
}

QString Binding::ediArea(const QString &userId, const QString &password, const QString &address)
{
    if (!g_bound || !g_exports.Get_DLJUSOO)
        return {};
    using NarrowText::fromWide;
    const char *answer = g_exports.Get_DLJUSOO(fromWide(userId).constData(), fromWide(password).constData(),
                                               fromWide(address).constData());
    return NarrowText::toWide(answer).value_or(QString());
}

QString Binding::gatewayAddresses(const QString &id, const QString &ignored, const QString &network,
                                  const QString &address)
{
    if (!g_bound || !g_exports.Get_NewHDJUSOO)
        return {};
    using NarrowText::fromWide;
    const char *answer =
        g_exports.Get_NewHDJUSOO(fromWide(id).constData(), fromWide(ignored).constData(),
                                 fromWide(network).constData(), fromWide(address).constData());
    return NarrowText::toWide(answer).value_or(QString());
}

namespace {

// Narrow copies of a list that live as long as the call.
struct NarrowList
{
    // The view points into items, and items point into bytes, so all three must live as long as
    // the call. A copy of this struct would still point into the original's vector.
    explicit NarrowList(const QStringList &list)
    {
        bytes.reserve(list.size());
        for (const QString &text : list)
            bytes.append(NarrowText::fromWide(text));
        // The pointers are gathered in a second pass, once bytes is complete and no longer
        // changes.
        for (const QByteArray &b : bytes)
            items.push_back(b.constData());
        view = {int(items.size()), items.data()};
    }
    QList<QByteArray> bytes;
    std::vector<const char *> items;
    AdriloStringList view{};
};

} // namespace

QString Binding::gatewayAddressBatch(const QString &id, const QString &ignored, const QString &network,
                                     const QStringList &keys, const QStringList &addresses)
{
    if (!g_bound || !g_exports.Get_NewHDJUSOOS)
        return {};
    using NarrowText::fromWide;
    // Named locals, because the library reads the lists through &k.view and &a.view during the
    // call. The lists may differ in length: the addresses decide how many entries are used.
    const NarrowList k(keys);
    const NarrowList a(addresses);
    const char *answer = g_exports.Get_NewHDJUSOOS(fromWide(id).constData(), fromWide(ignored).constData(),
                                                   fromWide(network).constData(), &k.view, &a.view);
    return NarrowText::toWide(answer).value_or(QString());
}

QString Binding::gtxAddressBatch(const QString &id, const QString &serviceKey, const QString &kind,
                                 const QStringList &keys, const QStringList &addresses)
{
    if (!g_bound || !g_exports.Get_HJJUSOOS)
        return {};
    using NarrowText::fromWide;
    const NarrowList k(keys);
    const NarrowList a(addresses);
    const char *answer = g_exports.Get_HJJUSOOS(fromWide(id).constData(), fromWide(serviceKey).constData(),
                                                fromWide(kind).constData(), &k.view, &a.view);
    return NarrowText::toWide(answer).value_or(QString());
}

QString Binding::lastFailure()
{
    if (!g_bound || !g_exports.Get_LastFailure)
        return {};
    return NarrowText::toWide(g_exports.Get_LastFailure()).value_or(QString());
}

} // namespace adrilo
