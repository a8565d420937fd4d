#include "soapenvelope.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace adrilo::SoapEnvelope {

QByteArray build(Version version, const QString &targetNamespace, const QString &operation,
                 const std::function<void(QXmlStreamWriter &)> &writeParameters)
{
    const QString envelopeNs = version == Version::Soap12 ? u"http://www.w3.org/2003/05/soap-envelope"_s
                                                          : u"http://schemas.xmlsoap.org/soap/envelope/"_s;
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(envelopeNs, u"soap"_s);
    w.writeNamespace(targetNamespace, u"ns"_s);
    w.writeStartElement(envelopeNs, u"Envelope"_s);
    w.writeStartElement(envelopeNs, u"Body"_s);
    w.writeStartElement(targetNamespace, operation);
    writeParameters(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

std::optional<XmlElement> bodyElement(const QString &answer, const QString &localName)
{
    const std::optional<XmlDocument> doc = XmlDocument::parse(answer);
    if (!doc || !doc->root() || doc->root()->name != u"Envelope"_s)
        return std::nullopt;
    const XmlElement *body = doc->root()->child(u"Body");
    if (!body || body->child(u"Fault"))
        return std::nullopt;
    const XmlElement *element = body->child(localName);
    if (!element)
        return std::nullopt;
    return *element;
}

} // namespace adrilo::SoapEnvelope
