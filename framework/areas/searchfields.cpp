/*
 * Builds search panels and the date range that goes into them, and reads a field's caption back.
 * Both panel builders name the panel SA and run init before setting the field columns.
 * addDateRange puts its edits into one cell widget, so the panel receives the range as a single
 * field. startDateSearch then works on the two edits that the range returned.
 */
#include "searchfields.h"

#include "framework/layoutbuilder.h"
#include "framework/tkcnavigator.h"
#include "tkccaledit.h"
#include "tkclabel.h"
#include "tkcpanel.h"
#include "tkcpopedit.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace framework::layout;

DateRange addDateRange(TkcPanel *area, const QString &caption, QWidget *leading)
{
    DateRange r;
    r.cell = new QWidget(area);
    if (leading)
        leading->setParent(r.cell);
    // Needs r.cell to exist already, as it becomes the parent of the edit. With IsModeChange off,
    // typing raises OnChange but marks nothing dirty.
    const auto date = [&r](const QString &field) {
        auto *edit = new TkcCalEdit(r.cell);
        edit->setObjectName(field + u"_SA"_s);
        edit->Init(TkcCalEditAttr{.FieldName = field, .TransactionType = ttNone, .IsModeChange = false});
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u"2026-06-01"_s) + 30);
        return edit;
    };
    r.from = date(u"FRMDAT"_s);
    auto *between = new QLabel(u"~"_s, r.cell);
    r.to = date(u"TOODAT"_s);
    // An empty Item takes the place of a missing leading widget, so the row has four entries
    // either way.
    Group(r.cell, Row{leading ? Item(leading) : Item(), r.from, between, r.to}.margins(0));
    area->addWidget(r.cell, caption);
    return r;
}

TkcPanel *newSearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table, int fieldColumns)
{
    auto *area = new TkcPanel(parent);
    area->setObjectName(u"SA"_s);
    area->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = navigator, .TableName = table});
    area->setFieldColumns(fieldColumns);
    // navigator is also the context object, so the connection ends with it and the lambda cannot
    // run on a destroyed navigator.
    QObject::connect(area, &TkcPanel::OnEnter, navigator, [navigator] { navigator->SetCurAreaMode(amSA); });
    return area;
}

TkcPanel *newEntrySearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table, int fieldColumns)
{
    auto *area = new TkcPanel(parent);
    area->setObjectName(u"SA"_s);
    area->init({.AreaMode = amSA,
                .AreaType = atWorkROnly,
                .AreaModeIndex = 1,
                .Navigator = navigator,
                .TableName = table});
    area->setFieldColumns(fieldColumns);
    return area;
}

void startDateSearch(TkcPanel *area, TkcCalEdit *from, TkcCalEdit *to)
{
    area->clearData();
    // Plain digits suffice, since the edit's mask supplies the dashes: 20260601 shows as
    // 2026-06-01.
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    from->setText(today);
    to->setText(today);
    from->setFocus(Qt::OtherFocusReason);
}

QWidget *captionOf(TkcPanel *area, QWidget *field)
{
    // A code edit's label comes from its attribute, not from the grid.
    if (auto *code = qobject_cast<TkcPopEdit *>(field))
        return code->GetAttribute() ? code->GetAttribute()->LabelControl : nullptr;
    QGridLayout *grid = area->fieldLayout();
    const int i = grid->indexOf(field);
    if (i < 0)
        return nullptr;
    // The caption is taken from the cell left of the field: a field in column 3 has it in column
    // 2. Column 0 has no such cell and gives null, as does a widget nested inside a cell.
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(i, &row, &col, &rows, &cols);
    QLayoutItem *item = col > 0 ? grid->itemAtPosition(row, col - 1) : nullptr;
    return item ? item->widget() : nullptr;
}
