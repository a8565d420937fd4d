#pragma once

#include "dataarea.h"
#include "gradientfill.h"

#include <QColor>
#include <QGroupBox>

// A data area drawn as a group box with its title. See DataArea; as a master
// it links its details, as a detail it takes no master keys.
class TkcGroupBox : public QGroupBox, public framework::areas::DataArea, public framework::areas::GradientFill
{
    Q_OBJECT
public:
    explicit TkcGroupBox(QWidget *parent = nullptr);
    TkcGroupBox(const QString &title, QWidget *parent = nullptr);
    ~TkcGroupBox() override;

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
};
