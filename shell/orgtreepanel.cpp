#include "orgtreepanel.h"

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
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    auto *caption = new QLabel(u"조직도"_s, this);
    caption->setAlignment(Qt::AlignCenter);
    head->addWidget(caption, 1);
    btn_ReMake = new QToolButton(this);
    btn_ReMake->setObjectName(u"btn_ReMake"_s);
    btn_ReMake->setToolTip(u"재구성"_s);
    btn_ReMake->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    head->addWidget(btn_ReMake);
    box->addLayout(head);
    TV = new OrgTreeView(this);
    TV->setObjectName(u"TV"_s);
    box->addWidget(TV, 1);
}

} // namespace shell
