#pragma once

#include "editmask.h"
#include "tkccustomedit.h"

#include <QKeySequence>

class TkcPopButton;

// The base of the code and date edits: an edit mask and a small popup button
// at the right edge, which the popup key (F1) presses too.
class TkcCustomMaskEdit : public TkcCustomEdit
{
    Q_OBJECT
public:
    explicit TkcCustomMaskEdit(QWidget *parent = nullptr);

    // A mask as the screens write it ("####-##-##;0;_"); empty for none.
    QString EditMask() const { return m_maskText; }
    void setEditMask(const QString &mask);
    const framework::areas::EditMask &mask() const { return m_mask; }

    QString valueText() const override;
    // A date or a code shows whole beside its button however narrow its row gets.
    QSize minimumSizeHint() const override;

    QIcon Glyph() const;
    void setGlyph(const QIcon &icon);
    // Width of the button; 1 or less hides it and turns the popup key off.
    int ButtonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int width);
    // The popup key when there is no application environment.
    QKeySequence ButtonKey() const { return FPopKey; }
    void setButtonKey(const QKeySequence &key) { FPopKey = key; }
    TkcPopButton *popButton() const { return FPopButton; }

    // The button and the popup key run this: focus the edit, raise PopBtnclick.
    virtual void DoPopBtnClick(QObject *Sender);

signals:
    void PopBtnclick(QObject *Sender);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void DoExit() override;
    int extraWidth() const override { return m_buttonWidth > 1 ? m_buttonWidth + 2 : 0; }
    // Loads a picture of the home folder's "_Res" folder into the button.
    void loadGlyph(const QString &fileName);

private:
    void placeButton();

    QString m_maskText;
    framework::areas::EditMask m_mask;
    QWidget *FBtnControl = nullptr;
    TkcPopButton *FPopButton = nullptr;
    QKeySequence FPopKey{Qt::Key_F1};
    int m_buttonWidth = 20;
};
