#pragma once

// SOAP envelopes for the document/literal services: one operation element in the service's
// namespace whose children are written by the caller, and reading the operation's answer element.

#include "xmldocument.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QXmlStreamWriter;

namespace adrilo::SoapEnvelope {

enum class Version { Soap11, Soap12 };

// writeParameters writes the children of the operation element.
QByteArray build(Version version, const QString &targetNamespace, const QString &operation,
                 const std::function<void(QXmlStreamWriter &)> &writeParameters);

// The element of that local name directly inside the answer's Body; nothing for an unreadable
// answer, a fault, or an answer without that element.
std::optional<XmlElement> bodyElement(const QString &answer, const QString &localName);

} // namespace adrilo::SoapEnvelope
