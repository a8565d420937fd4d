#pragma once

// The program's one message box: Korean button captions, blue bold text and a
// caption chosen by the caller. Every screen shows its messages through
// ShowMessageDlg (or ShowPlainMessage where a plain box is wanted), so one
// answerer can stand in for the user everywhere (see setMessageDlgAnswerer).

#include "libtype.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class TMessageForm;

enum TDlgKind : quint8 { dkWarning, dkError, dkInformation, dkConfirmation, dkCustom };

enum TDlgButton : quint8 {
    dlgYes,
    dlgNo,
    dlgOK,
    dlgAll,
    dlgPersonal,
    dlgCancel,
    dlgAbort,
    dlgRetry,
    dlgIgnore,
    dlgDelete,
    dlgExit
};

using TDlgButtons = framework::EnumSet16<TDlgButton>;
inline constexpr int kDlgButtonCount = 11;

// The platform's modal results.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 12
};

namespace framework {

QString dlgButtonName(TDlgButton button);                        // component name, "Yes"
QString dlgButtonCaption(TDlgButton button);                     // "예(&Y)"
int dlgModalResult(TDlgButton button);                           // 6
std::optional<TDlgButton> dlgDefaultButton(TDlgButtons buttons); // answers Enter
std::optional<TDlgButton> dlgCancelButton(TDlgButtons buttons);  // answers Esc

// What a message asks, as an answerer sees it.
struct MessageDlgRequest
{
    QString text;
    TDlgKind kind = dkInformation;
    TDlgButtons buttons;
    QPointer<QWidget> owner;
    QString caption;
    bool plain = false; // a plain platform box (ShowPlainMessage)
};

// Takes the place of the user: gets each request instead of a shown dialog
// and returns the modal result. An empty answerer shows real dialogs again.
using MessageDlgAnswerer = std::function<int(const MessageDlgRequest &)>;
// An answerer's answer that lets the dialog show and run its own modal loop.
inline constexpr int kShowMessageDlg = -1;
// Installs the answerer for the whole process; returns the one it replaces.
MessageDlgAnswerer setMessageDlgAnswerer(MessageDlgAnswerer answerer);

} // namespace framework

// Shows the message modally, centred on owner, and returns the modal result.
int ShowMessageDlg(const QString &Msg, TDlgKind Kind, TDlgButtons Buttons, QWidget *Owner,
                   const QString &Caption);

// Builds the dialog without showing it; the caller owns and frees it.
TMessageForm *CreateMessageDlg(const QString &Msg, TDlgKind Kind, TDlgButtons Buttons, QWidget *Owner,
                               const QString &Caption);

// The platform's plain message box: the text and one OK button, with the
// caption given or else the application title. For start-up errors and the few
// notices that use it.
// The text a failed save shows: the conflict refusal when another user changed
// the row first (reason is sql::conflictText()), else the screen's own text.
QString saveFailureText(const QString &reason, const QString &generic);

void ShowPlainMessage(const QString &Msg, QWidget *Owner = nullptr, const QString &Caption = {});
