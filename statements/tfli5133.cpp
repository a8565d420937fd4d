/*
 * Counts the shipments of up to 31 pickup days per customer, prices them and shows them with a
 * closing total. wf_DisplayFare drives it: it checks the range, runs statement(), reads the rows
 * into Customer records, fetches the box prices of each customer, adds the total and calls fill().
 * The records grow in a local list and reach m_records only when every step has succeeded, so
 * neither the grid nor records() shows a half-priced result.
 */
#include "tfli5133.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "statements/logging.h"
#include "tracking/faregrid.h"
#include "tracking/inquiryfields.h"
#include "tracking/inquirygrid.h"

#include <QButtonGroup>
#include <QDate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using tracking::TReca;

static const bool registered = framework::formclasses::add<TfLI5133>(u"TfLI5133"_s);

TfLI5133::TfLI5133() : TSuperForm(u"LI5133"_s, u"거래처 운임별 출고 조회"_s)
{
    CA = addNavigator({FindB, CloseB});
    CA->setDataSource(fKDM->db);

    addDateCustomerSearch(this, CA, 3, u"집하일자"_s);
    RadioGroup1 = addChoice(SA, u"RadioGroup1"_s, u"구 분"_s, {u"신용/선불"_s, u"착불"_s});
    body()->addWidget(SA);

    // The column shows the customer's name under the caption it always had;
    // names and amounts get the room they need.
    cxGrid1BandedTableView1 =
        tracking::addFareGridArea(DG, this, CA, u"CUSNME"_s, u"거래처코드"_s, 120, alLeft);
    body()->addWidget(DG, 1);
    resize(1100, 600);
}

void TfLI5133::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5133::wf_InitForm()
{
    // A customer sees only its own shipments.
    startDateCustomerSearch();
}

void TfLI5133::wf_Find_CA()
{
    wf_DisplayFare();
}

InquiryStatement TfLI5133::statement() const
{
    InquiryStatement s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)}};
    // A customer's user is held to the code of the session. For the others an empty field adds no
    // condition, and the statement lists all customers.
    const QString code = gUserClass == u"거래처"_s ? gCUSCDE : CUSCDE_SA->text();
    QString customer;
    if (!code.isEmpty()) {
        customer = u" AND A.CUSCDE = :CUSCDE"_s;
        s.params.insert(u"CUSCDE"_s, code);
    }
    // Customers by their code, so that a search lists them alike every time.
    s.sql = u"SELECT A.CUSCDE, MIN(B.CUSNME) AS CUSNME, "_s + tracking::fareCountColumns() +
            u" FROM L111 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
            u"WHERE A.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s +
            customer + u" AND A.PIKCHK = '1'"_s +
            (RadioGroup1->checkedId() == 1 ? u" AND A.WIPGBN IN ('2')"_s : u" AND A.WIPGBN IN ('1', '3')"_s) +
            u" GROUP BY A.CUSCDE ORDER BY A.CUSCDE"_s;
    return s;
}

void TfLI5133::wf_DisplayFare()
{
    // Both are emptied before the checks, so that a refused range, a failed statement or an empty
    // result leaves nothing of the last search.
    m_records.clear();
    cxGrid1BandedTableView1->setRecordCount(0);
    if (!gf_IsWithinDays(FRMDAT_SA->valueText(), TOODAT_SA->valueText(), 31)) {
        info(u"조회일자 기간은 31일 범위 이내여야 합니다. "_s);
        return;
    }
    const InquiryStatement s = statement();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this))
        return;
    QList<Customer> records;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next()) {
        Customer c;
        c.CUSCDE = SA_QRY.FieldByName(u"CUSCDE"_s).AsString();
        c.CUSNME = SA_QRY.FieldByName(u"CUSNME"_s).AsString();
        c.fare = tracking::readFareCounts(SA_QRY);
        records.append(c);
    }
    if (records.isEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each customer's prices as the customer master shows them.
    for (Customer &c : records) {
        // One lookup per customer; c is a reference, so price() changes the record in the list. A
        // single failure gives up the whole result, because a customer without prices would
        // falsify the total.
        const platform::Result<customers::BoxPrices> prices = customers::boxPrices(fKDM->db, c.CUSCDE);
        if (!prices) {
            qCDebug(lcStatements).noquote() << screenId() << "box prices failed:" << prices.error();
            ShowMessageDlg(u"거래처 단가를 읽지 못했습니다. 잠시 후 다시 조회해 주세요."_s, dkError, {dlgOK},
                           this, windowTitle());
            return;
        }
        c.fare.price(*prices);
    }
    QList<TReca> fares;
    for (const Customer &c : records)
        fares << c.fare;
    // Summed from the priced fares, hence after the loop above, and from a list of its own that
    // does not hold the total record.
    records.append({{}, u"합계"_s, tracking::totalRow(fares)});
    m_records = records;
    fill();
}

void TfLI5133::fill()
{
    framework::grid::BandedGrid *g = cxGrid1BandedTableView1;
    // Plain whole numbers, as the screen has always shown them.
    const auto number = [](double v) { return QString::number(v, 'f', 0); };
    // Held back while the cells are set, so that the grid is not repainted for each of them.
    g->setUpdatesEnabled(false);
    g->setRecordCount(int(m_records.size()));
    for (int r = 0; r < m_records.size(); ++r) {
        const TReca &d = m_records.at(r).fare;
        // The total record is numbered like the rest: after three customers it shows 4.
        g->setText(r, u"COLCNT"_s, QString::number(r + 1));
        g->setText(r, u"CUSNME"_s, m_records.at(r).CUSNME);
        tracking::setFareCells(g, r, d, number);
    }
    g->setUpdatesEnabled(true);
}
