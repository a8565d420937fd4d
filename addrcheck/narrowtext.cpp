#include "narrowtext.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

constexpr const char *kNarrowCodec = "CP949";

class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

qsizetype utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// replacement: nullptr stops at the first invalid sequence, otherwise it is written instead of it.
std::optional<QByteArray> convert(const char *to, const char *from, const QByteArray &input,
                                  const char *replacement)
{
    Converter cv(to, from);
    if (!cv.valid())
        return std::nullopt;
    QByteArray out;
    out.reserve(input.size() * 2 + 16);
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = size_t(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cv.handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, qsizetype(sizeof buffer - outLeft));
        if (rc != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        if (!replacement)
            return std::nullopt;
        out.append(replacement);
        const size_t skip = qMin(inLeft, size_t(utf8SequenceLength(static_cast<unsigned char>(*in))));
        in += skip;
        inLeft -= skip;
        iconv(cv.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    char *outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cv.handle(), nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, qsizetype(sizeof buffer - outLeft));
    return out;
}

} // namespace

namespace adrilo::NarrowText {

std::optional<QString> toWide(const char *narrow)
{
    if (!narrow)
        return QString();
    return toWide(QByteArray(narrow, qsizetype(std::strlen(narrow))));
}

std::optional<QString> toWide(const QByteArray &narrow)
{
    if (narrow.isEmpty())
        return QString();
    const std::optional<QByteArray> utf8 = convert("UTF-8", kNarrowCodec, narrow, nullptr);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

std::optional<QStringList> toWideList(const AdriloStringList *list)
{
    QStringList result;
    const int count = listCount(list);
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> item = toWide(list->items[i]);
        if (!item)
            return std::nullopt;
        result.append(*item);
    }
    return result;
}

int listCount(const AdriloStringList *list)
{
    return list && list->items && list->count > 0 ? list->count : 0;
}

std::optional<QString> listItem(const AdriloStringList *list, int index)
{
    if (index < 0 || index >= listCount(list))
        return QString();
    return toWide(list->items[index]);
}

QByteArray fromWide(const QString &wide)
{
    if (wide.isEmpty())
        return {};
    return convert(kNarrowCodec, "UTF-8", wide.toUtf8(), "?").value_or(QByteArray());
}

} // namespace adrilo::NarrowText
