/*
 * Keeps a catalogue that owns its entries and a second list tying each placed name to its button
 * and tool-bar action. A command is catalogued with addMenu() first and then placed by name with
 * useMenu(). Without a tool bar, placing and removing do nothing.
 */
#include "tcmenuenv.h"

#include "tcappenv.h"

#include <QAction>
#include <QToolButton>

using namespace Qt::StringLiterals;

TCMenuEnv::TCMenuEnv()
{
    // The separator takes position 0, so the first addMenu() returns 1.
    auto *separator = new TCToolMenu;
    separator->MenuName = u"Separator"_s;
    separator->menuStyle = tbsSeparator;
    allMenuList.emplace_back(separator);
}

TCMenuEnv::~TCMenuEnv() = default;

int TCMenuEnv::addMenu(TCToolMenu *menuItem)
{
    allMenuList.emplace_back(menuItem);
    return int(allMenuList.size()) - 1;
}

TCToolMenu *TCMenuEnv::menuAt(int idx) const
{
    return idx >= 0 && idx < Count() ? allMenuList.at(idx).get() : nullptr;
}

QWidget *TCMenuEnv::buttonAt(int idx) const
{
    return idx >= 0 && idx < usedMenuList.size() ? usedMenuList.at(idx).button.data() : nullptr;
}

TCToolMenu *TCMenuEnv::findMenu(const QString &mName) const
{
    for (const auto &m : allMenuList)
        if (m->MenuName == mName)
            return m.get();
    return nullptr;
}

// useMenu() accepts a name that is already placed; the first match then wins here.
int TCMenuEnv::usedIndexOf(const QString &mName) const
{
    for (int i = 0; i < usedMenuList.size(); ++i)
        if (usedMenuList.at(i).name == mName)
            return i;
    return -1;
}

void TCMenuEnv::useMenu(const QString &mName, int idx)
{
    TCToolMenu *entry = findMenu(mName);
    if (!gAppEnv || !ToolBar || !entry)
        return;
    QWidget *button = nullptr;
    if (entry->menuStyle == tbsSeparator || entry->menuStyle == tbsDivider) {
        button = new QWidget(ToolBar);
        button->setFixedWidth(8);
    } else {
        auto *tb = new QToolButton(ToolBar);
        tb->setProperty("imageIndex", entry->imageIndex);
        tb->setCheckable(entry->menuStyle == tbsCheck);
        tb->setText(entry->MenuName);
        if (entry->MenuProc) {
            // The connection holds its own copy of the handler, so a later change to the entry's
            // MenuProc does not reach a placed button.
            const TCToolMenu::Proc proc = entry->MenuProc;
            QObject::connect(tb, &QToolButton::clicked, tb, [proc, tb] { proc(tb); });
        }
        button = tb;
    }
    // With 3 buttons placed, an idx of 7 becomes 3; before is then null, which appends.
    idx = qBound(0, idx, int(usedMenuList.size()));
    QAction *before = idx < usedMenuList.size() ? usedMenuList.at(idx).action : nullptr;
    QAction *action = ToolBar->insertWidget(before, button);
    usedMenuList.insert(idx, Used{mName, button, action});
}

void TCMenuEnv::unuseMenu(int mIdx)
{
    if (!gAppEnv || !ToolBar || mIdx < 0 || mIdx >= usedMenuList.size())
        return;
    const Used used = usedMenuList.takeAt(mIdx);
    ToolBar->removeAction(used.action);
    // The pointer is null if the button has already gone, and deleting null does nothing.
    delete used.button.data();
}
