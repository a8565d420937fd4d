#pragma once

#include <QList>
#include <QString>

#include <utility>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class TkcPanel;

// A button of a row: its object name and its text.
using RowButton = std::pair<QString, QString>;

// Buttons side by side in the next cell of area under caption (over span
// cells), in the order given.
QList<QRadioButton *> addRadioRow(TkcPanel *area, const QString &caption, const QList<RowButton> &buttons,
                                  int span = 1);
QList<QCheckBox *> addCheckRow(TkcPanel *area, const QString &caption, const QList<RowButton> &buttons,
                               int span = 1);
// The row's radio buttons in one exclusive group owned by their cell.
QButtonGroup *groupOf(const QList<QRadioButton *> &buttons);
