/*
 * Asks for a new password, typed twice, together with the mobile number and e-mail address, and
 * writes them to the user's row. The password has to pass wf_Confirm first, which sets
 * m_confirmed; wf_Register refuses to go on without that flag and then checks the fields again.
 * Showing the form, re-entering the password or typing in the repeat field takes the flag back.
 * The base class supplies the ID and contact fields, the other buttons and the update itself.
 */
#include "tfle9002.h"

#include "framework/formclasses.h"
#include "passwordpolicy.h"
#include "tfkdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// The initialiser is there for its side effect: it registers the form under its class name.
static const bool registered = framework::formclasses::add<TfLE9002>(u"TfLE9002"_s);

TfLE9002::TfLE9002(QWidget *owner) : shell::MemberInfoForm(u"LE9002"_s, owner)
{
    USERID_MR = addRow(u"ID"_s, u"USERID_MR"_s, u"ID"_s);
    USERID_MR->setEnabled(false);
    PASSWD_MR = addRow(u"신규 Password"_s, u"PASSWD_MR"_s, u"패스워드"_s);
    PASSWD_MR->setEchoMode(QLineEdit::Password);
    QLabel *lengthNote = addNote(u"8자리 이상 20자리 이하 여야 합니다."_s, 290);
    REPASS_MR = addRow(u"신규 Password 재입력"_s, u"REPASS_MR"_s, QString());
    REPASS_MR->setEchoMode(QLineEdit::Password);
    MODTEL_MR = addRow(u"휴대폰번호"_s, u"MODTEL_MR"_s, u"휴대폰번호"_s);
    MODTEL_MR->setMaxLength(16);
    EEMAIL_MR = addRow(u"이메일"_s, u"EEMAIL_MR"_s, u"이메일"_s);
    EEMAIL_MR->setMaxLength(40);
    QLabel *mailNote = addNote(u"(임시비번 발행시 필요한 메일 주소이므로 정확히 입려해 주세요.)"_s, 420);
    QLabel *requiredNote = addNote(u"* 필수 입력 입니다."_s, 200);

    cxButton3 = new QPushButton(u"확인"_s, sa);
    cxButton3->setObjectName(u"cxButton3"_s);
    cxButton3->setFixedSize(46, 24);
    cxButton4->setFixedSize(50, 24);
    cxButton5->setFixedSize(80, 28);
    cxButton6->setFixedSize(80, 28);
    using namespace framework::layout;
    // The confirm and re-enter buttons beside the repeated password; the note under the new one.
    Column{Space{20}, fieldRow(USERID_MR),
           Space{10}, fieldRow(PASSWD_MR),
           Space{1},  Row{Space{174}, lengthNote, Stretch{}},
           Space{4},  fieldRow(REPASS_MR, {Space{6}, cxButton3, Space{4}, cxButton4}),
           Space{11}, fieldRow(MODTEL_MR),
           Space{10}, fieldRow(EEMAIL_MR),
           Space{4},  Row{Space{40}, mailNote, Stretch{}},
           Space{6},  Row{Space{16}, requiredNote, Stretch{}},
           Space{12}, Row{Space{150}, cxButton5, Space{20}, cxButton6, Stretch{}},
           Stretch{}}
        .margins(0)
        .spacing(0)
        .attachTo(sa);
    connect(cxButton3, &QPushButton::clicked, this, &TfLE9002::wf_Confirm);

    // EEMAIL_MR is not in this list; the fields that are have their characters judged by
    // acceptsChar.
    for (QLineEdit *e : {USERID_MR, PASSWD_MR, REPASS_MR, MODTEL_MR})
        filterKeys(e);
    setTabOrder(PASSWD_MR, REPASS_MR);
    setTabOrder(REPASS_MR, cxButton3);
    setTabOrder(cxButton3, MODTEL_MR);
    setTabOrder(MODTEL_MR, EEMAIL_MR);
    setTabOrder(EEMAIL_MR, cxButton5);

    setPanelSize(484, 286);
}

void TfLE9002::showEvent(QShowEvent *event)
{
    // Each show starts with empty password fields and no confirmation, so nothing carries over
    // from an earlier use of the form.
    shell::MemberInfoForm::showEvent(event);
    PASSWD_MR->clear();
    REPASS_MR->clear();
    m_confirmed = false;
}

bool TfLE9002::acceptsChar(QLineEdit *edit, QChar c) const
{
    if (edit == USERID_MR || edit == PASSWD_MR || edit == REPASS_MR)
        return shell::isRegistrationPasswordChar(c);
    return shell::MemberInfoForm::acceptsChar(edit, c);
}

void TfLE9002::charTyped(QLineEdit *edit)
{
    // Typing in PASSWD_MR does not reset the flag here; wf_Register catches that case by comparing
    // the two fields again.
    if (edit == REPASS_MR)
        m_confirmed = false;
}

// Returns true in every case, so that wf_Confirm can chain it behind a condition with && and leave
// in the same statement.
bool TfLE9002::refuseConfirm(const QString &text)
{
    message(text);
    m_confirmed = false;
    return true;
}

void TfLE9002::wf_Confirm()
{
    const QString pw = PASSWD_MR->text();
    if (pw.trimmed().isEmpty() && refuseConfirm(u" 패스워드를 입력해 주세요."_s))
        return;
    // Seven characters are refused and eight pass. The order of the tests decides which message
    // appears, since the first one that fails ends the method.
    if (pw.size() <= 7 && refuseConfirm(u"패스워드는 8자리 이상이어야 합니다."_s))
        return;
    if (pw != REPASS_MR->text() && refuseConfirm(u"패스워드 가 맞지 않습니다.  재입력해 주세요."_s))
        return;
    if (!CheckPasswordPolicy(pw) && refuseConfirm(u"패스워드는 영문자 숫자 포함이여야 합니다."_s))
        return;
    m_confirmed = true;
    MODTEL_MR->setFocus();
}

void TfLE9002::wf_Reenter()
{
    PASSWD_MR->clear();
    REPASS_MR->clear();
    m_confirmed = false;
}

void TfLE9002::wf_Register()
{
    if (!m_confirmed) {
        message(u" 패스워드 중복확인 버튼을 클릭해 주세요."_s);
        return;
    }
    // Runs after the flag test because a field can change once the password is confirmed; the
    // comparison and the policy check below are repeated for the same reason.
    if (refuseEmpty({USERID_MR, PASSWD_MR, REPASS_MR, MODTEL_MR, EEMAIL_MR}))
        return;
    if (PASSWD_MR->text() != REPASS_MR->text()) {
        message(u" 패스워드 재입력 값이 맞지 않습니다."_s);
        return;
    }
    if (!CheckPasswordPolicy(PASSWD_MR->text())) {
        message(u" 패스워드는 영문 + 숫자 조합 8자리 이상 20자 이하여야 합니다."_s);
        return;
    }
    // The new password is set whatever the row held: the login asked for it.
    registerRow(contactChange().write(u"NEWPASS"_s, TfKDM::gm_sha256(PASSWD_MR->text())));
}
