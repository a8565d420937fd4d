/*
 * Shows the items of one waybill beside their options, or beside its item lines when it has no
 * options. Showing the popup runs the query at once, so the opener must set DUNCDE_SA and ADDDAT
 * beforehand. wf_Display splits the stored texts into entries and pairs them by position in the
 * grid's text array.
 */
#include "tfli5126x.h"

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "trackingtext.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfLI5126X::TfLI5126X(QWidget *parent) : PopupWindow(u"LI5126X"_s, u"[LI5126X]-상품 검색"_s, parent)
{
    addSearchStrip(SA);
    DUNCDE_SA = SA->addEdit({.FieldName = u"DUNCDE"_s, .TransactionType = ttNone, .IsModeChange = false},
                            {.chars = 16, .inGrid = false});
    DUNCDE_SA->setReadOnly(true);
    using namespace framework::layout;
    Row{DUNCDE_SA, Stretch{}}.margins(4).attachTo(SA);

    TkcGridColAttrs cols;
    cols.add({.Title = u"상품명"_s, .Width = 546, .ReadOnly = true, .FieldName = u"ITMLST"_s});
    cols.add({.Title = u"옵션"_s, .Width = 223, .ReadOnly = true, .FieldName = u"ITMOPT"_s});
    cols.add({.Title = u"비고"_s, .Width = 64, .ReadOnly = true, .FieldName = u"REMARK"_s});
    grd = addList(DG, cols);
    resize(846, 199);
}

void TfLI5126X::FormShow(QObject *)
{
    wf_Display();
}

void TfLI5126X::wf_Display()
{
    grd->ClearAll();
    const QString duncde = DUNCDE_SA->text().trimmed();
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT ITMLST, ITMOPT FROM L111 WHERE DUNCDE = :DUNCDE AND ADDDAT = :ADDDAT"_s);
    q.setParam(u"DUNCDE"_s, duncde);
    q.setParam(u"ADDDAT"_s, ADDDAT);
    // A failed query and an unknown waybill look the same here: an empty list without a message.
    if (!q.Open() || q.IsEmpty()) {
        grd->SelectFromSelf();
        return;
    }
    const QStringList items = tracking::listEntries(q.FieldByName(u"ITMLST"_s).AsString());
    QStringList second = tracking::listEntries(q.FieldByName(u"ITMOPT"_s).AsString());
    // A single empty entry is what an empty option text comes to; one option with text in it does
    // not take this branch.
    if (second.size() == 1 && second.first().isEmpty()) {
        // No options: the waybill's item lines instead.
        TXDataset lines(fKDM->db);
        lines.setSQL(u"SELECT ITMLST FROM L109 WHERE DUNCDE = :DUNCDE ORDER BY ADMSLN"_s);
        lines.setParam(u"DUNCDE"_s, duncde);
        // Emptied before the query, so if that fails the second column stays blank.
        second.clear();
        if (lines.Open()) {
            for (lines.First(); !lines.Eof(); lines.Next())
                second << lines.FieldByName(u"ITMLST"_s).AsString();
        }
    }
    // The longer list sets the number of rows, and value() gives an empty string past the end of
    // the shorter. Three items with one option make three rows, the last two without an option.
    const int rows = int(qMax(items.size(), second.size()));
    for (int r = 0; r < rows; ++r) {
        grd->NewRowTextArray();
        // Columns 0 and 1 are addressed by position, in the order in which the constructor adds
        // them.
        grd->SetCellOfTextArray(items.value(r), 0, r);
        grd->SetCellOfTextArray(second.value(r), 1, r);
    }
    grd->SelectFromSelf();
}
