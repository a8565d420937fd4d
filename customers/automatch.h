#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Automatic matching of an order file's title row to the catalogue fields of
// a layout: thirteen fields are recognised by name, each looked up among the
// titles that shops and markets use for it, in the order of that list.
namespace customers::automatch {

// The titles looked for, in precedence order, for a catalogue field name
// (CDENME); empty for a field that is not matched automatically. Without
// bundling the product name also takes the option titles.
QStringList titlesFor(const QString &fieldName, bool bundleMode);

// The 0-based position in titles of the first entry of the field's list that
// equals a title exactly (whole text, case counts); -1 when none does.
int findTitle(const QString &fieldName, const QStringList &titles, bool bundleMode);

// Titles meaning the consignee address is split over two columns.
bool isAddressSplitTitle(const QString &title);

// The positions matched to fields (in the grid's order, top to bottom); -1
// for a field left unmatched. "수화인주소2" is looked up only right below a
// field that received an address-split title in this run.
QList<int> matchFields(const QStringList &fieldNames, const QStringList &titles, bool bundleMode);

// The first title (from the left) holding "송장": the waybill column; -1 when none.
int waybillColumn(const QStringList &titles);

} // namespace customers::automatch
