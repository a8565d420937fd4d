#pragma once

#include <QString>

#include <optional>

namespace generation {

// The generation screen's remembered settings, per Windows user, under
// "\SOFTWARE\NORLIK\NorlikLogis\info" (value names compare without regard to
// case: "Post_Weight" is written, "post_Weight" read).
struct RememberedOptions
{
    bool lastLayoutChecked = false; // "lastlay_chk" is "Y": "최종타입 기억" ticked
    QString lastLayout;             // "lastlay": the layout of the last generation
    bool boxPerQuantity = false;    // "boxdunchk" is "Y": "박스수량별 운송장번호 생성" ticked
    QString orderDir;               // "dir_find1": folder of the last order file
    QString uploadDir;              // "dir_find3": folder of the upload copy
    bool zipRefine = true;          // "jusochk2": cleared only when neither empty nor "Y"
    bool nextDayErrors = false;     // "post_dochk" is "Y"
    bool addressHistory = false;    // "jusochk" is "Y": "주소 변경 이력 찾기" ticked
    std::optional<int> weightItem;  // "post_Weight": the number before its first ":"
    std::optional<int> volumeItem;  // "post_Bupi"
    QString printForm;              // "prngbn": the print form of the generation

    static RememberedOptions read();
};

// What the screen's option controls say, as the load, the import and the generators read them.
struct OptionValues
{
    bool zipRefine = true;       // juso_chk2: refine the recipients' zips (couriers 01, 02, 04, 44)
    bool nextDayErrors = false;  // post_dochk: rows in next-day-impossible zips are errors (courier 02)
    QString weightName;          // cxcombo1 text; "" for "없음"
    QString weightCode;          // its J104 P-003 code; "" for "없음"
    QString volumeName;          // cxcombo2 text
    QString volumeCode;          // its J104 P-004 code
    bool returnBatch = false;    // pikgbn "반품": the return generator
    bool bundlingShown = false;  // mukgbn_chk offered (L004.FNTTY2 "2")
    bool bundling = false;       // ... and ticked
    bool boxPerQuantity = false; // boxdunchk: rows expanded by box quantity
    bool lastLayout = false;     // lastlay_chk: remember the layout
};

// The item a stored list choice ("2:5kg") names: the number before the first
// ":"; nothing for an empty value or one that is no number.
std::optional<int> storedItemIndex(const QString &value);

// Each writes its value at once; false when the key could not be opened.
bool rememberZipRefine(bool ticked);                 // "jusochk2": "Y" / "N"
bool rememberNextDayErrors(bool ticked);             // "post_dochk": "Y" / "N"
bool rememberAddressHistory(bool ticked);            // "jusochk": "Y" / "N"
bool rememberWeight(int index, const QString &text); // "Post_Weight": index ":" text
bool rememberVolume(int index, const QString &text); // "Post_Bupi"
// Written by the generation: "lastlay_chk" and "lastlay", "boxdunchk" ("Y" / "N").
bool rememberLastLayout(bool ticked, const QString &layout);
bool rememberBoxPerQuantity(bool ticked);
// Written by every use of the order-file dialog.
bool rememberOrderDir(const QString &folder);

// Name of the customer's bundling key (L004.MUKFIL "0" to "5"); empty for any other value.
QString bundlingKeyName(const QString &mukfil);
// Caption of the bundling box: with the key's name while ticked.
QString bundlingCaption(bool ticked, const QString &mukfil);

// The notice shown when the return batch is chosen ("반품").
QString returnBatchNotice();

} // namespace generation
