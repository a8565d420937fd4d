#pragma once

#include "libtype.h"
#include "tnavbutton.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>

#include <array>
#include <functional>

class QAbstractButton;
class TMavButton;

// The command bar at the top of every screen: find, new, save, cancel,
// delete, print, three screen-defined commands, close and help. It shows the
// buttons a screen asks for, enables them by the editing state, reports
// clicks, and keeps the screen's area mode and database connection.
class TkcNavigator : public QFrame
{
    Q_OBJECT
public:
    explicit TkcNavigator(QWidget *parent = nullptr);
    ~TkcNavigator() override;

    // Editing state; setting it enables the buttons for that state.
    void SetCurStateMode(TStateMode smMode);
    TStateMode GetCurStateMode() const { return FCurStateMode; }
    // Area the commands act on; only stored.
    void SetCurAreaMode(TAreaMode amMode) { FCurAreaMode = amMode; }
    TAreaMode GetCurAreaMode() const { return FCurAreaMode; }

    TButtonSet VisibleButtons() const { return FVisibleButtons; }
    void setVisibleButtons(TButtonSet buttons);
    // Every visible button is enabled when in the set, disabled otherwise.
    void EnableButton(TEnableSet EnableSet);
    // Buttons, shown or hidden, that are enabled now.
    TEnableSet GetEnableSet() const;

    void SetBtnCaption(TNickName btn, const QString &strCap);
    void InitCurButtonCaption();
    // Runs BeforeAction, then OnClick, for the button, unless that command is still working.
    virtual void BtnClick(TNickName Index);
    // Runs a command's work once per press: false, with nothing run, while the
    // same command of this bar is still working (its work processes pending
    // events or runs a dialog, and a second key press or click came in).
    bool runCommand(TNickName command, const std::function<void()> &work);
    bool isWorking(TNickName command) const { return FWorking.contains(command); }

    int GetBtnw() const { return FBtnw; }
    int NBtnWidth() const { return FBtnw; }
    void setNBtnWidth(int width);
    int ButtonWidth() const { return m_buttonWidth; }

    // 1 speed buttons, 2 gradient buttons; anything else is refused with a message.
    int DisType() const { return fDisType; }
    void setDisType(int kind);

    TCurButtonCaptionMode CurButtonCaptionMode() const { return FCurButtonCaptionMode; }
    void setCurButtonCaptionMode(TCurButtonCaptionMode mode);

    // The screen's database connection; data areas and popups take it from here.
    QObject *DataSource() const { return FDataSource.data(); }
    void setDataSource(QObject *source) { FDataSource = source; }

    QColor FirstBtnColor() const { return FFirstColor; }
    void setFirstBtnColor(const QColor &c);
    QColor EndBtnColor() const { return FEndColor; }
    void setEndBtnColor(const QColor &c);
    QColor MouseInBeginColor() const { return FMouseInBeginColor; }
    void setMouseInBeginColor(const QColor &c);
    QColor MouseInEndColor() const { return FMouseInEndColor; }
    void setMouseInEndColor(const QColor &c);
    bool Flat() const { return FFlat; }
    void setFlat(bool flat);
    TButtonLayout Layout() const { return FLayout; }
    void setLayout(TButtonLayout layout); // glyph position of the speed buttons
    using QFrame::setLayout;

    // Stored only.
    QColor GradientMicColor() const { return FColor; }
    void setGradientMicColor(const QColor &c) { FColor = c; }
    TGradientFillapply TabFillGradient() const { return FGradientFillapply; }
    void setTabFillGradient(TGradientFillapply v) { FGradientFillapply = v; }
    TGradientStyle CurGradientStyle() const { return FGradientStyle; }
    void setCurGradientStyle(TGradientStyle s) { FGradientStyle = s; }
    QImage BgImage() const { return FBgImage; }
    void setBgImage(const QImage &image) { FBgImage = image; }
    bool ConfirmDelete() const { return FConfirmDelete; }
    void setConfirmDelete(bool v) { FConfirmDelete = v; }

    TNickName FocusedButton() const { return m_focusedButton; }

    // The button of the current kind.
    QAbstractButton *button(TNickName index) const;
    TNavButton *Buttons(TNickName index) const { return m_buttons[index]; }
    TMavButton *Buttons_N(TNickName index) const { return m_buttonsN[index]; }

    // Pictures are "<word>B_New.bmp" in the home folder's "_Res" folder.
    static QString pictureFileName(TNickName index);
    static QString koreanCaption(TNickName index);
    static QString englishCaption(TNickName index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void BeforeAction(TkcNavigator *Sender, TNickName Button);
    void OnClick(TkcNavigator *Sender, TNickName Button);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createButtons();
    void freeButtons();
    void applyVisibleButtons();
    void layoutButtons();
    int visibleCount() const;
    void setFocusedButton(TNickName index);
    void forGradientButtons(const std::function<void(TMavButton *)> &fn);
    void forSpeedButtons(const std::function<void(TNavButton *)> &fn);

    TButtonSet FVisibleButtons = framework::StandardButtons;
    TButtonSet FWorking;
    std::array<TNavButton *, kNickNameCount> m_buttons{};
    std::array<TMavButton *, kNickNameCount> m_buttonsN{};
    int m_buttonWidth = 0;
    TNickName m_focusedButton = FindB;
    bool FConfirmDelete = true;
    bool FFlat = false;
    TButtonLayout FLayout = blGlyphLeft;
    TAreaMode FCurAreaMode = amSA;
    TStateMode FCurStateMode = smBrowse;
    QPointer<QObject> FDataSource;
    QImage FBgImage;
    QColor FMouseInBeginColor{0xFF, 0xFF, 0xFF};
    QColor FMouseInEndColor{0x95, 0x95, 0x95};
    int FBtnw = 100;
    int fDisType = 1;
    TCurButtonCaptionMode FCurButtonCaptionMode = bmKorea;
    TGradientStyle FGradientStyle = gsVertical;
    TGradientFillapply FGradientFillapply = gfNone;
    QColor FColor{0xFF, 0xFF, 0xFF};
    QColor FFirstColor{0xFF, 0xFF, 0xFF};
    QColor FEndColor{0xC5, 0xC5, 0xC5};
};
