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
    m_ownAttr = std::make_unique<TkcCalEditAttr>(Attr);
    FkcCalEditAttr = m_ownAttr.get();
    initCommon(FkcCalEditAttr->TransactionType, FkcCalEditAttr->ParentArea, Attr.LabelControl, Attr.Title,
               FkcCalEditAttr->Visible);
    return true;
}

framework::areas::AreaField TkcCalEdit::areaField() const
{
    framework::areas::AreaField f;
    f.kind = framework::areas::EditKind::Cal;
    if (const TkcCalEditAttr *a = FkcCalEditAttr) {
        f.fieldName = a->FieldName;
        f.title = a->Title;
        f.fieldType = a->FieldType;
        f.transactionType = a->TransactionType;
        f.dataType = a->DataType;
        f.required = a->IsChkPilsoo;
        f.validated = a->IsChkValidation;
    }
    fillCommon(f);
    return f;
}

bool TkcCalEdit::marksArea(QWidget *area) const
{
    return qobject_cast<TkcPanel *>(area) != nullptr;
}

void TkcCalEdit::DoPopBtnClick(QObject *)
{
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    EditPopupRequest request;
    request.kind = ptCalendar;
    request.edit = this;
    if (framework::areas::DataArea *area = dataArea())
        request.database = area->databaseObject();
    openEditPopup(request);
}
