/*
 * Turns a kind of work and its details into the three codes of a scan row, decides whose employee
 * number the row carries, and checks work times and scanner lines. codesFor matches the kind's
 * exact text, inner blank included, and hands deliveries, non-deliveries and residuals on to their
 * own lookups. The functions depend on nothing but their arguments; the lookup tables are built on
 * first use and only read afterwards.
 */
#include "scancodes.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace waybills::scan {

namespace {

// Positions count from 1. mid() stops at the end of the line, so a line cut short gives what is
// left of the piece, or an empty one.
QString piece(const QString &line, int position, int length)
{
    return line.mid(position - 1, length).trimmed();
}

} // namespace

QStringList allKinds()
{
    return {kPickup.toString(),         kReady.toString(),     kDelivered.toString(),
            kNotDelivered.toString(),   kCollected.toString(), kTrunkLoading.toString(),
            kTrunkUnloading.toString(), kResidual.toString(),  kSendBack.toString()};
}

QStringList trunkKinds()
{
    return {kPickup.toString(), kTrunkLoading.toString(), kTrunkUnloading.toString(), kResidual.toString()};
}

// Each class here except "기타" is also a key in residualCodes; a new or reworded class without its
// key there would be written as 1 / 1 with no message.
QStringList residualItems(bool withOther)
{
    QStringList items = {u"지연도착"_s,   u"용적부족"_s, u"오도착"_s, u"코드오류"_s, u"분류오류"_s,
                         u"하차전파손"_s, u"파손"_s,     u"오염"_s,   u"분실"_s,     u"차량사고"_s};
    if (withOther)
        items << u"기타"_s;
    return items;
}

QString receiverDetail(const QString &REVMAN)
{
    static const QHash<QString, QString> map = {
        {u"01"_s, u"5"_s},  {u"40"_s, u"3"_s},  {u"41"_s, u"2"_s},  {u"42"_s, u"1"_s},  {u"43"_s, u"4"_s},
        {u"44"_s, u"9"_s},  {u"45"_s, u"11"_s}, {u"46"_s, u"12"_s}, {u"47"_s, u"13"_s}, {u"48"_s, u"14"_s},
        {u"49"_s, u"16"_s}, {u"50"_s, u"19"_s}, {u"51"_s, u"20"_s}};
    return map.value(REVMAN, u"15"_s);
}

QString reasonDetail(const QString &MIIGBN)
{
    static const QHash<QString, QString> map = {{u"01"_s, u"1"_s}, {u"17"_s, u"5"_s}, {u"21"_s, u"8"_s},
                                                {u"25"_s, u"7"_s}, {u"53"_s, u"4"_s}, {u"54"_s, u"3"_s},
                                                {u"55"_s, u"6"_s}, {u"60"_s, u"2"_s}, {u"65"_s, u"9"_s}};
    return map.value(MIIGBN, u"6"_s);
}

ScanCodes residualCodes(const QString &item)
{
    static const QHash<QString, ScanCodes> map = {
        {u"지연도착"_s, {{}, u"3"_s, u"1"_s}}, {u"용적부족"_s, {{}, u"3"_s, u"2"_s}},
        {u"오도착"_s, {{}, u"1"_s, u"1"_s}},   {u"코드오류"_s, {{}, u"1"_s, u"2"_s}},
        {u"분류오류"_s, {{}, u"1"_s, u"3"_s}}, {u"하차전파손"_s, {{}, u"2"_s, u"1"_s}},
        {u"파손"_s, {{}, u"2"_s, u"2"_s}},     {u"오염"_s, {{}, u"2"_s, u"3"_s}},
        {u"분실"_s, {{}, u"2"_s, u"4"_s}},     {u"차량사고"_s, {{}, u"3"_s, u"3"_s}}};
    ScanCodes codes = map.value(item, {{}, u"1"_s, u"1"_s});
    // The table leaves the group empty. It is set here for found and fallback classes alike: "파손"
    // gives 6 / 2 / 2, "기타" 6 / 1 / 1.
    codes.UPPGBN = u"6"_s;
    return codes;
}

ScanCodes codesFor(const QString &kind, const QString &REVMAN, const QString &MIIGBN, const QString &residual)
{
    if (kind == kPickup)
        return {u"4"_s, u"1"_s, u"1"_s};
    if (kind == kReady)
        return {u"1"_s, u"1"_s, u"1"_s};
    if (kind == kDelivered)
        return {u"2"_s, u"1"_s, receiverDetail(REVMAN)};
    if (kind == kNotDelivered)
        return {u"5"_s, u"2"_s, reasonDetail(MIIGBN)};
    if (kind == kCollected)
        return {u"3"_s, u"2"_s, u"1"_s};
    if (kind == kTrunkLoading)
        return {u"6"_s, u"4"_s, u"1"_s};
    if (kind == kTrunkUnloading)
        return {u"6"_s, u"5"_s, u"1"_s};
    if (kind == kResidual)
        return residualCodes(residual);
    // The same three codes as a delivery whose REVMAN is "48".
    if (kind == kSendBack)
        return {u"2"_s, u"1"_s, u"14"_s};
    return {};
}

QString workEmployee(const QString &kind, const QString &typed, const User &user)
{
    // For these kinds an empty typed number stays empty; the user's own number does not step in.
    if (kind == kReady || kind == kDelivered || kind == kSendBack || kind == kTrunkUnloading ||
        kind == kResidual)
        return typed;
    const bool ownStaff = user.agencyEmployee == u"대리점사원"_s || user.userClass == u"대리점"_s ||
                          user.userClass == u"집하점"_s || user.userClass == u"슈퍼"_s;
    return ownStaff ? typed : user.SABUNN;
}

QString trunkWorkEmployee(const QString &kind, const QString &typed, const User &user)
{
    return kind == kPickup ? typed : user.SABUNN;
}

bool isWorkTime(const QString &text)
{
    if (text.size() != 4)
        return false;
    // Compared as a range because QChar::isDigit would also accept digits of other scripts.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // Has to come before the range check, which refuses hour 24; "2401" and "1260" still fail
    // there.
    if (text == u"2400"_s)
        return true;
    return QStringView(text).left(2).toInt() <= 23 && QStringView(text).mid(2).toInt() <= 59;
}

ScannerLine parseScannerLine(const QString &line)
{
    // A line of 45 characters has its number in columns 3 to 15, one of 44 in columns 2 to 14;
    // date and time move by the same one column.
    const int shift = line.size() > 44 ? 1 : 0;
    return {piece(line, 2 + shift, 13), piece(line, 27 + shift, 8), piece(line, 35 + shift, 4)};
}

} // namespace waybills::scan
