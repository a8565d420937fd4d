#include "zipsearch.h"

#include "logging.h"

namespace generation {

namespace {

ZipSearchOpener &opener()
{
    static ZipSearchOpener o;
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
    if (!opener()) {
        qCWarning(lcGeneration) << "no zip search is installed";
        return std::nullopt;
    }
    return opener()(owner, keyword);
}

} // namespace generation
