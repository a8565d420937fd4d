/*
 * Looks up one department name by its code and changes nothing in the database. wf_Find_CA binds
 * the trimmed code to a select on the fKDM connection and shows the name found; an empty code, a
 * failed query and an empty result each end in a message of their own.
 */
#include "tfts9001.h"

#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfTS9001::TfTS9001() : TSuperForm(u"TS9001"_s, u"부서 조회"_s)
{
    CA = addNavigator(framework::StandardButtons);

    auto *form = new QFormLayout;
    body()->addLayout(form);
    body()->addStretch(1);
    DPTCDE_SA = new QLineEdit(this);
    DPTCDE_SA->setMaxLength(10);
    form->addRow(u"부서코드"_s, DPTCDE_SA);
    DPTNME_SA = new QLineEdit(this);
    DPTNME_SA->setReadOnly(true);
    DPTNME_SA->setFocusPolicy(Qt::NoFocus);
    form->addRow(u"부서명"_s, DPTNME_SA);
}

void TfTS9001::wf_InitForm()
{
    DPTCDE_SA->clear();
    DPTNME_SA->clear();
    CA->SetCurStateMode(smBrowse);
}

void TfTS9001::wf_Find_CA()
{
    // Cleared before any check, so an early return never leaves the previous department's name
    // beside a new code.
    DPTNME_SA->clear();
    const QString code = DPTCDE_SA->text().trimmed();
    if (code.isEmpty()) {
        ShowMessageDlg(u"부서코드를 입력하십시오."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT DPTNME FROM I102 WHERE DPTCDE = :DPTCDE"_s);
    q.setParam(u"DPTCDE"_s, code);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (q.IsEmpty()) {
        ShowMessageDlg(u"자료가 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    DPTNME_SA->setText(q.FieldByName(u"DPTNME"_s).AsString());
}
