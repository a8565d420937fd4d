#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantHash>

class TRemoteDBDatabase;

namespace shell {

// The program grants of J131: which nodes of the program catalogue J130 a
// user may open. A node without a row is locked for the user. Granting or
// locking a branch acts on the node and every node whose number starts with
// it, and then on the parent groups as the rules below say. The routines
// run their statements on the connection given and open no transaction: the
// caller wraps a command in one, so a failure leaves the grants as they were.
class ProgramRights
{
public:
    struct Node
    {
        QString number; // PRONUM: two characters a level
        QString name;   // as granted: the tree text without blanks
    };

    explicit ProgramRights(TRemoteDBDatabase *db);

    // The catalogue in use, in tree order.
    void setCatalogue(const QList<Node> &nodes) { m_nodes = nodes; }
    const QList<Node> &catalogue() const { return m_nodes; }
    // The nodes that hang directly under a number (parents are found by the
    // number without its last two characters, for numbers of 4 to 10).
    int childCount(const QString &number) const;

    // Which levels of a granted branch look at their parent.
    enum class ParentRule {
        TreeCommand, // a branch of 4, 6, 8 or 10 characters
        Batch        // a level code of 4 or 6 characters
    };

    // Grants the branch to the user. When the branch has a parent P and the
    // user's grants below P do not number exactly P's direct children, P is
    // granted too, and for a branch of 6 characters the top-level group.
    bool grant(const QString &user, const QString &branch, ParentRule rule = ParentRule::TreeCommand);
    // Locks the branch. For a branch of 4 or 6 characters whose level under
    // the parent has no grant left, the parent is locked too, and for one of
    // 6 characters the top-level group.
    bool lock(const QString &user, const QString &branch);
    // The user's grants become exactly the nodes of the rights template (the
    // J104 group), as the template names them.
    bool copyTemplate(const QString &user, const QString &group);
    // A user's id changes: the grants go along.
    bool moveUser(const QString &from, const QString &to);
    bool removeUser(const QString &user);

    // The numbers the user is granted; ok is false when they could not be read.
    QSet<QString> granted(const QString &user, bool *ok = nullptr);

    // Why the last routine failed.
    QString lastError() const { return m_error; }

private:
    bool exec(const QString &sql, const QVariantHash &params);
    bool regrant(const QString &user, const QString &number);
    bool revoke(const QString &user, const QString &number);
    int count(const QString &sql, const QVariantHash &params);
    bool exists(const QString &number) const;
    QString nameOf(const QString &number) const;

    TRemoteDBDatabase *m_db;
    QList<Node> m_nodes;
    QString m_error;
};

} // namespace shell
