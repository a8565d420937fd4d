#pragma once

#include <QStringList>

class QWidget;

// What a user sees wrong on a shown window, one line per fault: a control whose
// text is wider than the room it has (captions, edits, buttons, check boxes,
// lists, group titles, grid titles and the cells of short values; a text of
// over 40 characters may scroll in its edit or cell), controls that lie over
// each other (not captions over a picture, nor a button over a tab page's
// blank corner), and controls cut off by what holds them (a panel
// behind a scroll bar, a screen larger than its window). Each line names the
// control by its object names from the window down and gives the figures.
QStringList layoutFaults(QWidget *window);
