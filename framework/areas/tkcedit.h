#pragma once

#include "tkccustomedit.h"
#include "tkceditattr.h"

#include <memory>

// The plain text edit of the data areas.
class TkcEdit : public TkcCustomEdit
{
    Q_OBJECT
public:
    explicit TkcEdit(QWidget *parent = nullptr);
    ~TkcEdit() override;

    // Binds a copy of the attribute (which the edit owns); always true.
    bool Init(const TkcEditAttr &Attr);
    TkcEditAttr *GetAttribute() const { return fkcEditAttr; }
    // Binds the attribute without copying; the caller keeps it alive.
    void SetAttribute(TkcEditAttr *Attr) { fkcEditAttr = Attr; }

    bool hasAttribute() const override { return fkcEditAttr; }
    framework::areas::AreaField areaField() const override;

protected:
    bool raisesOnKeyChange() const override { return true; }
    void beforeMarking() override;
    TFieldType attrFieldType() const override { return fkcEditAttr->FieldType; }
    bool attrModeChange() const override { return fkcEditAttr->IsModeChange; }

private:
    TkcEditAttr *fkcEditAttr = nullptr;
    std::unique_ptr<TkcEditAttr> m_ownAttr;
};
