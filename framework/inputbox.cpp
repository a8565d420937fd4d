#include "inputbox.h"

#include <QInputDialog>

using namespace Qt::StringLiterals;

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
    InputBoxAnswerer previous = std::move(answerer());
    answerer() = std::move(a);
    return previous;
}

} // namespace framework

QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault, QWidget *owner)
{
    if (framework::answerer())
        return framework::answerer()({ACaption, APrompt, ADefault, owner}).value_or(ADefault);
    QInputDialog dialog(owner);
    dialog.setWindowTitle(ACaption);
    dialog.setLabelText(APrompt);
    dialog.setTextValue(ADefault);
    dialog.setOkButtonText(u"확인"_s);
    dialog.setCancelButtonText(u"취소"_s);
    if (dialog.exec() != QDialog::Accepted)
        return ADefault;
    return dialog.textValue();
}
