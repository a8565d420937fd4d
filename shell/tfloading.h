#pragma once

#include <QWidget>

// The splash shown while the main form builds itself after the login.
class TfLoading : public QWidget
{
    Q_OBJECT
public:
    explicit TfLoading(QWidget *owner = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
