#pragma once

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

namespace shell::sms {

struct MessageBox
{
    QPlainTextEdit *edit = nullptr; // mMessage
    QLabel *length = nullptr;       // lMsgLength
    QVBoxLayout *layout = nullptr;  // both, for the form's row
};

// The message edit over its length "(N Bytes)" as the gateway counts it; the
// length follows the text as it changes.
MessageBox newMessageBox(QWidget *owner, int minimumHeight);

} // namespace shell::sms
