/*
 * Connects a typed code with its lookup query. Leaving the edit clears the dependent controls when
 * the code is blank, and otherwise checks it through gf_CodeLookup() before the base exit handling
 * may run. The button fills a request from the same attribute and passes it to openEditPopup().
 * Both ways take the database from the data area around the edit.
 */
#include "tkcpopedit.h"

#include "dataarea.h"
#include "editpopuphook.h"
#include "framework/libmessage.h"
#include "framework/tsuperform.h"
#include "lib_database.h"
#include "tkcedit.h"
#include "tkcgroupbox.h"
#include "tkcnumedit.h"

using namespace Qt::StringLiterals;

namespace {

// Finds the nearest ancestor that is a TSuperForm or a window, so a form embedded in another
// widget is found before the window around it. Without a parent, w itself is returned.
QWidget *ownerForm(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<TSuperForm *>(p) || p->isWindow())
            return p;
    }
    return w->window();
}

} // namespace

TkcPopEdit::TkcPopEdit(QWidget *parent) : TkcCustomMaskEdit(parent)
{
    loadGlyph(u"PopBtn.bmp"_s);
}

TkcPopEdit::~TkcPopEdit() = default;

bool TkcPopEdit::Init(const TkcPopEditAttr &Attr)
{
    // Bound before the checks, so the edit keeps the attribute even when Init() answers false.
    FkcPopEditAttr = bindAttribute(m_ownAttr, Attr);
    const TkcPopEditAttr &a = *FkcPopEditAttr;
    QString problem;
    // The first failing check is the one reported: a date type with a zero length shows only the
    // date message.
    if (a.DataType == dttDate)
        problem = u"데이터 타입에러-TkcPopEdit에서는 dttDate는 유효하지 않음"_s;
    else if (!(a.Length > 0))
        problem = u"Length는 최소 0보다 커야합니다."_s;
    else if (a.PopupType == ptCalendar)
        problem = u"PopupType에러"_s;
    else if (a.PopupType != ptNone && a.Query.isEmpty())
        problem = u"Query문장 에러"_s;
    if (!problem.isEmpty())
        ShowMessageDlg(problem, dkWarning, {dlgOK}, ownerForm(this), u"개발자Error"_s);

    return problem.isEmpty();
}

framework::areas::AreaField TkcPopEdit::areaField() const
{
    framework::areas::AreaField f = fieldOf(framework::areas::EditKind::Pop, FkcPopEditAttr);
    if (const TkcPopEditAttr *a = FkcPopEditAttr) {
        f.joinTable = a->JoinTable;
        f.joinField = a->JoinField;
        f.joinCriteria = a->JoinCritiriaValue;
        // Asks the name control for its own field name. That control may be a code edit with a
        // return control of its own, so such a chain must not lead back here.
        if (auto *ret = qobject_cast<TkcCustomEdit *>(a->ChkReturnControl))
            f.returnFieldName = ret->areaField().fieldName;
    }
    return f;
}

bool TkcPopEdit::isUserTyping() const
{
    // The active control of its form: a popup writing the chosen code counts too.
    const QWidget *form = ownerForm(this);
    return form && form->focusWidget() == this;
}

bool TkcPopEdit::marksArea(QWidget *area) const
{
    return qobject_cast<TkcGroupBox *>(area) == nullptr;
}

bool TkcPopEdit::ChkValidation()
{
    const TkcPopEditAttr *a = FkcPopEditAttr;
    if (!a || !a->IsChkValidation || valueText().isEmpty())
        return true;
    framework::areas::DataArea *area = dataArea();
    QObject *database = area ? area->databaseObject() : nullptr;
    // After a failed lookup the focus comes back, and the false answer makes DoExit() skip the
    // base class's handling.
    if (!gf_CodeLookup(database, a->Query, this, a->ChkReturnControl)) {
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

QString TkcPopEdit::popupTitle() const
{
    const TkcPopEditAttr *a = FkcPopEditAttr;
    if (!a)
        return QString();
    if (a->JoinTable == u"J104"_s)
        return u"J104-"_s + a->JoinCritiriaValue;
    return a->JoinTable;
}

void TkcPopEdit::DoPopBtnClick(QObject *Sender)
{
    if (const TkcPopEditAttr *a = FkcPopEditAttr) {
        // The button takes no focus, so another control may still have it. isUserTyping() depends
        // on this edit being the form's focus widget when the popup writes its code.
        if (!hasFocus())
            setFocus(Qt::OtherFocusReason);
        EditPopupRequest request;
        request.kind = a->PopupType;
        request.query = a->Query;
        request.title = popupTitle();
        request.edit = this;
        request.returnControl = a->ChkReturnControl;
        if (framework::areas::DataArea *area = dataArea())
            request.database = area->databaseObject();
        // The class name is compared exactly, so a subclass of TkcEdit with its own Q_OBJECT does
        // not open the default popup.
        const bool defaultPopup = a->PopupType == ptDefault && !a->Query.isEmpty() && a->ChkReturnControl &&
                                  qstrcmp(a->ChkReturnControl->metaObject()->className(), "TkcEdit") == 0;
        const bool customPopup = a->PopupType == ptCustom && !a->Query.isEmpty();
        if (defaultPopup || customPopup)
            openEditPopup(request);
    }
    // Runs in every case, even without an attribute or when no popup was opened.
    TkcCustomMaskEdit::DoPopBtnClick(Sender);
}

QWidget *TkcPopEdit::displayControl(int k) const
{
    const TkcPopEditAttr *a = FkcPopEditAttr;
    if (!a)
        return nullptr;
    // Empty parts do not count as positions: in "edA,, edB" the control for k = 1 is edB, with its
    // blank trimmed.
    const QStringList names = a->DisplayControlList.split(u',', Qt::SkipEmptyParts);
    const QWidget *form = ownerForm(this);
    if (k < 0 || k >= names.size() || !form)
        return nullptr;
    return form->findChild<QWidget *>(names.at(k).trimmed());
}

void TkcPopEdit::clearDisplayControls()
{
    // The attribute must be set; DoExit() checks that before calling.
    const TkcPopEditAttr *a = FkcPopEditAttr;
    if (auto *ret = qobject_cast<QLineEdit *>(a->ChkReturnControl))
        ret->clear();
    // Split the same way as in displayControl(), so k counts the same names in both.
    const int count = int(a->DisplayControlList.split(u',', Qt::SkipEmptyParts).size());
    for (int k = 0; k < count; ++k) {
        QWidget *w = displayControl(k);
        // Numeric edits get 0 rather than an empty text. Names without a control, and controls of
        // other types, are passed over.
        if (auto *num = qobject_cast<TkcNumEdit *>(w))
            num->setValue(0);
        else if (qobject_cast<TkcPopEdit *>(w) || qobject_cast<TkcEdit *>(w))
            static_cast<QLineEdit *>(w)->clear();
    }
}

void TkcPopEdit::DoExit()
{
    const TkcPopEditAttr *a = FkcPopEditAttr;
    if (!a) {
        TkcCustomMaskEdit::DoExit();
        return;
    }
    // A code of blanks alone counts as empty and is not looked up.
    if (valueText().trimmed().isEmpty()) {
        clearDisplayControls();
        TkcCustomMaskEdit::DoExit();
        return;
    }
    // Without a Query the code is accepted unchecked.
    if (a->Query.isEmpty() || ChkValidation())
        TkcCustomMaskEdit::DoExit();
}
