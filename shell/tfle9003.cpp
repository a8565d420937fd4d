/*
 * Lets a user fill in the mobile number and e-mail address of their own row, without touching the
 * password. It only lays out the fields and buttons of the base class and supplies wf_Register,
 * which passes the change built by contactChange to registerRow.
 */
#include "tfle9003.h"

#include "framework/formclasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE9003>(u"TfLE9003"_s);

TfLE9003::TfLE9003(QWidget *owner) : shell::MemberInfoForm(u"LE9003"_s, owner)
{
    USERID_MR = addRow(u"ID"_s, u"USERID_MR"_s, u"ID"_s);
    // Shown for information only; the user cannot change whose row is updated.
    USERID_MR->setEnabled(false);
    MODTEL_MR = addRow(u"휴대폰번호"_s, u"MODTEL_MR"_s, u"휴대폰번호"_s);
    MODTEL_MR->setMaxLength(16);
    EEMAIL_MR = addRow(u"이메일"_s, u"EEMAIL_MR"_s, u"이메일"_s);
    EEMAIL_MR->setMaxLength(40);
    QLabel *mailNote = addNote(u"(임시비번 발행시 필요한 메일 주소이므로 정확히 입려해 주세요.)"_s, 420);
    QLabel *requiredNote = addNote(u"* 필수 입력 입니다."_s, 200);
    for (QPushButton *b : {cxButton4, cxButton5, cxButton6})
        b->setFixedSize(80, 28);
    using namespace framework::layout;
    Column{Space{20}, fieldRow(USERID_MR),
           Space{10}, fieldRow(MODTEL_MR),
           Space{10}, fieldRow(EEMAIL_MR),
           Space{4},  Row{Space{40}, mailNote, Stretch{}},
           Space{6},  Row{Space{16}, requiredNote, Stretch{}},
           Space{12}, Row{Space{110}, cxButton4, Space{10}, cxButton5, Space{10}, cxButton6, Stretch{}},
           Stretch{}}
        .margins(0)
        .spacing(0)
        .attachTo(sa);
    filterKeys(MODTEL_MR);

    setPanelSize(484, 206);
}

void TfLE9003::wf_Register()
{
    // The ID is tested too, although it cannot be typed here: without it there is no user to
    // update.
    if (refuseEmpty({USERID_MR, MODTEL_MR, EEMAIL_MR}))
        return;
    registerRow(contactChange());
}
