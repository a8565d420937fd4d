/*
 * Puts a captioned row of radio buttons or check boxes into an area; both kinds share one
 * template. The buttons come back in the order given, and groupOf() can then join radio buttons
 * into a group.
 */
#include "buttonrow.h"

#include "framework/layoutbuilder.h"
#include "tkcpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

template <class Button>
QList<Button *> addRow(TkcPanel *area, const QString &caption, const QList<RowButton> &buttons, int span)
{
    // The cell is the parent of all its buttons, so they are deleted along with it.
    auto *cell = new QWidget(area);
    QList<Button *> made;
    QList<framework::layout::Item> row;
    for (const auto &[name, text] : buttons) {
        auto *b = new Button(text, cell);
        b->setObjectName(name);
        row << b;
        made << b;
    }
    framework::layout::Group(cell, framework::layout::Row(row).margins(0));
    area->addWidget(cell, caption, span);
    return made;
}

} // namespace

QList<QRadioButton *> addRadioRow(TkcPanel *area, const QString &caption, const QList<RowButton> &buttons,
                                  int span)
{
    return addRow<QRadioButton>(area, caption, buttons, span);
}

QList<QCheckBox *> addCheckRow(TkcPanel *area, const QString &caption, const QList<RowButton> &buttons,
                               int span)
{
    return addRow<QCheckBox>(area, caption, buttons, span);
}

QButtonGroup *groupOf(const QList<QRadioButton *> &buttons)
{
    // Needs at least one button, as constFirst() on an empty list is invalid. The group belongs to
    // the first button's parent and lives as long as that widget.
    auto *group = new QButtonGroup(buttons.constFirst()->parentWidget());
    for (QRadioButton *b : buttons)
        group->addButton(b);
    return group;
}
