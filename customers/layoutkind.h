#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class TRemoteDBDatabase;

namespace customers {

// The customer code of the standard layout templates; never given out to a customer.
inline constexpr QStringView TemplateCustomer = u"SYS0001";

// What a customer's master row decides for its order-sheet layouts: the field
// catalogue (a J104 group, stored in J117.JOBTAB of its new layouts), the
// template layout of TemplateCustomer that the standard type copies, and the
// sample order workbook that fits the catalogue.
struct LayoutKind
{
    QString catalogue;      // "C-031", "B-031" or "D-031"
    int templateLayout = 1; // 1, 2 or 3
    QString sampleWorkbook; // "sampleLogis.XLSX", "sampleLogis2.XLSX" or "sampleLogis3.XLSX"

    bool operator==(const LayoutKind &) const = default;
};

// From L003.KGBOXT and L003.TONBIZ: without customs information (KGBOXT other
// than 'Y') C-031; with it, B-031 for the first customs broker of the list
// (TONBIZ "0") and D-031 for any other (or none).
LayoutKind layoutKind(const QString &KGBOXT, const QString &TONBIZ);

// The layout kind of a customer from its master row; a customer without one
// counts as a customer without customs information. Empty, with the reason in
// error, when the row cannot be read.
platform::Result<LayoutKind> customerLayoutKind(TRemoteDBDatabase *db, const QString &CUSCDE);

// The number of a customer's new layout: its highest number in the layout
// header J117, the matches J118 and the title rows J119 (rows of a deleted
// type stay there), + 1; 1 for its first. below: only numbers under it count
// (the dialog's numbers stay under the standard types' 900). Empty, with the
// reason in error, when the numbers cannot be read.
platform::Result<int> nextLayoutNumber(TRemoteDBDatabase *db, const QString &CUSCDE,
                                       std::optional<int> below = std::nullopt);

// The categories (J104.REMAR2) of the C-031 catalogue that the matching grid
// of a chosen layout offers: the base list, with 'O', 'P', 'AB' for a customer
// that has an options row (L004), 'H' to 'M' when its SONPRN is '1' (sender
// printed from the order data) and 'X' when its DUNPRN is 'Y' (own waybill
// data). B-031 and D-031 are offered whole.
QStringList offeredCategories(bool hasOptionsRow, const QString &SONPRN, const QString &DUNPRN);

// The names of the customs brokers in list order, J104 group 'B-002' by code:
// L003.TONBIZ is the 0-based position of a broker in this list ("-1" or empty:
// none). Every reader of TONBIZ builds its list with this select.
QString customsBrokerListSql();

} // namespace customers
