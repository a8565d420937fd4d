/*
 * Lists the rows of a statement that the caller prepares in qry, and gives back the code and name
 * of the current row. The caller fills qry before the window shows; FormShow then opens it and
 * loads the grid, and both getters read the current row through chosen().
 */
#include "tfpocxgrid.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tfpocxgrid::Tfpocxgrid(QWidget *parent)
    : PopupWindow(u"pocxgrid"_s, u" ◈ 코드값 검색"_s, parent), qry(std::make_unique<TXDataset>(fKDM->db))
{
    TkcGridColAttrs cols;
    cols.add({.Title = u"코드키"_s, .Width = 88, .ReadOnly = true, .FieldName = u"CDEKEY"_s});
    cols.add({.Title = u"코드값"_s, .Width = 94, .ReadOnly = true, .FieldName = u"CDENME"_s});
    grd = addList(DG, cols, u"J104"_s);
    chooseFrom(grd);
    resize(212, 148);
}

Tfpocxgrid::~Tfpocxgrid() = default;

void Tfpocxgrid::FormShow(QObject *)
{
    if (!qry->Active() && !qry->Open())
        return;
    grd->SelectFromDB2(qry.get());
    if (grd->RecordCount() > 0)
        grd->setFocus();
}

QString Tfpocxgrid::chosen(const QString &field) const
{
    // CurrentDataRow counts from 1 and the text array from 0, so row 3 is read at index 2.
    const int row = grd->CurrentDataRow();
    if (row < 1 || row > grd->RecordCount())
        return {};
    return grd->GetCellOfTextArray(grd->FindCi(field), row - 1).toString();
}

QString Tfpocxgrid::chosenCode() const
{
    return chosen(u"CDEKEY"_s);
}

QString Tfpocxgrid::chosenName() const
{
    return chosen(u"CDENME"_s);
}
