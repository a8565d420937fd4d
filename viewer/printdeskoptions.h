#pragma once

// The viewer's command line, as the main program writes it:
//   Printdesk FILE OPTION [PRINTER]
// OPTION "-p" or "-P" prints, "-v" or "-V" (or anything else, or nothing)
// previews; PRINTER is a printer number (see printerIndex).

#include <QString>
#include <QStringList>

#include <optional>

namespace printdesk {

enum class Mode { Preview, Print };

struct Options
{
    QString file;
    Mode mode = Mode::Preview;
    std::optional<int> printer; // the number given, when it is a number
};

// The arguments after the program's own name.
Options parseArguments(const QStringList &arguments);

} // namespace printdesk
