/*
 * Lists one customer's outgoing pickups of a day together with the pickup employee. A find reads
 * the customer and day from the opener's current grid row and passes them to the base class's
 * display method. columns(), detailSql and detailParams belong together: the added column needs
 * its field in the query, and the query's extra placeholders need their values.
 */
#include "tflw5134.h"

#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLW5134>(u"TfLW5134"_s);

namespace {

// The loop variable is a copy, so the new caption for ITMOPT stays in this list and leaves the
// shared waybill columns unchanged.
QList<DailyDetail::Column> columns()
{
    // The day's waybill columns without the surcharges, the second option
    // and the sender, then the pickup employee.
    static const QStringList dropped = {u"DOOAMT"_s, u"AIRAMT"_s, u"ITMOP1"_s, u"SNDNME"_s, u"SNDZIP"_s,
                                        u"SNDAD1"_s, u"SNDAD2"_s, u"SNDADD"_s, u"SNDTEL"_s, u"SNDMOD"_s};
    QList<DailyDetail::Column> kept;
    for (DailyDetail::Column c : DailyDetail::waybillColumns()) {
        if (dropped.contains(c.field))
            continue;
        if (c.field == u"ITMOPT"_s)
            c.caption = u"옵션"_s;
        kept << c;
    }
    kept.append({u"GIPSABDSC"_s, u"집하사원"_s, 90});
    return kept;
}

} // namespace

TfLW5134::TfLW5134() : DailyDetail(u"LW5134"_s, u"일별내역서상세조회"_s, {CloseB}, columns())
{
    RbButton1 = new QPushButton(u"엑셀저장"_s, this);
    RbButton1->setObjectName(u"RbButton1"_s);
    barRow()->insertWidget(0, RbButton1);
    connect(RbButton1, &QPushButton::clicked, this, &TfLW5134::wf_Open_Save);
}

// For an ordinary customer the first half of the OR is true and all the day's pickups are listed.
// For the AGENCYCUS code it is false, so only rows whose GIPSAB equals SABUNN remain. The join to
// H supplies GIPSABDSC and is a left join, so a pickup without a staff row stays in the list.
QString TfLW5134::detailSql() const
{
    return u"SELECT A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.MEMNME, A.OWNAD1, A.OWNAD2, A.OWNADD, "
           u"A.OWNTEL, "
           u"A.MODTEL, A.DUNCDE, A.ORDCDE, A.ORDNME, A.ORDQTY, A.ORDAMT, A.ITMLST, A.ITMOPT, "
           u"IF(A.INNEND = '', '미등록', '등록') AS INNENDDSC, E.CDENME AS WIPGBNDSC, F.CDENME AS PIKCHKDSC, "
           u"G.CDENME AS AIRGBNDSC, C.CUSNME AS CUSNME, D.LAYNME AS LAYNME, H.KORNME AS GIPSABDSC"_s +
           namedFrom() +
           u"LEFT OUTER JOIN L101 AS H ON (A.GIPSAB = H.SABUNN) "
           u"WHERE A.CUSCDE = :CUSCDE AND (A.CUSCDE <> :AGENCYCUS OR A.GIPSAB = :SABUNN) "
           u"AND A.GIPDAT = :DAY AND A.PIKCHK = '1' ORDER BY A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER"_s;
}

// Extends the base parameters with the two placeholders that only this query has.
QVariantHash TfLW5134::detailParams(const QString &cuscde, const QString &day) const
{
    QVariantHash params = DailyDetail::detailParams(cuscde, day);
    params.insert(u"AGENCYCUS"_s, kAgencyCustomer.toString());
    params.insert(u"SABUNN"_s, gSABUNN);
    return params;
}

void TfLW5134::wf_Find_CA()
{
    wf_Display();
}

void TfLW5134::wf_Display()
{
    QString cuscde, day;
    // OwnForm is a QPointer and becomes null once the opener is deleted, so it is tested before
    // use. The opener can be any form, hence the lookup of its grid by object name.
    if (OwnForm && ownerRow(OwnForm->findChild<TktGrid *>(u"grd"_s), cuscde, day))
        DailyDetail::wf_Display(cuscde, day);
}
