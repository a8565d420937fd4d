#pragma once

// Splitting texts into lists, as the generation routines do it.

#include <QString>
#include <QStringList>

// The pieces between occurrences of the separator, in order, empty pieces
// included: "a  b" at " " gives "a", "", "b"; a text ending with the separator
// gives an empty last piece; always at least one piece.
QStringList wf_Rtn_StringList(const QString &text, const QString &separator);
// The pieces between occurrences of the separator without the empty and blank
// ones; a text without the separator gives that one text, even when empty.
QStringList wf_Rtn_StringList2(const QString &str, const QString &aguumsk);

namespace generation {

// The text without any of the parts, each taken out in turn.
QString removeAll(QString text, std::initializer_list<QStringView> parts);
// The text with every one of the parts a blank, each in turn.
QString blankAll(QString text, std::initializer_list<QStringView> parts);

} // namespace generation
