#pragma once

#include "batchrefine.h"
#include "orderrules.h"
#include "rowcheck.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace generation {

// What the generation screen's commands, the import and the generators share,
// for as long as the screen is open. Each value is set by the step named
// beside it before any other step reads it.
struct GenerationState
{
    // ---- The load (엑셀불러오기) ----
    QString gLoadFile;   // the workbook the next import reads (file dialog, box-quantity copy)
    QString gOrderDir;   // folder of the last order file, with a trailing separator (show, file dialog)
    QString gUploadDir;  // folder of the upload copy ("dir_find3"); empty when none is set
    QString gCusCourier; // L003.TAKCDE of the customer
    QString gFixLay;     // L003.FIXLAY
    QString gHdNetwork;  // "04" when L003.HYNDAE is "1", else "00"
    QString gCjContract; // L003.CJADDR: the contract code sent to the couriers' address services
    QString gCjSpare = QStringLiteral(" "); // second argument of the courier gateway's batch call
    QString gQuotaOn;                       // "Y": the courier's daily quota limits the customer
    int gQuotaLeft = 0;                     // waybills the quota still allows
    QStringList gNextDayOffZips;            // G111 zip codes (next-day delivery impossible)

    // ---- The import ----
    QString gBookKind;       // "XLSX" or "XLS": how the order file was read
    QString gLoadedCustomer; // the customer and layout the grid's rows were loaded for
    QString gLoadedLayout;
    bool gLoadFailed = false;       // the import met a wrong value
    int gLoadFailRow = 0;           // ... in this row
    int gSheetRows = 0;             // order rows the import kept
    int gRowsRead = 0;              // position (from 0) of the last row it finished
    int gTitleRow = 0;              // the sheet's title row, 0 without one
    QString gItemAcross;            // J117.PGAROO: "Y" when items run across several columns
    QStringList gLayoutFields;      // the layout's field codes, trimmed, in layout order
    QStringList gLayoutDeleteCodes; // the layout's delete characters (J118.DELCDE), trimmed, in layout order
    QHash<QString, int> gFileColumns; // sheet column (from 1) of each field code the layout matches
    QList<TReck> gDupList;            // the waybill numbers of the last duplicate check
    bool gRefineDone = false;         // the batch refinement after the import went through
    RefineQueue gSenderQueue;         // filled by the row checks for the batch refinement
    RefineQueue gOwnQueue;
    bool gRefineAccepted = false; // a batch refinement answer was taken
    bool gZipRefineOff = false;   // loaded without the recipient zip refinement (couriers 01, 02, 04, 44)

    // ---- The generation (택배정보생성) ----
    bool gGenerating = false;
    bool gGenFailed = false; // set before a generator runs; it clears it after committing
    QStringList gApiErrors;  // "name|telephone|order number|address|error" per failed row
    int gGenCount = 0;       // waybills generated
    int gRegistered = 0;     // rows the courier's registration matched
    QString gBatchNo;        // ADMCHH of the generation
    QStringList gNumbers;    // the number or error text of each grid row, for the order file
    QStringList gSurcharges; // AIRAMT + DOOAMT of each grid row
    int gDunCol = 0;  // sheet column (from 0) that receives the waybill numbers; -1: a column of their own
    int gFareCol = 0; // ... and the fare

    // ---- The screen ----
    QString gLastLayout;           // the remembered layout (show, generation)
    bool gOneLayout = false;       // the customer has exactly one layout
    bool gErrNavigating = false;   // the error-row buttons are moving the focus
    bool gFocusArmed = false;      // cleared by the import and the generation: the first row change only arms
    bool gMukClickMute = false;    // the next change of the bundling box is the screen's own
    bool gBundleErrorMark = false; // the bundling generator's error mark
    QString gPrintForm;            // the print form ("prngbn"), read by wf_PrintForm_Find
};

} // namespace generation
