#include "tkcedit.h"

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

TkcEdit::TkcEdit(QWidget *parent) : TkcCustomEdit(parent) {}

TkcEdit::~TkcEdit() = default;

bool TkcEdit::Init(const TkcEditAttr &Attr)
{
    fkcEditAttr = bindAttribute(m_ownAttr, Attr);
    return true;
}

framework::areas::AreaField TkcEdit::areaField() const
{
    return fieldOf(framework::areas::EditKind::Plain, fkcEditAttr);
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
