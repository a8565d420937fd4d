/*
 * Prices returns: leaving the quantity column during an edit or insert multiplies the quantity by
 * the customer's BANDAN and writes the amount into the same row.
 */
#include "tfle5003.h"

#include "framework/formclasses.h"
#include "framework/grid/gridstatements.h"
#include "framework/grid/tktgrid.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <cmath>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE5003>(u"TfLE5003"_s);

TfLE5003::TfLE5003()
    : TfLE4999(Kind{.id = u"LE5003"_s,
                    .title = u"임의반품정산등록"_s,
                    .table = u"L503"_s,
                    .customerLabel = u"거래처"_s,
                    .quantity = true,
                    .todayOnNew = false})
{
    // Relies on the base constructor having created grd by this point.
    connect(grd, &TktGrid::OnColChanged, this,
            [this](QObject *, int OldCol, int NewCol) { grdColChanged(OldCol, NewCol); });
}

void TfLE5003::grdColChanged(int OldCol, int)
{
    const TStateMode state = CA->GetCurStateMode();
    if ((state != smEdit && state != smInsert) || OldCol != col(u"ORDQTY"_s))
        return;
    // Data rows count from 1 and text-array rows from 0, hence row - 1 below, while cell() takes
    // the data row itself.
    const int row = grd->CurrentDataRow();
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT BANDAN FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, cell(u"CUSCDE"_s, row));
    if (!q.Open()) {
        qCDebug(lcSettlement).noquote() << "return unit price not read:" << q.lastError();
        return;
    }
    if (q.IsEmpty())
        return; // no such customer: the amount stays as typed
    // The returns at the customer's return unit price, both whole numbers.
    const qint64 quantity =
        std::llround(framework::grid::valueNumber(grd->GetCellOfTextArray(col(u"ORDQTY"_s), row - 1)));
    // 12 returns at a BANDAN of 1500 give 18000, which replaces whatever amount the row held.
    const qint64 amount = quantity * q.FieldByName(u"BANDAN"_s).AsInteger();
    grd->SetCellOfTextArray(double(amount), col(u"BALAMT"_s), row - 1);
}
