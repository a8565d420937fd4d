/*
 * Locks the session behind a small frameless dialog until the login password is typed again. The
 * typed text is hashed and compared with gPASSWDHash; only then is the shared fKDM->db reconnected
 * and S100 read, so that LSTVER can be compared with the installed version from the registry. A
 * step that fails shows its message and leaves the dialog open for another try. Success ends it
 * through done(), with the outcome in m_resultText.
 */
#include "tfpasswdform.h"

#include "captiondrag.h"
#include "framework/fonts.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "tfkdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

TfPasswdForm::TfPasswdForm(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"PasswdForm"_s);
    setWindowTitle(u"서버 접속중...."_s);
    setFont(framework::fonts::screen());
    setFixedSize(346, 62);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xF1, 0xF6));
    setPalette(pal);

    Title_CB = new QLabel(u" ▣ 로그 오프-[파벡스물류시스템]"_s);
    Title_CB->setObjectName(u"Title_CB"_s);
    Title_CB->setFixedHeight(22);
    Title_CB->setFont(framework::fonts::bold(framework::fonts::screen(9)));
    Title_CB->setStyleSheet(u"color: white; background: #000080; padding-left: 2px;"_s);

    auto *label = new QLabel(u"패스워드"_s);
    label->setFixedWidth(56);
    PASSWD_1 = new QLineEdit;
    PASSWD_1->setObjectName(u"PASSWD_1"_s);
    PASSWD_1->setFixedSize(136, 22);
    PASSWD_1->setEchoMode(QLineEdit::Password);
    label->setBuddy(PASSWD_1);
    BitBtn1 = new QPushButton(u"OK"_s);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(u"종료"_s);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    // Push buttons in a dialog are auto-default, so without this Enter would press BitBtn2 as soon
    // as it has the focus.
    BitBtn2->setAutoDefault(false);
    for (QPushButton *b : {BitBtn1, BitBtn2})
        b->setFixedSize(60, 24);
    using namespace framework::layout;
    Column{Title_CB, Space{8},
           Row{Space{10}, label, Space{2}, PASSWD_1, Space{8}, BitBtn1, Space{6}, BitBtn2, Stretch{}},
           Stretch{}}
        .margins(0)
        .spacing(0)
        .attachTo(this);
    new shell::CaptionDrag(this, {Title_CB});
    connect(BitBtn1, &QPushButton::clicked, this, &TfPasswdForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfPasswdForm::BitBtn2Click);
}

void TfPasswdForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    PASSWD_1->setFocus();
}

void TfPasswdForm::message(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfPasswdForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BitBtn1Click();
    QDialog::mousePressEvent(event);
}

bool TfPasswdForm::KDM_Open()
{
    // When only the S100 query failed, the database can still be connected, and the next OK then
    // goes straight on to the query.
    TRemoteDBDatabase *db = fKDM->db;
    if (db->Connected())
        return true;
    const platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    db->setServerUri(gServerUri);
    db->setUserName(cfg.value(u"RemoteDB/UserName"_s));
    db->setPassword(cfg.value(u"RemoteDB/Password"_s));
    return db->Connect();
}

void TfPasswdForm::BitBtn1Click()
{
    QString installed;
    {
        TRegistry reg;
        if (reg.openKey(SettingsKey))
            installed = reg.readString(u"version"_s);
    }
    // The password is checked before connecting, so a wrong one leaves the database as it was. An
    // empty session hash matches nothing.
    if (gPASSWDHash.isEmpty() || TfKDM::gm_sha256(PASSWD_1->text()) != gPASSWDHash) {
        message(u"패스워드가 올바르지 않습니다. 다시 시도하세요"_s);
        PASSWD_1->clear();
        return;
    }
    if (!KDM_Open()) {
        message(u"네트웍 접속을 할 수 없습니다. \t종료후 재접속 하여 주세요."_s);
        return;
    }
    TXDataset inc_qry(fKDM->db);
    inc_qry.setSQL(u" SELECT * FROM S100"_s);
    if (!inc_qry.Open()) {
        ShowPlainMessage(inc_qry.lastError(), this);
        return;
    }
    // An empty S100 gives an empty latest, which is never greater than installed, so the session
    // resumes. When the registry key cannot be opened, installed stays empty and any filled LSTVER
    // leads to "Close".
    const QString latest = inc_qry.IsEmpty() ? QString() : inc_qry.FieldByName(u"LSTVER"_s).AsString();
    if (latest.compare(installed) > 0) {
        message(u"업데이트를 위하여 다시 로그인해 주세요."_s);
        m_resultText = u"Close"_s;
        fKDM->db->Disconnect();
    } else {
        m_resultText = u"Start"_s;
    }
    // Both outcomes close with the same modal result; only m_resultText tells them apart. done()
    // does not pass through reject(), which is overridden to do nothing.
    done(mrCancel);
}

void TfPasswdForm::reject()
{
    // Neither Esc nor the window's close unlocks the session.
}

void TfPasswdForm::BitBtn2Click()
{
    done(mrAbort);
}
