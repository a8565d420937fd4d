#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The lock screen of an idle session. The database is disconnected while it
// shows; the login password (checked against the session's hash) reconnects
// it. "종료" ends with the modal result Abort, on which the main form ends the
// program; a resumed session ends with Cancel. resultText() is "Start", or
// "Close" when the server now requires a newer version.
class TfPasswdForm : public QDialog
{
    Q_OBJECT
public:
    explicit TfPasswdForm(QWidget *owner = nullptr);

    QLabel *Title_CB = nullptr;
    QLineEdit *PASSWD_1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // 종료

    QString resultText() const { return m_resultText; }

    void BitBtn1Click();
    void BitBtn2Click();
    // Reconnects db to the session's server; true when it is connected.
    bool KDM_Open();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void message(const QString &text);

    QString m_resultText;
};
