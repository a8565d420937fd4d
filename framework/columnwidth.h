#pragma once

#include <QString>

class QHeaderView;

namespace framework {

// The width a list column gets: the declared one, widened where its title
// (each of its lines) would not show whole in the header's font. Declared
// widths were measured at another font, in which the titles fitted.
int titledColumnWidth(const QHeaderView *header, const QString &title, int width);

} // namespace framework
