#pragma once

#include "platform/result.h"

#include <QString>

#include <functional>
#include <optional>

namespace generation {

// The sender title's row (L008) as the generation checks read it.
struct SenderTitleRow
{
    QString name, zip, address1, telephone; // SNDNME, SNDZIP, SNDAD1, SNDTEL
};

// The order sheet's waybill and fare columns of the layout (J117 TYPE01, TYPE06), from 0;
// a waybill column of -1: the copy gets one of its own.
struct SheetColumns
{
    int waybill = 0;
    int fare = 0;
};

// What the generation screen holds when the generation is asked for. What the
// checks must ask while they run (a database row, the user's answer, the
// re-check of the row being edited) comes through the functions, each called
// only when its check is reached: a refusal before it asks nothing.
struct GenerationRequest
{
    QString customer, layout;                      // CUSCDE_SA, CUSSLN_SA, trimmed
    QString customerValue, layoutValue;            // the same fields' values, untrimmed
    int loadedRows = 0;                            // rows in the result grid
    QString loadedCustomer, loadedLayout;          // what they were loaded for
    bool fixedSender = false;                      // L003.FIXLAY "Y": the sender title is required
    bool defaultSender = true;                     // CheckBox1 "기본"
    QString sender;                                // SNDCDE_SA, trimmed
    bool loadFailed = false;                       // the import met a wrong value ...
    int loadFailRow = 0;                           // ... in this row
    int rowsRead = 0, sheetRows = 0;               // GenerationState::gRowsRead, gSheetRows
    bool generating = false;                       // a generation is under way
    QString filePath;                              // EdFilePath
    bool outgoing = true;                          // "출고", else "반품"
    bool openMarket = false;                       // L004.OPNBAT "Y"
    int sheetColumnCount = 0;                      // columns of the order-sheet view
    QString courier;                               // L003.TAKCDE
    bool zipRefine = false;                        // juso_chk2
    bool refineDone = false, zipRefineOff = false; // GenerationState::gRefineDone, gZipRefineOff
    bool ownNumbering = false;                     // L004.DUNPRN "Y"
    bool bundlingSet = false;                      // L004.MUKGBN "Y"
    bool bundlingShown = false;                    // mukgbn_chk is shown ...
    bool bundling = false;                         // ... and checked
    QString bundleRule;                            // L004.MUKFIL

    std::function<void()> recheckEditedRow;
    // Layout 900: the collected file's row (J720): none, or whether it has numbers already.
    std::function<platform::Result<std::optional<bool>>()> collectedNumbered;
    // The user agrees to give the collected file new numbers.
    std::function<bool()> confirmRenumbering;
    // Without the default sender: the sender title's row, none when it has none.
    std::function<platform::Result<std::optional<SenderTitleRow>>()> senderTitle;
    // The date field set to the server's day; its value.
    std::function<QString()> stampToday;
    // The remembered layout and box option.
    std::function<void()> rememberChoices;
    // Outgoing open-market orders: the layout's sheet columns, none without a matching row.
    std::function<platform::Result<std::optional<SheetColumns>>()> sheetColumns;
};

// The required fields, in the order they are asked for.
enum class RequiredField : quint8 { None, Date, Customer, Layout };

// Why the generation does not run, and how the screen says it.
struct GenerationRefusal
{
    QString text;                              // empty: nothing to tell (declined, or a run is under way)
    bool confirmation = false;                 // asked as a confirmation (an empty field, a missing file)
    RequiredField field = RequiredField::None; // the empty field the user is sent to
};

// What the checks decided for the run that follows them.
struct GenerationPlan
{
    bool collected = false; // layout 900: the collected file gets the numbers
    SheetColumns columns;   // where the sheet's copy takes the numbers and fares
};

struct GenerationCheck
{
    std::optional<GenerationRefusal> refusal; // set: the generation does not run
    GenerationPlan plan;
};

// The generation's checks in the order the user meets them.
GenerationCheck checkGeneration(const GenerationRequest &r);

} // namespace generation
