#pragma once

#include <QString>

class QWidget;
class TkcCustomEdit;

// A field the screen cannot go on without: when its value is empty the user is
// told message (an information of screen) and the focus goes to the field;
// false then.
bool requireFilled(TkcCustomEdit *field, const QString &message, QWidget *screen);
