/*
 * Draws one screen button and turns mouse input into either bringing its screen forward or closing
 * it. A left press on the close mark is kept from QToolButton, so it does not become a click. The
 * close mark and the popup entry both end in the bar's closeButtonScreen().
 */
#include "tcontrolbutton.h"

#include "mainform.h"
#include "tcontroltoolbar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCloseMark = 16;
}

TControlButton::TControlButton(TControlToolBar *bar, QWidget *form, const QString &formCaption)
    : QToolButton(bar), Fform(form), FMdiFormCaption(formCaption)
{
    setAutoRaise(true);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    fPopUpMenu = new QMenu(this);
    QAction *del = fPopUpMenu->addAction(u"삭 제&"_s);
    connect(del, &QAction::triggered, this, &TControlButton::wf_PgmControlButton_deleteClick);
    connect(this, &QToolButton::clicked, this, &TControlButton::wf_PgmControlButton_Click);
}

TControlToolBar *TControlButton::bar() const
{
    return qobject_cast<TControlToolBar *>(parentWidget());
}

void TControlButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    update();
}

int TControlButton::preferredWidth() const
{
    // A caption 60 pixels wide with a glyph of 16 gives 60 + 16 + 8 = 84.
    return fontMetrics().horizontalAdvance(text()) + (m_glyph.isNull() ? 0 : m_glyph.width()) + 8;
}

bool TControlButton::inCloseArea(const QPoint &pos) const
{
    // For a button of 100 by 25 this is x 84 to 98 and y 1 to 23.
    return pos.x() >= width() - kCloseMark && pos.x() <= width() - 2 && pos.y() >= 1 &&
           pos.y() <= height() - 2;
}

void TControlButton::wf_PgmControlButton_Click()
{
    // Fform turns null by itself once the screen is destroyed.
    if (!Fform)
        return;
    if (framework::MainForm *main = framework::mainForm()) {
        main->hideProgramList();
        if (QAction *browser = main->browserAction(); browser && browser->isChecked())
            browser->setChecked(false);
    }
    TControlToolBar::bringForward(Fform);
    if (TControlToolBar *b = bar())
        b->fControlTag = Tag;
}

void TControlButton::nextCheckState()
{
    // Qt calls this before it emits clicked(). The default would toggle, so a second click on the
    // active screen's button would release it.
    if (TControlToolBar *b = bar()) {
        for (TControlButton *other : std::as_const(b->FControlCaptionList))
            if (other != this)
                other->setChecked(false);
    }
    setChecked(true);
}

void TControlButton::wf_PgmControlButton_deleteClick()
{
    closeScreen();
}

void TControlButton::closeScreen()
{
    if (TControlToolBar *b = bar())
        b->closeButtonScreen(this);
}

void TControlButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inCloseArea(event->position().toPoint())) {
        fCloseClick = true;
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void TControlButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is reset before anything else, so each press is judged once. A press on the mark
    // that is released elsewhere does nothing.
    const bool closeClick = fCloseClick;
    fCloseClick = false;
    if (closeClick) {
        event->accept();
        if (event->button() == Qt::LeftButton && inCloseArea(event->position().toPoint()))
            closeScreen();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void TControlButton::contextMenuEvent(QContextMenuEvent *event)
{
    fPopUpMenu->popup(event->globalPos());
}

void TControlButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // The style draws only the frame; caption and glyph follow by hand, with the glyph on the
    // right.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    const int glyphWidth = m_glyph.isNull() ? 0 : m_glyph.width();
    // With width 100 and a glyph of 16, the text covers x 3 to 80 and the glyph starts at 82.
    const QRect textRect(3, 0, width() - glyphWidth - 6, height());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    if (glyphWidth)
        p.drawPixmap(width() - glyphWidth - 2, (height() - m_glyph.height()) / 2, m_glyph);
}
