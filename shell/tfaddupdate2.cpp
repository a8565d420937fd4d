/*
 * Shows one notice in a frameless window that stays on top until its box is ticked. setNotice
 * fills the memo and keeps the post's number in a hidden edit; chkbox1Click stores that number and
 * closes the dialog. The dialog deletes itself on closing, so it must be created with new and not
 * be touched afterwards.
 */
#include "tfaddupdate2.h"

#include "framework/areas/tkcnumedit.h"
#include "framework/fonts.h"
#include "framework/layoutbuilder.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

Tfaddupdate2::Tfaddupdate2(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"faddupdate2"_s);
    setWindowTitle(u"긴급공지"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(524, 348);

    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(u"cxMemo1"_s);
    cxMemo1->setReadOnly(true);
    QFont memoFont = framework::fonts::bold(framework::fonts::screen());
    memoFont.setPixelSize(15);
    cxMemo1->setFont(memoFont);
    cxMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *bottom = new QWidget(this);
    bottom->setAutoFillBackground(true);
    QPalette pal = bottom->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xDC)); // cream
    bottom->setPalette(pal);
    bottom->setFixedHeight(34);
    chkbox1 = new QCheckBox(u"다시 보이지 않기"_s, bottom);
    chkbox1->setObjectName(u"chkbox1"_s);
    chkbox1->setFont(framework::fonts::screen());
    using namespace framework::layout;
    Row{Stretch{}, chkbox1}.margins(10, 0, 10, 0).attachTo(bottom);
    Column{stretch(1, cxMemo1), bottom}.margins(0).spacing(0).attachTo(this);

    kcNumEdit1 = new TkcNumEdit(this);
    kcNumEdit1->setObjectName(u"kcNumEdit1"_s);
    kcNumEdit1->hide();

    connect(chkbox1, &QCheckBox::clicked, this, &Tfaddupdate2::chkbox1Click);
}

void Tfaddupdate2::setNotice(qint64 number, const QString &title, const QString &text)
{
    QString body = text;
    // Pairs are replaced before single carriage returns, so that a CR LF gives one line break and
    // not two.
    body.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    cxMemo1->setPlainText(title + u'\n' + body);
    // The conversion to double is exact for whole numbers up to 2^53; chkbox1Click rounds the
    // value back to an integer.
    kcNumEdit1->setValue(double(number));
}

void Tfaddupdate2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the part of the screen that panels leave free. With 1920 x 1040 available at the
    // origin, the centre (959, 519) less the dialog's own (261, 173) puts its corner at (698,
    // 346).
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Tfaddupdate2::chkbox1Click()
{
    // The clicked signal also comes when the tick is taken away.
    if (!chkbox1->isChecked())
        return;
    // Plain digits: the edit shows the number with thousands separators.
    const qint64 number = qint64(std::llround(kcNumEdit1->Value()));
    platform::RegistrySetting(SettingsKey, u"UpdateVer"_s).write(QString::number(number));
    // Must be set before close(): the close event of a visible QDialog goes through reject(),
    // which does nothing while this flag is false, and the dialog would stay open.
    m_dismissed = true;
    close();
}

void Tfaddupdate2::reject()
{
    if (m_dismissed)
        QDialog::reject();
}
