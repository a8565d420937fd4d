#pragma once

// Printing a report file: the print dialog for pages 1 to the page count,
// then each chosen page rendered onto the printer.

#include <QString>

#include <functional>
#include <optional>

class QPdfDocument;
class QPrinter;
class QPrinterInfo;
class QWidget;

namespace printdesk {

// The printer a command-line number names: the index into the system's
// printers (QPrinterInfo::availablePrinters(), counted from 0), or -1, the
// default printer, for no number or one outside the list.
int printerIndex(std::optional<int> number, int printerCount);
QPrinterInfo printerFor(std::optional<int> number);

enum class PrintResult { Printed, Cancelled, Failed };

// Asks for the pages in the print dialog and prints them on the printer that
// number names; the reason of a failure goes to error.
PrintResult printReport(QPdfDocument &document, std::optional<int> printerNumber, QWidget *parent,
                        QString *error);

// Takes the place of the print dialog (tests): gets the printer with the
// range firstPage..lastPage offered and set, may change the printer (range,
// output file) and answers whether to print. Returns the answerer it
// replaces; an empty one shows the real dialog again.
using PrintDialogAnswerer = std::function<bool(QPrinter &printer, int firstPage, int lastPage)>;
PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer answerer);

} // namespace printdesk
