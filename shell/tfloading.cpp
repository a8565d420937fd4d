/*
 * Paints a frameless splash of 320 by 90 pixels, a diagonal gradient with two centred lines of
 * text, and centres it on its screen each time it is shown.
 */
#include "tfloading.h"

#include "framework/fonts.h"

#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

TfLoading::TfLoading(QWidget *owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"fLoading"_s);
    setFixedSize(320, 90);
}

void TfLoading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x0B, 0x2A, 0x5B));
    g.setColorAt(1, QColor(0x2F, 0x6E, 0xB5));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    p.setFont(framework::fonts::bold(framework::fonts::screen(12)));
    // This text is centred between rows 14 and 50, the next one between 44 and 80.
    p.drawText(rect().adjusted(0, 14, 0, -40), Qt::AlignCenter, u"파벡스택배정보시스템"_s);
    p.setFont(framework::fonts::screen(9));
    p.drawText(rect().adjusted(0, 44, 0, -10), Qt::AlignCenter, u"프로그램을 준비하고 있습니다..."_s);
}

void TfLoading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}
