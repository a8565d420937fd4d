/*
 * Gives the masked edit its date form and calendar. Init binds an owned copy of the attribute,
 * which areaField then reports along with the values.
 */
#include "tkccaledit.h"

#include "editpopuphook.h"
#include "tkcpanel.h"

using namespace Qt::StringLiterals;

TkcCalEdit::TkcCalEdit(QWidget *parent) : TkcCustomMaskEdit(parent)
{
    loadGlyph(u"PopBtn1.bmp"_s);
    setEditMask(u"####-##-##;0;_"_s);
}

TkcCalEdit::~TkcCalEdit() = default;

bool TkcCalEdit::Init(const TkcCalEditAttr &Attr)
{
    FkcCalEditAttr = bindAttribute(m_ownAttr, Attr);
    return true;
}

framework::areas::AreaField TkcCalEdit::areaField() const
{
    return fieldOf(framework::areas::EditKind::Cal, FkcCalEditAttr);
}

bool TkcCalEdit::marksArea(QWidget *area) const
{
    return qobject_cast<TkcPanel *>(area) != nullptr;
}

void TkcCalEdit::DoPopBtnClick(QObject *)
{
    // Focus comes before the request because isUserTyping tests it: text set without focus is not
    // handled as typed.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    EditPopupRequest request;
    request.kind = ptCalendar;
    request.edit = this;
    if (framework::areas::DataArea *area = dataArea())
        request.database = area->databaseObject();
    openEditPopup(request);
}
