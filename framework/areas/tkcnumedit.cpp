/*
 * Keeps the number in the text itself: Value() parses and clamps the shown text, and setValue()
 * clamps and formats a number back into it. Typed characters go through OnKeyPress and then
 * filterNumKey(), whose answer inserts the key, drops it or replaces the whole text. Entering and
 * leaving reformat the text, while FPriviousValue and FOriginValue hold what the change checks
 * compare against.
 */
#include "tkcnumedit.h"

#include "areastatements.h"
#include "framework/libmessage.h"
#include "numformat.h"
#include "platform/sysutils.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {
const QString kNoText = u"[No Text]"_s;
const QString kDefaultPattern = u"#,##0.####"_s;
} // namespace

TkcNumEdit::TkcNumEdit(QWidget *parent)
    : TkcCustomEdit(parent), FformatValue(kDefaultPattern), FFormatString(u"%12.0n"_s),
      fdec(FormatSettings::DecimalSeparator), Fertext(kNoText)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

TkcNumEdit::~TkcNumEdit() = default;

bool TkcNumEdit::Init(const TkcNumEditAttr &Attr)
{
    fkcNumEditAttr = bindAttribute(m_ownAttr, Attr);
    return true;
}

QString TkcNumEdit::formatted(double v) const
{
    return framework::areas::formatNumber(v, FformatValue, fdec);
}

double TkcNumEdit::Value() const
{
    // The text itself is not corrected here: with limits 0 and 100, a text of 150 reads as 100 but
    // stays on screen.
    return qBound(FMin, framework::areas::readNumber(text(), fdec), FMax);
}

void TkcNumEdit::showLimitMessage() const
{
    if (Fertext != kNoText)
        ShowPlainMessage(Fertext, const_cast<TkcNumEdit *>(this));
}

void TkcNumEdit::setValue(double v)
{
    if (v > FMax) {
        v = FMax;
        showLimitMessage();
    }
    if (v < FMin) {
        v = FMin;
        showLimitMessage();
    }
    // The fallback pattern has four optional decimals, so the digit count is set to match.
    if (FformatValue.isEmpty()) {
        FformatValue = kDefaultPattern;
        FDigits = 4;
    }
    setText(formatted(v));
}

void TkcNumEdit::setDigits(int digits)
{
    // A request for 25 digits is stored as 18 and one for -1 as 0. The count goes to the key
    // filter; the display pattern is not changed by it.
    digits = qBound(0, digits, 18);
    if (digits == FDigits)
        return;
    FDigits = digits;
    setValue(Value());
}

void TkcNumEdit::setDigFormatStyle(int style)
{
    if (style == FDigFormatStyle)
        return;
    FDigFormatStyle = style;
    const double v = Value();
    FformatValue = framework::areas::numPatternForStyle(style);
    // setDigits() returns early when the digit count stays the same, so the new pattern has to be
    // applied here.
    setText(formatted(v));
    setDigits(framework::areas::numDigitsForStyle(style));
}

void TkcNumEdit::setMin(double v)
{
    if (v == FMin)
        return;
    // Keeps FMin no higher than FMax, which qBound() in Value() relies on. With Max at 100, a Min
    // of 150 is stored as 100.
    if (v > FMax) {
        ShowPlainMessage(u"Min-Value has to be less than or equal to Max-Value !"_s, this);
        v = FMax;
    }
    FMin = v;
    // Value() already clamps to the new limit, so the text moves inside it without the limit
    // message.
    setValue(Value());
}

void TkcNumEdit::setMax(double v)
{
    if (v == FMax)
        return;
    if (v < FMin) {
        ShowPlainMessage(u"Max-Value has to be greater than or equal to Min-Value !"_s, this);
        v = FMin;
    }
    FMax = v;
    setValue(Value());
}

framework::areas::AreaField TkcNumEdit::areaField() const
{
    framework::areas::AreaField f = fieldOf(framework::areas::EditKind::Num, fkcNumEditAttr);
    f.value = Value();
    f.previousValue = FPriviousValue;
    f.previousText = framework::areas::numberText(FPriviousValue);
    return f;
}

QString TkcNumEdit::valueText() const
{
    return framework::areas::numberText(Value());
}

void TkcNumEdit::loadValue(const QString &value, bool asPrevious)
{
    // Loaded values are read with a point as decimal separator, whatever fdec the edit displays.
    const double v = framework::areas::readNumber(value, u'.');
    if (asPrevious)
        FPriviousValue = v;
    setValue(v);
}

void TkcNumEdit::clearValue()
{
    FPriviousValue = 0;
    setValue(0);
}

void TkcNumEdit::clearToEmptyText()
{
    FPriviousValue = 0;
    setText(QString());
}

void TkcNumEdit::restorePrevious()
{
    setValue(FPriviousValue);
}

void TkcNumEdit::takeValueAsPrevious()
{
    FPriviousValue = Value();
}

bool TkcNumEdit::valueDiffersFromPrevious() const
{
    return Value() != FPriviousValue;
}

bool TkcNumEdit::sameAsPrevious() const
{
    // Either match is enough. Commas are dropped on both sides, so 1,234 and 1234 count as the
    // same text.
    return Value() == FPriviousValue || QString(text()).remove(u',') == FOriginValue;
}

void TkcNumEdit::DoEnter()
{
    // Recorded before the next line reformats the text, so it holds what was there on entry.
    FOriginValue = QString(text()).remove(u',');
    setText(formatted(Value()));
    selectAll();
    TkcCustomEdit::DoEnter();
}

void TkcNumEdit::DoExit()
{
    // Brings the text inside the limits before the base class handles the exit: with Min at 10, a
    // text of 5 becomes 10.
    setText(formatted(Value()));
    TkcCustomEdit::DoExit();
}

void TkcNumEdit::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter stop here, so the line edit emits no returnPressed() and the parent does
    // not get the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Arrows, Backspace and Ctrl or Alt combinations carry no plain printable character and keep
    // their normal line edit behaviour.
    if (typed.size() != 1 || typed.at(0).unicode() < 0x20 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TkcCustomEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    QChar key = typed.at(0);
    if (OnKeyPress) {
        OnKeyPress(this, key);
        if (key.isNull())
            return;
    }
    framework::areas::NumKeyInput in;
    in.text = text();
    // selectionStart() is -1 without a selection, so the cursor position is passed with a length
    // of 0.
    in.selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    in.selLength = hasSelectedText() ? int(selectedText().size()) : 0;
    in.key = key;
    in.min = FMin;
    in.max = FMax;
    in.digits = FDigits;
    in.pattern = FformatValue;
    in.decimalSeparator = fdec;
    const framework::areas::NumKeyResult r = framework::areas::filterNumKey(in);
    switch (r.action) {
    case framework::areas::NumKeyResult::Accept:
        // insert() overwrites the selection, as the filter was told through selStart and
        // selLength.
        insert(QString(key));
        break;
    case framework::areas::NumKeyResult::Discard:
        break;
    case framework::areas::NumKeyResult::Replace:
        if (r.showError)
            showLimitMessage();
        setText(r.text);
        setSelection(r.selStart, r.selLength);
        break;
    }
}
