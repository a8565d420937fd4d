#pragma once

#include <QString>

class QWidget;

namespace tracking {

// Opens the delivery completion screen on its waybill tab with the waybill,
// owned by owner, by class name through the screen registry; while that
// screen is not part of the program, the tracking screen instead.
void openCompletion(const QString &duncde, QWidget *owner);

} // namespace tracking
