/*
 * Lists the undelivered waybills of one day with their non-delivery or residual scans side by
 * side. statement() turns the search fields into SQL and parameters without running it; wf_Display
 * runs it, copies the scan rows out, lets foldScans gather them into records and writes these to
 * the grid. m_records and the grid are cleared and filled together, so record r belongs to grid
 * row r. The scan columns are addressed by position, which ties the column list in the constructor
 * to the loop in wf_Display.
 */
#include "tfli5231.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "inquirygrid.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5231>(u"TfLI5231"_s);

TfLI5231::TfLI5231() : TSuperForm(u"LI5231"_s, u"미배송사유/잔류 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L222"_s, 3);
    auto *day = new QWidget(SA);
    Combodat = new QComboBox(day);
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"주문생성일자"_s, u"집하일자"_s});
    // Any index other than 0, this preset included, makes statement() search by GIPDAT.
    Combodat->setCurrentIndex(1);
    // The day's edit sits with its kind in a widget of its own, not among the area's fields.
    FRMDAT_SA = SA->addCalEdit({.FieldName = u"FRMDAT"_s, .TransactionType = ttNone, .IsModeChange = false},
                               {.inGrid = false});
    // Its width is the whole date's, not the area's width of a date edit.
    FRMDAT_SA->setWidthInChars(0);
    // Measured from a sample of a full date in the edit's font with 16 pixels to spare, so the
    // width suits the font in use.
    FRMDAT_SA->setMinimumWidth(FRMDAT_SA->fontMetrics().horizontalAdvance(u"2026-06-01"_s) + 16);
    using namespace framework::layout;
    Row{Combodat, FRMDAT_SA}.margins(0).attachTo(day);
    SA->addWidget(day, u"기준일자"_s);
    const framework::areas::CodeField customer = addCustomerField(SA, u"거래처코드"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    RadioGroup1 = addChoice(SA, u"RadioGroup1"_s, u"구 분"_s, {u"미배송"_s, u"잔류"_s});
    body()->addWidget(SA);

    QList<tracking::ListColumn> cols = {{u"DAAJNG"_s, u"박스타입"_s, 50, true, alCenter},
                                        {u"DUNCDE"_s, u"송장번호"_s, 100},
                                        {u"BAEDAE"_s, u"배송대리점명"_s, 100},
                                        {u"CUSNME"_s, u"업체명"_s, 120}};
    // Each slot adds its date and its text column next to each other: SCNDA1, SCNRM1, SCNDA2 and
    // so on. wf_Display finds SCNDA1 and counts on from there, so no other column may come between
    // them, and both loops must take their number of slots from kSlots.
    for (int i = 1; i <= tracking::TRecd::kSlots; ++i) {
        cols.append({u"SCNDA%1"_s.arg(i), u"스캔%1"_s.arg(i), 70, true, alCenter});
        cols.append({u"SCNRM%1"_s.arg(i), u"스캔내역%1"_s.arg(i), 120});
    }
    const tracking::GridArea g =
        tracking::addGridArea(this, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtListBox, tracking::listColumns(cols));
    DG = g.area;
    grd = g.grid;
    body()->addWidget(DG, 1);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI5231::grdDblClick);
    resize(1000, 650);
}

void TfLI5231::wf_InitForm()
{
    // Clearing comes first, as it would otherwise wipe the date set next and undo the customer
    // restriction applied at the end.
    SA->clearData();
    FRMDAT_SA->setText(QDate::currentDate().toString(u"yyyyMMdd"_s));
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
    // A customer sees only its own waybills.
    holdToOwnCustomer(SA, {CUSCDE_SA, CUSNME_SA});
}

void TfLI5231::wf_Find_CA()
{
    wf_Display();
}

InquiryStatement TfLI5231::statement() const
{
    // Only id 1 counts as residual. With no button checked checkedId() is -1, and the search is
    // for '20' scans.
    const bool residual = RadioGroup1->checkedId() == 1;
    InquiryStatement s;
    s.params = {{u"DAY"_s, FRMDAT_SA->valueText()}};
    // L222 is an outer join, yet K.BAEDAT = '' needs a row there: without one the column is NULL
    // and the comparison is not true, so a waybill with no L222 row is not listed. The same goes
    // for L111 and the conditions on B.
    QString where = (Combodat->currentIndex() == 0 ? u"B.ADDDAT"_s : u"B.GIPDAT"_s) +
                    u" = :DAY AND B.CHNCDE = '' AND K.BAEDAT = '' "_s;
    // A customer user is held to its own code whatever the edit holds.
    const QString customer = gUserClass == u"거래처"_s ? gCUSCDE : CUSCDE_SA->text();
    if (!customer.isEmpty()) {
        where += u"AND H.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, customer);
    }
    where += residual ? u"AND A.JNGNUM = '61' "_s : u"AND A.JNGNUM = '20' "_s;
    where += u"AND B.CUSCDE <> 'SK00003' "_s;
    // Both kinds of search deliver the scan text under the name CDENME, so wf_Display reads one
    // field. J104 is joined just for the residual case, whose IF is the part that uses D; the two
    // tests of residual must change together, or the SQL would name an alias it does not join.
    s.sql = u"SELECT A.DUNCDE, B.DAAJNG, H.CUSNME, A.JNGDAT, "_s +
            (residual ? u"IF(D.CDENME = '', '기타', A.JNGSAA)"_s : u"A.JNGSAA"_s) +
            u" AS CDENME, E.KORNME AS BAEDAE FROM L117 A "
            u"LEFT OUTER JOIN L111 B ON (B.DUNCDE = A.DUNCDE) "
            u"LEFT OUTER JOIN L222 K ON (K.ADDDAT = B.ADDDAT AND K.DUNCDE = B.DUNCDE) "
            u"LEFT OUTER JOIN L101 E ON (E.SABUNN = K.SABUNN) "
            u"LEFT OUTER JOIN L003 H ON (H.CUSCDE = B.CUSCDE) "_s +
            (residual ? u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'T-001' AND D.CDEKEY = A.MIINUM) "_s
                      : QString()) +
            u"WHERE "_s + where +
            // Slots fill in the order the scans were made, whatever order the server reads them in.
            u"ORDER BY A.JNGDAT, A.JNGTIM, A.DUNCDE, A.DUNSLN"_s;
    return s;
}

void TfLI5231::wf_Display()
{
    // Emptied before the query, so a failed or empty search leaves no old rows in either place.
    m_records.clear();
    grd->ClearAll();
    const InquiryStatement s = statement();
    TXDataset sa_qry(fKDM->db);
    if (!tracking::openStatement(sa_qry, s, this)) {
        return;
    }
    if (sa_qry.IsEmpty()) {
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    QList<tracking::ScanRow> rows;
    rows.reserve(sa_qry.RecordCount());
    for (sa_qry.First(); !sa_qry.Eof(); sa_qry.Next())
        rows.append({sa_qry.FieldByName(u"DUNCDE"_s).AsString(), sa_qry.FieldByName(u"DAAJNG"_s).AsString(),
                     sa_qry.FieldByName(u"CUSNME"_s).AsString(), sa_qry.FieldByName(u"BAEDAE"_s).AsString(),
                     sa_qry.FieldByName(u"JNGDAT"_s).AsString(), sa_qry.FieldByName(u"CDENME"_s).AsString()});
    // The query delivers one row per scan. Three scans of one waybill become one record with its
    // first three slots used, in the order the rows arrive.
    m_records = tracking::foldScans(rows);

    // Looked up by name once, ahead of the loop, so moving one of the plain columns in the
    // constructor needs no change here. SCNDA1 stands in for all the slot columns.
    const int colcnt = grd->FindCi(u"COLCNT"_s), duncde = grd->FindCi(u"DUNCDE"_s),
              box = grd->FindCi(u"DAAJNG"_s), customer = grd->FindCi(u"CUSNME"_s),
              agency = grd->FindCi(u"BAEDAE"_s), firstSlot = grd->FindCi(u"SCNDA1"_s);
    for (int r = 0; r < m_records.size(); ++r) {
        const tracking::TRecd &rec = m_records.at(r);
        // Adds the row that the cell calls below address as r; the two stay in step because the
        // grid was cleared above.
        grd->NewRowTextArray();
        // The shown row number counts from 1, while r counts from 0.
        grd->SetCellOfTextArray(r + 1, colcnt, r);
        grd->SetCellOfTextArray(rec.DUNCDE, duncde, r);
        grd->SetCellOfTextArray(rec.DAAJNG, box, r);
        grd->SetCellOfTextArray(rec.CUSNME, customer, r);
        grd->SetCellOfTextArray(rec.BAEDAE, agency, r);
        for (int i = 0; i < tracking::TRecd::kSlots; ++i) {
            // A slot takes two columns: for i = 2 the date goes to firstSlot + 4, which is SCNDA3,
            // and the text to firstSlot + 5, which is SCNRM3.
            grd->SetCellOfTextArray(rec.SCNDA[i], firstSlot + 2 * i, r);
            grd->SetCellOfTextArray(rec.SCNRM[i], firstSlot + 2 * i + 1, r);
        }
    }
    grd->SelectFromSelf();
}

void TfLI5231::grdDblClick()
{
    tracking::openTrackingOfCurrent(grd, this);
}
