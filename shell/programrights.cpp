/*
 * Keeps the users' rows in J131 in step with a catalogue held in memory. grant() and lock() first
 * write the branch itself, node by node, and then count the rows the user has to decide about the
 * parent groups, so the two steps cannot change places. Statements go through exec() and count(),
 * which put the database's message in m_error. setCatalogue() has to come before grant() or
 * lock(), since with an empty catalogue neither touches the branch's own rows.
 */
#include "programrights.h"

#include "logging.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

bool hasParent(const QString &number)
{
    // With two characters a level, a number of 2 is a top-level group and has nothing above it.
    const qsizetype n = number.size();
    return n == 4 || n == 6 || n == 8 || n == 10;
}

} // namespace

ProgramRights::ProgramRights(TRemoteDBDatabase *db) : m_db(db) {}

int ProgramRights::childCount(const QString &number) const
{
    int n = 0;
    for (const Node &node : m_nodes) {
        // Direct children only: for "01", the node "0102" counts, but "010203" belongs to "0102"
        // and does not.
        if (hasParent(node.number) && node.number.chopped(2) == number)
            ++n;
    }
    return n;
}

bool ProgramRights::exists(const QString &number) const
{
    return std::any_of(m_nodes.cbegin(), m_nodes.cend(),
                       [&](const Node &node) { return node.number == number; });
}

QString ProgramRights::nameOf(const QString &number) const
{
    for (const Node &node : m_nodes) {
        if (node.number == number)
            return node.name;
    }
    return QString();
}

bool ProgramRights::exec(const QString &sql, const QVariantHash &params)
{
    TXDataset q(m_db);
    q.setSQL(sql);
    q.setParams(params);
    if (q.ExecSQL())
        return true;
    m_error = q.lastError();
    qCDebug(lcShell).noquote() << "program grants not written:" << m_error;
    return false;
}

int ProgramRights::count(const QString &sql, const QVariantHash &params)
{
    TXDataset q(m_db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.Open()) {
        m_error = q.lastError();
        qCDebug(lcShell).noquote() << "program grants not read:" << m_error;
        // -1 keeps a failed read apart from a count of zero; grant() and lock() both depend on the
        // difference.
        return -1;
    }
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

bool ProgramRights::regrant(const QString &user, const QString &number)
{
    // Deleted first, so the pair stays unique whatever was there.
    return revoke(user, number) &&
           exec(u"Insert into J131(USERID,PRDLVL,PRDNME) Values(:USERID,:PRDLVL,:PRDNME)"_s,
                {{u"USERID"_s, user}, {u"PRDLVL"_s, number}, {u"PRDNME"_s, nameOf(number)}});
}

bool ProgramRights::revoke(const QString &user, const QString &number)
{
    return exec(u"Delete From J131 WHERE USERID = :USERID AND PRDLVL = :PRDLVL "_s,
                {{u"USERID"_s, user}, {u"PRDLVL"_s, number}});
}

bool ProgramRights::grant(const QString &user, const QString &branch, ParentRule rule)
{
    m_error.clear();
    for (const Node &node : m_nodes) {
        // The prefix test takes in the branch node itself: "0102" covers "0102" and "010203". An
        // empty branch matches the whole catalogue.
        if (node.number.startsWith(branch) && !regrant(user, node.number))
            return false;
    }
    const qsizetype n = branch.size();
    const bool looksUp = rule == ParentRule::TreeCommand ? hasParent(branch) : (n == 4 || n == 6);
    if (!looksUp)
        return true;
    const QString parent = branch.chopped(2);
    if (!exists(parent))
        return true; // a branch without its parent in the catalogue
    const int below =
        count(u"select count(*) as cnt from J131 Where USERID = :USERID AND (PRDLVL <> :PARENT) and "
              u"(SUBSTRING(PRDLVL,1,:LENGTH) = :PARENT) "_s,
              {{u"USERID"_s, user}, {u"PARENT"_s, parent}, {u"LENGTH"_s, int(parent.size())}});
    // The read failed; m_error already holds the reason.
    if (below < 0)
        return false;
    if (below == childCount(parent))
        return true;
    if (!regrant(user, parent))
        return false;
    // For branch "010203" the parent is "0102" and the top-level group "01". A group absent from
    // the catalogue is skipped and counts as success.
    return n != 6 || !exists(parent.left(2)) || regrant(user, parent.left(2));
}

bool ProgramRights::lock(const QString &user, const QString &branch)
{
    m_error.clear();
    for (const Node &node : m_nodes) {
        if (node.number.startsWith(branch) && !revoke(user, node.number))
            return false;
    }
    const qsizetype n = branch.size();
    if (n != 4 && n != 6)
        return true;
    const QString parent = branch.chopped(2);
    // Counted after the revokes above, so the locked branch no longer takes part. For "010203"
    // this counts the user's six-character numbers that start with "0102".
    const int level =
        count(u"select count(*) as cnt from J131 Where USERID = :USERID AND SUBSTRING(PRDLVL,1,:LENGTH) = "
              u":PARENT  AND LENGTH(PRDLVL) = :LEVEL "_s,
              {{u"USERID"_s, user},
               {u"PARENT"_s, parent},
               {u"LENGTH"_s, int(parent.size())},
               {u"LEVEL"_s, int(n)}});
    // A positive count means that a sibling is still granted, so the parent stays and the lock has
    // succeeded; -1 is a failed read. Only zero goes on to the parent.
    if (level != 0)
        return level > 0;
    if (!revoke(user, parent))
        return false;
    return n != 6 || revoke(user, parent.left(2));
}

bool ProgramRights::copyTemplate(const QString &user, const QString &group)
{
    m_error.clear();
    // A failed delete stops the insert. When the insert fails, the old grants are already deleted,
    // and only the rollback of the caller's transaction brings them back.
    return exec(u" DELETE FROM J131 WHERE  USERID = :USERID "_s, {{u"USERID"_s, user}}) &&
           exec(
               u" INSERT INTO J131 ( USERID, PRDLVL, PRDNME ) SELECT :USERID, CDEKEY, CDENME FROM J104 WHERE "
               u"JOBCDE = :JOBCDE "_s,
               {{u"USERID"_s, user}, {u"JOBCDE"_s, group}});
}

bool ProgramRights::moveUser(const QString &from, const QString &to)
{
    m_error.clear();
    return exec(u"UPDATE J131 SET USERID = :NEWID WHERE  USERID = :OLDID "_s,
                {{u"NEWID"_s, to}, {u"OLDID"_s, from}});
}

bool ProgramRights::removeUser(const QString &user)
{
    m_error.clear();
    return exec(u"Delete From J131 WHERE USERID = :USERID "_s, {{u"USERID"_s, user}});
}

QSet<QString> ProgramRights::granted(const QString &user, bool *ok)
{
    QSet<QString> numbers;
    TXDataset q(m_db);
    q.setSQL(u"select * from J131 Where USERID = :USERID "_s);
    q.setParam(u"USERID"_s, user);
    const bool opened = q.Open();
    if (ok)
        *ok = opened;
    // An empty set can mean no grants or a failed read, and ok tells which. m_error is not cleared
    // here, so lastError() may still hold an earlier message after a success.
    if (!opened) {
        m_error = q.lastError();
        return numbers;
    }
    for (q.First(); !q.Eof(); q.Next())
        numbers.insert(q.FieldByName(u"PRDLVL"_s).AsString());
    return numbers;
}

} // namespace shell
