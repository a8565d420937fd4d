#pragma once

#include "framework/layoutbuilder.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace shell::sms {

struct MessageBox
{
    QPlainTextEdit *edit = nullptr; // mMessage
    QLabel *length = nullptr;       // lMsgLength

    // Both, for the form's row.
    framework::layout::Column column() const;
};

// The message edit over its length "(N Bytes)" as the gateway counts it; the
// length follows the text as it changes.
MessageBox newMessageBox(QWidget *owner, int minimumHeight);

} // namespace shell::sms
