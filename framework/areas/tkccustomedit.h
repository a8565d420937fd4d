#pragma once

#include "areafield.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>

namespace framework::areas {
class DataArea;
}
class TkcLabel;

// The base of every area edit (TkcEdit, TkcNumEdit, and through
// TkcCustomMaskEdit the code and date edits). It knows its data area, marks
// it dirty while the user types, paints the focus and error colours and runs
// the Validation event when it is left.
//
// Events as signals: OnChange after a text change has been handled, OnEnter
// and OnExit when the user moves the focus in and out (not when the window
// changes). Validation answers whether the value left in the edit is good.
class TkcCustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TkcCustomEdit(QWidget *parent = nullptr);
    ~TkcCustomEdit() override;

    bool Dirty() const { return fDirty; }
    void setDirty(bool v) { fDirty = v; }
    QWidget *ParentArea() const { return fParentArea; }
    void setParentArea(QWidget *area) { fParentArea = area; }
    bool EnterToTab() const { return fEnterToTab; } // stored only
    void setEnterToTab(bool v) { fEnterToTab = v; }
    bool ChangeParentDirty() const { return fChangeParentDirty; }
    void setChangeParentDirty(bool v) { fChangeParentDirty = v; }
    bool CheckValidation() const { return fCheckValidation; }
    void setCheckValidation(bool v) { fCheckValidation = v; }
    // Asked on exit while CheckValidation is on; valid starts true.
    std::function<void(QObject *Sender, bool &valid)> Validation;
    // The control's number; kDuplicateCheckTag makes a key edit the one that
    // validation checks for a duplicate.
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Shown in the main status bar while the edit has the focus.
    QString Hint() const { return statusTip(); }
    void setHint(const QString &hint) { setStatusTip(hint); }

    // True until the edit first receives the focus; changes are ignored meanwhile.
    bool FIsLoading = true;

    // ---- What the data area uses ----
    virtual bool hasAttribute() const = 0;
    // The attribute's declaration and the current and previous values.
    virtual framework::areas::AreaField areaField() const = 0;
    // The value the statements use: the text, without mask characters.
    virtual QString valueText() const { return text(); }
    // Sets the value as loaded: previous value first, so nothing counts as typed.
    virtual void loadValue(const QString &value, bool asPrevious);
    virtual void clearValue();
    virtual void restorePrevious();
    virtual void takeValueAsPrevious();
    virtual bool valueDiffersFromPrevious() const;
    // The edit's own check before a save; code edits look their code up.
    virtual bool ChkValidation() { return true; }

    QString GetPriviousValue() const { return FPriviousValue; }
    void SetPriviousValue(const QString &value) { FPriviousValue = value; }

    framework::areas::DataArea *dataArea() const;

    // The size hint fits this many digits (0: the edit's own hint).
    void setWidthInChars(int chars);
    QSize sizeHint() const override;

signals:
    void OnChange(QObject *Sender);
    void OnEnter(QObject *Sender);
    void OnExit(QObject *Sender);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Entry and exit as the user sees them; subclasses add to them.
    virtual void DoEnter();
    virtual void DoExit();
    // The base exit: validation colour, then OnExit.
    void baseExit();
    void setBackColor(const QColor &color);

    // Change handling, in the order the subclasses may vary.
    void handleTextChanged();
    virtual bool raisesWithoutAttribute() const { return false; }
    virtual bool isUserTyping() const { return hasFocus(); }
    virtual bool sameAsPrevious() const { return valueText() == FPriviousValue; }
    virtual bool raisesOnKeyChange() const { return false; }
    virtual void beforeMarking() {}
    // True: a change sets ChangeParentDirty and marks this kind of area;
    // false: it marks the area only while ChangeParentDirty is already on.
    virtual bool marksArea(QWidget *area) const;
    virtual TFieldType attrFieldType() const = 0;
    virtual bool attrModeChange() const = 0;

    // Init's steps for every edit: the edit's own copy of the attribute,
    // enabled by the transaction type, the real data area as parent area, the
    // label's caption and place, visibility.
    template <class Attr> Attr *bindAttribute(std::unique_ptr<Attr> &own, const Attr &given)
    {
        own = std::make_unique<Attr>(given);
        initCommon(own->TransactionType, own->ParentArea, given.LabelControl, given.Title, own->Visible);
        return own.get();
    }
    // The declaration's part of areaField(), then the values.
    template <class Attr>
    framework::areas::AreaField fieldOf(framework::areas::EditKind kind, const Attr *a) const
    {
        framework::areas::AreaField f;
        f.kind = kind;
        if (a) {
            f.fieldName = a->FieldName;
            f.title = a->Title;
            f.fieldType = a->FieldType;
            f.transactionType = a->TransactionType;
            f.dataType = a->DataType;
            f.required = a->IsChkPilsoo;
            f.validated = a->IsChkValidation;
        }
        f.text = valueText();
        f.previousText = FPriviousValue;
        f.tag = m_tag;
        return f;
    }
    // Room the edit needs beside its text (a popup button).
    virtual int extraWidth() const { return 0; }

    QString FPriviousValue;

private:
    void initCommon(TTransactionType transactionType, QWidget *&attrParentArea, TkcLabel *label,
                    const QString &title, bool visible);

    bool fDirty = false;
    QPointer<QWidget> fParentArea;
    bool fEnterToTab = true;
    bool fChangeParentDirty = true;
    bool fCheckValidation = false;
    int m_tag = 0;
    bool m_focusEntered = false; // the user is in the edit (a FocusIn was handled)
    bool m_inChange = false;
    int m_chars = 0;
};

// The data area (panel, group box, scroll box) whose edits are the direct
// children of parent, or null.
QWidget *areaOfParent(QWidget *parent);
