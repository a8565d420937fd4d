#pragma once

#include <QString>

class QWidget;

// The messages the administration screens give alike.
namespace shell {

// An information message with OK, titled with the screen's caption.
void showInfo(QWidget *screen, const QString &text);
// A statement that did not go through: the reason logged under what, and the
// standard "not completed" message shown.
void showSaveFailed(QWidget *screen, const char *what, const QString &reason);

} // namespace shell
