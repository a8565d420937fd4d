#pragma once

#include "orgchart.h"
#include "trecdpt.h"

#include <QList>
#include <QTreeWidget>

#include <functional>

namespace shell {

// The organisation tree of the department and staff screens: one root node
// with the company's name, the departments under it by their codes (see
// orgchart.h), and what the screen hangs under them. Every node but the root
// carries a TRecDPT. Read-only, whole rows selected, the selection kept
// visible. Images: 0 the root, 1 a node, 2 a selected node.
class OrgTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit OrgTreeView(QWidget *parent = nullptr);

    // Empties the tree and adds the root node with the company's name, "법인" when empty.
    QTreeWidgetItem *resetRoot(const QString &companyName);
    QTreeWidgetItem *root() const { return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr; }

    // Adds the departments, in code order, as orgchart places them; text(record) is each node's text.
    void addDepartments(const QList<TRecDPT> &departments, const shell::orgchart::Pieces &pieces,
                        const std::function<QString(const TRecDPT &)> &text);
    // A node with images 1 and 2 under parent (at the top level for none).
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &text, const TRecDPT &record);

    static bool hasRecord(const QTreeWidgetItem *node);
    static TRecDPT record(const QTreeWidgetItem *node);
    static void setRecord(QTreeWidgetItem *node, const TRecDPT &record);
    // The node's image: 0, 1 or 2 (selected); -1 for none.
    static int imageIndex(const QTreeWidgetItem *node, bool selected = false);

    // The first node in tree order whose record has that department code, or
    // that employee number; null when none. Nodes without a record are skipped.
    QTreeWidgetItem *findDepartment(const QString &dptcde) const;
    QTreeWidgetItem *findEmployee(const QString &sabunn) const;
    // Every node in tree order.
    QList<QTreeWidgetItem *> nodes() const;

private:
    QTreeWidgetItem *findFirst(const std::function<bool(const TRecDPT &)> &matches) const;
    void setImages(QTreeWidgetItem *node, int image, int selected);
};

} // namespace shell
