/*
 * Adds an edit mask and a popup button to the base edit. The parsed mask serves both ways: it
 * supplies Qt's input mask, and it turns the displayed text into the value that the base class
 * compares and reports. Button and popup key meet in the virtual DoPopBtnClick, which a subclass
 * can replace. placeButton keeps the button and the text margin in step, so it must run after each
 * change of size or button width.
 */
#include "tkccustommaskedit.h"

#include "framework/session.h"
#include "framework/tcappenv.h"
#include "framework/tceditenv.h"
#include "tkcpopbutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>

using namespace Qt::StringLiterals;

TkcCustomMaskEdit::TkcCustomMaskEdit(QWidget *parent) : TkcCustomEdit(parent)
{
    FBtnControl = new QWidget(this);
    FBtnControl->resize(20, 17);
    FPopButton = new TkcPopButton(FBtnControl);
    // The call is virtual and made at click time, so a subclass's override runs even though the
    // connection is made in this constructor.
    connect(FPopButton, &QToolButton::clicked, this, [this] { DoPopBtnClick(FPopButton); });
    placeButton();
}

void TkcCustomMaskEdit::setEditMask(const QString &mask)
{
    m_maskText = mask;
    m_mask = framework::areas::EditMask::parse(mask);
    setInputMask(m_mask.isEmpty() ? QString() : m_mask.inputMask());
}

QString TkcCustomMaskEdit::valueText() const
{
    // displayText() keeps the blanks in their positions, which text() would drop, so the mask can
    // tell which places are unfilled.
    return m_mask.isEmpty() ? text() : m_mask.value(displayText());
}

QIcon TkcCustomMaskEdit::Glyph() const
{
    return FPopButton->icon();
}

void TkcCustomMaskEdit::setGlyph(const QIcon &icon)
{
    FPopButton->setIcon(icon);
}

void TkcCustomMaskEdit::setButtonWidth(int width)
{
    m_buttonWidth = width;
    placeButton();
    updateGeometry();
}

void TkcCustomMaskEdit::loadGlyph(const QString &fileName)
{
    // Without a home folder the program's own directory is used. A missing or unreadable picture
    // leaves the button's icon as it was.
    const QString home = gHomeDir.isEmpty() ? QCoreApplication::applicationDirPath() : gHomeDir;
    const QString path = QDir(home).filePath(u"_Res/"_s + fileName);
    if (!QFile::exists(path))
        return;
    QPixmap pixmap(path);
    if (!pixmap.isNull()) {
        // The bottom-left pixel gives the transparent colour, as bitmaps of buttons do.
        const QImage image = pixmap.toImage();
        pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
        FPopButton->setIcon(QIcon(pixmap));
        FPopButton->setIconSize(pixmap.size());
    }
}

QSize TkcCustomMaskEdit::minimumSizeHint() const
{
    QSize hint = TkcCustomEdit::minimumSizeHint();
    // In the digit count, 32767 is QLineEdit's default limit and is taken as no limit: a maxLength
    // of 5 counts 5 digits, while 13 or no limit counts 8.
    const int zero = fontMetrics().horizontalAdvance(u'0');
    // As many digits as the code may have, at most eight (staff numbers, customer codes).
    const int digits = maxLength() < 32767 ? qMin(maxLength(), 8) : 8;
    int width = zero * digits + 12 + extraWidth();
    if (!m_maskText.isEmpty()) {
        QString shown = displayText();
        // Blanks are measured as zeros, so an empty date, ____-__-__, asks for the width of
        // 0000-00-00.
        shown.replace(u'_', u'0');
        width = qMax(width, fontMetrics().horizontalAdvance(shown) + 12 + extraWidth());
    }
    hint.setWidth(qMax(hint.width(), width));
    return hint;
}

void TkcCustomMaskEdit::placeButton()
{
    const bool shown = m_buttonWidth > 1;
    FBtnControl->setVisible(shown);
    if (!shown) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    // Inside the frame at the right edge; the text stops 2 pixels before it.
    const int frame = hasFrame() ? 2 : 0;
    // A framed edit of 100 by 21 with a 20-pixel button gets a button 17 high at x 78, y 2. The
    // minimum of 1 covers an edit lower than its frame.
    const int h = qMax(1, height() - 2 * frame);
    FBtnControl->setGeometry(width() - m_buttonWidth - frame, frame, m_buttonWidth, h);
    FPopButton->setGeometry(0, 0, m_buttonWidth, h);
    setTextMargins(0, 0, m_buttonWidth + 2, 0);
}

void TkcCustomMaskEdit::resizeEvent(QResizeEvent *event)
{
    TkcCustomEdit::resizeEvent(event);
    // No layout holds the button, so it would stay at its old place when the edit's width changes.
    placeButton();
}

void TkcCustomMaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_buttonWidth >= 1) {
        const QKeySequence pressed(event->keyCombination());
        const QKeySequence popKey = gAppEnv && gAppEnv->EditEnv ? gAppEnv->EditEnv->PopKey : FPopKey;
        // Tested before the line edit sees the key, so the popup key is not handled as text input.
        if (pressed == popKey) {
            event->accept();
            DoPopBtnClick(this);
            return;
        }
    }
    TkcCustomEdit::keyPressEvent(event);
}

void TkcCustomMaskEdit::DoPopBtnClick(QObject *)
{
    if (!isEnabled())
        return;
    // Taking the focus first runs DoEnter, so a value that a PopBtnclick handler sets afterwards
    // can count as typed.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    emit PopBtnclick(this);
}

// An empty value may leave even under a mask with required positions. A partly filled one stops
// before the base exit, so neither Validation nor OnExit runs.
void TkcCustomMaskEdit::DoExit()
{
    // A mask with required positions keeps the focus until they are filled.
    if (!m_mask.isEmpty() && m_mask.hasRequired() && !m_mask.value(displayText()).isEmpty() &&
        !m_mask.isComplete(displayText())) {
        QApplication::beep();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    TkcCustomEdit::DoExit();
}
