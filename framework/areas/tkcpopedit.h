#pragma once

#include "tkccustommaskedit.h"
#include "tkcpopeditattr.h"

#include <memory>

// The code edit: a code of another table (a J104 group, departments, staff…).
// Leaving it with a typed code looks the code up with the attribute's Query
// and shows its name in ChkReturnControl; an unknown code is cleared and the
// focus stays. The button and F1 ask for the code-search popup.
class TkcPopEdit : public TkcCustomMaskEdit
{
    Q_OBJECT
public:
    explicit TkcPopEdit(QWidget *parent = nullptr);
    ~TkcPopEdit() override;

    // Binds a copy of the attribute. A wrong declaration (a date type, no
    // length, a calendar popup, a popup without query) is shown as a
    // developer error and answered false.
    bool Init(const TkcPopEditAttr &Attr);
    TkcPopEditAttr *GetAttribute() const { return FkcPopEditAttr; }
    void SetAttribute(TkcPopEditAttr *Attr) { FkcPopEditAttr = Attr; }

    bool UseDefaultPopup() const { return fUseDefaultPopup; } // stored only
    void setUseDefaultPopup(bool v) { fUseDefaultPopup = v; }

    bool hasAttribute() const override { return FkcPopEditAttr; }
    framework::areas::AreaField areaField() const override;
    // Looks the typed code up (true without a query, validation or code).
    bool ChkValidation() override;

    // Asks for the popup of the attribute's kind, then raises PopBtnclick.
    void DoPopBtnClick(QObject *Sender) override;
    // The popup's title: "J104-" and the group for a J104 join, else the join table.
    QString popupTitle() const;
    // The control of the k-th (0-based) name in DisplayControlList, found on
    // the edit's form; null beyond the list or for a name without a control.
    QWidget *displayControl(int k) const;

protected:
    bool isUserTyping() const override;
    bool marksArea(QWidget *area) const override;
    TFieldType attrFieldType() const override { return FkcPopEditAttr->FieldType; }
    bool attrModeChange() const override { return FkcPopEditAttr->IsModeChange; }
    void DoExit() override;

private:
    void clearDisplayControls();

    TkcPopEditAttr *FkcPopEditAttr = nullptr;
    std::unique_ptr<TkcPopEditAttr> m_ownAttr;
    bool fUseDefaultPopup = false;
};
