/*
 * Carries text changes from an edit to its data area and tracks which edit the user is in. Each
 * textChanged signal reaches handleTextChanged, which weighs the bound attribute, the focus and
 * the previous value before it marks anything dirty. Focus events become DoEnter and DoExit by way
 * of a record per window. The first DoEnter also ends the loading state, and until then changes to
 * an edit with an attribute are ignored. initCommon has to settle the parent area beforehand,
 * since that is where dirty marks go.
 */
#include "tkccustomedit.h"

#include "dataarea.h"
#include "framework/lib_general_ui.h"
#include "framework/session.h"
#include "framework/tcappenv.h"
#include "framework/tceditenv.h"
#include "tkclabel.h"
#include "tkcpanel.h"
#include "tkcscrollbox.h"

#include <QFocusEvent>
#include <QHash>
#include <QLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The edit the user is in, per window: a window that loses and regains the
// activation keeps its edit, so only real moves of the focus enter and leave.
QPointer<TkcCustomEdit> &enteredEdit(QWidget *window)
{
    static QHash<QWidget *, QPointer<TkcCustomEdit>> entered;
    // A window seen for the first time gets a null entry, and an entry turns null by itself when
    // its edit is destroyed.
    return entered[window];
}

bool inLayout(const QLayout *layout, const QWidget *w)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Nested layouts are searched too; an item that holds no layout passes null down, which
        // ends the recursion.
        if (item->widget() == w || inLayout(item->layout(), w))
            return true;
    }
    return false;
}

bool isLaidOut(const QWidget *w)
{
    return w->parentWidget() && inLayout(w->parentWidget()->layout(), w);
}

} // namespace

QWidget *areaOfParent(QWidget *parent)
{
    if (!parent)
        return nullptr;
    // className() gives the exact class, so a subclass with its own meta-object does not match
    // here, though qobject_cast would accept it.
    const QByteArray cls = parent->metaObject()->className();
    if (cls == "TkcPanel" || cls == "TkcGroupBox")
        return parent;
    if (TkcScrollBox *box = TkcScrollBox::ofContents(parent);
        box && qstrcmp(box->metaObject()->className(), "TkcScrollBox") == 0)
        return box;
    return nullptr;
}

TkcCustomEdit::TkcCustomEdit(QWidget *parent) : QLineEdit(parent)
{
    resize(width(), 21);
    connect(this, &QLineEdit::textChanged, this, &TkcCustomEdit::handleTextChanged);
}

TkcCustomEdit::~TkcCustomEdit() = default;

void TkcCustomEdit::setWidthInChars(int chars)
{
    m_chars = chars;
    updateGeometry();
}

QSize TkcCustomEdit::sizeHint() const
{
    QSize hint = QLineEdit::sizeHint();
    // With digits 7 pixels wide, 8 characters and a 20-pixel button, this gives 56 + 12 + 22 = 90.
    if (m_chars > 0)
        hint.setWidth(fontMetrics().horizontalAdvance(u'0') * m_chars + 12 + extraWidth());
    hint.setHeight(qMax(hint.height(), 21));
    return hint;
}

framework::areas::DataArea *TkcCustomEdit::dataArea() const
{
    return framework::areas::DataArea::of(fParentArea);
}

void TkcCustomEdit::loadValue(const QString &value, bool asPrevious)
{
    if (asPrevious)
        FPriviousValue = value;
    setText(value);
}

void TkcCustomEdit::clearValue()
{
    FPriviousValue.clear();
    setText(QString());
}

void TkcCustomEdit::restorePrevious()
{
    // Runs handleTextChanged with equal values, so nothing new is marked, but a dirty flag set
    // earlier stays on.
    setText(FPriviousValue);
}

void TkcCustomEdit::takeValueAsPrevious()
{
    FPriviousValue = valueText();
}

bool TkcCustomEdit::valueDiffersFromPrevious() const
{
    return valueText() != FPriviousValue;
}

bool TkcCustomEdit::marksArea(QWidget *) const
{
    return true;
}

void TkcCustomEdit::handleTextChanged()
{
    // beforeMarking may call setText, which comes back here; the guard drops that inner call, so
    // one typed character raises OnChange once.
    if (m_inChange)
        return;
    if (!hasAttribute()) {
        if (raisesWithoutAttribute())
            emit OnChange(this);
        return;
    }
    if (FIsLoading || !isUserTyping())
        return;
    // Typing back to the previous value does not undo a mark: from AB, typing ABC sets fDirty, and
    // deleting the C only raises OnChange.
    if (sameAsPrevious() || !attrModeChange()) {
        emit OnChange(this);
        return;
    }
    // A changed key in a panel is left to SetAreaModeChange, and fDirty is not set here. In
    // another kind of area only OnChange follows.
    if (attrFieldType() == ftPrimaryKey) {
        if (auto *panel = qobject_cast<TkcPanel *>(fParentArea.data())) {
            panel->SetAreaModeChange(this);
            if (raisesOnKeyChange())
                emit OnChange(this);
            return;
        }
        emit OnChange(this);
        return;
    }
    framework::areas::DataArea *area = dataArea();
    // While the area's FDeleBool is on, the change is announced but neither edit nor area is
    // marked.
    if (area && area->FDeleBool) {
        emit OnChange(this);
        return;
    }
    m_inChange = true;
    beforeMarking();
    m_inChange = false;
    fDirty = true;
    if (area) {
        if (marksArea(fParentArea)) {
            fChangeParentDirty = true;
            area->markDirty();
        } else if (fChangeParentDirty) {
            area->markDirty();
        }
    }
    emit OnChange(this);
}

void TkcCustomEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    QPointer<TkcCustomEdit> &entered = enteredEdit(window());
    if (entered == this)
        return; // the window came back
    if (entered) {
        // Left while its window was inactive.
        QPointer<TkcCustomEdit> previous = entered;
        entered = nullptr;
        previous->DoExit();
    }
    entered = this;
    DoEnter();
}

void TkcCustomEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Losing the window's activation keeps the record; any other reason, a popup menu included,
    // counts as leaving.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        return;
    QPointer<TkcCustomEdit> &entered = enteredEdit(window());
    if (entered != this)
        return;
    // Cleared before DoExit because a masked edit may take the focus back there, and its
    // focusInEvent must then find no record in order to enter it again.
    entered = nullptr;
    DoExit();
}

void TkcCustomEdit::DoEnter()
{
    emit OnEnter(this);
    if (gAppEnv && gAppEnv->EditEnv)
        setBackColor(gAppEnv->EditEnv->FocusColor);
    gf_ShowStatus(Hint(), false);
    // Switched off only after OnEnter, so text that a handler sets during the first entry is not
    // taken as typed.
    FIsLoading = false;
    gSkipKeyMove = false;
}

void TkcCustomEdit::DoExit()
{
    baseExit();
}

void TkcCustomEdit::baseExit()
{
    bool valid = true;
    // A failed check changes only the colour: the value stays, the focus is not held and OnExit is
    // still raised.
    if (fCheckValidation && Validation)
        Validation(this, valid);
    setBackColor(fCheckValidation && !valid ? GetEditInvalidColor() : GetEditDefaultColor());
    emit OnExit(this);
}

void TkcCustomEdit::setBackColor(const QColor &color)
{
    QPalette pal = palette();
    if (pal.color(QPalette::Base) == color)
        return;
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

// attrParentArea refers to the edit's own attribute copy, so the area found here is written there
// and not into the caller's object.
void TkcCustomEdit::initCommon(TTransactionType transactionType, QWidget *&attrParentArea, TkcLabel *label,
                               const QString &title, bool visible)
{
    setEnabled(transactionType != ttSelectOnly);
    if (attrParentArea)
        fParentArea = attrParentArea;
    // The real parent wins over the declared one.
    if (QWidget *real = areaOfParent(parentWidget())) {
        fParentArea = real;
        attrParentArea = real;
    }
    if (label && !title.isEmpty()) {
        label->setText(title.trimmed());
        // The label is placed by hand only when no layout manages it or the edit. An edit at x 100
        // with a label 60 wide puts the label at x 30, leaving a gap of 10.
        if (!isLaidOut(label) && !isLaidOut(this)) {
            const double half = (height() - label->height()) / 2.0;
            label->move(label->x(), y() + int(std::nearbyint(half)));
            label->resize(label->width(), height());
            label->move(x() - label->width() - 10, label->y());
            label->lower();
        }
    }
    // Without a parent, setVisible(true) would open the edit as a window of its own.
    if (parentWidget())
        setVisible(visible);
}
