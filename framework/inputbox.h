#pragma once

// The one-line input box of the platform (a caption, a prompt, an edit with
// OK and Cancel), behind one seam so that tests can answer it without a shown
// dialog (see setInputBoxAnswerer).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace framework {

struct InputBoxRequest
{
    QString caption;
    QString prompt;
    QString defaultText;
    QPointer<QWidget> owner;
};

// Takes the place of the user: the typed text, or nothing for Cancel. An empty
// answerer shows the real box again.
using InputBoxAnswerer = std::function<std::optional<QString>(const InputBoxRequest &)>;
// Installs the answerer for the whole process; returns the one it replaces.
InputBoxAnswerer setInputBoxAnswerer(InputBoxAnswerer answerer);

} // namespace framework

// Shows the box modally over owner; the text typed, or the default text when
// the user cancelled.
QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                 QWidget *owner = nullptr);
