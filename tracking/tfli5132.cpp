/*
 * Lists one customer's credit pickups per day, priced by box class, with a total row at the end.
 * wf_Find_CA() checks the input, runs statement(), loads the customer's prices once and turns each
 * result row into a priced TReca in m_days. The total is appended after the last day, and fill()
 * then copies m_days into the banded grid. fill() takes the last entry as the total, so it may run
 * only after that entry was added.
 */
#include "tfli5132.h"

#include "faregrid.h"
#include "framework/areas/numformat.h"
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
#include "inquirygrid.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QDate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using tracking::TReca;

// Registers the class by name during static initialisation; the variable exists only for that
// effect.
static const bool registered = framework::formclasses::add<TfLI5132>(u"TfLI5132"_s);

namespace {

QString number(double value)
{
    return framework::areas::formatNumber(value, u"#,##0"_s);
}

} // namespace

TfLI5132::TfLI5132() : TSuperForm(u"LI5132"_s, u"운임별 신용출고집하 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    addDateCustomerSearch(this, CA, 2, u"집하일자"_s, gLVLCDE);
    body()->addWidget(SA);

    // DG is handed over to be filled in, so it can be placed in the body only after this call.
    cxGrid1BandedTableView1 =
        tracking::addFareGridArea(DG, this, CA, u"GIPDAT"_s, u"집하일자"_s, 90, alCenter);
    body()->addWidget(DG, 1);
    resize(1100, 600);
}

void TfLI5132::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5132::wf_InitForm()
{
    // A customer sees only its own pickups.
    startDateCustomerSearch();
}

// Groups by pickup day, so a day without matching pickups has no row. The customer condition is
// not optional; a customer login gets its own code instead of the field's.
InquiryStatement TfLI5132::statement() const
{
    InquiryStatement s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)},
                {u"CUSCDE"_s, gUserClass == u"거래처"_s ? gCUSCDE : CUSCDE_SA->text()}};
    s.sql = u"SELECT A.GIPDAT, "_s + tracking::fareCountColumns() +
            u" FROM L111 A "
            u"WHERE A.GIPDAT BETWEEN :FRMDAT AND :TOODAT AND A.CUSCDE = :CUSCDE AND A.PIKCHK = '1' "
            u"AND A.WIPGBN IN ('3') GROUP BY A.GIPDAT ORDER BY A.GIPDAT"_s;
    return s;
}

void TfLI5132::wf_Find_CA()
{
    if (CUSCDE_SA->text().isEmpty()) {
        info(u"거래처를 입력하여 주세요.."_s);
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Checked before anything is cleared, so a refused search leaves the former result on the
    // screen.
    if (!gf_IsWithinDays(FRMDAT_SA->valueText(), TOODAT_SA->valueText(), 31)) {
        info(u"조회일자 기간은 31일 범위 이내여야 합니다. "_s);
        return;
    }
    // Data and grid are emptied together; each early return below then leaves both empty.
    m_days.clear();
    cxGrid1BandedTableView1->setRecordCount(0);
    const InquiryStatement s = statement();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this)) {
        return;
    }
    // The code is taken from the statement's parameters, not from the field, so prices and counts
    // belong to the same customer.
    const platform::Result<customers::BoxPrices> prices =
        customers::boxPrices(fKDM->db, s.params.value(u"CUSCDE"_s).toString());
    if (!prices) {
        ShowMessageDlg(prices.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next()) {
        TReca day = tracking::readFareCounts(SA_QRY);
        day.GIPDAT = SA_QRY.FieldByName(u"GIPDAT"_s).AsString();
        // Works on the counts just read, so it has to follow readFareCounts().
        day.price(*prices);
        m_days.append(day);
    }
    if (m_days.isEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Comes after the empty check, since a lone total would otherwise look like a found day.
    // days() therefore returns the total as well.
    m_days.append(tracking::totalRow(m_days));
    fill();
}

void TfLI5132::fill()
{
    framework::grid::BandedGrid *g = cxGrid1BandedTableView1;
    g->setUpdatesEnabled(false);
    g->setRecordCount(int(m_days.size()));
    for (int r = 0; r < m_days.size(); ++r) {
        const TReca &d = m_days.at(r);
        // With five days m_days holds six entries: rows 0 to 4 are days and row 5 is the total.
        const bool total = r == m_days.size() - 1;
        g->setText(r, u"COLCNT"_s, QString::number(r + 1));
        // A day is stored as eight digits, YYYYMMDD, and shown as YYYY-MM-DD; the total row's text
        // is shown uncut.
        g->setText(r, u"GIPDAT"_s,
                   total ? d.GIPDAT
                         : d.GIPDAT.left(4) + u'-' + d.GIPDAT.mid(4, 2) + u'-' + d.GIPDAT.mid(6, 2));
        tracking::setFareCells(g, r, d, number);
    }
    g->setTotalRow(int(m_days.size()) - 1);
    g->setUpdatesEnabled(true);
}
