/*
 * Shows a message with an optional icon and a row of buttons in a dialog of fixed size, and ends
 * with the modal result of the chosen button. The constructor does the layout by hand: it measures
 * the text and caption, derives the sizes from the font, then places the icon, label and buttons.
 * Each button's click calls done() with its own result. The key handler answers by clicking a
 * button, so keyboard and mouse take the same path, while closing the window goes through
 * reject().
 */
#include "tmessageform.h"

#include "fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// Computes a * b / c rounded to the nearest whole number; mulDiv(50, 9, 4) is 112.5 and gives 113.
// Working in double keeps the product from overflowing; c must not be 0.
int mulDiv(int a, int b, int c)
{
    return int(qRound(double(a) * b / c));
}

QStyle::StandardPixmap iconOf(TDlgKind kind)
{
    switch (kind) {
    case dkWarning:
        return QStyle::SP_MessageBoxWarning;
    case dkError:
        return QStyle::SP_MessageBoxCritical;
    case dkInformation:
        return QStyle::SP_MessageBoxInformation;
    case dkConfirmation:
        return QStyle::SP_MessageBoxQuestion;
    case dkCustom:
        break;
    }
    // Reached for dkCustom, a kind for which the constructor creates no icon.
    return QStyle::SP_CustomBase;
}

// What a title bar takes besides its caption: the window's icon, its buttons and margins.
constexpr int kTitleBarButtons = 120;

// The result is in screen coordinates in both cases, as the centring in the constructor needs; a
// window counts with its frame.
QRect ownerRect(QWidget *owner)
{
    if (owner->isWindow())
        return owner->frameGeometry();
    return QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
}

} // namespace

// The dialog's parent is the owner's window, but it is centred over the owner itself, which may be
// a small widget inside that window.
TMessageForm::TMessageForm(const QString &msg, TDlgKind kind, TDlgButtons buttons, QWidget *owner,
                           const QString &caption)
    : QDialog(owner ? owner->window() : nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_kind(kind),
      m_buttons(buttons)
{
    setObjectName(u"MessageForm"_s);
    const QFont f = framework::fonts::bold(framework::fonts::fixed(10));
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);

    // Carriage returns start new lines as they do on the platform.
    QString text = msg;
    // Pairs are replaced first; the other way round, each pair would become two line breaks.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');

    const QFontMetrics fm(f);
    // Sizes follow the font: 4 horizontal units are one average letter width, 8 vertical units one
    // line height. With cx 9 and cy 16, the margins are 45 and 16 and a button is 113 by 30.
    const int cx = fm.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) / 52;
    const int cy = fm.height();
    const int hMargin = mulDiv(20, cx, 4);
    const int vMargin = mulDiv(8, cy, 8);
    const int hSpacing = mulDiv(10, cx, 4);
    const int vSpacing = mulDiv(10, cy, 8);
    const int btnWidth = mulDiv(50, cx, 4);
    const int btnHeight = mulDiv(15, cy, 8);
    const int btnSpacing = mulDiv(4, cx, 4);

    QScreen *scr = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Text wraps at half the screen's width, or at 512 pixels when there is no screen to ask.
    const int wrapWidth = (scr ? scr->geometry().width() : 1024) / 2;
    const QRect textRect = fm.boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap, text);

    const bool hasIcon = kind != dkCustom;
    int blockWidth = textRect.width();
    int blockHeight = textRect.height();
    if (hasIcon) {
        blockWidth += hSpacing + 32;
        // A one-line message still leaves room for the full height of the icon.
        blockHeight = qMax(blockHeight, 32);
    }

    int count = 0;
    for (int i = 0; i < kDlgButtonCount; ++i)
        count += buttons.contains(TDlgButton(i)) ? 1 : 0;
    // Three buttons of width 113 with spacing 9 take 3 * 113 + 2 * 9 = 357. Without buttons the
    // width is 0, not a negative spacing.
    const int groupWidth = count ? count * btnWidth + (count - 1) * btnSpacing : 0;

    // The title bar shows the whole caption (a screen's title with its program id) beside its buttons.
    const int captionWidth =
        QFontMetrics(framework::fonts::bold(QApplication::font())).horizontalAdvance(caption) +
        kTitleBarButtons;
    // The widest of message, button row and caption decides; the margins are added to the first
    // two only.
    const int clientWidth = qMax(qMax(blockWidth, groupWidth) + 2 * hMargin, captionWidth);
    const int clientHeight = blockHeight + btnHeight + vSpacing + 2 * vMargin;
    setFixedSize(clientWidth, clientHeight);
    setWindowTitle(caption);

    if (owner) {
        const QRect o = ownerRect(owner);
        move(o.left() + o.width() / 2 - clientWidth / 2, o.top() + o.height() / 2 - clientHeight / 2);
    } else if (scr) {
        const QRect s = scr->geometry();
        move(s.left() + (s.width() - clientWidth) / 2, s.top() + (s.height() - clientHeight) / 2);
    }

    if (hasIcon) {
        auto *image = new QLabel(this);
        image->setObjectName(u"Image"_s);
        image->setGeometry(hMargin, vMargin, 32, 32);
        image->setPixmap(style()->standardIcon(iconOf(kind), nullptr, this).pixmap(32, 32));
    }

    m_message = new QLabel(text, this);
    m_message->setObjectName(u"Message"_s);
    m_message->setWordWrap(true);
    // A message that contains tags is shown as typed, which also matches the plain text measured
    // above.
    m_message->setTextFormat(Qt::PlainText);
    // The difference is the icon's share of the block, 32 plus hSpacing, or 0 without an icon, so
    // the text starts at the margin in that case.
    m_message->setGeometry(blockWidth - textRect.width() + hMargin, vMargin + 8, textRect.width(),
                           textRect.height());

    const auto def = framework::dlgDefaultButton(buttons);
    const auto cancel = framework::dlgCancelButton(buttons);
    int x = (clientWidth - groupWidth) / 2;
    // Below this row remain exactly btnHeight and vMargin, as counted in clientHeight.
    const int y = blockHeight + vMargin + vSpacing;
    for (int i = 0; i < kDlgButtonCount; ++i) {
        const auto b = TDlgButton(i);
        if (!buttons.contains(b))
            continue;
        auto *btn = new QPushButton(framework::dlgButtonCaption(b), this);
        btn->setObjectName(framework::dlgButtonName(b));
        btn->setGeometry(x, y, btnWidth, btnHeight);
        // Otherwise a button in a dialog would become the default as soon as it got the focus, and
        // the marked default would move.
        btn->setAutoDefault(false);
        const int result = framework::dlgModalResult(b);
        connect(btn, &QPushButton::clicked, this, [this, result] { done(result); });
        if (def == b) {
            btn->setDefault(true);
            m_defaultButton = btn;
        }
        if (cancel == b)
            m_cancelButton = btn;
        x += btnWidth + btnSpacing;
    }
    // The default button starts with the focus; without one, the first button does.
    if (QPushButton *first = m_defaultButton ? m_defaultButton : findChild<QPushButton *>())
        first->setFocus();
}

QString TMessageForm::messageText() const
{
    return m_message->text();
}

// Finds the button by the object name given in the constructor; null when the dialog was built
// without it.
QPushButton *TMessageForm::button(TDlgButton b) const
{
    return findChild<QPushButton *>(framework::dlgButtonName(b), Qt::FindDirectChildrenOnly);
}

void TMessageForm::reject()
{
    // The close box answers cancel, as on the platform.
    done(mrCancel);
}

void TMessageForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries its own modifier, which is masked out so that both Enter keys
    // work alike.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The button the user moved to answers Enter; the default only stands in while none has the focus.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget());
            focused && focused->parent() == this) {
            focused->click();
            event->accept();
            return;
        }
    }
    // Handled before QDialog sees the key, since it would call reject() and answer cancel even
    // without a cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc answers only through a cancel button; without one it does nothing.
        if (m_cancelButton)
            m_cancelButton->click();
        event->accept();
        return;
    }
    // Enter with no button focused ends up here, and QDialog then clicks the default button.
    QDialog::keyPressEvent(event);
}
