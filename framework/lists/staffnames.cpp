#include "staffnames.h"

#include "framework/logging.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace framework::lists {

const QPair<QString, QString> *StaffNames::find(const QString &sabunn)
{
    if (!m_read) {
        m_read = true;
        TXDataset q(m_db);
        q.setSQL(u"select SABUNN, DAENME, KORNME from V101 order by 2"_s);
        m_ok = q.Open();
        if (!m_ok)
            qCDebug(lcFramework).noquote() << "staff names:" << q.lastError();
        // A number listed twice keeps its first row, in the listing's order.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString code = q.Fields(0).AsString();
            if (!m_names.contains(code))
                m_names.insert(code, {q.Fields(1).AsString(), q.Fields(2).AsString()});
        }
    }
    const auto it = m_names.constFind(sabunn);
    return it == m_names.cend() ? nullptr : &*it;
}

QString StaffNames::name(const QString &sabunn)
{
    const auto *n = find(sabunn);
    return n ? n->second : QString();
}

QString StaffNames::agencyName(const QString &sabunn)
{
    const auto *n = find(sabunn);
    return n ? n->first : QString();
}

} // namespace framework::lists
