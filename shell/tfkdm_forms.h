#pragma once

#include <QString>
#include <QStringList>

// The data module's two services that touch forms and fonts; they live with
// the widgets so that the module itself needs none.

// Shows the open screen of class aId (the newest one) or a new instance of the
// registered class. The result is always empty.
QString gm_PrintForm_Show(const QString &aId);

// Splits str into lines that fit rwidth pixels in the font afontname of size
// rfontsize (9 when 0); every line but the last holds the first character
// that reaches the width. Empty for an empty str.
QStringList gm_cutCheck(const QString &str, int rwidth, int rfontsize, const QString &afontname);
