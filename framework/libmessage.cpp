/*
 * Shows message dialogs and hands back the caller's answer as a modal result. Names, captions and
 * results come from one table indexed by button. An installed answerer is asked before a dialog
 * opens; it can answer in the user's place or return kShowMessageDlg to have the dialog shown.
 */
#include "libmessage.h"

#include "platform/check.h"
#include "platform/rowchange.h"
#include "tmessageform.h"

#include <QApplication>
#include <QMessageBox>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ButtonInfo
{
    const char16_t *name;
    const char16_t *caption;
    int result;
};

const std::array<ButtonInfo, kDlgButtonCount> &buttonTable()
{
    // The rows must follow the order of TDlgButton, whose value is the index. Several buttons
    // share a result: Delete and Exit answer mrYes, Personal mrOk, so a caller cannot tell them
    // from Yes or OK by the result alone.
    static const std::array<ButtonInfo, kDlgButtonCount> table{{
        {u"Yes", u"예(&Y)", mrYes},
        {u"No", u"아니오(&N)", mrNo},
        {u"OK", u"확인(&OK)", mrOk},
        {u"All", u"전부(&A)", mrAll},
        {u"Personal", u"개인(&P)", mrOk},
        {u"Cancel", u"취소(&C)", mrCancel},
        {u"Abort", u"실패(&A)", mrAbort},
        {u"Retry", u"재시도(&R)", mrRetry},
        {u"Ignore", u"무시(&I)", mrIgnore},
        {u"Delete", u"삭제(&D)", mrYes},
        {u"Exit", u"종료(&X)", mrYes},
    }};
    return table;
}

framework::MessageDlgAnswerer &answerer()
{
    // Empty until setMessageDlgAnswerer fills it, and then every dialog is shown.
    static framework::MessageDlgAnswerer a;
    return a;
}

} // namespace

namespace framework {

QString dlgButtonName(TDlgButton button)
{
    return QString::fromUtf16(buttonTable().at(button).name);
}

QString dlgButtonCaption(TDlgButton button)
{
    return QString::fromUtf16(buttonTable().at(button).caption);
}

int dlgModalResult(TDlgButton button)
{
    return buttonTable().at(button).result;
}

std::optional<TDlgButton> dlgDefaultButton(TDlgButtons buttons)
{
    // Retry is the fallback choice even when it is not shown; then nothing answers Enter.
    const TDlgButton choice = buttons.contains(dlgOK) ? dlgOK : buttons.contains(dlgYes) ? dlgYes : dlgRetry;
    if (!buttons.contains(choice))
        return std::nullopt;
    return choice;
}

std::optional<TDlgButton> dlgCancelButton(TDlgButtons buttons)
{
    // Cancel goes before No, and No before OK: Yes with No gives No, while Yes alone gives
    // nothing.
    const TDlgButton choice = buttons.contains(dlgCancel) ? dlgCancel
                              : buttons.contains(dlgNo)   ? dlgNo
                                                          : dlgOK;
    if (!buttons.contains(choice))
        return std::nullopt;
    return choice;
}

MessageDlgAnswerer setMessageDlgAnswerer(MessageDlgAnswerer a)
{
    // The previous answerer is handed back so that the caller can restore it later.
    MessageDlgAnswerer previous = std::move(answerer());
    answerer() = std::move(a);
    return previous;
}

} // namespace framework

TMessageForm *CreateMessageDlg(const QString &Msg, TDlgKind Kind, TDlgButtons Buttons, QWidget *Owner,
                               const QString &Caption)
{
    return new TMessageForm(Msg, Kind, Buttons, Owner, Caption);
}

int ShowMessageDlg(const QString &Msg, TDlgKind Kind, TDlgButtons Buttons, QWidget *Owner,
                   const QString &Caption)
{
    // A message belongs to a form; without one it is centred on the screen.
    PARVEX_CHECK(Owner, Owner = QApplication::activeWindow());
    if (answerer()) {
        const int answer =
            answerer()(framework::MessageDlgRequest{Msg, Kind, Buttons, Owner, Caption, false});
        if (answer != framework::kShowMessageDlg)
            return answer;
    }
    // CreateMessageDlg returns a raw pointer; holding it here deletes the form once exec has
    // returned its result.
    std::unique_ptr<TMessageForm> form(CreateMessageDlg(Msg, Kind, Buttons, Owner, Caption));
    return form->exec();
}

void ShowPlainMessage(const QString &Msg, QWidget *Owner, const QString &Caption)
{
    // Settled before the answerer is asked, so its request carries the same title the box would
    // show.
    const QString title = Caption.isEmpty() ? QApplication::applicationDisplayName() : Caption;
    // Only whether the answer is kShowMessageDlg matters here; its value is dropped, as this
    // routine returns nothing.
    if (answerer() && answerer()(framework::MessageDlgRequest{Msg, dkCustom, TDlgButtons{dlgOK}, Owner, title,
                                                              true}) != framework::kShowMessageDlg)
        return;
    QMessageBox box(QMessageBox::NoIcon, title, Msg, QMessageBox::Ok, Owner);
    box.exec();
}

QString saveFailureText(const QString &reason, const QString &generic)
{
    // A conflict keeps its own text; any other reason is replaced by the generic one and does not
    // reach the caller.
    return sql::isConflict(reason) ? reason : generic;
}
