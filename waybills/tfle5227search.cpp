/*
 * Builds the code-and-name search fields and reads and saves grid rows for the screens that share
 * them. The agency and customer fields are both made by addSearchCode and differ only in the data
 * they pass. Cell values pass through textOf, so current and earlier values of a row come out in
 * the same form and can be compared. saveRowOnLeaving ties a grid's exit signal to the save
 * function its screen supplies.
 */
#include "tfle5227search.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "shell/tfkdm.h"

#include <QApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace waybills::screens {

// The code edit is two characters wider than its length, up to 9: length 4 gives 6, length 13
// gives 9.
framework::areas::CodeField addSearchCode(TkcPanel *area, const SearchCode &code)
{
    return area->addCodeEdit({.FieldName = code.field,
                              .Title = code.title,
                              .TransactionType = ttNone,
                              .IsModeChange = false,
                              .Length = double(code.length),
                              .Query = code.query,
                              .JoinTable = code.joinTable,
                              .JoinField = code.joinField,
                              .JoinCritiriaValue = code.group},
                             {.FieldName = code.nameField, .Length = 30},
                             {.chars = qMin(9, code.length + 2)});
}

framework::areas::CodeField addSalesAgency(TkcPanel *area)
{
    return addSearchCode(area,
                         {.field = u"BIZSAB"_s,
                          .title = u"대리점명"_s,
                          .length = 16,
                          .query = u"SELECT SABUNN[코드], KORNME[코드명] FROM L101 WHERE DPTCDE = '701' "_s,
                          .joinTable = u"L101"_s,
                          .joinField = u"KORNME"_s,
                          .nameField = u"BIZSABDSC"_s});
}

framework::areas::CodeField addCustomer(TkcPanel *area)
{
    return addSearchCode(area, {.field = u"CUSCDE"_s,
                                .title = u"거래처"_s,
                                .length = 13,
                                .query = TfKDM::gm_cuscdeauthority_make(QString()),
                                .joinTable = u"L003"_s,
                                .joinField = u"CUSNME"_s,
                                .nameField = u"CUSNME"_s});
}

namespace {

// A double loses its fraction, so 1500.0 reads "1500"; other values are trimmed.
QString textOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(qint64(v.toDouble()));
    return v.toString().trimmed();
}

} // namespace

// DataRow counts from 1 while the text array counts from 0, so row 1 is read at index 0.
QString cellText(const TktGrid *grid, const QString &field, int DataRow)
{
    return textOf(grid->GetCellOfTextArray(grid->FindCi(field), DataRow - 1));
}

// An unknown field, or a row with fewer cells than the column index, gives an empty text instead
// of a read past the end.
QString cellTextBefore(const TktGrid *grid, const QString &field)
{
    const int col = grid->FindCi(field);
    const std::vector<QVariant> &row = grid->CurrentTextArray();
    return col < 0 || col >= int(row.size()) ? QString() : textOf(row[size_t(col)]);
}

// The leaving flag is shared with the connected lambda and so outlives this call. It blocks
// re-entry: save may show a message or move the cell, and the focus change could raise OnExit
// again before the first save has returned.
void saveRowOnLeaving(QWidget *screen, TktGrid *grid, std::function<void(int DataRow, bool &Cancel)> save)
{
    auto leaving = std::make_shared<bool>(false);
    QObject::connect(grid, &TktGrid::OnExit, screen, [screen, grid, save, leaving] {
        // By now this is the control that received the focus. It is null when the application has
        // lost the focus, and isAncestorOf is false for a widget in another window, so neither
        // case saves.
        QWidget *now = QApplication::focusWidget();
        if (*leaving || !now || !screen->isAncestorOf(now) || grid->isAncestorOf(now) ||
            !framework::grid::rowSaveApplies(grid))
            return;
        *leaving = true;
        // Required by the signature of save; the result is not read, as the focus has already
        // moved.
        bool cancel = false;
        save(grid->CurrentDataRow(), cancel);
        *leaving = false;
    });
}

} // namespace waybills::screens
