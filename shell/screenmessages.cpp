/*
 * Puts up the screens' message boxes and ends a grid row's edit. writeCheckedRow runs the row's
 * checks and then its write, and a failed write goes on to refuseUnwrittenRow, which reports
 * through showInfo and moves the cursor back. The screen pointer serves as dialog owner and as
 * source of the caption; a null screen gives an empty caption.
 */
#include "screenmessages.h"

#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "logging.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace shell {

void showInfo(QWidget *screen, const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, screen, screen ? screen->windowTitle() : QString());
}

void showSaveFailed(QWidget *screen, const char *what, const QString &reason)
{
    // The statement's failure was logged where it failed; this says what it was for.
    qCDebug(lcShell).noquote() << what << reason;
    ShowMessageDlg(
        saveFailureText(reason, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s), dkError,
        {dlgOK}, screen, screen ? screen->windowTitle() : QString());
}

void refuseUnwrittenRow(QWidget *screen, TktGrid *grid, const QString &field, int DataRow, bool &Cancel)
{
    showInfo(screen, saveFailureText(grid->lastError(), u"데이타가 저장이 안되었습니다"_s));
    grid->goCell(grid->FindCi(field), DataRow);
    Cancel = true;
}

void writeCheckedRow(QWidget *screen, TktGrid *grid, const QString &field, int DataRow, bool &Cancel)
{
    if (!grid->chkTransValidation(DataRow)) {
        // No message comes from here on a failed check; Cancel alone tells the grid.
        Cancel = true;
        return;
    }
    if (!grid->TransactionRow(DataRow, Cancel))
        refuseUnwrittenRow(screen, grid, field, DataRow, Cancel);
}

bool recordDeleteConfirmed(TkcNavigator *navigator, QWidget *screen)
{
    const TAreaMode area = navigator->GetCurAreaMode();
    // Outside these two areas the answer is false without a question, so the caller cannot tell it
    // from a No.
    if (area != amMR && area != amDG)
        return false;
    return ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, screen,
                          u"삭제"_s) == mrYes;
}

} // namespace shell
