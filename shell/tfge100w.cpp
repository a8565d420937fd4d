/*
 * Hashes the text typed into one edit and shows the result in another. The button and the Enter
 * key both lead to cxButton1Click, which computes the hash once and puts the same value into the
 * visible result and the two hidden edits. Nothing is written to the database here.
 */
#include "tfge100w.h"

#include "framework/areas/tkcpanel.h"
#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "tfkdm.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The variable exists for its initialiser: the call registers the class during static
// initialisation, before any code asks for the form.
static const bool registered = framework::formclasses::add<TfGE100W>(u"TfGE100W"_s);

TfGE100W::TfGE100W(QWidget *parent) : TSuperForm(u"GE100W"_s, u"암호엔코더"_s, parent)
{
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 1});
    MR->setFieldColumns(2);

    edit1 = new QLineEdit(MR);
    edit1->setObjectName(u"edit1"_s);
    edit1->setEchoMode(QLineEdit::Password);
    edit1->setFont(framework::fonts::screen());
    // Widths are measured in zeros of the edit's own font, so they follow the font. Here there is
    // room for 30.
    edit1->setMinimumWidth(QFontMetrics(edit1->font()).horizontalAdvance(u'0') * 30);
    MR->addWidget(edit1, u"암호"_s);
    cxButton1 = new QPushButton(u"변경"_s, MR);
    cxButton1->setObjectName(u"cxButton1"_s);
    cxButton1->setFont(framework::fonts::screen());
    MR->addWidget(cxButton1);
    MR->nextRow();

    edit2 = new QLineEdit(MR);
    edit2->setObjectName(u"edit2"_s);
    edit2->setReadOnly(true);
    edit2->setFont(framework::fonts::fixed());
    // Room for 66 digits: the 64 of the hash and two to spare.
    edit2->setMinimumWidth(QFontMetrics(edit2->font()).horizontalAdvance(u'0') * 66);
    MR->addWidget(edit2, u"결과"_s, 2);

    // The hidden edits belong to the form itself and take no place in the panel's columns.
    edit3 = new QLineEdit(this);
    edit3->setObjectName(u"edit3"_s);
    edit3->hide();
    edit4 = new QLineEdit(this);
    edit4->setObjectName(u"edit4"_s);
    edit4->hide();

    connect(cxButton1, &QPushButton::clicked, this, &TfGE100W::cxButton1Click);
    connect(edit1, &QLineEdit::returnPressed, this, &TfGE100W::cxButton1Click);

    body()->addWidget(MR);
    body()->addStretch(1);
}

void TfGE100W::cxButton1Click()
{
    // One hash routine for the whole program: what the login compares.
    const QString hash = TfKDM::gm_sha256(edit1->text());
    edit2->setText(hash);
    edit3->setText(hash);
    edit4->setText(hash);
}
