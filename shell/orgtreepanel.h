#pragma once

#include <QWidget>

class QToolButton;

namespace shell {

class OrgTreeView;

// The panel "조직도" of the department and staff screens: the organisation
// tree under its caption, with the rebuild button (hint "재구성") beside it.
class OrgTreePanel : public QWidget
{
    Q_OBJECT
public:
    explicit OrgTreePanel(QWidget *parent = nullptr);

    QToolButton *btn_ReMake = nullptr;
    OrgTreeView *TV = nullptr;
};

} // namespace shell
