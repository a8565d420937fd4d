#pragma once

// JSON request texts written from the services' templates, member by member in the template's
// order and spacing: some peers read the request as text, so the order is part of it. Every value
// goes in as a JSON string's characters.

#include <QString>
#include <QStringList>

namespace adrilo::JsonText {

// The characters of a JSON string for the text: quote, backslash and control characters escaped.
QString escaped(const QString &value);

// The template with each "%s" replaced by the next value, escaped. Templates hold "%s" only inside
// the quotes of a string, and exactly one per value; a template that does not match its values is a
// programmer error (logged; the text is empty).
QString fill(const QString &tmpl, const QStringList &values);

} // namespace adrilo::JsonText
