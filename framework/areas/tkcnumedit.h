#pragma once

#include "tkccustomedit.h"
#include "tkcnumeditattr.h"

#include <memory>

// The numeric edit: a value between Min and Max, shown right-aligned in its
// display pattern ("#,##0.####" and the styles of DigFormatStyle). Every typed
// character is filtered so that the text stays a number within the limits.
class TkcNumEdit : public TkcCustomEdit
{
    Q_OBJECT
public:
    explicit TkcNumEdit(QWidget *parent = nullptr);
    ~TkcNumEdit() override;

    bool Init(const TkcNumEditAttr &Attr);
    TkcNumEditAttr *GetAttribute() const { return fkcNumEditAttr; }
    void SetAttribute(TkcNumEditAttr *Attr) { fkcNumEditAttr = Attr; }

    // Read from the text every time, never outside Min..Max.
    double Value() const;
    // Clamped to Max, then Min (with ErrorMessage), shown in the pattern.
    void setValue(double v);
    int Digits() const { return FDigits; }
    void setDigits(int digits);
    int DigFormatStyle() const { return FDigFormatStyle; }
    void setDigFormatStyle(int style);
    QString displayPattern() const { return FformatValue; }
    double Min() const { return FMin; }
    void setMin(double v);
    double Max() const { return FMax; }
    void setMax(double v);
    // "[No Text]" shows no message when a limit is crossed.
    QString ErrorMessage() const { return Fertext; }
    void setErrorMessage(const QString &text) { Fertext = text; }
    QString FormatStr() const { return FFormatString; } // stored only
    void setFormatStr(const QString &s) { FFormatString = s; }

    double GetPriviousValue() const { return FPriviousValue; }
    void SetPriviousValue(double v) { FPriviousValue = v; }

    // Raised first for every typed character; may change it or set it null to drop it.
    std::function<void(QObject *Sender, QChar &Key)> OnKeyPress;

    bool hasAttribute() const override { return fkcNumEditAttr; }
    framework::areas::AreaField areaField() const override;
    QString valueText() const override;
    void loadValue(const QString &value, bool asPrevious) override;
    void clearValue() override;
    void restorePrevious() override;
    void takeValueAsPrevious() override;
    bool valueDiffersFromPrevious() const override;
    // A group box empties its numeric edits instead of writing 0.
    void clearToEmptyText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void DoEnter() override;
    void DoExit() override;
    bool raisesWithoutAttribute() const override { return true; }
    bool sameAsPrevious() const override;
    TFieldType attrFieldType() const override { return fkcNumEditAttr->FieldType; }
    bool attrModeChange() const override { return fkcNumEditAttr->IsModeChange; }

private:
    void showLimitMessage() const;
    QString formatted(double v) const;

    QString FformatValue;
    int FDigits = 4;
    int FDigFormatStyle = 0;
    QString FFormatString;
    double FMin = 0;
    double FMax = 999999999999.0;
    QChar fdec;
    QString Fertext;
    TkcNumEditAttr *fkcNumEditAttr = nullptr;
    std::unique_ptr<TkcNumEditAttr> m_ownAttr;
    double FPriviousValue = 0;
    QString FOriginValue;
};
