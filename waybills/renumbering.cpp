#include "renumbering.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace waybills {

bool moveCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &from, const QString &to,
                    QString *error)
{
    // The progress rows of the number, whatever their receipt date, as the
    // screens that renumber update them; the rest by number or by the key.
    static const QStringList statements = {
        u"UPDATE L222 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L115 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L114 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L110 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L109 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L223 SET DUNCDE = :NEW WHERE DUNCDE = :OLD"_s,
        u"UPDATE L113 SET DUNCDE = :NEW WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD"_s,
        u"UPDATE L111 SET NEWCDE = :NEW WHERE NEWCDE = :OLD"_s,
        u"UPDATE L111 SET CHNCDE = :NEW WHERE CHNCDE = :OLD"_s,
    };
    for (const QString &sql : statements) {
        TXDataset q(db);
        q.setSQL(sql);
        q.setParams({{u"NEW"_s, to}, {u"OLD"_s, from}, {u"ADDDAT"_s, adddat}});
        if (!q.ExecSQL()) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

} // namespace waybills
