#pragma once

#include <QPointer>
#include <QToolButton>

class QMenu;
class TControlToolBar;

// One open screen's button on the window bar: a click brings the screen
// forward, the close mark at its right end and the context menu close it.
class TControlButton : public QToolButton
{
    Q_OBJECT
public:
    TControlButton(TControlToolBar *bar, QWidget *form, const QString &formCaption);

    QPointer<QWidget> Fform; // the screen, not owned
    QString FMdiFormCaption; // the screen's caption when the button was made
    int Tag = 0;             // 1-based position in the strip

    void setGlyph(const QPixmap &glyph);
    QPixmap glyph() const { return m_glyph; }
    // Width for the caption and the close mark.
    int preferredWidth() const;
    // The close mark's area, in button coordinates.
    bool inCloseArea(const QPoint &pos) const;

public slots:
    void wf_PgmControlButton_Click();
    void wf_PgmControlButton_deleteClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The strip is one group: a clicked button stays pressed and releases the others.
    void nextCheckState() override;

private:
    TControlToolBar *bar() const;
    void closeScreen();

    QMenu *fPopUpMenu = nullptr;
    bool fCloseClick = false;
    QPixmap m_glyph;
};
