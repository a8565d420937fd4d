#pragma once

// A small read-only tree of an XML answer, enough for the postal answer and the SOAP envelopes.
// Whitespace-only text is dropped, as a DOM reader without preserved whitespace does.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace adrilo {

struct XmlElement
{
    QString qualifiedName;
    QString name; // local name
    QString text; // the character data directly inside
    bool holdsMoreThanText = false;
    QList<XmlElement> children;

    // The first child element of that local name.
    const XmlElement *child(QStringView localName) const;
    // The text of that child when it holds text alone and is not empty.
    std::optional<QString> childText(QStringView localName) const;
};

class XmlDocument
{
public:
    // Nothing when the text is not well-formed XML (or nests deeper than any answer we read).
    // Empty text gives an empty document. The text is already decoded: a declared encoding is
    // not applied again.
    static std::optional<XmlDocument> parse(const QString &text);

    // The top-level nodes in order: "xml" for the declaration, "#comment", a processing
    // instruction's target, "#doctype", or an element's qualified name.
    const QList<QString> &topLevelNodes() const { return m_topLevel; }
    // The top-level node at that position when it is the root element.
    const XmlElement *elementAt(qsizetype topLevelIndex) const;
    const XmlElement *root() const { return m_hasRoot ? &m_root : nullptr; }

private:
    QList<QString> m_topLevel;
    qsizetype m_rootIndex = -1;
    bool m_hasRoot = false;
    XmlElement m_root;
};

} // namespace adrilo
