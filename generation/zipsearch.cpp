/*
 * Passes each zip question to one process-wide opener function, which is the framework's dialog
 * until setZipSearchOpener() replaces it.
 */
#include "zipsearch.h"

#include "framework/zipsearch.h"
#include "logging.h"

namespace generation {

namespace {

// The generation's dialog, found by its class name.
std::optional<ZipChoice> openDialog(QWidget *owner, const QString &keyword)
{
    framework::ZipSearchRequest request;
    request.owner = owner;
    request.keyword = keyword;
    request.className = framework::GenerationZipSearchClassName.toString();
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    if (!found)
        return std::nullopt;
    return ZipChoice{found->zip, found->address, found->detail, found->zipOnly};
}

// Created on first use and returned by reference, so that the setter can replace it in place.
ZipSearchOpener &opener()
{
    static ZipSearchOpener o = openDialog;
    return o;
}

} // namespace

ZipSearchOpener setZipSearchOpener(ZipSearchOpener o)
{
    ZipSearchOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

std::optional<ZipChoice> askZip(QWidget *owner, const QString &keyword)
{
    // An empty function may have been installed, and calling an empty std::function throws.
    if (!opener()) {
        qCWarning(lcGeneration) << "no zip search is installed";
        return std::nullopt;
    }
    return opener()(owner, keyword);
}

} // namespace generation
