#pragma once

#include "framework/tsuperform.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The single-message dialog of the tracking screen: one message to the
// receiver of the tracked waybill, queued for the message gateway as SMS up
// to 90 bytes and as MMS beyond. A tool window over its screen that stays
// open for the next message.
class TfLI5126Z : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLI5126Z(QWidget *parent = nullptr);

    // The tracking screen's SMS command: for the user kinds "사원" and "슈퍼"
    // it opens the dialog, owned by the tracking screen and shown without
    // waiting, with the receiver's number, the tracked waybill and the last
    // sender number (else the call-centre number); for any other kind it says
    // "사용권한이 없습니다." and opens nothing (null).
    static TfLI5126Z *openForWaybill(QWidget *trackingScreen, const QString &receiverTel,
                                     const QString &duncde);

    void sbtn_SendClick();

    void wf_Close_CA() override;

    QString aDuncde; // the tracked waybill; the row does not carry it
    QLineEdit *edt_tel = nullptr;
    QPlainTextEdit *mMessage = nullptr;
    QLabel *lMsgLength = nullptr;
    QLineEdit *edt_send = nullptr;
    QPushButton *sbtn_Send = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void send();
};
