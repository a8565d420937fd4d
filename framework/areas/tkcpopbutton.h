#pragma once

#include <QToolButton>

// The small button inside code and date edits that opens their popup. It never
// takes the focus, so the edit keeps it.
class TkcPopButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TkcPopButton(QWidget *parent = nullptr);
};
