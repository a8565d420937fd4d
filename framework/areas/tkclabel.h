#pragma once

#include "framework/libtype.h"
#include "gradientfill.h"

#include <QColor>
#include <QLabel>

enum TVerticalAlign : quint8 { vaTop, vaCenter, vaBottom };
enum TLabelBorderStyle : quint8 { bsNone, bsLight, bsMedium, bsHeavy, bsFrame, bsRaisedFrame };

// The caption box beside an entry edit: a filled face, a 3-D border and the
// caption aligned inside, optionally over a gradient. An edit whose attribute
// names the label writes its title into it. Its size hint fits the caption in
// the label's font, so a layout never cuts a caption.
class TkcLabel : public QLabel, public framework::areas::GradientFill
{
    Q_OBJECT
public:
    explicit TkcLabel(QWidget *parent = nullptr);
    TkcLabel(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    TVerticalAlign VerticalAlign() const { return FVerticalAlign; }
    void SetVerticalAlign(TVerticalAlign v);
    TLabelBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TLabelBorderStyle v);

    // The face colour (dark grey for a new label).
    QColor Color() const { return m_color; }
    void setColor(const QColor &c);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool v);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool v);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TVerticalAlign FVerticalAlign = vaCenter;
    TLabelBorderStyle FBorderStyle = bsLight;
    QColor m_color{0x41, 0x41, 0x41};
    bool m_transparent = false;
    bool m_showAccelChar = true;
};
