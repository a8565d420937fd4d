#pragma once

#include <QString>

// Cleans free text from order files and layout titles before it is written:
// line feeds and backslashes are dropped, the backquote and the apostrophe
// become U+2032, the comma U+FF0C and the double quote U+2033. Carriage returns
// stay. This is data cleaning for stored rows and comma-separated lists, not
// SQL escaping: the value still goes through sqlQuote().
QString SanitizeSqlText(const QString &text);
