/*
 * Keeps the list of screen buttons in step with the open screens and lays it out between two
 * arrows. No scroll position is stored: the hidden state of the buttons is the position, which
 * layoutFrom() writes and wf_ControlShift() and setArrows() read back. Closing starts in
 * closeButtonScreen(), and wf_ActiveFrmDelete() then drops the button and activates a neighbour.
 */
#include "tcontroltoolbar.h"

#include "fonts.h"
#include "grafxes.h"
#include "mainform.h"
#include "platform/check.h"
#include "tcontrolbutton.h"

#include <QAction>
#include <QButtonGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The left arrow covers x 2 to 17, so the buttons start at the next pixel.
constexpr int kStripStart = 18;
// Room for both arrows, 18 pixels at each end.
constexpr int kArrowReserve = 36;

QAction *browserMenuItem()
{
    framework::MainForm *main = framework::mainForm();
    return main ? main->browserAction() : nullptr;
}

} // namespace

TControlToolBar::TControlToolBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    resize(width(), 25);
    wf_directionKeyMake();
}

void TControlToolBar::wf_directionKeyMake()
{
    const QFont f = framework::fonts::fixed(9);
    auto make = [&](const QString &caption, const QString &name) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(caption);
        b->setFont(f);
        QPalette pal = b->palette();
        // Blue while usable; a disabled arrow greys out as any button does.
        pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::blue);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::blue);
        b->setPalette(pal);
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this, [this, b] { wf_SpeedButton_Click(b); });
        return b;
    };
    fLeftButton = make(u"◀"_s, u"LeftArrow"_s);
    fRightButton = make(u"▶"_s, u"RightArrow"_s);
    // Places the arrows straight away; the null event keeps the call from the base class.
    resizeEvent(nullptr);
}

void TControlToolBar::resizeEvent(QResizeEvent *event)
{
    if (event)
        QFrame::resizeEvent(event);
    fLeftButton->setGeometry(2, 4, 16, height() - 8);
    fRightButton->setGeometry(width() - 18, 4, 16, height() - 8);
    // A resize lays out from the first button again, so any scrolling is lost.
    if (!FControlCaptionList.isEmpty())
        wf_ControlShift(0);
}

void TControlToolBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!FGradientFill)
        return;
    QPainter p(this);
    // Keeps the gradient off the frame: a line width of 1 leaves 2 pixels free on every side.
    const int inset = 2 * lineWidth();
    FillGradient(p, rect().adjusted(inset, inset, -inset, -inset), palette().color(QPalette::Window), FColor,
                 FGradientStyle);
}

void TControlToolBar::setTabFillGradient(bool on)
{
    FGradientFill = on;
    update();
}

void TControlToolBar::setCurGradientStyle(TGradientStyle style)
{
    FGradientStyle = style;
    update();
}

void TControlToolBar::setGradientMicColor(const QColor &c)
{
    FColor = c;
    update();
}

void TControlToolBar::wf_MenuButton_Create(QWidget *aFrm, int aBevelWidth)
{
    PARVEX_CHECK(aFrm, return );
    int x = kStripStart;
    if (FControlCaptionList.isEmpty())
        fControlTag = 0;
    else
        x = FControlCaptionList.last()->geometry().right() + 1;

    const QString caption = aFrm->windowTitle();
    auto *b = new TControlButton(this, aFrm, caption);
    for (TControlButton *other : std::as_const(FControlCaptionList))
        other->setChecked(false);
    b->setChecked(true);
    b->setGlyph(FImage);
    // Screen captions are "title-[id]": the button shows the title.
    const int dash = caption.indexOf(u'-');
    // "Orders-[A10]" shows "Orders". The cut is at the first dash, so a title with a dash of its
    // own is shortened, and a caption without one gives an empty text.
    b->setText(dash < 0 ? QString() : caption.left(dash));
    b->setFont(font());
    // With a bevel of 1 and a strip 25 high, the button sits at y 5 and is 16 high.
    b->setGeometry(x, 5 * aBevelWidth, b->preferredWidth(), height() - 5 * aBevelWidth - 4);
    // Taken before the append, hence the extra 1 for a 1-based position.
    b->Tag = int(FControlCaptionList.size()) + 1;
    FControlCaptionList.append(b);
    fControlTag = int(FControlCaptionList.size());
    b->show();

    // Overflow: keep the newest buttons that fit, counted back from the last.
    int sum = kArrowReserve;
    // Four buttons of 80 on a strip of 300: 36 + 3 * 80 = 276 fits and a fourth would make 356, so
    // start is 1. If not even the newest fits, start stays at the list size and layoutFrom() hides
    // them all.
    int start = int(FControlCaptionList.size());
    for (int i = int(FControlCaptionList.size()) - 1; i >= 0; --i) {
        const int w = FControlCaptionList.at(i)->width();
        if (sum + w > width())
            break;
        sum += w;
        start = i;
    }
    if (start == 0)
        return;
    // The buttons from start fit beside the arrows by construction.
    layoutFrom(start);
}

// Hides the buttons before start and sets the others side by side from the left arrow on, hiding
// those that would pass the strip's right edge.
void TControlToolBar::layoutFrom(int start)
{
    int x = kStripStart;
    for (int i = 0; i < FControlCaptionList.size(); ++i) {
        TControlButton *b = FControlCaptionList.at(i);
        if (i < start) {
            b->hide();
            continue;
        }
        if (width() < x + b->width()) {
            b->hide();
        } else {
            b->move(x, b->y());
            b->show();
        }
        // Advances past a hidden button too, so a narrower one after it cannot slip into the gap
        // and break the order.
        x += b->width();
    }
    setArrows();
}

void TControlToolBar::setArrows()
{
    if (FControlCaptionList.isEmpty()) {
        fLeftButton->setEnabled(false);
        fRightButton->setEnabled(false);
        return;
    }
    // isHidden() tells whether the button itself was hidden. It stays false for a button that is
    // off screen only because the window is not shown yet, which isVisible() could not tell apart.
    fLeftButton->setEnabled(FControlCaptionList.first()->isHidden());
    fRightButton->setEnabled(FControlCaptionList.last()->isHidden());
}

void TControlToolBar::wf_ControlShift(int ainx)
{
    if (FControlCaptionList.isEmpty())
        return;
    if (ainx == 0) {
        layoutFrom(0);
        return;
    }
    // Scrolling stops once the button at that end is already showing.
    if (ainx < 0 && !FControlCaptionList.first()->isHidden())
        return;
    if (ainx > 0 && !FControlCaptionList.last()->isHidden())
        return;
    // The list size stands for "none showing"; the bound below then brings start back to the last
    // button.
    int first = int(FControlCaptionList.size());
    for (int i = 0; i < FControlCaptionList.size(); ++i) {
        if (!FControlCaptionList.at(i)->isHidden()) {
            first = i;
            break;
        }
    }
    // With button 2 the first one showing, left starts at 1 and right at 3.
    const int start = qBound(0, ainx < 0 ? first - 1 : first + 1, int(FControlCaptionList.size()) - 1);
    layoutFrom(start);
}

void TControlToolBar::wf_SpeedButton_Click(QObject *Sender)
{
    if (Sender == fLeftButton)
        wf_ControlShift(-1);
    else if (Sender == fRightButton)
        wf_ControlShift(1);
    else
        wf_ControlShift(0);
}

// Takes the button out of the list at once, while the object lives on until the event loop deletes
// it. Layout and arrows are left to the caller.
void TControlToolBar::removeAt(int index)
{
    TControlButton *b = FControlCaptionList.takeAt(index);
    b->hide();
    // The button may be inside its own mouse or menu handler.
    b->deleteLater();
}

void TControlToolBar::wf_ActiveFrmDelete(const QString &aCaption, const QWidget *aForm)
{
    // Buttons whose screen is gone are dropped on the way. A named screen
    // takes only its own button: one without a button (a dialog) takes none.
    int removed = -1;
    // No step forward after a removal, since the next button has moved into place i.
    for (int i = 0; i < FControlCaptionList.size();) {
        TControlButton *b = FControlCaptionList.at(i);
        if (!b->Fform) {
            removeAt(i);
            continue;
        }
        if ((!aForm || b->Fform == aForm) && b->Fform->windowTitle() == aCaption) {
            removeAt(i);
            removed = i;
            break;
        }
        ++i;
    }
    if (removed >= 0) {
        for (int i = 0; i < FControlCaptionList.size(); ++i)
            FControlCaptionList.at(i)->Tag = i + 1;
        if (FControlCaptionList.size() > 1) {
            // Removing button 3 activates button 2; removing button 0 activates the new first one.
            // click() also runs the button's handler, so the screen comes forward as well.
            TControlButton *next = FControlCaptionList.at(removed == 0 ? 0 : removed - 1);
            next->click();
        }
    }
    wf_ControlShift(0);
    if (FControlCaptionList.isEmpty()) {
        // wf_ControlShift() returns early on an empty list, so the arrows are switched off here.
        setArrows();
        if (QAction *browser = browserMenuItem(); browser && !browser->isChecked())
            browser->setChecked(true);
    }
}

// Only moves the pressed state: setChecked() does not emit clicked(), so no screen is brought
// forward. When several screens share the caption, each match releases the others and the last one
// stays pressed.
void TControlToolBar::wf_ActiveButtonChange(const QString &aCaption)
{
    for (TControlButton *b : std::as_const(FControlCaptionList)) {
        if (b->Fform && b->Fform->windowTitle() == aCaption) {
            for (TControlButton *other : std::as_const(FControlCaptionList))
                if (other != b)
                    other->setChecked(false);
            b->setChecked(true);
        }
    }
    for (TControlButton *b : std::as_const(FControlCaptionList)) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
}

void TControlToolBar::bringForward(QWidget *form)
{
    // An MDI screen sits inside a subwindow, and both must be shown: a hidden subwindow would keep
    // the form out of sight. A form without one is raised as a window of its own.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        sub->show();
        form->show();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void TControlToolBar::closeButtonScreen(TControlButton *button)
{
    // Closing can destroy the button or the form, so both are watched through guarded pointers.
    QPointer<TControlButton> guard(button);
    QPointer<QWidget> form = button->Fform;
    bool closed = true;
    if (form) {
        auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        // close() returns false when the screen refuses, for instance after a cancelled question.
        closed = sub ? sub->close() : form->close();
    }
    // A screen of the framework drops its own button while closing; any
    // other is dropped here. A screen that stayed open keeps its button.
    if (!closed || !guard)
        return;
    // The guard alone is not enough: a button dropped by removeAt() still exists until its
    // deferred deletion, but is no longer in the list.
    const int index = int(FControlCaptionList.indexOf(button));
    if (index < 0)
        return;
    const QString caption = form ? form->windowTitle() : button->FMdiFormCaption;
    if (form)
        wf_ActiveFrmDelete(caption, form);
    else
        wf_ActiveFrmDelete(QString()); // drops buttons whose screen is gone
}
