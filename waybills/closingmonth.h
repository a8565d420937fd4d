#pragma once

#include <QString>

class TRemoteDBDatabase;

namespace waybills {

// The last closed month of the settlement: common code J104 'J-101'/'LB4000',
// its name "YYYYMM". Every writer of waybill, scan and completion rows refuses
// a date on or before day "31" of that month, each with its own message:
//
//   waybills::ClosingMonth closing;
//   if (!closing.load(fKDM->db))
//       return fail(closing.error());              // the read failed: nothing is written
//   if (closing.closes(GIPDAT_MR->text()))
//       return refuse(u"%1년 %2월 ..."_s.arg(closing.year(), closing.monthOfYear()));
//
// Without the row (or with an empty name) no month is closed.
class ClosingMonth
{
public:
    // False when the read failed (error()); the month is then empty.
    bool load(TRemoteDBDatabase *db);

    // "YYYYMM", empty when no month is closed.
    QString month() const { return m_month; }
    QString year() const { return m_month.left(4); }
    QString monthOfYear() const { return m_month.mid(4, 2); }
    // The last closed day as the writers compare it: the month and "31".
    QString lastDay() const { return m_month.isEmpty() ? QString() : m_month + u"31"; }

    // True when the date ("YYYYMMDD", compared as text) lies on or before the
    // last closed day. An empty date is never closed.
    bool closes(const QString &date) const;

    QString error() const { return m_error; }

private:
    QString m_month;
    QString m_error;
};

} // namespace waybills
