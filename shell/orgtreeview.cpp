/*
 * Shows the organisation as a tree whose nodes carry their TRecDPT as item data. A fill starts
 * with resetRoot(), which empties the tree, and goes on with addDepartments(), which turns the row
 * indexes from orgchart into parent items; addNode() hangs single nodes. The lookups walk the
 * nodes in tree order and compare the stored records, so a changed record is found only once
 * setRecord() has stored it.
 */
#include "orgtreeview.h"

#include "framework/fonts.h"

#include <QStyle>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

// The image numbers are kept as data beside the icon, since a QIcon cannot tell which picture it
// was made from.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

} // namespace

namespace shell {

OrgTreeView::OrgTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setFont(framework::fonts::screen());
}

QTreeWidgetItem *OrgTreeView::resetRoot(const QString &companyName)
{
    // This deletes the items, so node pointers obtained earlier must not be used afterwards. The
    // new root gets no record, which is how hasRecord() tells it apart.
    clear();
    auto *node = new QTreeWidgetItem;
    node->setText(0, companyName.isEmpty() ? u"법인"_s : companyName);
    setImages(node, 0, 0);
    addTopLevelItem(node);
    return node;
}

void OrgTreeView::addDepartments(const QList<TRecDPT> &departments, const shell::orgchart::Pieces &pieces,
                                 const std::function<QString(const TRecDPT &)> &text)
{
    QStringList codes;
    codes.reserve(departments.size());
    for (const TRecDPT &d : departments)
        codes << d.DPTCDE;
    const QList<int> parents = shell::orgchart::parents(codes, pieces);
    QList<QTreeWidgetItem *> added;
    added.reserve(departments.size());
    for (qsizetype i = 0; i < departments.size(); ++i) {
        const int p = parents[i];
        // A parent index refers to an earlier row, so added[p] already exists. kTopLevel gives
        // null, which addNode() places beside the root.
        QTreeWidgetItem *parent = p == shell::orgchart::kRoot ? root() : p >= 0 ? added[p] : nullptr;
        added << addNode(parent, text(departments[i]), departments[i]);
    }
}

QTreeWidgetItem *OrgTreeView::addNode(QTreeWidgetItem *parent, const QString &text, const TRecDPT &record)
{
    auto *node = new QTreeWidgetItem;
    node->setText(0, text);
    setRecord(node, record);
    setImages(node, 1, 2);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

bool OrgTreeView::hasRecord(const QTreeWidgetItem *node)
{
    // A role that was not set yields an invalid QVariant, which does not convert.
    return node && node->data(0, kRecordRole).canConvert<TRecDPT>();
}

TRecDPT OrgTreeView::record(const QTreeWidgetItem *node)
{
    return hasRecord(node) ? node->data(0, kRecordRole).value<TRecDPT>() : TRecDPT{};
}

void OrgTreeView::setRecord(QTreeWidgetItem *node, const TRecDPT &record)
{
    node->setData(0, kRecordRole, QVariant::fromValue(record));
}

int OrgTreeView::imageIndex(const QTreeWidgetItem *node, bool selected)
{
    if (!node)
        return -1;
    // An item without image data reads as 0, the root's image.
    return node->data(0, selected ? kSelectedImageRole : kImageRole).toInt();
}

QTreeWidgetItem *OrgTreeView::findDepartment(const QString &dptcde) const
{
    // A node comes before its children in tree order, so if a child's record repeats the code, the
    // upper node is returned.
    return findFirst([&](const TRecDPT &r) { return r.DPTCDE == dptcde; });
}

QTreeWidgetItem *OrgTreeView::findEmployee(const QString &sabunn) const
{
    return findFirst([&](const TRecDPT &r) { return r.SABUNN == sabunn; });
}

QList<QTreeWidgetItem *> OrgTreeView::nodes() const
{
    QList<QTreeWidgetItem *> all;
    // The iterator takes only a non-const widget; the cast serves that and nothing is changed.
    for (QTreeWidgetItemIterator it(const_cast<OrgTreeView *>(this)); *it; ++it)
        all << *it;
    return all;
}

QTreeWidgetItem *OrgTreeView::findFirst(const std::function<bool(const TRecDPT &)> &matches) const
{
    for (QTreeWidgetItem *node : nodes()) {
        if (hasRecord(node) && matches(record(node)))
            return node;
    }
    return nullptr;
}

void OrgTreeView::setImages(QTreeWidgetItem *node, int image, int selected)
{
    // Both numbers index the pictures below and must stay within 0 to 2.
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selected);
    // The company, a closed department, the selected one open.
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_ComputerIcon, QStyle::SP_DirClosedIcon,
                                               QStyle::SP_DirOpenIcon};
    QIcon icon = style()->standardIcon(pictures[image]);
    icon.addPixmap(style()->standardPixmap(pictures[selected]), QIcon::Selected);
    node->setIcon(0, icon);
}

} // namespace shell
