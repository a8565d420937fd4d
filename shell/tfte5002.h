#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"
#include "tnodedata.h"

#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The staff logins (L001) with their employee rows (L101): a head-office
// login gets an employee row numbered by the year, an agency login (601) or
// a branch login (501) is linked to an existing one; a new login receives its
// department's default programs. Beside the list the program catalogue shows
// which programs the selected user may open.
class TfTE5002 : public TSuperForm
{
    Q_OBJECT
public:
    TfTE5002();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    void wf_Make_ProgramTree();
    QTreeWidgetItem *wf_Find_ParentNode(const QString &code) const;
    void wf_Mark_UserPrograms(const QString &userid);
    void cxButton1Click(); // 확인: the id check
    void DPTCDE_MRPopBtnclick();

    // The password rule: only letters of 'A'..'z', digits and the 26 password
    // characters; at least one letter and one digit; 8 to 20 characters.
    static bool gm_passwordchk(const QString &password);
    // 'A'..'z' but the grave accent.
    static bool rm_chk_English(QChar c);
    // The 23 characters the id and password fields take besides letters and digits.
    static bool rm_chk_special(QChar c);

    bool idConfirmed() const { return m_idConfirmed; }
    // The tree node of a catalogue number, or null.
    QTreeWidgetItem *node(const QString &pronum) const;
    static TNodeData *nodeData(const QTreeWidgetItem *node);
    // 0 granted to the selected user, 1 not.
    static int nodeImage(const QTreeWidgetItem *node);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    QLineEdit *USERID_SA = nullptr;
    QLineEdit *USERNM_SA = nullptr;
    TkcPopEdit *DPTCDE_SA = nullptr;
    TkcEdit *DPTNME_SA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *USERID_MR = nullptr;
    TkcEdit *USERNM_MR = nullptr;
    TkcEdit *PASSWD_MR = nullptr;
    TkcEdit *NEWPASS_MR = nullptr;
    TkcEdit *MODTEL_MR = nullptr;
    TkcEdit *EEMAIL_MR = nullptr;
    TkcPopEdit *DPTCDE_MR = nullptr;
    TkcEdit *DPTNME_MR = nullptr;
    TkcPopEdit *SABUNN_MR = nullptr;
    TkcEdit *SABUNNDSC_MR = nullptr;
    TkcPopEdit *SABGBN_MR = nullptr;
    TkcEdit *SABGBNDSC_MR = nullptr;
    TkcCalEdit *STRDAT_MR = nullptr;
    TkcCalEdit *ENDDAT_MR = nullptr;
    QPushButton *cxButton1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    framework::grid::GridPager *pager = nullptr;
    QTreeWidget *TV = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownEmployeeRow() const;
    QString nextEmployeeNumber(bool &ok);
    void saveNew();
    void saveEdit();
    void lockKeyFields();
    void showCurrentRow();
    QString currentUser() const;
    void PASSWD_MRExit();
    void SABUNN_MREnter();
    void SAEnter();

    bool m_idConfirmed = false;
    QColor m_labelColor;
    std::vector<std::unique_ptr<TNodeData>> m_nodeData;
};
