#include "tflb7002.h"

#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "smsgateway.h"
#include "smsmessagebox.h"
#include "tfkdm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLB7002>(u"TfLB7002"_s);

namespace {

const platform::RegistrySetting kCallBack{SettingsKey, u"SMSCallBack"_s};

// A destination line holds one telephone number, its parts joined by "-" or blanks.
bool oneNumber(const QString &line)
{
    return gf_IsTelNo(QString(line).remove(u' '));
}

QLabel *note(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    l->setPalette(p);
    return l;
}

// Lets the window repaint the status line; input waits, so the run is not re-entered.
void pump()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TfLB7002::TfLB7002(QWidget *parent) : TSuperForm(u"LB7002"_s, u"SMS 발송 프로그램 "_s, parent)
{
    setWindowTitle(u"SMS 발송 프로그램 - [LB7002]"_s);

    auto *kind = new QGroupBox(this);
    rbSms = new QRadioButton(u"단문 메세지(SMS)"_s, kind);
    rbSms->setObjectName(u"rbSms"_s);
    rbMms = new QRadioButton(u"장문 메세지(MMS)"_s, kind);
    rbMms->setObjectName(u"rbMms"_s);
    rgMsgType = new QButtonGroup(this);
    rgMsgType->setObjectName(u"rgMsgType"_s);
    rgMsgType->addButton(rbSms, 0);
    rgMsgType->addButton(rbMms, 1);
    rbSms->setChecked(true);
    Group(kind, Row{rbSms, rbMms, Stretch{}});
    body()->addWidget(kind);
    body()->addWidget(note(u"『 90 Byte(한글45자) 이하면 SMS로 이상이면 MMS선택 』"_s, this));

    eTitle = new QLineEdit(this);
    eTitle->setObjectName(u"eTitle"_s);
    eTitle->setMaxLength(100);
    QLabel *titleNote = note(u"(MMS 경우만 적용)"_s, this);

    const shell::sms::MessageBox messageBox = shell::sms::newMessageBox(this, 120);
    mMessage = messageBox.edit;
    lMsgLength = messageBox.length;

    eCallBack = new QLineEdit(this);
    eCallBack->setObjectName(u"eCallBack"_s);
    eCallBack->setMaxLength(50);
    QLabel *callBackNote = note(u"『구분자로 -, 콤마,점,Space  허용』"_s, this);

    mList = new QPlainTextEdit(this);
    mList->setObjectName(u"mList"_s);
    mList->setMinimumHeight(160);
    lRecvCount = new QLabel(u"(0 명)"_s, this);
    lRecvCount->setObjectName(u"lRecvCount"_s);
    // Room for any count, so that the label never changes its size.
    lRecvCount->setMinimumWidth(lRecvCount->fontMetrics().horizontalAdvance(u"(99999 Bytes)"_s));
    lRecvCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    body()->addLayout(Form{{u"제목"_s, stretch(1, eTitle), titleNote},
                           {u"메세지"_s, messageBox.column()},
                           {u"회신번호"_s, stretch(1, eCallBack), callBackNote},
                           {u"받을 사람"_s, Column{stretch(1, mList), align(Qt::AlignRight, lRecvCount)}}}
                          .captionsAtTop()
                          .create(),
                      1);

    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    btn_run = new QPushButton(u"발송"_s, this);
    btn_run->setObjectName(u"btn_run"_s);
    RbButton1 = new QPushButton(u"종료"_s, this);
    RbButton1->setObjectName(u"RbButton1"_s);
    for (QPushButton *b : {btn_run, RbButton1})
        b->setAutoDefault(false);
    body()->addLayout(Row{stretch(1, Label1), btn_run, RbButton1}.create());

    connect(mList, &QPlainTextEdit::textChanged, this, &TfLB7002::mListChange);
    connect(btn_run, &QPushButton::clicked, this, &TfLB7002::btn_RunClick);
    connect(RbButton1, &QPushButton::clicked, this, &TfLB7002::RbButton1Click);
    resize(520, 600);
}

void TfLB7002::FormShow(QObject *)
{
    eCallBack->setText(kCallBack.read());
    if (eCallBack->text().isEmpty())
        eCallBack->setText(shell::sms::callCentreNumber());
    // A dialog of the main form sits in its middle.
    if (isWindow() && parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

QStringList TfLB7002::listLines() const
{
    const QString text = mList->toPlainText();
    if (text.isEmpty())
        return {};
    // An empty line is no destination: neither counted nor sent.
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

void TfLB7002::mListChange()
{
    lRecvCount->setText(u"(%1 명)"_s.arg(listLines().size()));
}

void TfLB7002::RbButton1Click()
{
    wf_Close_CA();
}

void TfLB7002::status(const QString &text)
{
    Label1->setText(text);
    pump();
}

bool TfLB7002::checked()
{
    const QString message = shell::sms::gatewayText(mMessage->toPlainText());
    const QStringList lines = listLines();
    const auto wrong = std::find_if_not(lines.cbegin(), lines.cend(), oneNumber);
    QString refusal;
    if (message.size() < 3)
        refusal = u"메세지 내용을 확인하세요."_s;
    else if (eCallBack->text().size() < 7)
        refusal = u"회신 전화번호를 확인하세요."_s;
    else if (lines.isEmpty())
        refusal = u"받을 사람 전화번호를 확인하세요."_s;
    else if (wrong != lines.cend())
        refusal = u"받을 사람 전화번호를 확인하세요: "_s + *wrong;
    else if (rbMms->isChecked() && eTitle->text().isEmpty())
        refusal = u"장문메세지의 경우 메세지 제목이 필요합니다."_s;
    else if (rbSms->isChecked() && shell::sms::byteCount(message) > shell::sms::kSmsBytes)
        refusal =
            u"메세지의 글자수가 90 Byte를 초과하였습니다.\r\n - 단문(SMS)으로 보낼 경우 뒷 부문이 짤립니다."_s;
    if (refusal.isEmpty())
        return true;
    ShowPlainMessage(refusal, this);
    return false;
}

void TfLB7002::btn_RunClick()
{
    btn_run->setEnabled(false);
    run();
    btn_run->setEnabled(true);
}

void TfLB7002::run()
{
    if (!checked())
        return;
    QString cleaned = mMessage->toPlainText();
    cleaned.remove(u'"');
    cleaned.remove(u'\'');
    mMessage->setPlainText(cleaned);
    status(u"메세지 발송중... !!"_s);

    shell::sms::Message m;
    m.mms = rbMms->isChecked();
    m.text = cleaned;
    m.callback = eCallBack->text();
    m.origin = u"PGM"_s;
    m.employee = gSABUNN;
    m.subject = eTitle->text();
    const QStringList lines = listLines();
    int count = 0;
    for (const QString &line : lines) {
        m.number = line;
        if (const platform::Result<> queued = shell::sms::queue(fKDM->db, m); !queued) {
            // What was queued stays queued; the run ends here.
            const QString &error = queued.error();
            qCDebug(lcShell).noquote() << "bulk message row failed:" << error;
            if (m.mms) {
                Label1->setText(u"MMS 발송 오류 !!"_s);
            } else {
                Label1->setText(error + u" SMS 발송 오류 !!"_s);
                ShowPlainMessage(error + u" SMS 발송 오류 !!"_s, this);
            }
            return;
        }
        ++count;
        status(u"메세지 %1 건 발송중... !!"_s.arg(count));
    }
    if (!lines.isEmpty())
        Label1->setText(u"메세지 %1 건 발송완료 !!"_s.arg(count));
    if (!kCallBack.write(eCallBack->text()))
        ShowPlainMessage(u"회신번호를 저장하지 못했습니다. SMS 발송 오류 !!"_s, this);
}
