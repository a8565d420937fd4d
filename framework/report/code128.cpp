#include "code128.h"

#include <zint.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace framework::report {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

std::optional<Code128> encodeCode128(const QString &data, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<Code128> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (data.isEmpty())
        return fail(u"empty barcode text"_s);
    for (const QChar c : data) {
        if (c.unicode() > 0x7f)
            return fail(u"barcode text beyond ASCII: "_s + data);
    }
    const QByteArray bytes = data.toLatin1();

    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return fail(u"barcode encoder out of memory"_s);
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0; // the report prints its own text under the bars
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), 0);
    if (rc >= ZINT_ERROR || !symbol->vector || symbol->width <= 0)
        return fail(u"barcode not encoded: "_s + QString::fromLatin1(symbol->errtxt));

    // The vector's units are a fixed multiple of the module.
    const double perModule = symbol->vector->width / symbol->width;
    Code128 code;
    code.modules = symbol->width;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
        code.bars.append({int(std::lround(r->x / perModule)), int(std::lround(r->width / perModule))});
    return code;
}

} // namespace framework::report
