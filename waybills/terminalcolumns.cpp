/*
 * Supplies the building blocks of a screen with a date search, a summary grid and a detail grid.
 * newDateSearch makes the search area and its two date fields, and placeDateSearch then puts it on
 * the body and fills in today. The two grid functions hand back their area and grid through the
 * reference arguments, and openSummary opens the query and reports a failure or an empty result.
 */
#include "terminalcolumns.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridarea.h"
#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace waybills::terminal {

// Starts from the shared row number column, but takes no input and is the column the list is
// primarily sorted on.
TkcGridColAttr writtenRowNumberColumn()
{
    TkcGridColAttr a = shell::rowNumberColumn();
    a.InputType = itNone;
    a.IsPrimarySort = true;
    return a;
}

// Right-aligned and numeric, with thousands separated: 1234 shows as 1,234 and zero as 0.
TkcGridColAttr countColumn(const QString &field, const QString &title, int width)
{
    TkcGridColAttr a = shell::listColumn(field, title, width, true, alRight);
    a.BackColor = 0xF0FFF0; // light green (BGR)
    a.DataType = dttNumeric;
    a.MaskDefsPicture = u"#,##0"_s;
    return a;
}

// False means that the user has already seen a message, so the caller just stops. The focus moves
// only for an empty result, where other search values can help; focusOnEmpty must not be null.
bool openSummary(TXDataset &q, QWidget *screen, QWidget *focusOnEmpty)
{
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, screen, screen->windowTitle());
        return false;
    }
    if (q.IsEmpty()) {
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, screen, screen->windowTitle());
        focusOnEmpty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

TkcPanel *newDateSearch(QWidget *screen, TkcNavigator *bar, TkcCalEdit *&from, TkcCalEdit *&to)
{
    // The bar gets its database before the search area is built on it.
    bar->setDataSource(fKDM->db);
    TkcPanel *area = newSearchArea(screen, bar, u"L111"_s, 3);
    const DateRange range = addDateRange(area, u"조 회 일 자"_s);
    from = range.from;
    to = range.to;
    return area;
}

// Needs the fields made by newDateSearch. Both ends of the range start as today, written as eight
// digits with the year first.
void placeDateSearch(QVBoxLayout *body, TkcPanel *area, TkcCalEdit *from, TkcCalEdit *to)
{
    body->addWidget(area);
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    from->setText(today);
    to->setText(today);
}

QWidget *newGridPanel(QWidget *screen)
{
    auto *panel = new QWidget(screen);
    panel->setObjectName(u"kcPanel2"_s);
    return panel;
}

void addSummaryGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, TkcNavigator *bar,
                    const TkcGridColAttrs &columns)
{
    framework::grid::addGridArea(area, grid, parent,
                                 {.navigator = bar,
                                  .table = u"L117"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone},
                                  .followsEnter = true},
                                 columns);
}

// Reads the same table as the summary grid, but in mode amDDG and with names of its own, so the
// two can be told apart on one screen.
void addDetailGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, TkcNavigator *bar,
                   const TkcGridColAttrs &columns)
{
    framework::grid::addGridArea(area, grid, parent,
                                 {.name = u"DDG"_s,
                                  .mode = amDDG,
                                  .navigator = bar,
                                  .table = u"L117"_s,
                                  .gridName = u"grd1"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone},
                                  .followsEnter = true},
                                 columns);
}

} // namespace waybills::terminal
