#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"
#include "programrights.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// Users and program rights: the login users of L001 in an entry grid that
// writes its own rows, and beside it the program catalogue as a tree marked
// with what the current row's user may open (J131). A branch of the tree is
// granted or locked from its menu, for the user or for every listed user; a
// rights template of J104 replaces a user's grants; super users get batch
// commands by level code. Passwords are stored as their hash; one typed in
// clear is hashed before it is written.
class TfTE5001 : public TSuperForm
{
    Q_OBJECT
public:
    TfTE5001();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}

    // The catalogue in use as a tree, every node locked.
    void wf_TreeView_Make();
    // The first node in tree order with that number, or null.
    QTreeWidgetItem *wf_Find_TVNode(const QString &code) const;
    // Marks the tree for the user of the current row: 0 granted, 1 locked.
    void wf_ReLoad_TV();
    // The selected branch granted to, or locked for, the user.
    void wf_tree_surak(const QString &user);
    void wf_tree_jamgum(const QString &user);
    // The rights template (J104 group 'G-001', 'G-002') copied onto the current row's user.
    void wf_Grant_Template(const QString &group);

    void grdEndRowEdit(int DataRow, bool &Cancel);
    void grdRowCountChanged(int OldCount, int NewCount);
    void N1Click(); // lock the selected branch
    void N2Click(); // grant the selected branch
    void PopupMenu1Popup();
    void Button1Click(); // batch grant by level code
    void Button2Click(); // batch lock by level code
    void cxButton1Click();
    void Timer1Timer();

    // The mark of a node: 0 granted, 1 locked.
    static int nodeImage(const QTreeWidgetItem *node);
    static QString nodeCode(const QTreeWidgetItem *node);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcEdit *USERNM_SA = nullptr;
    TkcPopEdit *DPTCDE_SA = nullptr;
    TkcEdit *DPTCDEDSC_SA = nullptr;
    QCheckBox *cb2 = nullptr;
    QPushButton *cxButton1 = nullptr;
    TkcPanel *MG = nullptr;
    TktGrid *grd = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QCheckBox *cb1 = nullptr;
    QTreeWidget *TV = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr;
    QAction *N2 = nullptr;
    QMenu *gridMenu = nullptr;
    QAction *MenuItem2 = nullptr;
    QAction *N3 = nullptr;
    QTimer *Timer1 = nullptr;

private:
    enum class BranchCommand { Grant, Lock };
    void treeCommand(BranchCommand command);
    void batchCommand(BranchCommand command);
    bool refuseWhileEntering();
    QString cell(const QString &field, int DataRow) const;
    QString currentUser() const;
    QStringList listedUsers() const;
    bool userExists(const QString &user, bool &ok) const;
    void refuseId(int DataRow, bool &Cancel);
    void notice(const QString &text);
    void setNodeImage(QTreeWidgetItem *node, int image);

    shell::ProgramRights m_rights;
};
