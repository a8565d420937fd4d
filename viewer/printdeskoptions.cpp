/*
 * Reads the arguments by position and keeps the default for each one missing or not recognised.
 */
#include "printdeskoptions.h"

using namespace Qt::StringLiterals;

namespace printdesk {

Options parseArguments(const QStringList &arguments)
{
    Options options;
    options.file = arguments.value(0);
    if (arguments.value(1).compare(u"-p"_s, Qt::CaseInsensitive) == 0)
        options.mode = Mode::Print;
    // toInt() returns 0 for unreadable text, yet 0 is also a usable printer number, so this flag
    // decides.
    bool isNumber = false;
    const int printer = arguments.value(2).trimmed().toInt(&isNumber);
    if (isNumber)
        options.printer = printer;
    return options;
}

} // namespace printdesk
