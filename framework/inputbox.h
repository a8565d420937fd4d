#pragma once

// The input box: one line of text asked for under a caption and a prompt,
// behind a seam so that tests answer it without a shown dialog.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace framework {

struct InputBoxRequest
{
    QString caption;
    QString prompt;
    QString value; // shown at first; the answer when the user cancels
    QPointer<QWidget> owner;
};

// The text the user typed, or the request's value when the box was cancelled.
QString askText(const InputBoxRequest &request);

// Takes the place of the user: gets each request instead of a shown box and
// returns the answer. An empty answerer shows real boxes again.
using InputBoxAnswerer = std::function<QString(const InputBoxRequest &)>;
// Installs the answerer for the whole process; returns the one it replaces.
InputBoxAnswerer setInputBoxAnswerer(InputBoxAnswerer answerer);

} // namespace framework
