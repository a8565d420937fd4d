/*
 * Declares a push button that draws its own face from two colour pairs, one for rest and one for
 * the mouse being over it. The setters that affect the look schedule a repaint, so a caller need
 * not call update().
 */
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

// setGradType() turns every choice into gtVert, so the other values do not reach FGradType.
enum TGradType : quint8 { gtVert, gtHorz, gtVertCenter, gtHorzCenter };

// A rounded button painted with a vertical two-colour face; another face
// while the mouse is over it, a plain one while pressed.
class TGradRoundBtn : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TGradRoundBtn(QWidget *parent = nullptr);

    QColor BeginColor() const { return FBeginColor; }
    void setBeginColor(const QColor &c);
    QColor EndColor() const { return FEndColor; }
    void setEndColor(const QColor &c);
    QColor MouseInBeginColor() const { return FMouseInBeginColor; }
    void setMouseInBeginColor(const QColor &c);
    QColor MouseInEndColor() const { return FMouseInEndColor; }
    void setMouseInEndColor(const QColor &c);
    QColor HighLightLineColor() const { return FHighLightLineColor; }
    void setHighLightLineColor(const QColor &c);
    QColor ShadowLineColor() const { return FShadowLineColor; }
    void setShadowLineColor(const QColor &c);
    TGradType GradType() const { return FGradType; }
    void setGradType(TGradType) { FGradType = gtVert; } // only the vertical fill exists
    int RoundDegree() const { return FRoundDegree; }
    // Accepts 0 to 10 and ignores other values.
    void setRoundDegree(int degree);
    int TextOffSetX() const { return FTextOffSetX; }
    void setTextOffSetX(int offset);
    int ImageIndex() const { return FImageIndex; }
    void setImageIndex(int index) { FImageIndex = index; }
    // The picture is drawn at x 4 with the colour of its top-left pixel transparent.
    QImage Bitmap() const { return FBitmap; }
    void setBitmap(const QImage &image);
    bool mouseIn() const { return FMouseIn; }

    // The same size as the constructor sets, so a layout starts from it too.
    QSize sizeHint() const override { return {50, 25}; }

signals:
    // Both signals are sent after FMouseIn has changed, so mouseIn() is already right in a slot.
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor FBeginColor{0xFF, 0xFF, 0xFF};
    QColor FEndColor{0xC5, 0xC5, 0xC5};
    QColor FMouseInBeginColor{0xFF, 0xFF, 0xFF};
    QColor FMouseInEndColor{0x95, 0x95, 0x95};
    QColor FHighLightLineColor{Qt::white};
    QColor FShadowLineColor{Qt::gray};
    TGradType FGradType = gtVert;
    bool FMouseIn = false;
    QImage FBitmap;
    // The masked copy of FBitmap that is painted; setBitmap() keeps the two together.
    QPixmap m_bitmapPixmap;
    int FImageIndex = -1;
    // Added to the caption's computed x; a negative value moves it left.
    int FTextOffSetX = 0;
    int FRoundDegree = 3;
};
