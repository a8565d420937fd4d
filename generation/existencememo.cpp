#include "existencememo.h"

#include "logging.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"

#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace generation {

namespace {
// Tests per statement: a statement stays well below the server's packet size.
constexpr int kTestsPerStatement = 500;
} // namespace

QString ExistenceTest::statement() const
{
    return sqlFormat(condition, values);
}

QString ExistenceTest::key() const
{
    // One value is its own key; more go each with its length, so that no two lists meet.
    if (values.size() == 1)
        return values.first();
    QString k;
    for (const QString &v : values)
        k += QChar(0x1f) + QString::number(v.size()) + u':' + v;
    return k;
}

const bool *ExistenceMemo::known(const ExistenceTest &test, const QString &key) const
{
    const auto byCondition = m_known.constFind(test.condition);
    if (byCondition == m_known.cend())
        return nullptr;
    const auto found = byCondition->constFind(key);
    return found == byCondition->cend() ? nullptr : &*found;
}

bool ExistenceMemo::prefetch(const QList<ExistenceTest> &tests)
{
    // The tests not yet known, by condition, each with its key. Whether a condition takes its
    // values is the same for every test of that condition and as many values: asked once.
    struct Asked
    {
        const ExistenceTest *test;
        QString key;
    };
    QHash<QString, QList<Asked>> asked;
    QList<QString> conditions;
    QHash<QString, QSet<QString>> seen;                  // by condition, the keys already asked
    QHash<QString, std::pair<qsizetype, bool>> formedBy; // condition -> values, whether it formats
    for (const ExistenceTest &t : tests) {
        QString k = t.key();
        QSet<QString> &seenHere = seen[t.condition];
        if (known(t, k) || seenHere.contains(k))
            continue;
        auto formed = formedBy.constFind(t.condition);
        if (formed == formedBy.cend() || formed->first != t.values.size())
            formed = formedBy.insert(t.condition, {t.values.size(), !t.statement().isEmpty()});
        if (!formed->second)
            continue;
        seenHere.insert(k);
        if (!asked.contains(t.condition))
            conditions << t.condition;
        asked[t.condition].append({&t, std::move(k)});
    }
    bool allAnswered = true;
    for (const QString &condition : std::as_const(conditions)) {
        const QList<Asked> &list = asked[condition];
        const qsizetype arity = list.first().test->values.size();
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
        for (qsizetype from = 0; from < list.size(); from += kTestsPerStatement) {
            const qsizetype count = qMin<qsizetype>(kTestsPerStatement, list.size() - from);
            QString rowsSql;
            for (qsizetype i = 0; i < count; ++i) {
                const QStringList &values = list.at(from + i).test->values;
                if (i == 0) {
                    rowsSql = u"SELECT 0 AS K"_s;
                    for (qsizetype v = 0; v < arity; ++v)
                        rowsSql += u", "_s + sqlQuote(values.value(v)) + u" AS V"_s + QString::number(v);
                    if (count > 1)
                        rowsSql += u" UNION ALL VALUES "_s;
                    continue;
                }
                rowsSql += (i > 1 ? u", ("_s : u"("_s) + QString::number(i);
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
            QHash<QString, bool> &answers = m_known[condition];
            for (qsizetype i = 0; i < count; ++i)
                answers.insert(list.at(from + i).key, false);
            for (q.First(); !q.Eof(); q.Next()) {
                const qint64 k = q.FieldByName(u"K"_s).AsInteger();
                if (k >= 0 && k < count)
                    answers.insert(list.at(from + k).key, true);
            }
        }
    }
    return allAnswered;
}

bool ExistenceMemo::exists(const ExistenceTest &test, bool *ok)
{
    if (ok)
        *ok = true;
    const QString key = test.key();
    if (const bool *answer = known(test, key))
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
    m_known[test.condition].insert(key, found);
    return found;
}

} // namespace generation
