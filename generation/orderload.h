#pragma once

// The widget-free pieces of the order-file load ("엑셀불러오기"): the answer of
// the credit-code service, the next-day-impossible zip list, and the
// expansion of an order sheet by box quantity.

#include <QList>
#include <QString>
#include <QStringList>

namespace generation {

// The verdict of the credit-code service: of the answer's part before its
// first ",", the piece after the first ":" without double quotes ("1" the
// contract code is blocked, "2" it does not belong to the courier); empty when
// that part has no ":".
QString creditCodeVerdict(const QString &answer);

// The zip list of G111.ZIPCDE: tabs and line breaks read as blanks, split at ",".
QStringList nextDayOffZips(const QString &zipcde);

// The most rows a box-quantity expansion writes: what a workbook holds.
inline constexpr int kMaxExpandedRows = 200'000;

// An order sheet with every order row repeated by its box quantity.
struct BoxExpansion
{
    QList<QStringList> rows;
    QString message; // why it was refused; empty when it went through
    bool ok() const { return message.isEmpty(); }
};

// Each order row of sheet (the first one a title row when titleRow) as many
// times as its quantity cell (column quantityColumn, from 0) says, each copy
// with the quantity "1": once when the cell is no number, never for "0". The
// title row stays first, unchanged.
BoxExpansion expandByBoxQuantity(const QList<QStringList> &sheet, int quantityColumn, bool titleRow,
                                 int maxRows = kMaxExpandedRows);

} // namespace generation
