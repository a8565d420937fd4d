#pragma once

#include <QList>
#include <QString>

namespace framework::areas {

// An edit mask as the screens write it: "####-##-##;0;_" is the picture, then
// whether literals stay in the value (0: no), then the character shown for an
// empty position. Picture characters: 0 digit, 9 digit or blank, # digit, sign
// or blank, L letter, l letter or blank, A letter or digit, a the same or
// blank, C any character, c any or blank, > upper case, < lower case, <> no
// case change, ! blanks trimmed (no effect here), \ the next character is a
// literal; everything else is a literal.
class EditMask
{
public:
    EditMask() = default;
    static EditMask parse(const QString &mask);

    bool isEmpty() const { return m_positions.isEmpty(); }
    // The same mask in QLineEdit's notation.
    QString inputMask() const { return m_inputMask; }
    QChar blank() const { return m_blank; }
    bool savesLiterals() const { return m_saveLiterals; }
    // True when some position must be filled.
    bool hasRequired() const;

    // The value of a shown text: the characters typed into input positions,
    // literals too when the mask saves them; blanks are left out.
    QString value(const QString &displayText) const;
    // True when every required position of the shown text is filled.
    bool isComplete(const QString &displayText) const;

private:
    struct Position
    {
        bool literal = false;
        bool required = false;
    };
    QList<Position> m_positions;
    QString m_inputMask;
    QChar m_blank = u'_';
    bool m_saveLiterals = true;
};

} // namespace framework::areas
