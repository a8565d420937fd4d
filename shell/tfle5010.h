#pragma once

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"

namespace shell {
class OrgTreeView;
}
class QToolButton;
class QTreeWidgetItem;

// Employee registration: the staff master L101 (employees, agencies "601" and
// sales agencies "701") in an entry grid that writes its own rows, beside the
// organisation tree of departments with their employees. A new row gets the
// next employee number of the year; an agency row keeps its own staff row in
// G101. Resident registration numbers show masked; the cell editor holds the
// whole number.
class TfLE5010 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5010();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;
    void wf_Print_CA() override {}

    // Rebuilds the trees, then lists the staff of the department and name asked for.
    void wf_Display();
    // The departments under the company; false (flat fallback, message) after an error.
    bool wf_Make_TreeView();
    // Every employee under the node of its department; false after an error.
    bool wf_Make_TreeView_sabunn();
    QTreeWidgetItem *wf_Find_TVNode_self_N(const QString &Nodcde) const;
    QTreeWidgetItem *wf_Find_TVNode_self_SABUNN_N(const QString &Nodcde) const;

    // The number a new employee gets now: the highest of this year's prefix + 1.
    QString nextEmployeeNumber(bool *ok = nullptr) const;

    void grdEndRowEdit(int DataRow, bool &Cancel);
    void grdRowCountChanged(int OldCount, int NewCount);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *DPTCDE_SA = nullptr;
    TkcEdit *DPTCDEDSC_SA = nullptr;
    TkcEdit *USERNM_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    QToolButton *btn_ReMake = nullptr;
    shell::OrgTreeView *TV = nullptr;

private:
    QString cell(const QString &field, int DataRow) const;
    QString before(const QString &field) const;
    bool numberTaken(const QString &sabunn, bool &ok) const;
    // The tree after a row was written: its employee's node added, moved or renamed.
    void patchTree(TStateMode state, int DataRow, const QString &oldNumber, const QString &oldDepartment);
    void addEmployeeNode(const QString &dptcde, const QString &sabunn, const QString &kornme);
    QString m_assignedNumber; // the number the entry row was given
};
