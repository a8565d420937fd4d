#pragma once

#include "framework/tsuperform.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Bulk sending: one message to a typed list of numbers, as SMS or MMS by the
// user's choice, queued for the message gateway one row per number. Opened
// from the menu or, modally, from the main form's SMS button; no command bar.
class TfLB7002 : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLB7002(QWidget *parent = nullptr);

    void mListChange();
    void btn_RunClick();
    void RbButton1Click();

    // The recipients' lines as the list holds them, trimmed; empty lines are none.
    QStringList listLines() const;

    QButtonGroup *rgMsgType = nullptr;
    QRadioButton *rbSms = nullptr;
    QRadioButton *rbMms = nullptr;
    QLineEdit *eTitle = nullptr;
    QPlainTextEdit *mMessage = nullptr;
    QLabel *lMsgLength = nullptr;
    QLineEdit *eCallBack = nullptr;
    QPlainTextEdit *mList = nullptr;
    QLabel *lRecvCount = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *btn_run = nullptr;
    QPushButton *RbButton1 = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    bool checked();
    void run();
    void status(const QString &text);
};
