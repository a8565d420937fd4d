#include "tkcedit.h"

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

TkcEdit::TkcEdit(QWidget *parent) : TkcCustomEdit(parent) {}

TkcEdit::~TkcEdit() = default;

bool TkcEdit::Init(const TkcEditAttr &Attr)
{
    m_ownAttr = std::make_unique<TkcEditAttr>(Attr);
    fkcEditAttr = m_ownAttr.get();
    initCommon(fkcEditAttr->TransactionType, fkcEditAttr->ParentArea, Attr.LabelControl, Attr.Title,
               fkcEditAttr->Visible);
    return true;
}

framework::areas::AreaField TkcEdit::areaField() const
{
    framework::areas::AreaField f;
    f.kind = framework::areas::EditKind::Plain;
    if (const TkcEditAttr *a = fkcEditAttr) {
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

void TkcEdit::beforeMarking()
{
    // A double quote typed into a text field is kept as the full-width mark.
    if (!text().contains(u'"'))
        return;
    const int cursor = cursorPosition();
    setText(gf_ReplaceAll(text(), u"\""_s, u"＂"_s));
    setCursorPosition(cursor);
}
