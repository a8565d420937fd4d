/*
 * Opens the same search windows and the calendar for a grid's current cell. The functions do not
 * write to the grid: they read its cell text and column attributes, and hand the choice back
 * through reference parameters with true for OK. A search runs before its window shows, and
 * chosen() then decides between the error message, a cancel and an accepted choice.
 */
#include "lib_gridpopup_xe.h"

#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/waitcursor.h"
#include "platform/check.h"
#include "platform/tremotedbdatabase.h"
#include "tcalendar1.h"
#include "tfpopcalendar.h"
#include "tfpopcustom_xe.h"
#include "tfpopdefault_xe.h"

#include <memory>

using namespace Qt::StringLiterals;
using framework::popups::preparePopupQuery;

namespace {

// After the first search: the window shown, or the error message when it could not be laid out.
bool chosen(framework::popups::PopupForm *popup, bool laidOut, framework::WaitCursor &wait, TktGrid *grid)
{
    // Restored on both paths, so that neither the message nor the window is used under the wait
    // cursor.
    wait.restore();
    if (!laidOut) {
        ShowMessageDlg(u"Popup시 에러입니다."_s, dkError, {dlgOK}, grid->window(), u"Popup조회Error"_s);
        return false;
    }
    return popup->ShowModal() == mrOk;
}

} // namespace

bool gf_GridPopupDefault(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                         QString &name, QString &code)
{
    PARVEX_CHECK(grid, return false);
    if (!qobject_cast<TRemoteDBDatabase *>(database))
        return false;
    framework::WaitCursor wait;
    const QString sql = preparePopupQuery(query);
    auto popup = std::make_unique<TfPopDefault_xe>(grid);
    popup->setWindowTitle(title);
    const int col = grid->CurrentDataCol();
    const int row = grid->CurrentDataRow();
    // The name column is taken to stand right after the code column: with the cursor in column 3,
    // a search by name looks for the text of column 4.
    popup->setSearchText(popup->searchOption() == 1 ? grid->Cell(col + 1, row) : grid->Cell(col, row));
    popup->PopDB = database;
    if (!chosen(popup.get(), popup->wf_search_MG(sql, col, grid->gridColAttrs()), wait, grid))
        return false;
    if (popup->resultCount() > 0) {
        code = popup->currentCell(1);
        name = popup->currentCell(2);
    } else {
        name.clear();
    }
    popup->closeQuery();
    return true;
}

bool gf_GridPopupCustom(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                        QVariantList &values, QVariantList &fieldNames)
{
    PARVEX_CHECK(grid, return false);
    if (!qobject_cast<TRemoteDBDatabase *>(database))
        return false;
    framework::WaitCursor wait;
    QString sql = preparePopupQuery(query);
    const int aRtnC = gf_CharCount(sql, u"*"_s);
    const int aDisC = gf_CharCount(sql, u"["_s);
    sql += u"^ limit 1000 "_s;
    auto popup = std::make_unique<TfPopCustom_xe>(grid);
    popup->setWindowTitle(title);
    popup->setTag(aRtnC);
    popup->PopDB = database;
    const int col = grid->CurrentDataCol();
    if (!chosen(popup.get(), popup->wf_search_MG(sql, col, grid->gridColAttrs(), aRtnC, aDisC), wait, grid))
        return false;
    // The caller sizes the lists: with 3 starred columns and 2 values only 2 are filled.
    // fieldNames is indexed by the same bound and must be at least as long.
    const int n = qMin(aRtnC, int(values.size()));
    if (popup->resultCount() > 0) {
        for (int k = 0; k < n; ++k) {
            const TkcGridColAttr *attr = grid->getGridColAttr(col + k);
            fieldNames[k] = attr ? attr->FieldName : QString();
            values[k] = popup->currentCell(k + 1);
        }
    } else {
        // Starts at 1: the entry of the current cell keeps what the caller put there, the ones
        // after it are emptied.
        for (int k = 1; k < n; ++k) {
            fieldNames[k] = QString();
            values[k] = QString();
        }
    }
    popup->closeQuery();
    return true;
}

namespace framework::popups {

bool popupCalendarForCell(TktGrid *grid, QString &text)
{
    PARVEX_CHECK(grid, return false);
    auto popup = std::make_unique<TfPopCalendar>(grid);
    const QString t = grid->Cell(grid->CurrentDataCol(), grid->CurrentDataRow());
    CalendarMonth preset(popup->MSCal->CalendarDate());
    preset.presetFromCell(t);
    popup->MSCal->setCalendarDate(preset.date());
    if (popup->ShowModal() != mrOk)
        return false;
    // Ten characters mean the dashed form; a cell with any other length, also an empty one, gets
    // the date without dashes.
    text = cellDateText(popup->MSCal->CalendarDate(), t.size() == 10);
    return true;
}

} // namespace framework::popups
