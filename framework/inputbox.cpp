/*
 * Asks for one line of text, through the installed answerer if there is one, else in a modal
 * dialog; both functions share the answerer in a function-local static.
 */
#include "inputbox.h"

#include "fonts.h"

#include <QInputDialog>

namespace framework {

namespace {

InputBoxAnswerer &answerer()
{
    static InputBoxAnswerer a;
    return a;
}

} // namespace

InputBoxAnswerer setInputBoxAnswerer(InputBoxAnswerer a)
{
    // A moved-from std::function has an unspecified state, so the new answerer is assigned
    // straight after.
    InputBoxAnswerer previous = std::move(answerer());
    answerer() = std::move(a);
    return previous;
}

QString askText(const InputBoxRequest &request)
{
    if (answerer())
        return answerer()(request);
    QInputDialog dialog(request.owner);
    dialog.setFont(fonts::screen());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.value);
    if (dialog.exec() != QDialog::Accepted)
        return request.value;
    return dialog.textValue();
}

} // namespace framework
