#pragma once

#include "libtype.h"

#include <QFrame>
#include <QList>
#include <QPixmap>

class QToolButton;
class TControlButton;

// The main window's strip of screen buttons, one per open screen, in opening
// order; the pressed button marks the active screen. Two arrows scroll the
// strip when the buttons do not fit.
class TControlToolBar : public QFrame
{
    Q_OBJECT
public:
    explicit TControlToolBar(QWidget *parent = nullptr);

    // Adds the button of a newly opened screen.
    void wf_MenuButton_Create(QWidget *aFrm, int aBevelWidth);
    // Removes the first button whose screen has this caption; with aForm, only
    // that screen's own button, so that equal captions keep theirs.
    void wf_ActiveFrmDelete(const QString &aCaption, const QWidget *aForm = nullptr);
    // Presses every button whose screen has this caption.
    void wf_ActiveButtonChange(const QString &aCaption);
    // 0 lays the strip out again, -1 and 1 scroll it one button left or right.
    void wf_ControlShift(int ainx);
    void wf_SpeedButton_Click(QObject *Sender);

    // Glyph of every new screen button (the main form gives its close mark).
    QPixmap FImage;
    QList<TControlButton *> FControlCaptionList;
    int fControlTag = 0;

    QToolButton *leftButton() const { return fLeftButton; }
    QToolButton *rightButton() const { return fRightButton; }

    bool TabFillGradient() const { return FGradientFill; }
    void setTabFillGradient(bool on);
    TGradientStyle CurGradientStyle() const { return FGradientStyle; }
    void setCurGradientStyle(TGradientStyle style);
    QColor GradientMicColor() const { return FColor; }
    void setGradientMicColor(const QColor &c);

    // Closes the screen of a button and drops the button when the screen went.
    void closeButtonScreen(TControlButton *button);
    // Shows the screen and brings it forward.
    static void bringForward(QWidget *form);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void wf_directionKeyMake();
    void removeAt(int index);
    void layoutFrom(int start);
    void setArrows();

    QToolButton *fLeftButton = nullptr;
    QToolButton *fRightButton = nullptr;
    bool FGradientFill = false;
    TGradientStyle FGradientStyle = gsVertical;
    QColor FColor{0xFF, 0xFF, 0xFF};
};
