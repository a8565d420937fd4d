/*
 * Builds commands for the catalogue, leaving ownership to the caller, and looks up by name whether
 * one is placed on the tool bar.
 */
#include "tctoolmenu.h"

#include "tcappenv.h"
#include "tcmenuenv.h"

TCToolMenu *TCToolMenu::New(Proc proc, const QString &mName, TToolButtonStyle Style, int imgIndex)
{
    auto *m = new TCToolMenu;
    m->MenuProc = std::move(proc);
    m->MenuName = mName;
    m->menuStyle = Style;
    m->imageIndex = imgIndex;
    m->alternative = true;
    return m;
}

bool TCToolMenu::used() const
{
    return gAppEnv && gAppEnv->MenuEnv->usedIndexOf(MenuName) >= 0;
}
