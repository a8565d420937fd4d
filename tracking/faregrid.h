#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcNavigator;
class TkcPanel;
namespace framework::grid {
class BandedGrid;
}

namespace tracking {

// The banded view "cxGrid1BandedTableView1" of a fare inquiry over L111 in
// the area "DG", the command bar following it: the row number "COLCNT", the
// screen's one key column, then the fare bands; laid out into area.
framework::grid::BandedGrid *addFareGridArea(TkcPanel *&area, QWidget *parent, TkcNavigator *navigator,
                                             const QString &keyField, const QString &keyCaption, int keyWidth,
                                             TAlign keyAlign);

} // namespace tracking
