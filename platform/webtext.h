#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The text of a web answer: decoded by the charset of its Content-Type, every
// Korean label read as code page 949 ("windows-949", the superset those
// servers send); without a usable charset as UTF-8 when the bytes are UTF-8,
// else as code page 949.
QString decodeWebText(const QByteArray &body, const QByteArray &contentType);

} // namespace platform
