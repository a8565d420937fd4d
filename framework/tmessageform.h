#pragma once

#include "libmessage.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The message dialog built by CreateMessageDlg: an optional icon "Image", the
// word-wrapped text "Message" and one button per selected TDlgButton, named
// and captioned from the button table. exec() returns the modal result.
class TMessageForm : public QDialog
{
    Q_OBJECT
public:
    TMessageForm(const QString &msg, TDlgKind kind, TDlgButtons buttons, QWidget *owner,
                 const QString &caption);

    TDlgKind kind() const { return m_kind; }
    TDlgButtons buttons() const { return m_buttons; }
    QString messageText() const;
    QPushButton *button(TDlgButton b) const;
    QPushButton *defaultButton() const { return m_defaultButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TDlgKind m_kind;
    TDlgButtons m_buttons;
    QLabel *m_message = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
