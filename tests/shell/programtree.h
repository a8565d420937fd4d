#pragma once

// The main form's program tree as text, for comparing whole trees in tests:
// "caption[child, child]" per node, top-level nodes joined by " | ".

#include <QStringList>
#include <QTreeWidget>

namespace ProgramTree {

inline QString nodeText(const QTreeWidgetItem *node)
{
    QString text = node->text(0);
    if (node->childCount() > 0) {
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << nodeText(node->child(i));
        text += QStringLiteral("[") + children.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    return text;
}

inline QString treeText(const QTreeWidget *tree)
{
    QStringList nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        nodes << nodeText(tree->topLevelItem(i));
    return nodes.join(QStringLiteral(" | "));
}

} // namespace ProgramTree
