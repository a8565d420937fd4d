#pragma once

// The program's fonts, defined once. Each names the original family first and
// the Korean families of other systems after it, so text looks alike wherever
// the program runs. Take fonts from here; never spell out a family elsewhere.

#include <QFont>

namespace framework::fonts {

// 굴림 (proportional): the main form, the window bar and screen text.
QFont screen(int pointSize = 9);
// 굴림체 (fixed width): the message dialog, the window bar's arrows, popup titles.
QFont fixed(int pointSize = 9);
// 돋움체 (fixed width): the calendar popup's year-month title.
QFont dotumFixed(int pointSize = 9);
// Times New Roman: the day numbers of the calendar popup.
QFont numbers(int pointSize = 11);
// Tahoma 9 pt: the command bar's captions.
QFont commandBar();
// 굴림 for printed reports, in points (fractions allowed): the size holds on
// paper whatever the resolution of the page.
QFont report(qreal pointSize = 9);
// The same font in bold.
QFont bold(QFont font);

} // namespace framework::fonts
