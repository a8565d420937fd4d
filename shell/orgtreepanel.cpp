/*
 * Builds the panel as a row of caption and button above the tree, which takes the remaining
 * height. The constructor only creates, names and places the widgets; it neither connects the
 * button's click nor fills the tree.
 */
#include "orgtreepanel.h"

#include "framework/layoutbuilder.h"
#include "orgtreeview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

OrgTreePanel::OrgTreePanel(QWidget *parent) : QWidget(parent)
{
    auto *caption = new QLabel(u"조직도"_s, this);
    caption->setAlignment(Qt::AlignCenter);
    btn_ReMake = new QToolButton(this);
    btn_ReMake->setObjectName(u"btn_ReMake"_s);
    btn_ReMake->setToolTip(u"재구성"_s);
    btn_ReMake->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    TV = new OrgTreeView(this);
    TV->setObjectName(u"TV"_s);
    using namespace framework::layout;
    Column{Row{stretch(1, caption), btn_ReMake}, stretch(1, TV)}.margins(0).attachTo(this);
}

} // namespace shell
