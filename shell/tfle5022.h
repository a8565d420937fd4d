#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

namespace shell {
class OrgTreeView;
}
class QToolButton;
class QTreeWidgetItem;

// The department master: code, name and remark of every department of I102,
// with the organisation chart as a tree under the company's name. A
// department is entered as code, name, remark and Tab: leaving the remark in
// an edit state saves. The list beside shows every department; choosing one
// in the tree or typing its code loads it.
class TfLE5022 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5022();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    // Rebuilds the tree from I102; false when the departments could not be read.
    bool wf_Make_TreeView();
    // Lists every department and loads the first into MR.
    void wf_Display();
    // The typed code: its department loaded, or a new one with that code.
    void wf_DPTCDE_Find();
    void TVChange(QTreeWidgetItem *node);

    TkcNavigator *CA = nullptr;
    QToolButton *btn_ReMake = nullptr;
    shell::OrgTreeView *TV = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *DPTCDE_MR = nullptr;
    TkcEdit *DPTNME_MR = nullptr;
    TkcEdit *REMARK_MR = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    void DPTCDE_MRExit();
    void REMARK_MRExit();
    void grdEnter();
    QString nodeText(const QString &code, const QString &name) const;
    QString mrCode() const;
    bool m_saving = false; // a save moves the focus, which must not save again
};
