/*
 * Builds a row of command buttons and turns a click or the space key into the signals BeforeAction
 * and OnClick. Two arrays hold the two kinds of button; fDisType picks the one in use, and
 * button() reads from it once createButtons has filled it. One TNickName value links a table row,
 * an array slot and the signals' argument. Changes of visibility or size lead to layoutButtons,
 * which places the buttons by hand, and a known editing state leads to EnableButton. Commands pass
 * through runCommand, which refuses to start one that is still running.
 */
#include "tkcnavigator.h"

#include "fonts.h"
#include "libmessage.h"
#include "session.h"
#include "tmavbutton.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// One row per button: word starts the picture's file name, the other two are the captions.
struct NickInfo
{
    const char16_t *word;
    const char16_t *korean;
    const char16_t *english;
};

// Rows are looked up by the number of a TNickName, so their order must match that enum. The
// callers use at(), which throws for a number past the end.
const std::array<NickInfo, kNickNameCount> &nickTable()
{
    static const std::array<NickInfo, kNickNameCount> table{{
        {u"Find", u"조회(F2)", u"Find(F2)"},
        {u"New", u"추가(F3)", u"New(F3)"},
        {u"Save", u"저장(F4)", u"Save(F4)"},
        {u"Cancel", u"취소(Esc)", u"Cancel(Esc)"},
        {u"Delete", u"삭제(F5)", u"Delete(F5)"},
        {u"Print", u"인쇄(&P)", u"Print(&P)"},
        {u"Nick1", u"Nick1", u"Nick1"},
        {u"Nick2", u"Nick2", u"Nick2"},
        {u"Nick3", u"Nick3", u"Nick3"},
        {u"Close", u"닫기(F9)", u"Close(F9)"},
        {u"Help", u"도움말(F10)", u"Help(F10)"},
    }};
    return table;
}

// Find, new, save, cancel, delete, print and close follow the state; the
// screen-defined buttons and help keep theirs.
constexpr TEnableSet kStateButtons{FindB, NewB, SaveB, CancelB, DeleteB, PrintB, CloseB};
constexpr TEnableSet kBrowseButtons{FindB, NewB, DeleteB, PrintB, CloseB};
// Added to what GetEnableSet reports once kStateButtons are taken out, so these two are the only
// state buttons left enabled during an edit or insert.
constexpr TEnableSet kEditButtons{SaveB, CancelB};

constexpr int kMinButtonWidth = 20;
constexpr int kMinButtonHeight = 18;

} // namespace

TkcNavigator::TkcNavigator(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"CA"_s);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // A click on the bar's own surface leaves the focus where it was. eventFilter tests this
    // policy too, so it takes no focus either unless a screen sets another one.
    setFocusPolicy(Qt::NoFocus);
    setFont(framework::fonts::commandBar());
    createButtons();
    resize(750, 40);
    m_buttonWidth = 0;
    // A widget that is not shown yet gets its resize event only when it is shown, so the first
    // layout is asked for directly.
    layoutButtons();
}

// The buttons are children of the bar, so Qt deletes them with it.
TkcNavigator::~TkcNavigator() = default;

QString TkcNavigator::pictureFileName(TNickName index)
{
    // For example, the word "Find" gives "FindB_New.bmp".
    return QString::fromUtf16(nickTable().at(index).word) + u"B_New.bmp"_s;
}

QString TkcNavigator::koreanCaption(TNickName index)
{
    return QString::fromUtf16(nickTable().at(index).korean);
}

QString TkcNavigator::englishCaption(TNickName index)
{
    return QString::fromUtf16(nickTable().at(index).english);
}

// Returns null while the current kind has no buttons; the index is not checked against the array's
// size.
QAbstractButton *TkcNavigator::button(TNickName index) const
{
    if (fDisType == 2)
        return m_buttonsN[index];
    return m_buttons[index];
}

// Fills only the array of the current kind, so fDisType must be set before the call and the old
// buttons freed. Position and size are provisional until layoutButtons runs.
void TkcNavigator::createButtons()
{
    const QString folder = QDir(gHomeDir).filePath(u"_Res"_s);
    for (int i = 0; i < kNickNameCount; ++i) {
        const auto index = TNickName(i);
        // A missing picture leaves the button without one.
        const QImage picture(QDir(folder).filePath(pictureFileName(index)));
        QAbstractButton *b = nullptr;
        if (fDisType == 2) {
            auto *mb = new TMavButton(index, this);
            mb->setBitmap(picture);
            m_buttonsN[i] = mb;
            b = mb;
        } else {
            auto *nb = new TNavButton(index, this);
            nb->setFlat(FFlat);
            nb->setGlyphLayout(FLayout);
            nb->setGlyph(picture);
            m_buttons[i] = nb;
            b = nb;
        }
        b->setObjectName(framework::enumName(index));
        b->setVisible(FVisibleButtons.contains(index));
        b->setEnabled(true);
        b->setGeometry(kMinButtonWidth * i, 0, kMinButtonWidth, kMinButtonHeight);
        b->setText(koreanCaption(index));
        // Lets eventFilter see a mouse press before the button does, so the focused button is
        // already set when the click arrives.
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, [this, index] { BtnClick(index); });
    }
}

// The pointers are cleared because forGradientButtons, forSpeedButtons and layoutButtons take null
// to mean that there is no button.
void TkcNavigator::freeButtons()
{
    for (auto &b : m_buttons) {
        delete b;
        b = nullptr;
    }
    for (auto &b : m_buttonsN) {
        delete b;
        b = nullptr;
    }
}

int TkcNavigator::visibleCount() const
{
    int n = 0;
    for (int i = 0; i < kNickNameCount; ++i)
        n += FVisibleButtons.contains(TNickName(i)) ? 1 : 0;
    return n;
}

void TkcNavigator::setVisibleButtons(TButtonSet buttons)
{
    FVisibleButtons = buttons;
    applyVisibleButtons();
}

void TkcNavigator::applyVisibleButtons()
{
    for (int i = 0; i < kNickNameCount; ++i) {
        if (QAbstractButton *b = button(TNickName(i)))
            b->setVisible(FVisibleButtons.contains(TNickName(i)));
    }
    // Room for the visible buttons with 2 pixels between them: 5 buttons of width 100 give 5 * 102
    // - 2 = 508. With none visible the sum is -2 and the minimum of 20 applies.
    const int w = qMax(visibleCount() * (FBtnw + 2) - 2, kMinButtonWidth);
    resize(w, qMax(height(), kMinButtonHeight));
    updateGeometry();
    // Needed even after the resize above: an unchanged size sends no resize event, yet the set of
    // visible buttons may differ.
    layoutButtons();
    update();
}

QSize TkcNavigator::minimumSizeHint() const
{
    return {qMax(visibleCount(), 1) * kMinButtonWidth, kMinButtonHeight};
}

QSize TkcNavigator::sizeHint() const
{
    return {qMax(visibleCount() * (FBtnw + 2) - 2, kMinButtonWidth), qMax(height(), kMinButtonHeight)};
}

void TkcNavigator::layoutButtons()
{
    // The buttons of a kind are created together, so testing the first one is enough.
    if (!button(FindB))
        return;
    // At least 1, so an empty bar still gets a minimum width and the sums below stay valid.
    const int count = qMax(visibleCount(), 1);
    const int w = qMax(width(), count * kMinButtonWidth);
    const int h = qMax(height(), kMinButtonHeight);
    if (w != width() || h != height()) {
        resize(w, h); // comes back through resizeEvent
        return;
    }
    m_buttonWidth = FBtnw;
    // Pixels left after the buttons and the 2-pixel gaps; negative when the bar is too narrow, and
    // then no button gets an extra pixel.
    const int remain = w - (count * m_buttonWidth + 2 * (count - 1));
    // Starting at half the count spreads the extra pixels. With 4 buttons and remain 2, temp runs
    // 2, 0, -2 (back to 2), 0, -2, so the second and fourth buttons are one pixel wider. A button
    // gets one extra pixel at most, however large remain is.
    int temp = count / 2;
    int x = 0;
    for (int i = 0; i < kNickNameCount; ++i) {
        QAbstractButton *b = button(TNickName(i));
        if (!FVisibleButtons.contains(TNickName(i))) {
            // Hidden buttons are parked just past the right edge and take no part in sharing out
            // the pixels.
            b->setGeometry(w + 1, 0, m_buttonWidth, h);
            continue;
        }
        // The pixels left over are handed out one by one across the row.
        int space = 0;
        if (remain != 0) {
            temp -= remain;
            if (temp < 0) {
                temp += count;
                space = 1;
            }
        }
        b->setGeometry(x, 0, m_buttonWidth + space, h);
        // Only gradient buttons are set apart by 2 pixels; speed buttons touch each other.
        x += m_buttonWidth + space + (fDisType == 2 ? 2 : 0);
    }
}

void TkcNavigator::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutButtons();
}

void TkcNavigator::setNBtnWidth(int width)
{
    FBtnw = width;
    layoutButtons();
}

void TkcNavigator::SetCurStateMode(TStateMode smMode)
{
    FCurStateMode = smMode;
    // The screen-defined buttons and help carry over from their present flags. With Nick1 and help
    // enabled, smEdit gives save, cancel, Nick1 and help.
    TEnableSet e = GetEnableSet() - kStateButtons;
    switch (smMode) {
    case smBrowse:
        e = e | kBrowseButtons;
        break;
    case smEdit:
    case smInsert:
        e = e | kEditButtons;
        break;
    default:
        return; // an unknown state is stored and changes no button
    }
    EnableButton(e);
}

// A hidden button is skipped and keeps its own flag, which GetEnableSet still reports.
void TkcNavigator::EnableButton(TEnableSet EnableSet)
{
    for (int i = 0; i < kNickNameCount; ++i) {
        const auto index = TNickName(i);
        if (FVisibleButtons.contains(index))
            button(index)->setEnabled(EnableSet.contains(index));
    }
}

TEnableSet TkcNavigator::GetEnableSet() const
{
    TEnableSet e;
    for (int i = 0; i < kNickNameCount; ++i) {
        // The button's own flag: Qt marks the children of a disabled screen
        // WA_Disabled too, and that must not leak into the set written back.
        if (!button(TNickName(i))->testAttribute(Qt::WA_ForceDisabled))
            e.insert(TNickName(i));
    }
    return e;
}

void TkcNavigator::SetBtnCaption(TNickName btn, const QString &strCap)
{
    button(btn)->setText(strCap);
}

void TkcNavigator::InitCurButtonCaption()
{
    for (int i = 0; i < kNickNameCount; ++i) {
        const auto index = TNickName(i);
        button(index)->setText(FCurButtonCaptionMode == bmEnglish ? englishCaption(index)
                                                                  : koreanCaption(index));
    }
}

void TkcNavigator::setCurButtonCaptionMode(TCurButtonCaptionMode mode)
{
    FCurButtonCaptionMode = mode;
    InitCurButtonCaption();
}

void TkcNavigator::BtnClick(TNickName Index)
{
    runCommand(Index, [this, Index] {
        emit BeforeAction(this, Index);
        emit OnClick(this, Index);
    });
}

bool TkcNavigator::runCommand(TNickName command, const std::function<void()> &work)
{
    // The check is per command: a save may start while a find is still working, but a second find
    // may not.
    if (FWorking.contains(command))
        return false;
    // Marked before the work starts, because the work may run an event loop that delivers the same
    // click again.
    FWorking.insert(command);
    const QPointer<TkcNavigator> self(this);
    work();
    if (self) // a close may have taken the bar with its screen
        FWorking.remove(command);
    return true;
}

void TkcNavigator::setDisType(int kind)
{
    if (kind != 1 && kind != 2) {
        ShowPlainMessage(u"유효한 값이 아닙니다"_s, this);
        return;
    }
    if (kind == fDisType)
        return;
    // The order matters: createButtons and button() choose the array by fDisType, so the new kind
    // is stored before buttons are created, and these must exist before applyVisibleButtons lays
    // them out.
    freeButtons();
    fDisType = kind;
    createButtons();
    applyVisibleButtons();
    layoutButtons();
    if (kind == 2) {
        forGradientButtons([this](TMavButton *b) {
            b->setBeginColor(FFirstColor);
            b->setEndColor(FEndColor);
        });
        // Fresh buttons are all enabled, so the stored state is applied again to disable those it
        // excludes.
        SetCurStateMode(FCurStateMode);
    }
}

void TkcNavigator::forGradientButtons(const std::function<void(TMavButton *)> &fn)
{
    for (TMavButton *b : m_buttonsN)
        if (b)
            fn(b);
}

void TkcNavigator::forSpeedButtons(const std::function<void(TNavButton *)> &fn)
{
    for (TNavButton *b : m_buttons)
        if (b)
            fn(b);
}

void TkcNavigator::setFirstBtnColor(const QColor &c)
{
    FFirstColor = c;
    forGradientButtons([&](TMavButton *b) { b->setBeginColor(c); });
}

void TkcNavigator::setEndBtnColor(const QColor &c)
{
    FEndColor = c;
    forGradientButtons([&](TMavButton *b) { b->setEndColor(c); });
}

void TkcNavigator::setMouseInBeginColor(const QColor &c)
{
    FMouseInBeginColor = c;
    forGradientButtons([&](TMavButton *b) { b->setMouseInBeginColor(c); });
}

void TkcNavigator::setMouseInEndColor(const QColor &c)
{
    FMouseInEndColor = c;
    forGradientButtons([&](TMavButton *b) { b->setMouseInEndColor(c); });
}

void TkcNavigator::setFlat(bool flat)
{
    // Stored first, so that createButtons can give the value to speed buttons made later; while
    // gradient buttons are in use, the loop below finds none.
    FFlat = flat;
    forSpeedButtons([&](TNavButton *b) { b->setFlat(flat); });
}

void TkcNavigator::setLayout(TButtonLayout layout)
{
    FLayout = layout;
    forSpeedButtons([&](TNavButton *b) { b->setGlyphLayout(layout); });
}

void TkcNavigator::setFocusedButton(TNickName index)
{
    if (index == m_focusedButton)
        return;
    const TNickName old = m_focusedButton;
    m_focusedButton = index;
    // Both buttons are repainted, the one that loses the mark and the one that gains it.
    button(old)->update();
    button(index)->update();
}

void TkcNavigator::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // BtnClick is called directly and not through the button, so the enabled state has to be
        // tested here.
        if (button(m_focusedButton)->isEnabled())
            BtnClick(m_focusedButton);
        return;
    case Qt::Key_Left:
        // Steps over hidden buttons but not over disabled ones, and stays put at the end of the
        // row instead of wrapping round.
        for (int i = int(m_focusedButton) - 1; i >= 0; --i) {
            if (FVisibleButtons.contains(TNickName(i))) {
                setFocusedButton(TNickName(i));
                break;
            }
        }
        return;
    case Qt::Key_Right:
        for (int i = int(m_focusedButton) + 1; i < kNickNameCount; ++i) {
            if (FVisibleButtons.contains(TNickName(i))) {
                setFocusedButton(TNickName(i));
                break;
            }
        }
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

bool TkcNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kNickNameCount; ++i) {
            // A press on a disabled button leaves the focused button unchanged.
            if (watched == button(TNickName(i)) && button(TNickName(i))->isEnabled()) {
                setFocusedButton(TNickName(i));
                if ((focusPolicy() & Qt::TabFocus) && !hasFocus())
                    setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    // The press is not consumed, so the button still handles it and sends its click.
    return QFrame::eventFilter(watched, event);
}
