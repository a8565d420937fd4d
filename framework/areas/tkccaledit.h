#pragma once

#include "tkccaleditattr.h"
#include "tkccustommaskedit.h"

#include <memory>

// The date edit: eight digits YYYYMMDD shown as YYYY-MM-DD, with a button
// that opens the calendar popup.
class TkcCalEdit : public TkcCustomMaskEdit
{
    Q_OBJECT
public:
    explicit TkcCalEdit(QWidget *parent = nullptr);
    ~TkcCalEdit() override;

    bool Init(const TkcCalEditAttr &Attr);
    TkcCalEditAttr *GetAttribute() const { return FkcCalEditAttr; }
    void SetAttribute(TkcCalEditAttr *Attr) { FkcCalEditAttr = Attr; }

    bool hasAttribute() const override { return FkcCalEditAttr; }
    framework::areas::AreaField areaField() const override;
    // Any digits the mask allows pass; the date is not tested.
    bool ChkValidation() override { return true; }

    // Opens the calendar (through the installed popup opener).
    void DoPopBtnClick(QObject *Sender) override;

protected:
    bool isUserTyping() const override { return hasFocus(); }
    bool marksArea(QWidget *area) const override;
    TFieldType attrFieldType() const override { return FkcCalEditAttr->FieldType; }
    bool attrModeChange() const override { return FkcCalEditAttr->IsModeChange; }

private:
    TkcCalEditAttr *FkcCalEditAttr = nullptr;
    std::unique_ptr<TkcCalEditAttr> m_ownAttr;
};
