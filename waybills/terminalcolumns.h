#pragma once

#include "framework/areas/tkcgridcolattrs.h"

class QVBoxLayout;
class QWidget;
class TkcCalEdit;
class TkcNavigator;
class TkcPanel;
class TktGrid;
class TXDataset;

// Columns and steps the terminal inquiries share.
namespace waybills::terminal {

// "행번" of a grid the screen fills: it writes the numbers, so a total row's 0
// shows as written.
TkcGridColAttr writtenRowNumberColumn();
// A count: right-aligned "#,##0" on the light colour.
TkcGridColAttr countColumn(const QString &field, const QString &title, int width);
// Opens a summary's query; an error, or "조회된 결과가 없습니다..." with the
// focus on focusOnEmpty, is told on screen and gives false.
bool openSummary(TXDataset &q, QWidget *screen, QWidget *focusOnEmpty);

// The search area SA over L111 with the dates "조 회 일 자" first; the bar
// reads the data module.
TkcPanel *newDateSearch(QWidget *screen, TkcNavigator *bar, TkcCalEdit *&from, TkcCalEdit *&to);
// The search area on the screen's body, both dates on today.
void placeDateSearch(QVBoxLayout *body, TkcPanel *area, TkcCalEdit *from, TkcCalEdit *to);
// "kcPanel2", which holds the summary and the detail side by side.
QWidget *newGridPanel(QWidget *screen);
// The summary DG (grd) and the detail DDG (grd1): lists over L117 that make
// their area the bar's when entered.
void addSummaryGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, TkcNavigator *bar,
                    const TkcGridColAttrs &columns);
void addDetailGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, TkcNavigator *bar,
                   const TkcGridColAttrs &columns);

} // namespace waybills::terminal
