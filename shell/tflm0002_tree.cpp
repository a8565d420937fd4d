// The program tree: built from the catalogue and the user's grants, with the
// user's own menu "나의 프로그램" as its first node, kept in the registry.

#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "tflm0002.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

// Each item carries three values in column 0: the address of its record as an integer and its two
// picture indexes. The indexes are kept so that an own-menu entry can take over the pictures of
// the item it was made from.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

const QString kGroup = QStringLiteral("GRP");
const QString kMyMenuCaption = QStringLiteral("나의 프로그램");

// Icon indexes of the image list.
constexpr int kGroupImage = 0;
constexpr int kGroupSelectedImage = 2;

// The second character of the id picks the picture: LE9002 gives E and so 4, while LM0002 gives M
// and falls through to 21. An id of fewer than two characters yields an empty kind and ends at 21
// too.
int programImage(const QString &programId)
{
    if (programId.startsWith(kGroup))
        return kGroupImage;
    const QString kind = programId.mid(1, 1);
    if (kind == u"R"_s)
        return 6; // print programs
    if (kind == u"B"_s)
        return 8; // batch programs
    if (kind == u"E"_s)
        return 4; // entry programs
    return 21;
}

int programSelectedImage(const QString &programId)
{
    return programId.startsWith(kGroup) ? kGroupSelectedImage : programImage(programId);
}

// "M" + position, two digits at least: M01 ... M99, M100.
QString valueName(int position)
{
    return u"M"_s + gf_LPadZero(QString::number(position), 2);
}

// A stored entry names a group when its third and fourth characters are no
// digits pair (a name such as 메뉴그룹01, or one of one or two characters).
bool namesGroup(const QString &firstToken)
{
    // The comparison is one of text, not of numbers. LE9002 gives "90", which lies between the
    // bounds, so it is a program; 메뉴그룹01 gives 그룹, which sorts after "99"; a name of two
    // characters gives an empty string, which sorts before "00".
    const QString digits = firstToken.mid(2, 2);
    return digits.compare(u"00"_s) < 0 || digits.compare(u"99"_s) > 0;
}

} // namespace

TNodeData *TfLM0002::nodeData(const QTreeWidgetItem *node)
{
    // The item holds a plain address and owns nothing: the record lives in m_nodeData, and one
    // record can serve a catalogue item and its own-menu entry at once. A null item gives null, so
    // callers can pass the current item unchecked.
    return node ? reinterpret_cast<TNodeData *>(node->data(0, kDataRole).value<quintptr>()) : nullptr;
}

std::pair<int, int> TfLM0002::nodeImages(const QTreeWidgetItem *node)
{
    if (!node)
        return {-1, -1};
    return {node->data(0, kImageRole).toInt(), node->data(0, kSelectedImageRole).toInt()};
}

QTreeWidgetItem *TfLM0002::myMenuNode() const
{
    // The own menu is known by its record, not by a stored pointer: it must be the first top-level
    // item, with an empty NODCDE, the fixed caption and MYMENU set. An empty tree gives null, and
    // callers have to be ready for that.
    QTreeWidgetItem *first = TV->topLevelItem(0);
    const TNodeData *d = nodeData(first);
    return d && d->NODCDE.isEmpty() && d->PRONME == kMyMenuCaption && d->MYMENU == u"Y"_s ? first : nullptr;
}

TNodeData *TfLM0002::newNodeData(const TNodeData &values)
{
    // Each record has a heap allocation of its own, so the addresses kept in the items stay valid
    // while m_nodeData grows. They last until wf_Make_TreeView clears the container.
    m_nodeData.push_back(std::make_unique<TNodeData>(values));
    return m_nodeData.back().get();
}

void TfLM0002::loadImageList()
{
    if (!m_images.isEmpty())
        return;
    // The command-bar pictures' folder of the home folder, else the current folder's.
    QImage strip(QDir(gHomeDir).filePath(u"_Res/icons.bmp"_s));
    if (strip.isNull())
        strip.load(QDir::current().filePath(u"_res/icons.bmp"_s));
    if (strip.isNull()) {
        qCWarning(lcShell) << "tree icons not found";
        return;
    }
    // The pictures are squares as high as the strip: 352 by 16 gives 22 of them, 0 to 21, and 21
    // is the highest index programImage asks for. The null test above also keeps size from being
    // 0, with which the loop would never advance.
    const int size = strip.height();
    for (int x = 0; x + size <= strip.width(); x += size) {
        QPixmap image = QPixmap::fromImage(strip.copy(x, 0, size, size));
        image.setMask(image.createMaskFromColor(QColor(0xFF, 0x00, 0xFF)));
        m_images.append(image);
    }
}

QIcon TfLM0002::nodeIcon(int image, int selected) const
{
    if (image < 0 || image >= m_images.size())
        return blankIcon();
    QIcon icon(m_images.at(image));
    if (selected >= 0 && selected < m_images.size())
        icon.addPixmap(m_images.at(selected), QIcon::Selected);
    return icon;
}

QTreeWidgetItem *TfLM0002::addNode(QTreeWidgetItem *parent, const QString &caption, TNodeData *data,
                                   int image, int selected)
{
    // The item is complete before it joins the tree, so these settings raise no itemChanged.
    // ItemIsEditable is left out, as startCaptionEdit grants it for one edit at a time. The record
    // behind data has to outlive the item.
    auto *node = new QTreeWidgetItem;
    node->setText(0, caption);
    node->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selected);
    node->setIcon(0, nodeIcon(image, selected));
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    node->setToolTip(0, data ? data->PRODSC : QString());
    if (parent)
        parent->addChild(node);
    else
        TV->addTopLevelItem(node);
    return node;
}

// Rebuilds the tree in three steps: the catalogue rows, the own menu's root on top, then its
// stored entries. Nothing is cleared until the query has opened and shown rows, so after a failed
// or empty read the former tree and its records stay in use. The result is true on every path.
bool TfLM0002::wf_Make_TreeView(QWidget *)
{
    TXDataset q(fKDM->db);
    if (gUserClass == u"슈퍼"_s) {
        q.setSQL(u"select A.* from J130 AS A  where A.USEGBN = 'Y' order by A.DISSER  "_s);
    } else {
        q.setSQL(
            u"select A.* from J130 AS A,J131 AS B "
            u"where A.PRONUM = B.PRDLVL AND B.USERID = :USERID AND A.USEGBN = 'Y' order by A.DISSER  "_s);
        q.setParam(u"USERID"_s, gUSERID);
    }
    if (!q.Open()) {
        qCDebug(lcShell).noquote() << "program catalogue not read:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return true;
    }
    // A user without programs keeps what the tree showed.
    if (q.IsEmpty())
        return true;

    // Clearing destroys the items, so m_editing must not keep pointing at one of them. The items
    // go before m_nodeData because they hold addresses of its records. m_filling makes
    // groupCaptionEdited ignore changes during the build.
    m_filling = true;
    m_editing = nullptr;
    TV->clear();
    m_nodeData.clear();
    QHash<QString, QTreeWidgetItem *> byCode; // the first node of each tree number
    for (q.First(); !q.Eof(); q.Next()) {
        TNodeData *data = newNodeData({.NODCDE = q.FieldByName(u"PRONUM"_s).AsString(),
                                       .PROIDD = q.FieldByName(u"PROIDD"_s).AsString(),
                                       .PRONME = q.FieldByName(u"PRONME"_s).AsString(),
                                       .PRODSC = q.FieldByName(u"PRODSC"_s).AsString(),
                                       .USECHK = q.FieldByName(u"USEGBN"_s).AsString()});
        const qsizetype length = data->NODCDE.size();
        QTreeWidgetItem *node = nullptr;
        if (length == 2) {
            node = addNode(nullptr, data->PRONME, data, kGroupImage, kGroupSelectedImage);
        } else {
            // The parent is the number one level up; a node without one stands at the top.
            QTreeWidgetItem *parent = nullptr;
            // The number grows by two characters a level: 010203 hangs under 0102, and that under
            // 01. A parent has to come earlier in the DISSER order, since byCode knows only the
            // rows already read.
            if (length == 4 || length == 6 || length == 8 || length == 10)
                parent = byCode.value(data->NODCDE.left(length - 2));
            node = addNode(parent, data->PRONME, data, programImage(data->PROIDD),
                           programSelectedImage(data->PROIDD));
        }
        if (!byCode.contains(data->NODCDE))
            byCode.insert(data->NODCDE, node);
    }
    q.Close();

    // The own menu comes first.
    TNodeData *root =
        newNodeData({.PROIDD = kGroup, .PRONME = kMyMenuCaption, .USECHK = u"Y"_s, .MYMENU = u"Y"_s});
    QTreeWidgetItem *menu = addNode(nullptr, root->PRONME, root, kGroupImage, kGroupSelectedImage);
    // addNode appends, so the item is taken out and put back at index 0. This has to precede
    // wf_Read_Registry, which finds the root through myMenuNode and looks its programs up in the
    // finished catalogue.
    TV->takeTopLevelItem(TV->indexOfTopLevelItem(menu));
    TV->insertTopLevelItem(0, menu);
    wf_Read_Registry();
    m_filling = false;

    QTreeWidgetItem *first = TV->topLevelItem(0);
    first->setExpanded(true);
    TV->setCurrentItem(first);
    TV->repaint();
    return true;
}

QTreeWidgetItem *TfLM0002::findByNodeCode(const QString &code) const
{
    for (QTreeWidgetItemIterator it(TV); *it; ++it) {
        if (const TNodeData *d = nodeData(*it); d && d->NODCDE == code)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem *TfLM0002::findByProgramId(const QString &programId) const
{
    for (QTreeWidgetItemIterator it(TV); *it; ++it) {
        if (const TNodeData *d = nodeData(*it); d && d->PROIDD == programId)
            return *it;
    }
    return nullptr;
}

// One value holds one entry of the own menu: 메뉴그룹01,LE9002,LE9003 is a group with two programs,
// and LE9002 alone is a program directly under the root. The names run M01, M02 and so on, as
// wf_Write_Registry lays them down.
void TfLM0002::wf_Read_Registry()
{
    QTreeWidgetItem *root = myMenuNode();
    PARVEX_CHECK(root, return );
    TRegistry reg;
    if (!reg.openKey(MyMenuKey))
        return;
    // Later tokens hang under the entry read last; before any, at the top.
    QTreeWidgetItem *current = nullptr;
    auto addProgram = [this](QTreeWidgetItem *parent, const QString &programId) -> QTreeWidgetItem * {
        QTreeWidgetItem *program = findByProgramId(programId);
        TNodeData *data = nodeData(program);
        if (!data)
            return nullptr; // a program the user may no longer use
        data->MYMENU = u"Y"_s;
        return addNode(parent, data->PRONME, data, program->data(0, kImageRole).toInt(),
                       program->data(0, kSelectedImageRole).toInt());
    };
    // Reading stops at the first missing or empty value, so the numbers must follow each other
    // without a gap.
    for (int i = 1; i <= 10000; ++i) {
        const QString name = valueName(i);
        const QString value = reg.readString(name);
        if (value.isEmpty())
            break;
        const QString first = gf_GetToken(value, 0);
        if (namesGroup(first)) {
            // The value's name becomes the group's NODCDE; by its leading M, deletion and dragging
            // later recognise a group of the own menu.
            TNodeData *group = newNodeData(
                {.NODCDE = name, .PROIDD = kGroup, .PRONME = first, .USECHK = u"Y"_s, .MYMENU = u"Y"_s});
            current = addNode(root, first, group, kGroupImage, kGroupSelectedImage);
        } else if (QTreeWidgetItem *entry = addProgram(root, first)) {
            current = entry;
        }
        const int tokens = gf_TokenCount(value);
        for (int t = 1; t < tokens; ++t) {
            const QString programId = gf_GetToken(value, t);
            if (programId.isEmpty())
                break;
            addProgram(current, programId);
        }
    }
    reg.closeKey();
}

void TfLM0002::wf_Write_Registry()
{
    QTreeWidgetItem *root = myMenuNode();
    if (!root)
        return;
    TRegistry reg;
    // The key is dropped and written anew. After a deletion there are fewer entries than before,
    // and a leftover M05 behind four new values would come back at the next read.
    reg.deleteKey(MyMenuKey);
    if (!reg.openKey(MyMenuKey))
        return;
    for (int i = 0; i < root->childCount(); ++i) {
        const QTreeWidgetItem *child = root->child(i);
        const TNodeData *d = nodeData(child);
        if (!d)
            continue;
        QString value;
        if (d->PROIDD != kGroup) {
            value = d->PROIDD;
        } else {
            value = d->PRONME;
            for (int c = 0; c < child->childCount(); ++c) {
                if (const TNodeData *cd = nodeData(child->child(c)))
                    value += u","_s + cd->PROIDD;
            }
        }
        // The name comes from the present place, so entries are renumbered at each write: with the
        // second of three gone, the third becomes M02.
        reg.writeString(valueName(i + 1), value);
    }
    reg.closeKey();
}

void TfLM0002::TVDblClick()
{
    const TNodeData *d = nodeData(TV->currentItem());
    if (!d || d->PROIDD == kGroup)
        return;
    if (d->USECHK != u"Y"_s) {
        ShowMessageDlg(u"사용권한이 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    wf_Show_Program(u"Tf"_s + d->PROIDD, d);
}

bool TfLM0002::inMyMenu(const QTreeWidgetItem *node) const
{
    const QTreeWidgetItem *root = myMenuNode();
    // The root counts as inside, so callers that must spare it test for it themselves. Without an
    // own menu, root is null and no item equals it, which gives false.
    for (const QTreeWidgetItem *n = node; n; n = n->parent()) {
        if (n == root)
            return true;
    }
    return false;
}

bool TfLM0002::alreadyInMyMenu(const TNodeData *data) const
{
    // The own menu stands first, so its entry of a program is found first.
    const QTreeWidgetItem *root = myMenuNode();
    const QTreeWidgetItem *first = data ? findByNodeCode(data->NODCDE) : nullptr;
    if (!first || !root)
        return false;
    const QTreeWidgetItem *parent = first->parent();
    return parent == root || (parent && parent->parent() == root);
}

void TfLM0002::mi_AddClick()
{
    QTreeWidgetItem *node = TV->currentItem();
    QTreeWidgetItem *root = myMenuNode();
    TNodeData *d = nodeData(node);
    if (!d || !root || d->PROIDD == kGroup || d->USECHK != u"Y"_s || alreadyInMyMenu(d))
        return;
    d->MYMENU = u"Y"_s;
    // The new item shares the catalogue's record instead of getting a copy, and by that shared
    // NODCDE alreadyInMyMenu finds it later. Groups, programs without permission and repeated ones
    // were turned away above without a message.
    addNode(root, d->PRONME, d, node->data(0, kImageRole).toInt(), node->data(0, kSelectedImageRole).toInt());
    root->setExpanded(true);
    wf_Write_Registry();
}

void TfLM0002::mi_DelClick()
{
    QTreeWidgetItem *node = TV->currentItem();
    QTreeWidgetItem *root = myMenuNode();
    // Only the own menu's nodes go; the catalogue stays as built.
    if (!node || node == root || !inMyMenu(node))
        return;
    const TNodeData *d = nodeData(node);
    const TNodeData *parentData = nodeData(node->parent());
    const bool menuGroup = d && d->NODCDE.startsWith(u'M');
    const bool inGroup = parentData && parentData->NODCDE.startsWith(u'M');
    if (!menuGroup && node->parent() != root && !inGroup)
        return;
    // captionEditClosed would otherwise use the item after its deletion.
    if (m_editing && (m_editing == node || node->isSelected()))
        m_editing = nullptr;
    // Deleting the item detaches it from its parent and takes its children along. Its record stays
    // in m_nodeData, as the catalogue's item of the same program may still use it.
    delete node;
    wf_Write_Registry();
}

void TfLM0002::mi_GroupClick()
{
    QTreeWidgetItem *root = myMenuNode();
    if (!root)
        return;
    const QString n = gf_LPadZero(QString::number(root->childCount() + 1), 2);
    TNodeData *group =
        newNodeData({.NODCDE = u"M"_s + n, .PROIDD = kGroup, .PRONME = u"메뉴그룹"_s + n, .USECHK = u"Y"_s});
    QTreeWidgetItem *node = addNode(root, group->PRONME, group, kGroupImage, kGroupSelectedImage);
    root->setExpanded(true);
    TV->setCurrentItem(node);
    startCaptionEdit(node);
    // The editor has only been opened at this point, so this stores the default name;
    // groupCaptionEdited writes the typed one once the edit is committed.
    wf_Write_Registry();
}

void TfLM0002::mi_RenameClick()
{
    QTreeWidgetItem *node = TV->currentItem();
    // The own menu's groups and entries take a name; the catalogue keeps its own.
    if (!node || node == myMenuNode() || !inMyMenu(node))
        return;
    startCaptionEdit(node);
    wf_Write_Registry();
}

void TfLM0002::startCaptionEdit(QTreeWidgetItem *node)
{
    // Captions are read-only but for the one being edited.
    m_filling = true;
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    m_filling = false;
    m_editing = node;
    TV->editItem(node);
}

void TfLM0002::captionEditClosed()
{
    if (!m_editing)
        return;
    m_filling = true;
    // Changing the flags raises itemChanged while m_editing still names this item; m_filling tells
    // groupCaptionEdited that this is no typed caption.
    m_editing->setFlags(m_editing->flags() & ~Qt::ItemIsEditable);
    m_filling = false;
    m_editing = nullptr;
}

void TfLM0002::groupCaptionEdited(QTreeWidgetItem *node)
{
    if (m_filling || !node || node != m_editing)
        return;
    // A group keeps the typed name; a program entry is stored by its id.
    TNodeData *d = nodeData(node);
    // An empty caption is not taken over: a group without programs would then be stored as an
    // empty value, at which wf_Read_Registry stops and misses the entries behind it.
    if (d && d->PROIDD == kGroup && inMyMenu(node) && node != myMenuNode() && !node->text(0).isEmpty()) {
        d->PRONME = node->text(0);
        wf_Write_Registry();
    }
}

namespace {

// Moves a node to another place among its siblings.
void moveAmongSiblings(QTreeWidget *tree, QTreeWidgetItem *node, int to)
{
    // The target counts places after the item has been taken out: with A, B, C, moving A to 1
    // leaves B, C and puts A between them. Taking an item out of the tree loses its expanded state
    // and its role as current item, so both are set again.
    QTreeWidgetItem *parent = node->parent();
    const bool expanded = node->isExpanded();
    if (parent) {
        parent->takeChild(parent->indexOfChild(node));
        parent->insertChild(to, node);
    } else {
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
        tree->insertTopLevelItem(to, node);
    }
    node->setExpanded(expanded);
    tree->setCurrentItem(node);
}

} // namespace

void TfLM0002::mi_UpClick()
{
    QTreeWidgetItem *node = TV->currentItem();
    if (!node)
        return;
    QTreeWidgetItem *parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : TV->indexOfTopLevelItem(node);
    if (index <= 0)
        return;
    moveAmongSiblings(TV, node, index - 1);
    wf_Write_Registry();
}

void TfLM0002::mi_DownClick()
{
    QTreeWidgetItem *node = TV->currentItem();
    QTreeWidgetItem *parent = node ? node->parent() : nullptr;
    if (!parent || node == myMenuNode())
        return;
    const int index = parent->indexOfChild(node);
    if (index >= parent->childCount() - 1)
        return;
    moveAmongSiblings(TV, node, index + 1);
    wf_Write_Registry();
}

void TfLM0002::N1Click()
{
    TRegistry reg;
    reg.deleteKey(MyMenuKey);
    wf_Make_TreeView(this);
}

bool TfLM0002::TVDragOver(QTreeWidgetItem *target) const
{
    // The current item stands for the dragged one, here as in TVDragDrop, so it is refused as its
    // own target.
    QTreeWidgetItem *root = myMenuNode();
    if (!target || !root || target == TV->currentItem())
        return false;
    return target == root || target->parent() == root;
}

bool TfLM0002::TVDragDrop(QTreeWidgetItem *target)
{
    QTreeWidgetItem *dragged = TV->currentItem();
    QTreeWidgetItem *root = myMenuNode();
    TNodeData *d = nodeData(dragged);
    if (!d || !target || !root || target == dragged || (target != root && target->parent() != root) ||
        d->USECHK != u"Y"_s)
        return false;
    d->MYMENU = u"Y"_s;
    QTreeWidgetItem *from = dragged->parent();
    const TNodeData *fromData = nodeData(from);
    // The origin decides the result. An entry directly under the root moves into the target; an
    // entry of an own group moves likewise, also back to the root; anything else counts as a
    // catalogue item, stays where it is and gets a second item in the own menu.
    if (from == root) {
        if (target == root)
            return false;
        // takeChild has to come first, as Qt ignores addChild for an item that still has a parent.
        from->takeChild(from->indexOfChild(dragged));
        target->addChild(dragged);
    } else if (fromData && fromData->NODCDE.startsWith(u'M') && from->parent() == root) {
        from->takeChild(from->indexOfChild(dragged));
        target->addChild(dragged);
    } else {
        if (alreadyInMyMenu(d))
            return false;
        addNode(target, d->PRONME, d, dragged->data(0, kImageRole).toInt(),
                dragged->data(0, kSelectedImageRole).toInt());
    }
    target->setExpanded(true);
    wf_Write_Registry();
    return true;
}

bool TfLM0002::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TV->viewport()) {
        if (event->type() == QEvent::DragMove) {
            auto *e = static_cast<QDragMoveEvent *>(event);
            if (e->source() == TV && TVDragOver(TV->itemAt(e->position().toPoint()))) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        if (event->type() == QEvent::Drop) {
            // A copy is reported even when an item was moved: after a move action the view's drag
            // code removes the dragged rows itself, and the moved entry would be lost. Returning
            // true keeps the view's own drop handling from running.
            auto *e = static_cast<QDropEvent *>(event);
            if (e->source() == TV)
                TVDragDrop(TV->itemAt(e->position().toPoint()));
            // The tree itself moves nothing.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfLM0002::buildPopupMenu()
{
    PopMenu = new QMenu(this);
    PopMenu->setObjectName(u"PopMenu"_s);
    auto add = [this](const QString &name, const QString &text, void (TfLM0002::*handler)()) {
        QAction *a = PopMenu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
    };
    add(u"mi_Add"_s, u"내메뉴에 추가"_s, &TfLM0002::mi_AddClick);
    add(u"mi_Del"_s, u"삭 제"_s, &TfLM0002::mi_DelClick);
    PopMenu->addSeparator();
    add(u"mi_Group"_s, u"메뉴그룹 만들기"_s, &TfLM0002::mi_GroupClick);
    add(u"mi_Rename"_s, u"이름 바꾸기"_s, &TfLM0002::mi_RenameClick);
    PopMenu->addSeparator();
    add(u"mi_Up"_s, u"위로"_s, &TfLM0002::mi_UpClick);
    add(u"mi_Down"_s, u"아래로"_s, &TfLM0002::mi_DownClick);
    PopMenu->addSeparator();
    add(u"N1"_s, u"내메뉴 초기화"_s, &TfLM0002::N1Click);
}
