/*
 * Translates a screen's mask into QLineEdit's notation and later reads shown text back against it.
 * parse walks the picture once and builds two things in step: the Qt mask and m_positions, with
 * one entry for each character cell; case switches take no cell and add no entry. value and
 * isComplete index the shown text by that table, so they need the text with its blanks and
 * literals still in place.
 */
#include "editmask.h"

using namespace Qt::StringLiterals;

namespace framework::areas {

namespace {

// Characters QLineEdit reads as mask characters; a literal of ours among them is escaped.
bool isQtMaskChar(QChar c)
{
    static const QString special = u"AaNnXx90Dd#HhBb><!\\[]{}"_s;
    return special.contains(c);
}

} // namespace

EditMask EditMask::parse(const QString &mask)
{
    EditMask m;
    if (mask.isEmpty())
        return m;
    QString picture = mask;
    // The two trailing fields; a ";" escaped with "\" belongs to the picture.
    QStringList fields;
    // Peeled off from the right, so "###-###;0;_" yields "_" first and then "0"; prepending
    // restores the written order. A lone field is taken as the literals flag and leaves the blank
    // at its default.
    for (int k = 0; k < 2; ++k) {
        const qsizetype at = picture.lastIndexOf(u';');
        if (at < 0 || (at > 0 && picture.at(at - 1) == u'\\'))
            break;
        fields.prepend(picture.mid(at + 1));
        picture.truncate(at);
    }
    if (fields.size() == 2) {
        m.m_saveLiterals = fields.at(0).trimmed() != u"0"_s;
        if (!fields.at(1).isEmpty())
            m.m_blank = fields.at(1).at(0);
    } else if (fields.size() == 1) {
        m.m_saveLiterals = fields.at(0).trimmed() != u"0"_s;
    }

    QString qt;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        auto input = [&](QChar q, bool required) {
            qt += q;
            m.m_positions.append({false, required});
        };
        switch (c.unicode()) {
        case '0':
            // The two notations use these digits the opposite way round: in Qt's mask 9 demands a
            // digit and 0 merely permits one.
            input(u'9', true);
            break;
        case '9':
            input(u'0', false);
            break;
        case '#':
            input(u'#', false);
            break;
        case 'L':
            input(u'A', true);
            break;
        case 'l':
            input(u'a', false);
            break;
        case 'A':
            input(u'N', true);
            break;
        case 'a':
            input(u'n', false);
            break;
        case 'C':
            input(u'X', true);
            break;
        case 'c':
            input(u'x', false);
            break;
        case '>':
            qt += u'>';
            break;
        case '<':
            if (i + 1 < picture.size() && picture.at(i + 1) == u'>') {
                // Qt's "!" ends case conversion. The pair has to be consumed together, or the ">"
                // would switch to upper case on the next pass.
                qt += u'!';
                ++i;
            } else {
                qt += u'<';
            }
            break;
        case '!':
            break;
        default: {
            QChar lit = c;
            if (c == u'\\' && i + 1 < picture.size())
                lit = picture.at(++i);
            // Without the backslash a literal such as "N" would become an input position in Qt.
            // The backslash is not shown, so the pair still counts as one position.
            if (isQtMaskChar(lit))
                qt += u'\\';
            qt += lit;
            m.m_positions.append({true, false});
            break;
        }
        }
    }
    m.m_inputMask = qt + u';' + m.m_blank;
    return m;
}

bool EditMask::hasRequired() const
{
    for (const Position &p : m_positions) {
        if (p.required)
            return true;
    }
    return false;
}

QString EditMask::value(const QString &displayText) const
{
    if (isEmpty())
        return displayText;
    // For "###-###;0;_" the shown text "123-45_" gives "12345"; if the mask saved literals it
    // would give "123-45".
    QString out;
    bool typed = false;
    for (qsizetype i = 0; i < m_positions.size() && i < displayText.size(); ++i) {
        const QChar c = displayText.at(i);
        if (m_positions.at(i).literal) {
            if (m_saveLiterals)
                out += c;
        } else if (c != m_blank) {
            out += c;
            typed = true;
        }
    }
    // Literals alone are no value.
    return typed ? out : QString();
}

bool EditMask::isComplete(const QString &displayText) const
{
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        if (!m_positions.at(i).required)
            continue;
        // A space counts as unfilled just like the blank character, and so does a required
        // position beyond the end of the text.
        if (i >= displayText.size() || displayText.at(i) == m_blank || displayText.at(i) == u' ')
            return false;
    }
    return true;
}

} // namespace framework::areas
