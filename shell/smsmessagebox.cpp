/*
 * Builds the message edit and its length label as children of the owner. MessageBox holds plain
 * pointers to them, and column() only places them in a layout.
 */
#include "smsmessagebox.h"

#include "smsgateway.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace shell::sms {

MessageBox newMessageBox(QWidget *owner, int minimumHeight)
{
    MessageBox box;
    box.edit = new QPlainTextEdit(owner);
    box.edit->setObjectName(u"mMessage"_s);
    box.edit->setMinimumHeight(minimumHeight);
    box.length = new QLabel(u"(0 Bytes)"_s, owner);
    box.length->setObjectName(u"lMsgLength"_s);
    // Room for any count, so that the label never changes its size.
    box.length->setMinimumWidth(box.length->fontMetrics().horizontalAdvance(u"(99999 Bytes)"_s));
    box.length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is the connection's context, so the connection ends with it. The lambda copies the
    // two pointers and not the box, which is a local returned by value.
    QObject::connect(box.edit, &QPlainTextEdit::textChanged, box.length,
                     [edit = box.edit, length = box.length] {
                         length->setText(u"(%1 Bytes)"_s.arg(byteCount(edit->toPlainText())));
                     });
    return box;
}

framework::layout::Column MessageBox::column() const
{
    using namespace framework::layout;
    return Column{stretch(1, edit), align(Qt::AlignRight, length)};
}

} // namespace shell::sms
