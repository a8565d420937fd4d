#pragma once

#include "tctoolmenu.h"

#include <QList>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <vector>

class QAction;
class QWidget;

// The catalogue of tool-bar commands and the ones placed on the tool bar.
// Nothing attaches a tool bar yet, so this stays idle in the program.
class TCMenuEnv
{
public:
    TCMenuEnv();
    ~TCMenuEnv();

    QPointer<QToolBar> ToolBar;
    bool largeButton = false;

    int addMenu(TCToolMenu *menuItem); // takes ownership; returns its position
    int Count() const { return int(allMenuList.size()); }
    TCToolMenu *menuAt(int idx) const;
    QWidget *buttonAt(int idx) const;
    TCToolMenu *findMenu(const QString &mName) const;
    int usedIndexOf(const QString &mName) const;
    int usedCount() const { return int(usedMenuList.size()); }

    void useMenu(const QString &mName, int idx);
    void unuseMenu(int mIdx);

private:
    struct Used
    {
        QString name;
        QPointer<QWidget> button;
        QAction *action = nullptr;
    };
    std::vector<std::unique_ptr<TCToolMenu>> allMenuList;
    QList<Used> usedMenuList;
};
