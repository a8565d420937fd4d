/*
 * Sends a text message to the receiver of a waybill from a small window that stays on top of the
 * tracking screen. openForWaybill checks the user class, fills in the numbers and shows the window
 * without blocking the caller. The send button checks the input and queues the message through the
 * database; after that the window stays open, emptied for another message. The sender number is
 * remembered in a registry setting between uses.
 */
#include "tfli5126z.h"

#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "smsgateway.h"
#include "smsmessagebox.h"
#include "tfkdm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLI5126Z>(u"TfLI5126Z"_s);

namespace {

// Read by openForWaybill to fill edt_send and written by send after a message was queued.
const platform::RegistrySetting kSenderNumber{SettingsKey, u"sndtel"_s};

} // namespace

TfLI5126Z::TfLI5126Z(QWidget *parent) : TSuperForm(u"LI5126Z"_s, u"SMS발송"_s, parent)
{
    setWindowTitle(u"SMS발송"_s);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);

    edt_tel = new QLineEdit(this);
    edt_tel->setObjectName(u"edt_tel"_s);
    const shell::sms::MessageBox messageBox = shell::sms::newMessageBox(this, 110);
    mMessage = messageBox.edit;
    lMsgLength = messageBox.length;
    edt_send = new QLineEdit(shell::sms::callCentreNumber(), this);
    edt_send->setObjectName(u"edt_send"_s);
    edt_send->setMaxLength(50);
    body()->addLayout(
        Form{{u"받을 사람"_s, edt_tel}, {u"메세지 내용"_s, messageBox.column()}, {u"보낸 사람"_s, edt_send}}
            .captionsAtTop()
            .create(),
        1);

    auto *prices = new QLabel(u"90Bytes 이내 (8원)\n90Bytes 초과 (25원)"_s, this);
    sbtn_Send = new QPushButton(u"SMS 발송"_s, this);
    sbtn_Send->setObjectName(u"sbtn_Send"_s);
    // In a dialog, an auto-default button can be pressed by Enter in a line edit; a message should
    // go out only on a deliberate press.
    sbtn_Send->setAutoDefault(false);
    body()->addLayout(Row{stretch(1, prices), sbtn_Send}.create());

    connect(sbtn_Send, &QPushButton::clicked, this, &TfLI5126Z::sbtn_SendClick);
    resize(340, 300);
}

TfLI5126Z *TfLI5126Z::openForWaybill(QWidget *trackingScreen, const QString &receiverTel,
                                     const QString &duncde)
{
    // Any other user class gets a message and a null pointer, so the caller must test the result
    // before using it.
    if (gUserClass != u"사원"_s && gUserClass != u"슈퍼"_s) {
        ShowMessageDlg(u"사용권한이 없습니다."_s, dkInformation, {dlgOK}, trackingScreen,
                       trackingScreen ? trackingScreen->windowTitle() : QString());
        return nullptr;
    }
    QString sender = kSenderNumber.read().trimmed();
    if (sender.isEmpty())
        sender = shell::sms::callCentreNumber();
    auto *dialog = new TfLI5126Z(trackingScreen);
    dialog->edt_tel->setText(receiverTel);
    dialog->aDuncde = duncde;
    dialog->edt_send->setText(sender);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void TfLI5126Z::FormShow(QObject *)
{
    // Puts the centre of this window on the owner's centre: at 340 by 300 its own centre is (169,
    // 149), so an owner centred at (800, 500) places the corner at (631, 351). Without an owner
    // the position is left alone.
    if (QWidget *owner = parentWidget())
        move(owner->mapToGlobal(owner->rect().center()) - rect().center());
}

void TfLI5126Z::wf_Close_CA()
{
    setModalResult(mrCancel);
}

void TfLI5126Z::sbtn_SendClick()
{
    // Disabled while send runs, so a second click cannot queue the message twice. Keeping the work
    // in send lets it return early at any check and still have the button enabled again here.
    sbtn_Send->setEnabled(false);
    send();
    sbtn_Send->setEnabled(true);
}

void TfLI5126Z::send()
{
    QString refusal;
    // The first check that fails supplies the only message. The number lengths count characters as
    // typed, so hyphens count too.
    if (shell::sms::gatewayText(mMessage->toPlainText()).size() < 3)
        refusal = u"메세지 내용을 확인하세요."_s;
    else if (edt_send->text().size() < 2)
        refusal = u"회신 전화번호를 확인하세요."_s;
    else if (edt_tel->text().size() < 10)
        refusal = u"받을 사람 전화번호를 확인하세요."_s;
    if (!refusal.isEmpty()) {
        ShowPlainMessage(refusal, this);
        return;
    }
    shell::sms::Message m;
    m.text = mMessage->toPlainText();
    // Quotes go before the bytes are counted, so the choice between SMS and MMS fits the text that
    // is queued: one that exceeds the limit only by its quotes stays an SMS.
    m.text.remove(u'\'');
    m.text.remove(u'"');
    m.mms = shell::sms::byteCount(m.text) > shell::sms::kSmsBytes;
    // The reply number of these messages is always the call centre's.
    m.callback = shell::sms::callCentreNumber();
    m.number = edt_tel->text();
    m.origin = u"CS"_s;
    m.employee = gSABUNN;
    m.subject = u"캄셀물류"_s;
    // Success means that the message was queued, not delivered. On failure the fields keep their
    // content for another try.
    if (const platform::Result<> queued = shell::sms::queue(fKDM->db, m); !queued) {
        qCDebug(lcShell).noquote() << "tracking message row failed:" << queued.error();
        ShowPlainMessage(u"SMS 전송시 에러 발생 !!"_s, this);
        return;
    }
    ShowPlainMessage(u"SMS 전송 성공하였습니다."_s, this);
    // With both fields empty, another click is refused by the checks above instead of sending the
    // same message again.
    mMessage->clear();
    edt_tel->clear();
    // The message is already queued at this point, so a failed write is only logged; it costs no
    // more than the remembered number.
    if (!kSenderNumber.write(edt_send->text()))
        qCWarning(lcShell) << "tracking message: the sender number was not stored";
}
