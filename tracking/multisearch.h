#pragma once

// The multi-condition waybill search without its screen: the month slices of a
// range of reception dates, the conditions as SQL with named parameters, and
// the masking of names and telephone numbers for customer users.

#include <QList>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace tracking::multisearch {

// A range is searched one calendar month at a time, at most this many.
inline constexpr int kMaxSlices = 13;

struct MonthSlice
{
    QString from; // YYYYMMDD
    QString to;

    bool operator==(const MonthSlice &) const = default;
};

struct SlicePlan
{
    QList<MonthSlice> slices;
    // The range went on beyond the last slice.
    bool truncated = false;
};

// The slices of from..to (YYYYMMDD, compared as text): the first from `from`,
// each further from the first of the next month, each to the end of its month
// or to `to`. A lower date after the upper one gives no slice. Nothing when a
// date is no date, so the range cannot be split into months.
std::optional<SlicePlan> monthSlices(const QString &from, const QString &to);

enum class Registration { Registered, Unregistered, All };

struct Conditions
{
    QString memnme; // receiver name, at the start
    QString ordcde; // order number, at the start
    QString sndnme; // sender name, at the start
    QString owntel; // receiver telephone, anywhere
    QString sndtel; // sender telephone, at the start
    Registration registration = Registration::Registered;
    QString cuscde; // empty: every customer the user may see
};

// Who searches: the session's user kind, level code and employee number.
struct Scope
{
    QString userClass;
    QString lvlcde;
    QString sabunn;

    static Scope fromSession();
};

// At least one of the five text fields holds something (blanks count).
bool hasTextCondition(const Conditions &c);

// The select of one slice: its dates in :FRMDAT and :TOODAT, every typed value
// a named parameter of params; for a customer user the names lose their last
// character and the telephone numbers their last four to "*".
struct SliceQuery
{
    QString sql;
    QVariantHash params;

    // The statement of the slice.
    QVariantHash paramsFor(const MonthSlice &slice) const;
};

SliceQuery sliceQuery(const Conditions &c, const Scope &scope);

} // namespace tracking::multisearch
