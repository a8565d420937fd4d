#include "tfle9003.h"

#include "framework/formclasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE9003>(u"TfLE9003"_s);

TfLE9003::TfLE9003(QWidget *owner) : shell::MemberInfoForm(u"LE9003"_s, owner)
{
    USERID_MR = addRow(u"ID"_s, u"USERID_MR"_s, u"ID"_s, 20);
    USERID_MR->setEnabled(false);
    MODTEL_MR = addRow(u"휴대폰번호"_s, u"MODTEL_MR"_s, u"휴대폰번호"_s, 52);
    MODTEL_MR->setMaxLength(16);
    EEMAIL_MR = addRow(u"이메일"_s, u"EEMAIL_MR"_s, u"이메일"_s, 84);
    EEMAIL_MR->setMaxLength(40);
    addNote(u"(임시비번 발행시 필요한 메일 주소이므로 정확히 입려해 주세요.)"_s, 40, 110, 420);
    addNote(u"* 필수 입력 입니다."_s, 16, 134, 200);

    cxButton4->setGeometry(110, 164, 80, 28);
    cxButton5->setGeometry(200, 164, 80, 28);
    cxButton6->setGeometry(290, 164, 80, 28);
    filterKeys(MODTEL_MR);

    setPanelSize(484, 206);
}

void TfLE9003::wf_Register()
{
    if (refuseEmpty({USERID_MR, MODTEL_MR, EEMAIL_MR}))
        return;
    registerRow(contactChange());
}
