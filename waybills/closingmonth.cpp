/*
 * Reads the closed month once and answers date questions from that copy, so load() must run before
 * closes().
 */
#include "closingmonth.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace waybills {

bool ClosingMonth::load(TRemoteDBDatabase *db)
{
    m_month.clear();
    m_error.clear();
    TXDataset q(db);
    q.setSQL(u"SELECT CDENME FROM J104 WHERE JOBCDE = 'J-101' AND CDEKEY = 'LB4000' "_s);
    if (!q.Open()) {
        m_error = q.lastError();
        return false;
    }
    if (!q.IsEmpty())
        m_month = q.FieldByName(u"CDENME"_s).AsString().trimmed();
    return true;
}

bool ClosingMonth::closes(const QString &date) const
{
    if (date.isEmpty() || m_month.isEmpty())
        return false;
    // Text order is date order here: for month "202403", "20240331" is closed and "20240401" is
    // not.
    return date <= lastDay();
}

} // namespace waybills
