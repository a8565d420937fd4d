#pragma once

#include <QChar>
#include <QString>

namespace framework::areas {

// Display patterns of the numeric edit: "#" an optional digit, "0" a required
// one, "," thousands separators, "." the decimal point. A value with more
// decimals than the pattern shows is rounded to the last shown place.
QString numPatternForStyle(int style); // styles 0..9; empty (general text) above
int numDigitsForStyle(int style);
// An empty pattern gives the general number text.
QString formatNumber(double value, const QString &pattern, QChar decimalSeparator = u'.');

// Reads a numeric edit's text: empty, "-" and a lone separator are 0; ","
// and blanks are skipped; any other character, or a text that is still no
// number ("1.2.3", "1-"), gives 0.
double readNumber(const QString &text, QChar decimalSeparator = u'.');

// What the numeric edit does with one typed printable character.
struct NumKeyResult
{
    enum Action { Accept, Discard, Replace };
    Action action = Accept;
    // Replace: the new text and selection; showError: a limit was crossed.
    QString text;
    int selStart = 0;
    int selLength = 0;
    bool showError = false;
};

struct NumKeyInput
{
    QString text;
    int selStart = 0;
    int selLength = 0;
    QChar key;
    double min = 0;
    double max = 999999999999.0;
    int digits = 4;
    QString pattern;
    QChar decimalSeparator = u'.';
};

NumKeyResult filterNumKey(const NumKeyInput &in);

} // namespace framework::areas
