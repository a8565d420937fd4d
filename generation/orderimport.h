#pragma once

#include "ordertable.h"
#include "resultgridlayout.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace workbook {
class Sheet;
}

namespace generation {

// The customer's settings the import follows: its master row (L003), its
// options (L004) and the chosen layout (J117, J119).
struct ImportSettings
{
    QString courier;         // L003.TAKCDE: the generation courier
    QString fixedBoxType;    // L003.HYBOXT: the fixed box type of courier "06"
    QString printsName;      // L003.PRNJUM
    QString columnsByTitle;  // L004.EXLGBN: "0" finds each field's column by its title in row 1
    QString firstRowKind;    // L004.FRTOUT: "N" the sheet has a title row
    QString senderFromOrder; // L004.SONPRN: "1" the sender is printed from the order data
    QString itemsAcross;     // J117.PGAROO: "Y" items run across up to 101 columns
    int titleWidth = 0;      // J119 rows: the first cells of a row that decide whether it is empty
};

// What the import made of a sheet.
struct ImportResult
{
    enum class Outcome : quint8 {
        Done,    // every row copied
        Stopped, // refused before any row was copied: message says why
        Failed   // a row check failed unexpectedly while row failedRow was copied
    };
    Outcome outcome = Outcome::Done;
    QString message;
    int failedRow = 0; // sheet row

    OrderTable rows;                 // the order rows, in the result grid's columns
    int titleRow = 0;                // sheet row of the title row; 0 without one
    QStringList fieldCodes;          // each layout field's trimmed code, in layout order
    QStringList deleteCodes;         // each layout field's trimmed delete characters
    QHash<QString, int> fileColumns; // sheet column (from 1) of each known field code's matched letters

    bool done() const { return outcome == Outcome::Done; }
};

// The order-file import: a customer's order sheet read through its layout
// into order rows. run() decides where the data rows begin and end, copies the
// matched cells of every data row, then hands the rows to the row check one by one.
//
//   ImportResult r = OrderImport::run(sheet, fields, layout, settings,
//                                     [&](OrderRows &rows, int row) { return checkRow(rows, row); });
//   if (r.outcome == ImportResult::Outcome::Stopped) ShowMessageDlg(r.message, ...);
class OrderImport
{
public:
    // Checks one copied row in place; false stops the import as failed.
    using RowCheck = std::function<bool(OrderRows &rows, int row)>;
    // After each row checked: rows done, of rows.
    using Progress = std::function<void(int done, int count)>;
    // Every row copied, none checked yet.
    using RowsCopied = std::function<void(const OrderRows &rows)>;

    // layout: the result grid's columns built from the same fields.
    static ImportResult run(const workbook::Sheet &sheet, const QList<LayoutField> &fields,
                            const ResultGridLayout &layout, const ImportSettings &settings,
                            const RowCheck &check = {}, const Progress &progress = {},
                            const RowsCopied &copied = {});

    // The 64 field codes the import keeps a sheet column of.
    static const QStringList &knownFieldCodes();
};

// A cell's text as the import stores it: every "?" and tab a blank, every
// line feed "$" (mode "1") or a blank; carriage returns stay.
QString CleanCellText(const QString &mode, const QString &text);

} // namespace generation
