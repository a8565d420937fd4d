#pragma once

#include "dataarea.h"
#include "gradientfill.h"

#include <QColor>
#include <QFrame>

// The data area of the entry screens: a panel holding the edits of one part
// of a screen (its search area, a master or a detail record). See DataArea.
class TkcPanel : public QFrame, public framework::areas::DataArea, public framework::areas::GradientFill
{
    Q_OBJECT
public:
    explicit TkcPanel(QWidget *parent = nullptr);
    ~TkcPanel() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int w);
    // The face colour, where the gradient starts.
    QColor Color() const;
    void setColor(const QColor &c);

signals:
    void OnDirtyChange(QObject *Sender, bool Dirty);
    void OnEnter(QObject *Sender);
    void OnExit(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void emitDirtyChange(bool dirty) override { emit OnDirtyChange(this, dirty); }
    void emitEnter() override { emit OnEnter(this); }
    void emitExit() override { emit OnExit(this); }

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    int m_bevelWidth = 1;
};
