#include "xmldocument.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace adrilo {

namespace {
// Deep nesting is refused so that building and freeing the tree stays bounded.
constexpr qsizetype kMaxDepth = 256;
} // namespace

const XmlElement *XmlElement::child(QStringView localName) const
{
    for (const XmlElement &c : children) {
        if (c.name == localName)
            return &c;
    }
    return nullptr;
}

std::optional<QString> XmlElement::childText(QStringView localName) const
{
    const XmlElement *c = child(localName);
    if (!c || c->holdsMoreThanText || c->text.isEmpty())
        return std::nullopt;
    return c->text;
}

const XmlElement *XmlDocument::elementAt(qsizetype topLevelIndex) const
{
    return m_hasRoot && topLevelIndex == m_rootIndex ? &m_root : nullptr;
}

std::optional<XmlDocument> XmlDocument::parse(const QString &text)
{
    XmlDocument doc;
    if (text.isEmpty())
        return doc;

    QXmlStreamReader reader(text);
    QList<XmlElement> stack;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty())
                doc.m_topLevel.append(u"xml"_s);
            break;
        case QXmlStreamReader::DTD:
            if (stack.isEmpty())
                doc.m_topLevel.append(u"#doctype"_s);
            break;
        case QXmlStreamReader::Comment:
            if (stack.isEmpty())
                doc.m_topLevel.append(u"#comment"_s);
            else
                stack.last().holdsMoreThanText = true;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (stack.isEmpty())
                doc.m_topLevel.append(reader.processingInstructionTarget().toString());
            else
                stack.last().holdsMoreThanText = true;
            break;
        case QXmlStreamReader::StartElement: {
            if (stack.size() >= kMaxDepth)
                return std::nullopt;
            if (!stack.isEmpty())
                stack.last().holdsMoreThanText = true;
            XmlElement e;
            e.qualifiedName = reader.qualifiedName().toString();
            e.name = reader.name().toString();
            if (stack.isEmpty()) {
                doc.m_rootIndex = doc.m_topLevel.size();
                doc.m_topLevel.append(e.qualifiedName);
            }
            stack.append(std::move(e));
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlElement done = stack.takeLast();
            if (stack.isEmpty()) {
                doc.m_root = std::move(done);
                doc.m_hasRoot = true;
            } else {
                stack.last().children.append(std::move(done));
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.isEmpty() && !reader.isWhitespace())
                stack.last().text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return doc;
}

} // namespace adrilo
