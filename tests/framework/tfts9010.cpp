/*
 * Edits one I102 record at a time. The constructor ties the search area and the record area to one
 * navigator, and the wf_ hooks pass each action on to the record area, which reads and writes the
 * table. Find either loads the record for the code typed or starts a new one with it. Save and
 * Delete report a failure in a message and leave the record on screen.
 */
#include "tfts9010.h"

#include "framework/libmessage.h"
#include "framework/session.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfTS9010::TfTS9010() : TSuperForm(u"TS9010"_s, u"부서 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA});
    // A search field changes no state: Find stays offered while it is typed.
    DPTCDE_SA = SA->addEdit({.FieldName = u"DPTCDE"_s,
                             .Title = u"조회할 부서코드"_s,
                             .TransactionType = ttNone,
                             .IsModeChange = false},
                            {.maxLength = 10});
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR,
              .AreaType = atWorkROnly,
              .AreaModeIndex = 2,
              .Navigator = CA,
              .TableName = u"I102"_s});
    MR->setFieldColumns(2);
    DPTCDE_MR = MR->addEdit(
        {.FieldName = u"DPTCDE"_s, .Title = u"부서코드"_s, .FieldType = ftPrimaryKey, .Length = 10});
    DPTNME_MR =
        MR->addEdit({.FieldName = u"DPTNME"_s, .Title = u"부서명"_s, .Length = 25, .IsChkPilsoo = true});
    // One call makes two edits, the code and its name. The group C-025 stands both in the Query
    // and in the Join fields, so a change of group has to be made in both.
    const auto courier =
        MR->addCodeEdit({.FieldName = u"TAKCDE"_s,
                         .Title = u"택배사"_s,
                         .FieldType = ftForeignKey,
                         .Length = 4,
                         .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s,
                         .JoinTable = u"J104"_s,
                         .JoinField = u"JOBCDE"_s,
                         .JoinCritiriaValue = u"C-025"_s},
                        {.FieldName = u"TAKNME"_s, .Length = 20}, {.span = 2});
    TAKCDE_MR = courier.code;
    TAKNME_MR = courier.name;
    REMARK_MR =
        MR->addEdit({.FieldName = u"REMARK"_s, .Title = u"비고"_s, .Length = 200}, {.span = 2, .chars = 40});
    // A name left blank shows the error colour when the edit is left.
    DPTNME_MR->setCheckValidation(true);
    // Spaces alone count as blank, because the text is trimmed before the test. The answer goes
    // back through the reference.
    DPTNME_MR->Validation = [this](QObject *, bool &valid) {
        valid = !DPTNME_MR->text().trimmed().isEmpty();
    };

    body()->addWidget(SA);
    body()->addWidget(MR, 1);
}

void TfTS9010::wf_InitForm()
{
    // Only the record area is emptied; a code typed in the search area stays.
    MR->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
}

void TfTS9010::wf_Find_CA()
{
    // The record of the code asked for, by the area's own select; none: a new one with that code.
    MR->clearData();
    // SelectFromDB gets an empty string below, so the key has to be in the area's own edit before
    // the call.
    DPTCDE_MR->setText(DPTCDE_SA->text().trimmed());
    if (MR->SelectFromDB(QString()) > 0) {
        DPTNME_MR->setFocus();
        return;
    }
    MR->NewRecord();
    // Set again after NewRecord, so the new record carries the code asked for whatever NewRecord
    // did to the edit. The focus then goes to the name, the next thing to type.
    DPTCDE_MR->setText(DPTCDE_SA->text().trimmed());
    DPTNME_MR->setFocus();
}

void TfTS9010::wf_New_CA()
{
    MR->NewRecord();
    // Raised before setFocus, so code that runs during the focus change already sees it.
    gSkipKeyMove = true;
    DPTCDE_MR->setFocus();
}

void TfTS9010::wf_Save_CA()
{
    // Only Failed brings up a message; other results pass silently.
    if (MR->SaveRecord() == framework::areas::DataArea::SaveResult::Failed)
        ShowMessageDlg(saveFailureText(MR->lastError(),
                                       u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s),
                       dkError, {dlgOK}, this, windowTitle());
}

void TfTS9010::wf_Cancel_CA()
{
    MR->CancelRecord();
    DPTCDE_MR->setFocus();
}

void TfTS9010::wf_Delete_CA()
{
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this, u"삭제"_s) !=
        mrYes)
        return;
    if (!MR->DeleteRecord()) {
        ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                       this, windowTitle());
        return;
    }
    // Reached only after a successful delete; on failure the record stays in view for another try.
    MR->clearData();
    DPTCDE_SA->setFocus();
}
