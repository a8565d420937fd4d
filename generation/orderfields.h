#pragma once

// Order fields other than the address: box-size codes by courier, the decimal
// test of sizes and weights, and the waybill numbers to reserve per fare class.

#include "orderrows.h"

#include <QList>
#include <QString>
#include <QStringList>

// Box-size words and "1" to "7" as the two-digit codes of couriers "03" and "05".
QString wf_daajng_code(const QString &text);
// The code, left-padded with "0" to two characters, is "01" to "07".
bool wf_daajng_code_chk(const QString &code);
// "A", "S", "E", "B", "C" or "D".
bool wf_daajng_alpha(const QString &code);
// "1", "2" or "3".
bool wf_daajng_chk3(const QString &code);
// "1", "2", "3" or "4".
bool wf_daajng_chk4(const QString &code);
// Digits and "." only, up to the length of the trimmed text (an empty text passes).
bool wf_chk_decimal(const QString &text);
inline bool gm_chk_numdot(const QString &text)
{
    return wf_chk_decimal(text);
}
// Every character between "A" and "z" (an empty text passes).
bool wm_chk_English(const QString &rString);

// The box-size cell of a row converted for the customer's courier and tested;
// false for a code the courier does not know. Other couriers: unchanged, true.
bool convertBoxSize(const QString &courier, QString &value);

// The collect texts of a customer's L004.CHKBUL, with "착불" and "02" when "착불" is missing.
QStringList collectTexts(const QString &chkbul);

// Waybills to reserve as "C,P": C of fare class "2", P of the classes "1" and
// "3". Mode "2" counts a bundle (a run of equal keywords in displayed order)
// once, as "3" when any of its rows is "3", else by its last row. order: the
// rows in displayed order (empty: record order).
QString wf_dun_count(const generation::OrderRows &rows, const QString &mode, const QStringList &collect,
                     const QList<int> &order = {});
// The same for a return batch: P the prepaid rows ("1", "선불", "01"), C all others.
QString wf_dun_count_ban(const generation::OrderRows &rows);
