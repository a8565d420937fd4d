#pragma once

// Shared vocabulary of the screen framework. Every enumeration is one byte
// wide and numbered from 0 in declaration order: form data stores values by
// name, the framework compares ordinals and keeps sets as 16-bit masks.

#include <QMetaEnum>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <optional>

namespace LibType {
Q_NAMESPACE

enum TNickName : quint8 {
    FindB,
    NewB,
    SaveB,
    CancelB,
    DeleteB,
    PrintB,
    Nick1B,
    Nick2B,
    Nick3B,
    CloseB,
    HelpB
};
Q_ENUM_NS(TNickName)

enum TStateMode : quint8 { smBrowse, smEdit, smInsert };
Q_ENUM_NS(TStateMode)

enum TAreaMode : quint8 {
    amSA,
    amMR,
    amMG,
    amDR,
    amDG,
    amDDR,
    amDDG,
    amDDDG,
    amTV,
    amSAA,
    amSAB,
    amSAC,
    amMRA,
    amMRB,
    amMRC,
    amMGA,
    amSUB,
    amMGB,
    amMGC,
    amBA,
    amBAA,
    amBAB,
    amBAC
};
Q_ENUM_NS(TAreaMode)

enum TTransactionMode : quint8 { tmInsert, tmUpdate, tmDelete, tmSelect, tmDupCheck };
Q_ENUM_NS(TTransactionMode)

enum TTransactionType : quint8 { ttAll, ttSelectOnly, ttNone };
Q_ENUM_NS(TTransactionType)

enum TDataType : quint8 { dttCharacter, dttText, dttDate, dttNumeric, dttBool, dttBlob };
Q_ENUM_NS(TDataType)

enum TAlign : quint8 { alLeft, alCenter, alRight };
Q_ENUM_NS(TAlign)

enum TGridType : quint8 { gtEntry, gtInquiry, gtListBox, gtReport, gtEditOnly };
Q_ENUM_NS(TGridType)

enum TEntryType : quint8 { etInBatch, etOutBatch, etInARec, etOutARec, etNone };
Q_ENUM_NS(TEntryType)

enum TInputType : quint8 {
    itPopup,
    itKeyInput,
    itAutoIncrement,
    itAutoCal,
    itNone,
    itAutoRowCount,
    itRowBar
};
Q_ENUM_NS(TInputType)

enum TPopupType : quint8 { ptNone, ptDefault, ptCalendar, ptCustom };
Q_ENUM_NS(TPopupType)

enum TFieldType : quint8 {
    ftPrimaryKey,
    ftMasterForeignKey,
    ftForeignKey,
    ftForeignKeyName,
    ftGeneral,
    ftNone
};
Q_ENUM_NS(TFieldType)

enum TAreaType : quint8 { atWorkROnly, atWorkRWithGrid, atGridOnly, atGridWithWorkR, atSearch, atNone };
Q_ENUM_NS(TAreaType)

enum TGradientStyle : quint8 {
    gsHorizontal,
    gsVertical,
    gsElliptic,
    gsRectangle,
    gsVertCenter,
    gsHorizCenter
};
Q_ENUM_NS(TGradientStyle)

enum TCurButtonCaptionMode : quint8 { bmKorea, bmEnglish };
Q_ENUM_NS(TCurButtonCaptionMode)

enum TGradientFillapply : quint8 { gfNone, gfNavigator, gfNavButton };
Q_ENUM_NS(TGradientFillapply)

} // namespace LibType

using namespace LibType;

namespace framework {

// A set of a one-byte enumeration kept as a 16-bit mask: bit n is the value of
// ordinal n. Bits above the last value may be stored but select nothing.
template <typename E> class EnumSet16
{
public:
    constexpr EnumSet16() = default;
    constexpr EnumSet16(std::initializer_list<E> values)
    {
        for (E v : values)
            m_mask |= bit(v);
    }
    static constexpr EnumSet16 fromMask(quint16 mask)
    {
        EnumSet16 s;
        s.m_mask = mask;
        return s;
    }

    constexpr quint16 mask() const { return m_mask; }
    constexpr bool contains(E v) const { return (m_mask & bit(v)) != 0; }
    constexpr void insert(E v) { m_mask |= bit(v); }
    constexpr void remove(E v) { m_mask &= quint16(~bit(v)); }
    constexpr bool operator==(const EnumSet16 &) const = default;
    constexpr EnumSet16 operator|(EnumSet16 o) const { return fromMask(m_mask | o.m_mask); }
    constexpr EnumSet16 operator&(EnumSet16 o) const { return fromMask(m_mask & o.m_mask); }
    constexpr EnumSet16 operator-(EnumSet16 o) const { return fromMask(m_mask & quint16(~o.m_mask)); }

private:
    static constexpr quint16 bit(E v) { return quint8(v) < 16 ? quint16(1u << quint8(v)) : quint16(0); }
    quint16 m_mask = 0;
};

} // namespace framework

using TButtonSet = framework::EnumSet16<TNickName>;
using TEnableSet = framework::EnumSet16<TNickName>;

inline constexpr int kNickNameCount = 11;

namespace framework {

// The command-bar button sets that screens show, by name.
// The bar's default (1567): find, new, save, cancel, delete, close and help.
inline constexpr TButtonSet StandardButtons{FindB, NewB, SaveB, CancelB, DeleteB, CloseB, HelpB};
// Entry screens: find, new, save, cancel, delete and close.
inline constexpr TButtonSet EntryButtons{FindB, NewB, SaveB, CancelB, DeleteB, CloseB};
// Inquiry screens: find and close.
inline constexpr TButtonSet InquiryButtons{FindB, CloseB};
// Inquiry screens that print: find, print and close.
inline constexpr TButtonSet PrintButtons{FindB, PrintB, CloseB};
// All eleven buttons.
inline constexpr TButtonSet AllButtons = TButtonSet::fromMask((1u << kNickNameCount) - 1);

// The record key is made of the values below ftForeignKey.
constexpr bool isKeyField(TFieldType t)
{
    return quint8(t) < quint8(ftForeignKey);
}

// Name <-> value as form data writes them ("amSA", "FindB").
template <typename E> QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

template <typename E> std::optional<E> enumFromName(const QString &name)
{
    bool ok = false;
    const int v = QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return E(v);
}

// A set written as form data: "[FindB,CloseB]" (blanks allowed).
QString buttonSetToText(TButtonSet set);
std::optional<TButtonSet> buttonSetFromText(const QString &text);

} // namespace framework
