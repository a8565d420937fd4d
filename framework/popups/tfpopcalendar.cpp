/*
 * Runs a month sheet as a modal window: ShowModal() waits in m_modal until setModalResult() ends
 * it. The title buttons and the Alt and arrow keys change MSCal, whose OnChange rewrites the
 * year-month title. Enter and a double click give mrOk; Escape, closing and losing activation give
 * mrCancel. MSCalKeyDown() sees the keys before the sheet does, so a month step there wins over
 * moving the day.
 */
#include "tfpopcalendar.h"

#include "framework/areas/tkcpanel.h"
#include "framework/fonts.h"
#include "framework/grafxes.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "tcalendar1.h"
#include "windowdrag.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using framework::popups::CalendarMonth;

TfPopCalendar::TfPopCalendar(QWidget *owner) : QWidget(owner, Qt::Tool), m_owner(owner)
{
    setObjectName(u"fPopCalendar"_s);
    setWindowTitle(u" ◈ 달력"_s);
    // The sheet gets what the 3-pixel margins and the 27-pixel title leave: 252 - 6 = 246 wide and
    // 174 - 6 - 27 = 141 high.
    setFixedSize(252, 174);

    Panel = new QFrame(this);
    Panel->setObjectName(u"Panel"_s);
    Panel->setAutoFillBackground(true);
    QPalette navy = Panel->palette();
    navy.setColor(QPalette::Window, framework::colorFromTColor(0x800000));
    Panel->setPalette(navy);
    Column{Panel}.margins(0).attachTo(this);

    YERMON_LB = new TkcPanel(Panel);
    YERMON_LB->setObjectName(u"YERMON_LB"_s);
    YERMON_LB->setFixedHeight(27);
    YERMON_LB->setColor(framework::colorFromTColor(0x800000));
    YERMON_LB->setFrameStyle(QFrame::NoFrame);
    YERMON_LB->setFont(framework::fonts::bold(framework::fonts::dotumFixed(12)));
    QPalette title = YERMON_LB->palette();
    title.setColor(QPalette::WindowText, Qt::white);
    YERMON_LB->setPalette(title);
    // titleButton() makes its buttons children of YERMON_LB, so the panel has to exist by now.
    PRVYER_AB = titleButton(u"◀"_s, u"전년"_s);
    PRVMON_AB = titleButton(u"◁"_s, u"전월"_s);
    NXTMON_AB = titleButton(u"▷"_s, u"다음월"_s);
    NXTYER_AB = titleButton(u"▶"_s, u"다음년"_s);
    Row{PRVYER_AB, PRVMON_AB, Stretch{}, NXTMON_AB, NXTYER_AB}
        .margins(2, 0, 2, 0)
        .spacing(0)
        .attachTo(YERMON_LB);
    // Owned by YERMON_LB and deleted with it, so no pointer is kept.
    new framework::popups::WindowDrag(YERMON_LB, this);

    MSCal = new TCalendar1(Panel);
    MSCal->setObjectName(u"MSCal"_s);
    MSCal->setFont(framework::fonts::bold(framework::fonts::screen(10)));
    Column{YERMON_LB, stretch(1, MSCal)}.margins(3).spacing(0).attachTo(Panel);
    connect(MSCal, &TCalendar1::OnChange, this, &TfPopCalendar::MSCalChange);
    connect(MSCal, &TCalendar1::OnDblClick, this, &TfPopCalendar::MSCalDblClick);
    // The key is passed on by reference: when MSCalKeyDown() sets it to 0, the sheet does nothing
    // more with it.
    MSCal->OnKeyDown = [this](QObject *sender, int &key, Qt::KeyboardModifiers shift) {
        MSCalKeyDown(sender, key, shift);
    };

    // Each button changes the sheet, which updates the title through OnChange, and then gives it
    // the focus so that the arrow keys work at once.
    connect(PRVYER_AB, &QToolButton::clicked, this, [this] {
        MSCal->PrevYear();
        MSCal->setFocus();
    });
    connect(PRVMON_AB, &QToolButton::clicked, this, [this] {
        MSCal->PrevMonth();
        MSCal->setFocus();
    });
    connect(NXTMON_AB, &QToolButton::clicked, this, [this] {
        MSCal->NextMonth();
        MSCal->setFocus();
    });
    connect(NXTYER_AB, &QToolButton::clicked, this, [this] {
        MSCal->NextYear();
        MSCal->setFocus();
    });
}

TfPopCalendar::~TfPopCalendar() = default;

QToolButton *TfPopCalendar::titleButton(const QString &caption, const QString &hint)
{
    auto *b = new QToolButton(YERMON_LB);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // Clicking a button must not take the keyboard away from the sheet.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(framework::fonts::bold(framework::fonts::fixed(13)));
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, framework::colorFromTColor(0x80FFFF));
    b->setPalette(pal);
    b->setFixedSize(22, 23);
    return b;
}

int TfPopCalendar::ShowModal()
{
    return m_modal.exec(this);
}

void TfPopCalendar::showTitle()
{
    // The month gets no leading zero: year 2024 and month 3 give "2024년 3월".
    YERMON_LB->setCaption(QString::number(MSCal->Year()) + u"년 "_s + QString::number(MSCal->Month()) +
                          u"월"_s);
}

void TfPopCalendar::FormShow()
{
    // A caller that presets no date has caused no OnChange, so the title is written here as well.
    showTitle();
    // Done at each showing, so the window follows the owner's current cell.
    framework::popups::placePopup(this, m_owner, true);
    MSCal->setFocus(Qt::OtherFocusReason);
}

void TfPopCalendar::MSCalChange()
{
    showTitle();
}

void TfPopCalendar::MSCalKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // Ends the modal loop; clearing the key then keeps the sheet from passing it on to its
        // parent.
        setModalResult(mrOk);
        Key = 0;
        return;
    }
    if (Key == Qt::Key_Escape) {
        setModalResult(mrCancel);
        Key = 0;
        return;
    }
    static const QHash<int, CalendarMonth::Key> arrows{{Qt::Key_Left, CalendarMonth::Key::Left},
                                                       {Qt::Key_Right, CalendarMonth::Key::Right},
                                                       {Qt::Key_Up, CalendarMonth::Key::Up},
                                                       {Qt::Key_Down, CalendarMonth::Key::Down}};
    const auto it = arrows.constFind(Key);
    if (it == arrows.constEnd())
        return;
    // Arrow keys may carry KeypadModifier, on macOS for instance, so it is masked out. Alt with an
    // arrow still counts, Alt and Shift together do not.
    const bool altAlone = (Shift & ~Qt::KeypadModifier) == Qt::AltModifier;
    // When no month step applies, the key stays as it is and the sheet moves the day instead.
    if (MSCal->monthStep(it.value(), altAlone))
        Key = 0;
}

void TfPopCalendar::MSCalDblClick()
{
    setModalResult(mrOk);
}

bool TfPopCalendar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        FormShow();
        break;
    // Losing activation cancels only once the window has been active, so focus changes while it is
    // still opening do not end it.
    case QEvent::WindowActivate:
        m_activated = true;
        break;
    case QEvent::WindowDeactivate:
        // Clicking outside closes the window.
        if (m_activated && m_modal.running())
            setModalResult(mrCancel);
        break;
    case QEvent::Close:
        // Outside the modal loop a close leaves the result as it is.
        if (m_modal.running())
            setModalResult(mrCancel);
        break;
    default:
        break;
    }
    // The base class still gets every event, including the ones handled above.
    return QWidget::event(event);
}
