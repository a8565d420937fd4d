#pragma once

#include "dataarea.h"

#include <QColor>
#include <QGroupBox>

// A data area drawn as a group box with its title. See DataArea; as a master
// it links its details, as a detail it takes no master keys.
class TkcGroupBox : public QGroupBox, public framework::areas::DataArea
{
    Q_OBJECT
public:
    explicit TkcGroupBox(QWidget *parent = nullptr);
    TkcGroupBox(const QString &title, QWidget *parent = nullptr);
    ~TkcGroupBox() override;

    QColor Color() const;
    void setColor(const QColor &c);
    bool TabFillGradient() const { return FGradientFill; }
    void SetTabFillGradient(bool v);
    TGradientStyle CurGradientStyle() const { return FGradientStyle; }
    void SetCurGradientStyle(TGradientStyle v);
    QColor GradientMicColor() const { return FColor; }
    void SetGradientMicColor(const QColor &v);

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
    bool FGradientFill = false;
    TGradientStyle FGradientStyle = gsHorizontal;
    QColor FColor{Qt::white};
};
