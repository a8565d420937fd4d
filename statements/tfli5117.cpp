/*
 * Lists one customer's receipt days with two counts each, taken from two grouped statements over
 * L111: rows by ADDDAT and registered rows by GIPDAT. wf_Find_CA runs them in turn, matches them
 * in memory by the date text and sums both counts into a total row at index 0. Both statements
 * take their values from rangeParams, so they cover the same customer and range. A double click on
 * a day row opens the detail window over this one.
 */
#include "tfli5117.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "statements/logging.h"
#include "statements/tflw5117.h"
#include "tracking/inquirygrid.h"
#include "tracking/inquirystatement.h"

#include <QDate>
#include <QHash>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The initialiser does the work: it enters the class under its name during static initialisation,
// and the bool only gives the call a place to stand.
static const bool registered = framework::formclasses::add<TfLI5117>(u"TfLI5117"_s);

namespace {

TkcGridColAttr countText(const QString &field, const QString &caption)
{
    // Text cells shown as counts: the total row's number column stays empty.
    TkcGridColAttr a = shell::listColumn(field, caption, 80, true, alRight);
    a.MaskDefsPicture = u"#,##0"_s;
    return a;
}

} // namespace

TfLI5117::TfLI5117() : TSuperForm(u"LI5117"_s, u"일별내역서조회"_s)
{
    CA = addNavigator(framework::PrintButtons);
    CA->setDataSource(fKDM->db);

    addDateCustomerSearch(this, CA, 2, u"접수일자"_s, gLVLCDE);
    body()->addWidget(SA);

    TkcGridColAttrs cols;
    TkcGridColAttr number = shell::rowNumberColumn();
    // wf_Find_CA writes the numbers itself, because the total row must not take one; its COLCNT
    // cell is left empty.
    number.InputType = itNone;
    number.DataType = dttCharacter;
    cols.add(number);
    cols.add(shell::listColumn(u"CUSCDE"_s, u"거래처"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT"_s, u"접수일자"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT1"_s, u"접수일자"_s, 110));
    cols.add(countText(u"ITMCNT"_s, u"생성수량"_s));
    cols.add(countText(u"ITMCN1"_s, u"집하수량"_s));
    const tracking::GridArea area =
        tracking::addGridArea(this, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtListBox, cols);
    DG = area.area;
    grd = area.grid;
    body()->addWidget(DG, 1);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI5117::grdDblClick);
    move(0, 0);
    resize(800, 750);
}

void TfLI5117::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5117::wf_InitForm()
{
    // A customer sees only its own days.
    startDateCustomerSearch();
}

QString TfLI5117::customer() const
{
    // A customer's user always gets the code of the session, whatever the field holds. For the
    // others a field of blanks is trimmed to nothing, so wf_Find_CA asks for a code.
    return gUserClass == u"거래처"_s ? gCUSCDE : CUSCDE_SA->text().trimmed();
}

QVariantHash TfLI5117::rangeParams() const
{
    return {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
            {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)},
            {u"CUSCDE"_s, customer()}};
}

InquiryStatement TfLI5117::dayStatement() const
{
    InquiryStatement s;
    s.params = rangeParams();
    // Grouping is by customer and day only, so MIN picks the one KSYOIL of the day. COUNT(*)
    // counts joined rows: it is right as long as L003 has one row per customer and J107 one per
    // date, since a second match would double the count.
    s.sql = u"SELECT A.CUSCDE, A.ADDDAT, CONCAT(A.ADDDAT, '(', MIN(C.KSYOIL), ')') AS ADDDAT1, "
            u"COUNT(*) AS ITMCNT FROM L111 A LEFT OUTER JOIN L003 AS B ON (A.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN J107 AS C ON (A.ADDDAT = C.CALDAT) "
            u"WHERE A.ADDDAT BETWEEN :FRMDAT AND :TOODAT AND A.CUSCDE = :CUSCDE"_s;
    // An agency's user sees only the customers of its own sales agency.
    if (gDPTCDE.startsWith(u'6')) {
        s.sql += u" AND B.BIZSAB = :BIZSAB"_s;
        // gTopSABUNN goes before the user's own number when it is set.
        s.params.insert(u"BIZSAB"_s, gTopSABUNN.isEmpty() ? gSABUNN : gTopSABUNN);
    }
    if (!gLVLCDE.isEmpty()) {
        // Matched as a prefix: a level code of A1 is sent as A1% and also finds A101.
        s.sql += u" AND A.LVLCDE LIKE :LVLCDE"_s;
        s.params.insert(u"LVLCDE"_s, QString(gLVLCDE + u'%'));
    }
    s.sql += u" GROUP BY A.CUSCDE, A.ADDDAT ORDER BY A.ADDDAT"_s;
    return s;
}

InquiryStatement TfLI5117::pickupStatement() const
{
    // One statement for the range instead of one per day: the same counts.
    InquiryStatement s;
    s.params = rangeParams();
    // Counted by pickup date, not by receipt date, so the pickups of a day are not a part of the
    // waybills created that day and may outnumber them.
    s.sql = u"SELECT A.GIPDAT, COUNT(*) AS ITMCN1 FROM L111 A WHERE A.CUSCDE = :CUSCDE "
            u"AND A.GIPDAT BETWEEN :FRMDAT AND :TOODAT AND A.INNEND = 'Y' GROUP BY A.GIPDAT"_s;
    return s;
}

void TfLI5117::wf_Find_CA()
{
    if (customer().isEmpty()) {
        info(u"거래처를 입력하여 주세요.."_s);
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed search shows no rows of the one before.
    grd->ClearAll();
    TXDataset q(fKDM->db);
    if (!tracking::openStatement(q, dayStatement(), this))
        return;
    if (q.Eof()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    struct Day
    {
        QString cuscde, adddat, adddat1;
        qint64 created = 0;
    };
    // The days are copied out so that q can be closed before the second statement runs. Nothing is
    // written to the grid until both have succeeded.
    QList<Day> days;
    for (q.First(); !q.Eof(); q.Next())
        days.append({q.FieldByName(u"CUSCDE"_s).AsString(), q.FieldByName(u"ADDDAT"_s).AsString(),
                     q.FieldByName(u"ADDDAT1"_s).AsString(),
                     q.FieldByName(u"ITMCNT"_s).AsString().toLongLong()});
    q.Close();
    TXDataset qry(fKDM->db);
    if (!tracking::openStatement(qry, pickupStatement(), this))
        return;
    QHash<QString, qint64> picked;
    for (qry.First(); !qry.Eof(); qry.Next())
        picked.insert(qry.FieldByName(u"GIPDAT"_s).AsString(),
                      qry.FieldByName(u"ITMCN1"_s).AsString().toLongLong());

    const auto put = [this](int r, const QString &field, const QString &value) {
        grd->SetCellOfTextArray(value, grd->FindCi(field), r);
    };
    qint64 created = 0, pickedUp = 0;
    // Taken first to be row 0; its sums follow after the loop, when they are known. Day i goes to
    // row i + 1, which is also its number: the first day is row 1 and shows 1.
    grd->NewRowTextArray(); // the total row
    for (int i = 0; i < days.size(); ++i) {
        const Day &d = days.at(i);
        // A day without pickups is missing from the hash and gives 0. A pickup date that has no
        // receipt day gets no row, so the total covers the listed days only.
        const qint64 p = picked.value(d.adddat);
        const int r = i + 1;
        grd->NewRowTextArray();
        put(r, u"COLCNT"_s, QString::number(r));
        put(r, u"CUSCDE"_s, d.cuscde);
        put(r, u"ADDDAT"_s, d.adddat);
        put(r, u"ADDDAT1"_s, d.adddat1);
        put(r, u"ITMCNT"_s, QString::number(d.created));
        put(r, u"ITMCN1"_s, QString::number(p));
        created += d.created;
        pickedUp += p;
    }
    put(0, u"ADDDAT1"_s, u"합   계"_s);
    put(0, u"ITMCNT"_s, QString::number(created));
    put(0, u"ITMCN1"_s, QString::number(pickedUp));
    grd->SelectFromSelf();
    qCDebug(lcStatements) << screenId() << days.size() << "days";
}

void TfLI5117::grdDblClick()
{
    // CurrentDataRow counts from 1 here: 1 is the total row and the first day is 2.
    if (grd->RecordCount() == 0 || grd->CurrentDataRow() <= 1)
        return;
    auto *detail = new TfLW5117();
    // Qt::Window keeps the detail a window of its own; a plain parent would embed it in this form.
    // OwnForm has to be set before ShowModal, which returns only when the window is done.
    detail->setParent(this, Qt::Window);
    detail->OwnForm = this;
    detail->ShowModal();
    detail->deleteLater();
}
