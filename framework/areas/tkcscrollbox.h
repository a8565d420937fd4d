#pragma once

#include "dataarea.h"

#include <QScrollArea>

// A data area that scrolls: its edits sit on the scroll box's contents
// widget. See DataArea; no gradient.
class TkcScrollBox : public QScrollArea, public framework::areas::DataArea
{
    Q_OBJECT
public:
    explicit TkcScrollBox(QWidget *parent = nullptr);
    ~TkcScrollBox() override;

    QWidget *contents() const override { return m_contents; }
    // The scroll box whose contents widget this is, or null.
    static TkcScrollBox *ofContents(QWidget *widget);
    // As wide as its contents beside the vertical scroll bar: scrolling is
    // downwards, no field column ever hides behind the bar.
    QSize minimumSizeHint() const override;

signals:
    void OnDirtyChange(QObject *Sender, bool Dirty);
    void OnEnter(QObject *Sender);
    void OnExit(QObject *Sender);

protected:
    void emitDirtyChange(bool dirty) override { emit OnDirtyChange(this, dirty); }
    void emitEnter() override { emit OnEnter(this); }
    void emitExit() override { emit OnExit(this); }

private:
    QWidget *m_contents;
};
