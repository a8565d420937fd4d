#include "existencememo.h"

#include "logging.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"

#include <QSet>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace generation {

namespace {
// Each statement costs a round trip of its own, so a statement asks many tests; its text
// stays well below the packets the server and the database take.
constexpr int kTestsPerStatement = 2'500;
constexpr qsizetype kCharsPerStatement = 100'000;
} // namespace

QString ExistenceTest::statement() const
{
    return sqlFormat(condition, values);
}

const bool *ExistenceMemo::known(const ExistenceTest &test) const
{
    const auto byCondition = m_known.constFind(test.condition);
    if (byCondition == m_known.cend())
        return nullptr;
    const auto found = byCondition->constFind(test.values);
    return found == byCondition->cend() ? nullptr : &*found;
}

bool ExistenceMemo::prefetch(const QList<ExistenceTest> &tests)
{
    // The tests not yet known, by condition. Whether a condition takes its values is the same
    // for every test of that condition and as many values: asked once.
    // Per condition: its answers so far, the values already taken, whether it formats with
    // as many values, and the tests to ask. The condition is hashed once per test.
    struct ByCondition
    {
        QString condition;
        const QHash<QStringList, bool> *known = nullptr;
        QSet<QStringList> seen;
        qsizetype arity = -1;
        bool formats = false;
        QList<const ExistenceTest *> asked;
    };
    std::vector<ByCondition> byCondition;
    QHash<QString, std::size_t> indexOf;
    for (const ExistenceTest &t : tests) {
        auto at = indexOf.constFind(t.condition);
        if (at == indexOf.cend()) {
            ByCondition c;
            c.condition = t.condition;
            c.seen.reserve(tests.size());
            const auto known = m_known.constFind(t.condition);
            c.known = known == m_known.cend() ? nullptr : &*known;
            byCondition.push_back(std::move(c));
            at = indexOf.insert(t.condition, byCondition.size() - 1);
        }
        ByCondition &c = byCondition[*at];
        if ((c.known && c.known->contains(t.values)) || c.seen.contains(t.values))
            continue;
        if (c.arity != t.values.size()) {
            c.arity = t.values.size();
            c.formats = !t.statement().isEmpty();
        }
        if (!c.formats)
            continue;
        c.seen.insert(t.values);
        c.asked.append(&t);
    }
    bool allAnswered = true;
    for (const ByCondition &c : byCondition) {
        const QString &condition = c.condition;
        const QList<const ExistenceTest *> &list = c.asked;
        if (list.isEmpty())
            continue;
        const qsizetype arity = list.first()->values.size();
        // The condition on the columns of the list of values: "%s" in our own templates stands
        // outside quotes, so each becomes the list's column P.V<n>.
        QString onList = condition;
        for (qsizetype v = 0, at = 0; v < arity; ++v) {
            at = onList.indexOf(u"%s"_s, at, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const QString column = u"P.V"_s + QString::number(v);
            onList.replace(at, 2, column);
            at += column.size();
        }
        m_known[condition].reserve(m_known[condition].size() + list.size());
        for (qsizetype from = 0, count = 0; from < list.size(); from += count) {
            const qsizetype most = qMin<qsizetype>(kTestsPerStatement, list.size() - from);
            QString rowsSql;
            for (count = 0; count < most && rowsSql.size() < kCharsPerStatement; ++count) {
                const qsizetype i = count;
                const QStringList &values = list.at(from + i)->values;
                if (i == 0) {
                    rowsSql = u"SELECT 0 AS K"_s;
                    for (qsizetype v = 0; v < arity; ++v)
                        rowsSql += u", "_s + sqlQuote(values.value(v)) + u" AS V"_s + QString::number(v);
                    continue;
                }
                rowsSql += (i > 1 ? u", ("_s : u" UNION ALL VALUES ("_s) + QString::number(i);
                for (qsizetype v = 0; v < arity; ++v)
                    rowsSql += u", "_s + sqlQuote(values.value(v));
                rowsSql += u')';
            }
            TXDataset q(m_db);
            q.setSQL(u"SELECT P.K FROM ("_s + rowsSql + u") AS P WHERE EXISTS ("_s + onList + u')');
            if (!q.Open()) {
                qCWarning(lcGeneration).noquote() << "existence tests:" << q.lastError();
                allAnswered = false;
                continue;
            }
            QHash<QStringList, bool> &answers = m_known[condition];
            for (qsizetype i = 0; i < count; ++i)
                answers.insert(list.at(from + i)->values, false);
            for (q.First(); !q.Eof(); q.Next()) {
                const qint64 k = q.FieldByName(u"K"_s).AsInteger();
                if (k >= 0 && k < count)
                    answers.insert(list.at(from + k)->values, true);
            }
        }
    }
    return allAnswered;
}

bool ExistenceMemo::exists(const ExistenceTest &test, bool *ok)
{
    if (ok)
        *ok = true;
    if (const bool *answer = known(test))
        return *answer;
    TXDataset q(m_db);
    q.setSQL(test.statement());
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "existence test:" << q.lastError();
        if (ok)
            *ok = false;
        return false;
    }
    const bool found = !q.IsEmpty();
    m_known[test.condition].insert(test.values, found);
    return found;
}

} // namespace generation
