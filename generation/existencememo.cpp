#include "existencememo.h"

#include "logging.h"
#include "platform/txdataset.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace generation {

namespace {
// Tests per statement: a statement stays well below the server's packet size.
constexpr int kTestsPerStatement = 400;
} // namespace

bool ExistenceMemo::prefetch(const QList<QString> &statements)
{
    QList<QString> asked;
    QSet<QString> seen;
    for (const QString &s : statements) {
        if (!s.isEmpty() && !m_known.contains(s) && !seen.contains(s)) {
            seen.insert(s);
            asked << s;
        }
    }
    bool allAnswered = true;
    for (qsizetype from = 0; from < asked.size(); from += kTestsPerStatement) {
        const qsizetype count = qMin<qsizetype>(kTestsPerStatement, asked.size() - from);
        // Each test keeps its own text inside EXISTS, so it finds exactly what it finds alone.
        QString sql;
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                sql += u" UNION ALL "_s;
            sql += u"SELECT "_s + QString::number(i) + u" AS K FROM DUAL WHERE EXISTS ("_s + asked.at(from + i) +
                   u')';
        }
        TXDataset q(m_db);
        q.setSQL(sql);
        if (!q.Open()) {
            qCWarning(lcGeneration).noquote() << "existence tests:" << q.lastError();
            allAnswered = false;
            continue;
        }
        for (qsizetype i = 0; i < count; ++i)
            m_known.insert(asked.at(from + i), false);
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 k = q.FieldByName(u"K"_s).AsInteger();
            if (k >= 0 && k < count)
                m_known.insert(asked.at(from + k), true);
        }
    }
    return allAnswered;
}

bool ExistenceMemo::exists(const QString &statement, bool *ok)
{
    if (ok)
        *ok = true;
    const auto known = m_known.constFind(statement);
    if (known != m_known.cend())
        return *known;
    TXDataset q(m_db);
    q.setSQL(statement);
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "existence test:" << q.lastError();
        if (ok)
            *ok = false;
        return false;
    }
    const bool found = !q.IsEmpty();
    m_known.insert(statement, found);
    return found;
}

} // namespace generation
