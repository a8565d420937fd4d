/*
 * Builds the monthly statement in two grids: grd2 lists the agencies with a totals row, grd the
 * customers of the agency current in grd2. wf_display1 checks the month, reads the source of the
 * returns into m_returnBasis, fills grd2, moves to its first row and calls wf_display2, which
 * needs both that row and that member. Both queries are put together from settlementPart and
 * returnsPart, so the two grids select their rows alike. wf_display2 then adds the cost, payment
 * and claim sums read by sideSums and works out the billed total, supply value and VAT.
 */
#include "tfli5005.h"

#include "framework/areas/numformat.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/gridarea.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "settlementmoney.h"
#include "settlementsearch.h"
#include "shell/tfkdm.h"

#include <QDate>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using framework::grid::BandedGrid;

static const bool registered = framework::formclasses::add<TfLI5005>(u"TfLI5005"_s);

namespace {

const QString kPicture = u"#,##0"_s;

QString money(double v)
{
    return framework::areas::formatNumber(v, kPicture);
}

// A figure in hundredths as the statement shows it, in whole won.
QString moneyOfHundredths(qint64 v)
{
    return money(double(v) / 100.0);
}

// The month's settlement rows, by the settlement month of their key.
const QString kMonthRows = u" A.INDEXK LIKE CONCAT(:MONTH, '_') "_s;

// The returns of the month, one row per customer: from the return scans
// (collect scans at the customer's return unit price) or from the returns
// settled by hand. The agency list and the statement select them alike.
QString returnsPart(bool fromScans, const QString &agencyFilter, bool byCustomer)
{
    // agencyFilter and the customer condition are appended to the WHERE clause, so each starts
    // with AND, and GROUP BY has to stay last. The filter must use alias B, since the agency comes
    // from the customer master L003 here.
    QString sql;
    if (fromScans) {
        // WIPGBN '2' counts as BANCHK and is charged, '1' counts only as BANSUN. Ten scans of '2'
        // and four of '1' at a BANDAN of 2000 give BANAMT 20000, BANCHK 10 and BANSUN 4. The
        // constant zeros hold the places of figures that come from the settlement rows: UNION ALL
        // joins the halves by position, so the column order must be that of settlementPart().
        sql = u" SELECT A.CUSCDE, MAX(B.CUSNME) AS CUSNME, MAX(B.BIZSAB) AS BIZSAB, MAX(C.KORNME) AS "
              u"BIZSABDSC, "
              u"MAX(B.GIPSAB) AS GIPSAB, MAX(G.KORNME) AS GIPSABDSC, MAX(B.TAKCDE) AS TAKCDE, "
              u"MAX(D.CDENME) AS TAKNME, 0 AS SINQTY, 0 AS SINDAN, 0 AS SINAMT, 0 AS CHKQTY, "
              u"SUM(IF(A.WIPGBN IN ('2'), 1, 0)) * MAX(B.BANDAN) AS BANAMT, "
              u"SUM(IF(A.WIPGBN IN ('2'), 1, 0)) AS BANCHK, SUM(IF(A.WIPGBN IN ('1'), 1, 0)) AS BANSUN, "
              u"0 AS AIRAMT, 0 AS DOOAMT, 0 AS GIPSUP, 0 AS GIPSUU, 0 AS BIZSUW, "
              u"SUM(IF(A.WIPGBN IN ('2'), A.YOOGUM, 0)) AS YOOGUM, MAX(B.BOOAMT) AS BOODAN "
              u" FROM M007 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
              u" LEFT OUTER JOIN L101 C ON (B.BIZSAB = C.SABUNN) "
              u" LEFT OUTER JOIN L101 G ON (B.GIPSAB = G.SABUNN) "
              u" LEFT OUTER JOIN J104 D ON ('C-025' = D.JOBCDE AND D.CDEKEY = B.TAKCDE) "
              u" WHERE A.GIPDAT LIKE CONCAT(:MONTH, '%') "_s;
    } else {
        // Amounts settled by hand are summed as stored, not priced again with BANDAN, and the
        // whole ORDQTY counts as BANCHK. BANSUN and YOOGUM stay 0 on this path.
        sql = u" SELECT A.CUSCDE, MAX(B.CUSNME) AS CUSNME, MAX(B.BIZSAB) AS BIZSAB, MAX(C.KORNME) AS "
              u"BIZSABDSC, "
              u"MAX(B.GIPSAB) AS GIPSAB, MAX(G.KORNME) AS GIPSABDSC, MAX(B.TAKCDE) AS TAKCDE, "
              u"MAX(D.CDENME) AS TAKNME, 0 AS SINQTY, 0 AS SINDAN, 0 AS SINAMT, 0 AS CHKQTY, "
              u"SUM(A.BALAMT) AS BANAMT, SUM(A.ORDQTY) AS BANCHK, 0 AS BANSUN, "
              u"0 AS AIRAMT, 0 AS DOOAMT, 0 AS GIPSUP, 0 AS GIPSUU, 0 AS BIZSUW, 0 AS YOOGUM, "
              u"MAX(B.BOOAMT) AS BOODAN "
              u" FROM L503 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
              u" LEFT OUTER JOIN L101 C ON (B.BIZSAB = C.SABUNN) "
              u" LEFT OUTER JOIN L101 G ON (B.GIPSAB = G.SABUNN) "
              u" LEFT OUTER JOIN J104 D ON ('C-025' = D.JOBCDE AND D.CDEKEY = B.TAKCDE) "
              u" WHERE A.BALDAT LIKE CONCAT(:MONTH, '%') "_s;
    }
    sql += agencyFilter;
    if (byCustomer)
        sql += u" AND A.CUSCDE = :CUSCDE "_s;
    return sql + u" GROUP BY A.CUSCDE "_s;
}

// The month's settlement rows per customer, in the columns of returnsPart().
QString settlementPart(const QString &agencyFilter, bool byCustomer)
{
    // The '_' in kMonthRows stands for exactly one character, so 202403 takes a key such as
    // 2024031 but not 20240312. The agency is the one stored in the settlement row, under alias A,
    // not the customer master's. GIPSUP is a rate times the credit and collect parcels: 300 with
    // 100 and 20 of them gives 300 * 120 = 36000. BIZSUW works the same way.
    QString sql =
        u" SELECT A.CUSCDE, MAX(C.CUSNME) AS CUSNME, A.BIZSAB, MAX(E.KORNME) AS BIZSABDSC, "
        u"MAX(A.GIPSAB) AS GIPSAB, MAX(B.KORNME) AS GIPSABDSC, MAX(C.TAKCDE) AS TAKCDE, "
        u"MAX(D.CDENME) AS TAKNME, SUM(A.CHLSIN) AS SINQTY, MAX(A.SINDAN) AS SINDAN, SUM(A.SINAMT) AS "
        u"SINAMT, "
        u"SUM(A.CHLCHK) AS CHKQTY, SUM(A.BANAMT) AS BANAMT, SUM(A.BANCHK) AS BANCHK, SUM(A.BANSIN) AS "
        u"BANSUN, "
        u"SUM(A.AIRAMT) AS AIRAMT, SUM(A.DOOAMT) AS DOOAMT, "
        u"MAX(A.GIPSUW) * (SUM(A.CHLSIN) + SUM(A.CHLCHK)) AS GIPSUP, MAX(A.GIPSUW) AS GIPSUU, "
        u"MAX(A.BIZSUW) * (SUM(A.CHLSIN) + SUM(A.CHLCHK)) AS BIZSUW, 0 AS YOOGUM, MAX(C.BOOAMT) AS BOODAN "
        u" FROM L111_JN3 A LEFT OUTER JOIN L101 B ON (A.GIPSAB = B.SABUNN) "
        u" LEFT OUTER JOIN L101 E ON (A.BIZSAB = E.SABUNN) "
        u" LEFT OUTER JOIN L003 C ON (A.CUSCDE = C.CUSCDE) "
        u" LEFT OUTER JOIN J104 D ON ('C-025' = D.JOBCDE AND D.CDEKEY = C.TAKCDE) "
        u" WHERE "_s +
        kMonthRows + agencyFilter;
    if (byCustomer)
        sql += u" AND A.CUSCDE = :CUSCDE "_s;
    // The sales commission is per agency and customer: one group per both.
    return sql + u" GROUP BY A.CUSCDE, A.BIZSAB "_s;
}

// Sums of one cost table per customer of the month; by CUSCDE.
bool sideSums(const QString &sql, const QString &month, const QString &customer, const QString &column,
              QHash<QString, qint64> &out)
{
    // sql must end inside its WHERE clause, because the customer condition and GROUP BY are
    // appended to it. A blank customer adds no condition, so out receives every customer with rows
    // in the month. A customer without costs gets no entry, which value() later reads as 0. On
    // failure the reason is logged here and the caller tells the user.
    TXDataset q(fKDM->db);
    q.setSQL(sql + (customer.isEmpty() ? QString() : u" AND A.CUSCDE = :CUSCDE "_s) +
             u" GROUP BY A.CUSCDE "_s);
    q.setParam(u"MONTH"_s, month);
    if (!customer.isEmpty())
        q.setParam(u"CUSCDE"_s, customer);
    if (!q.Open()) {
        qCDebug(lcSettlement).noquote() << "monthly statement: side sums failed:" << q.lastError();
        return false;
    }
    for (q.First(); !q.Eof(); q.Next())
        out.insert(q.FieldByName(u"CUSCDE"_s).AsString(), q.FieldByName(column).AsInteger());
    return true;
}

bool isMonth(const QString &text)
{
    // Tests the form only: 202403 passes, an empty field or 2024 does not.
    static const QRegularExpression month(u"^\\d{6}$"_s);
    return month.match(text).hasMatch();
}

} // namespace

TfLI5005::TfLI5005() : TSuperForm(u"LI5005"_s, u"월정산서내역서 조회"_s)
{
    CA = addNavigator({FindB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L550"_s, 3);
    TAXDAT_SA = settlement::addMonthEdit(SA, u"TAXDAT"_s, u"발행월"_s, ttAll, ftPrimaryKey);
    const auto agency = settlement::addAgencyEdit(
        SA, u"Select SABUNN[코드], KORNME[코드명] from L101 WHERE DPTCDE = '701'  "_s);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    const auto customer = settlement::addCustomerEdit(SA, u"거래처"_s, true);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    // Leaving the agency field gives the customer picker its new query; Enter in the field also
    // puts the navigator into browse mode.
    connect(BIZSAB_SA, &TkcCustomEdit::OnExit, this, [this] { BIZSAB_SAExit(); });
    connect(BIZSAB_SA, &QLineEdit::returnPressed, this, [this] { CA->SetCurStateMode(smBrowse); });
    body()->addWidget(SA);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(u"Splitter1"_s);
    framework::grid::addBandedGridArea(DDG, grd2, split,
                                       {.name = u"DDG"_s,
                                        .mode = amDDG,
                                        .modeIndex = 3,
                                        .navigator = CA,
                                        .table = u"L111"_s,
                                        .gridName = u"grd2"_s});
    const int a = grd2->addBand({});
    grd2->addColumn(a, u"COLCNT"_s, u"행번"_s, 40, alCenter);
    // The key of the row: wf_display2() reads the agency back from this column.
    grd2->addColumn(a, u"BIZSAB"_s, u"대리점코드"_s, 70, alLeft, false);
    grd2->addColumn(a, u"BIZSABDSC"_s, u"대리점명"_s, 100, alLeft);
    grd2->addColumn(a, u"SINQTY"_s, u"신용수량"_s, 75);
    grd2->addColumn(a, u"CHKQTY"_s, u"착불수량"_s, 75);
    grd2->addColumn(a, u"BANCHK"_s, u"반품착불수량"_s, 75);
    grd2->addColumn(a, u"BANSUN"_s, u"반품선불수량"_s, 75);
    grd2->addColumn(a, u"SINAMT"_s, u"출고금액"_s, 90, alRight, false);
    grd2->addColumn(a, u"BANAMT"_s, u"반품금액"_s, 90, alRight, false);
    grd2->addColumn(a, u"BIZSUW"_s, u"영업수수료금액"_s, 75, alRight, false);
    grd2->addColumn(a, u"GIPAMT"_s, u"집하금액"_s, 75, alRight, false);
    grd2->init(DDG);
    DDG->setMinimumWidth(200);
    DDG->resize(369, DDG->height());

    framework::grid::addBandedGridArea(DG, grd, split, {.modeIndex = 3, .navigator = CA, .table = u"L111"_s});
    const int b = grd->addBand({});
    grd->addColumn(b, u"COLCNT"_s, u"행번"_s, 40, alCenter);
    // wf_find_grd() searches this column, so the code has to stay in the grid beside the name.
    grd->addColumn(b, u"CUSCDE"_s, u"거래처"_s, 120, alLeft, false);
    grd->addColumn(b, u"CUSNME"_s, u"거래처"_s, 120, alLeft);
    grd->addColumn(b, u"TAKNME"_s, u"택배사명"_s, 95, alLeft);
    grd->addColumn(b, u"GIPSABDSC"_s, u"집하사원"_s, 90, alLeft);
    grd->addColumn(b, u"SINDAN"_s, u"신용단가"_s, 75);
    grd->addColumn(b, u"SINQTY"_s, u"신용수량"_s, 70);
    grd->addColumn(b, u"BANCHK"_s, u"반품착불수량"_s, 70);
    grd->addColumn(b, u"BANSUN"_s, u"반품선불 수량"_s, 70);
    // Not a column of the query: wf_display2() computes it as SINQTY + BANCHK, the rule that the
    // label under the grids spells out.
    grd->addColumn(b, u"GIPQTY"_s, u"정산집하수량"_s, 70);
    grd->addColumn(b, u"SINAMT"_s, u"출고금액"_s, 90, alRight, false);
    grd->addColumn(b, u"BANAMT"_s, u"반품금액"_s, 90, alRight, false);
    grd->addColumn(b, u"GIPAMT"_s, u"집하금액"_s, 75);
    grd->addColumn(b, u"YOOGUM"_s, u"반품추가요금"_s, 70);
    grd->addColumn(b, u"BOOAMT"_s, u"사회적합의비용"_s, 70);
    grd->addColumn(b, u"AIRAMT"_s, u"항공임"_s, 90);
    grd->addColumn(b, u"DOOAMT"_s, u"도선임"_s, 90);
    grd->addColumn(b, u"ETCAMT"_s, u"기타청구비용"_s, 90);
    grd->addColumn(b, u"JUNAMT"_s, u"수수료 합계"_s, 90);
    grd->addColumn(b, u"BUNAMT"_s, u"분실/취소"_s, 90);
    grd->addColumn(b, u"ET1AMT"_s, u"기타비용"_s, 90);
    grd->addColumn(b, u"CHAAMT"_s, u"비용합계"_s, 90);
    grd->addColumn(b, u"GONAMT"_s, u"공급가액"_s, 90);
    grd->addColumn(b, u"VATAMT"_s, u"부가세액"_s, 90);
    grd->addColumn(b, u"TOTAMT"_s, u"청구금액"_s, 90);
    grd->addColumn(b, u"GIPSUU"_s, u"집하수수료 단가"_s, 90);
    grd->addColumn(b, u"GIPSUW"_s, u"집하수수료"_s, 75);
    grd->init(DG);
    split->addWidget(DDG);
    split->addWidget(DG);
    // Extra width goes to the customer grid; the agency list keeps its size when the window grows.
    split->setStretchFactor(1, 1);
    split->setSizes({369, 431});
    body()->addWidget(split, 1);

    kcPanel1 = new QLabel(u"집화수량 = 신용수량+반품착불수량"_s, this);
    kcPanel1->setObjectName(u"kcPanel1"_s);
    body()->addWidget(kcPanel1);

    move(0, 0);
    resize(800, 750);
}

void TfLI5005::wf_InitForm()
{
    SA->clearData();
    // Presets the current month without searching; the grids are filled by a find.
    TAXDAT_SA->setText(QDate::currentDate().toString(u"yyyyMM"_s));
}

void TfLI5005::wf_Find_CA()
{
    wf_display1();
}

void TfLI5005::BIZSAB_SAExit()
{
    // The agency narrows the customers the user may see; it never widens them.
    CUSCDE_SA->GetAttribute()->Query = settlement::agencyCustomerQuery(BIZSAB_SA->text().trimmed());
    CUSCDE_SA->setFocus(Qt::OtherFocusReason);
}

void TfLI5005::wf_display1()
{
    // Emptied first and left without a totals row, so a search that ends early below leaves no old
    // agencies standing.
    grd2->setRecordCount(0);
    grd2->setTotalRow(-1);
    const QString month = TAXDAT_SA->valueText().trimmed();
    const QString agency = BIZSAB_SA->text().trimmed();
    const QString customer = CUSCDE_SA->text().trimmed();
    // One message serves both an unusable month and a search without rows.
    const auto noResult = [this] {
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
    };
    if (!isMonth(month)) {
        noResult();
        return;
    }

    TXDataset inc_qry(fKDM->db);
    inc_qry.setSQL(u" SELECT A.BANGBN FROM J733 A WHERE A.JUUMON = :MONTH ORDER BY A.ADMCHH "_s);
    inc_qry.setParam(u"MONTH"_s, month);
    if (!inc_qry.Open()) {
        qCDebug(lcSettlement).noquote() << "monthly statement: return basis failed:" << inc_qry.lastError();
        ShowMessageDlg(inc_qry.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // The first record by ADMCHH decides. It is kept in a member so that wf_display2() takes the
    // returns from the same source as the agency list. 'Y' selects the scans; anything else, a
    // month without a record included, selects the returns settled by hand.
    m_returnBasis = inc_qry.IsEmpty() ? QString() : inc_qry.FieldByName(u"BANGBN"_s).AsString();

    const bool fromScans = m_returnBasis == u"Y"_s;
    // The same condition on two aliases: settlementPart() has the agency in A, returnsPart() in B.
    // Both use one parameter name, so a single value serves the two halves.
    const QString fa = agency.isEmpty() ? QString() : u" AND A.BIZSAB = :BIZSAB "_s;
    const QString fb = agency.isEmpty() ? QString() : u" AND B.BIZSAB = :BIZSAB "_s;
    // UNION ALL keeps equal rows of the two halves apart until they are summed; a plain UNION
    // would drop duplicates and lower the figures. An agency with 100 credit parcels in the
    // settlement and 5 charged returns becomes one row with SINQTY 100 and BANCHK 5.
    const QString sql =
        u" SELECT C.BIZSAB, MAX(C.BIZSABDSC) AS BIZSABDSC, SUM(C.BIZSUW) AS BIZSUW, SUM(C.SINQTY) AS SINQTY, "
        u"SUM(C.CHKQTY) AS CHKQTY, SUM(C.SINAMT) AS SINAMT, SUM(C.BANAMT) AS BANAMT, SUM(C.BANCHK) AS "
        u"BANCHK, "
        u"SUM(C.BANSUN) AS BANSUN FROM ("_s +
        settlementPart(fa, !customer.isEmpty()) + u" UNION ALL "_s +
        returnsPart(fromScans, fb, !customer.isEmpty()) + u") C GROUP BY C.BIZSAB ORDER BY C.BIZSAB "_s;
    TXDataset SA_QRY(fKDM->db);
    SA_QRY.setSQL(sql);
    SA_QRY.setParam(u"MONTH"_s, month);
    // Bound under the same conditions that put the parameters into the SQL; the two have to change
    // together.
    if (!agency.isEmpty())
        SA_QRY.setParam(u"BIZSAB"_s, agency);
    if (!customer.isEmpty())
        SA_QRY.setParam(u"CUSCDE"_s, customer);
    if (!SA_QRY.Open()) {
        qCDebug(lcSettlement).noquote() << "monthly statement: agency list failed:" << SA_QRY.lastError();
        ShowMessageDlg(SA_QRY.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (SA_QRY.IsEmpty()) {
        noResult();
        return;
    }

    // One record more than there are agencies, for the totals. Three agencies fill records 0 to 2,
    // numbered 1 to 3, and the totals in record 3 carry the number 5.
    const int n = SA_QRY.RecordCount();
    grd2->setRecordCount(n + 1);
    qint64 sinqty = 0, chkqty = 0, banchk = 0, bansun = 0, gipamt = 0, bizsuw = 0;
    int i = 0;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next(), ++i) {
        const auto v = [&](const QString &name) { return SA_QRY.FieldByName(name).AsInteger(); };
        // GIPAMT is not selected but added up here: a SINAMT of 1000000 and a BANAMT of 20000 give
        // 1020000.
        const qint64 gip = v(u"SINAMT"_s) + v(u"BANAMT"_s);
        grd2->setText(i, u"COLCNT"_s, QString::number(i + 1));
        grd2->setText(i, u"BIZSAB"_s, SA_QRY.FieldByName(u"BIZSAB"_s).AsString());
        grd2->setText(i, u"BIZSABDSC"_s, SA_QRY.FieldByName(u"BIZSABDSC"_s).AsString());
        for (const QString &name :
             {u"SINQTY"_s, u"CHKQTY"_s, u"BANCHK"_s, u"BANSUN"_s, u"SINAMT"_s, u"BANAMT"_s, u"BIZSUW"_s})
            grd2->setText(i, name, money(v(name)));
        grd2->setText(i, u"GIPAMT"_s, money(gip));
        sinqty += v(u"SINQTY"_s);
        chkqty += v(u"CHKQTY"_s);
        banchk += v(u"BANCHK"_s);
        bansun += v(u"BANSUN"_s);
        gipamt += gip;
        bizsuw += v(u"BIZSUW"_s);
    }
    // The totals row keeps the numbering of the statement it comes from.
    grd2->setText(n, u"COLCNT"_s, QString::number(n + 2));
    grd2->setText(n, u"BIZSAB"_s, u" "_s);
    grd2->setText(n, u"BIZSABDSC"_s, u"합 계"_s);
    // SINAMT and BANAMT get no total of their own; their sum appears under GIPAMT.
    grd2->setText(n, u"SINQTY"_s, money(sinqty));
    grd2->setText(n, u"CHKQTY"_s, money(chkqty));
    grd2->setText(n, u"BANCHK"_s, money(banchk));
    grd2->setText(n, u"BANSUN"_s, money(bansun));
    grd2->setText(n, u"GIPAMT"_s, money(gipamt));
    grd2->setText(n, u"BIZSUW"_s, money(bizsuw));
    grd2->setTotalRow(n);
    // Has to come before wf_display2(), which takes its agency from the current row.
    grd2->goCell(grd2->FindCi(u"BIZSABDSC"_s), 1);
    wf_display2();
}

void TfLI5005::wf_display2()
{
    grd->setRecordCount(0);
    grd->setTotalRow(-1);
    const QString month = TAXDAT_SA->valueText().trimmed();
    const QString customer = CUSCDE_SA->text().trimmed();
    // Grid rows count from 1; the last record is the totals row.
    const int row = grd2->CurrentDataRow() - 1;
    // With three agencies grd2 has four records, so rows 0 to 2 pass and row 3, the totals, does
    // not. An empty grd2 makes the upper bound -1 and ends here too.
    if (row < 0 || row >= grd2->RecordCount() - 1 || !isMonth(month))
        return;
    const QString agency = grd2->text(row, u"BIZSAB"_s);

    const bool fromScans = m_returnBasis == u"Y"_s;
    // Within one agency a customer has at most one row from each half. Quantities and amounts add
    // up, and SUM(SINDAN) is the settlement's price plus the 0 of the returns. BOODAN comes from
    // the customer master in both halves, so MAX() takes it once where SUM() would double it: 100
    // credit parcels and 5 charged returns at 50 give a BOOAMT of 105 * 50 = 5250.
    const QString sql =
        u" SELECT F.CUSCDE, MAX(F.CUSNME) AS CUSNME, MAX(F.GIPSAB) AS GIPSAB, MAX(F.GIPSABDSC) AS GIPSABDSC, "
        u"SUM(F.SINQTY) AS SINQTY, SUM(F.SINDAN) AS SINDAN, MAX(F.TAKCDE) AS TAKCDE, MAX(F.TAKNME) AS "
        u"TAKNME, "
        u"SUM(F.SINAMT) AS SINAMT, SUM(F.CHKQTY) AS CHKQTY, SUM(F.BANAMT) AS BANAMT, SUM(F.BANCHK) AS "
        u"BANCHK, "
        u"SUM(F.BANSUN) AS BANSUN, SUM(F.AIRAMT) AS AIRAMT, SUM(F.DOOAMT) AS DOOAMT, SUM(F.GIPSUP) AS "
        u"GIPSUW, "
        u"MAX(F.GIPSUU) AS GIPSUU, SUM(F.YOOGUM) AS YOOGUM, "
        u"(SUM(F.SINQTY) + SUM(F.BANCHK)) * MAX(F.BOODAN) AS BOOAMT FROM ("_s +
        settlementPart(u" AND A.BIZSAB = :BIZSAB "_s, !customer.isEmpty()) + u" UNION ALL "_s +
        returnsPart(fromScans, u" AND B.BIZSAB = :BIZSAB "_s, !customer.isEmpty()) +
        u") F GROUP BY F.CUSCDE ORDER BY CUSNME, F.CUSCDE "_s;
    TXDataset SA_QRY(fKDM->db);
    SA_QRY.setSQL(sql);
    SA_QRY.setParam(u"MONTH"_s, month);
    // Both filters name the agency here, so it is bound without a condition.
    SA_QRY.setParam(u"BIZSAB"_s, agency);
    if (!customer.isEmpty())
        SA_QRY.setParam(u"CUSCDE"_s, customer);
    if (!SA_QRY.Open()) {
        qCDebug(lcSettlement).noquote()
            << "monthly statement: customer statement failed:" << SA_QRY.lastError();
        ShowMessageDlg(SA_QRY.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // No message here, unlike wf_display1(): the agency list stays and the customer grid is left
    // empty.
    if (SA_QRY.IsEmpty())
        return;

    // Other costs, payments and the month's closed claims of every customer.
    QHash<QString, qint64> etc, et1, claims;
    // All three sums must be read before a row is written, so a failure leaves the customer grid
    // empty instead of showing bills without their costs or deductions. The || stops at the first
    // query that fails. The sums are not narrowed to the agency; each row below looks up its own
    // customer.
    if (!sideSums(
            u" SELECT A.CUSCDE, SUM(A.BALAMT) AS BALAMT FROM L500 A WHERE A.BALDAT LIKE CONCAT(:MONTH, '%') "_s,
            month, customer, u"BALAMT"_s, etc) ||
        !sideSums(
            u" SELECT A.CUSCDE, SUM(A.BALAMT) AS BALAMT FROM L501 A WHERE A.BALDAT LIKE CONCAT(:MONTH, '%') "_s,
            month, customer, u"BALAMT"_s, et1) ||
        !sideSums(u" SELECT A.CUSCDE, COUNT(*) AS CLICNT, SUM(A.CLIHAP) AS CLIHAP FROM L118 A "
                  u"WHERE A.ENDDAT LIKE CONCAT(:MONTH, '%') AND A.CLIEND = 'Y' "_s,
                  month, customer, u"CLIHAP"_s, claims)) {
        ShowMessageDlg(u"기타비용을 읽지 못했습니다."_s, dkError, {dlgOK}, this, windowTitle());
        return;
    }

    // Every figure in hundredths: the return surcharges keep their fractions
    // of a won up to the billed total, its supply value and VAT.
    static const QStringList kSummed = {u"BOOAMT"_s, u"YOOGUM"_s, u"SINQTY"_s, u"BANCHK"_s, u"BANSUN"_s,
                                        u"GIPQTY"_s, u"GIPAMT"_s, u"AIRAMT"_s, u"DOOAMT"_s, u"ETCAMT"_s,
                                        u"JUNAMT"_s, u"BUNAMT"_s, u"ET1AMT"_s, u"CHAAMT"_s, u"GONAMT"_s,
                                        u"VATAMT"_s, u"TOTAMT"_s};
    // SINDAN is shown as a plain whole number, 250000 as 2500; the other figures, quantities
    // included, go through the money picture.
    const auto shown = [](const QString &name, qint64 value) {
        return name == u"SINDAN"_s ? QString::number(value / 100) : moneyOfHundredths(value);
    };
    QHash<QString, qint64> totals;
    const int n = SA_QRY.RecordCount();
    grd->setRecordCount(n + 1);
    int i = 0;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next(), ++i) {
        const auto v = [&](const QString &name) { return SA_QRY.FieldByName(name).AsInteger(); };
        const QString cuscde = SA_QRY.FieldByName(u"CUSCDE"_s).AsString();
        QHash<QString, qint64> c;
        // Quantities are scaled like the amounts, 12 parcels to 1200, so that shown() can divide
        // every figure by the same 100.
        for (const QString &name :
             {u"SINDAN"_s, u"SINQTY"_s, u"BANCHK"_s, u"BANSUN"_s, u"SINAMT"_s, u"BANAMT"_s, u"BOOAMT"_s,
              u"AIRAMT"_s, u"DOOAMT"_s, u"GIPSUU"_s, u"GIPSUW"_s})
            c[name] = v(name) * 100;
        // Read as a float because an integer read would lose the fraction: 150.25 becomes 15025.
        c[u"YOOGUM"_s] = settlement::roundHalfEven(SA_QRY.FieldByName(u"YOOGUM"_s).AsFloat() * 100.0);
        c[u"GIPQTY"_s] = c[u"SINQTY"_s] + c[u"BANCHK"_s];
        c[u"GIPAMT"_s] = c[u"SINAMT"_s] + c[u"BANAMT"_s];
        c[u"ETCAMT"_s] = etc.value(cuscde) * 100;
        c[u"ET1AMT"_s] = et1.value(cuscde) * 100;
        // The order of these lines matters: c[] yields 0 for a figure not yet set, without an
        // error, so each line must follow the ones it reads. In won, GIPAMT 1020000, DOOAMT 3000,
        // ETCAMT 10000, YOOGUM 150.25 and BOOAMT 5250 make JUNAMT 1038400.25. With claims of 30000
        // and payments of 8000, CHAAMT is 38000 and TOTAMT 1000400.25.
        c[u"JUNAMT"_s] = c[u"GIPAMT"_s] + c[u"DOOAMT"_s] + c[u"AIRAMT"_s] + c[u"ETCAMT"_s] + c[u"YOOGUM"_s] +
                         c[u"BOOAMT"_s];
        c[u"BUNAMT"_s] = claims.value(cuscde) * 100;
        c[u"CHAAMT"_s] = c[u"BUNAMT"_s] + c[u"ET1AMT"_s];
        c[u"TOTAMT"_s] = c[u"JUNAMT"_s] - c[u"CHAAMT"_s];
        // Supply value and VAT are taken out of the billed total; nothing is added on top of it.
        const settlement::VatSplit split = settlement::splitVat(c[u"TOTAMT"_s]);
        c[u"GONAMT"_s] = split.supply;
        c[u"VATAMT"_s] = split.vat;

        grd->setText(i, u"COLCNT"_s, QString::number(i + 1));
        grd->setText(i, u"CUSCDE"_s, cuscde);
        grd->setText(i, u"CUSNME"_s, SA_QRY.FieldByName(u"CUSNME"_s).AsString());
        grd->setText(i, u"TAKNME"_s, SA_QRY.FieldByName(u"TAKNME"_s).AsString());
        grd->setText(i, u"GIPSABDSC"_s, SA_QRY.FieldByName(u"GIPSABDSC"_s).AsString());
        // Each entry of c is written under its own key, so a figure added to c needs a grid column
        // of the same name.
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            grd->setText(i, it.key(), shown(it.key(), it.value()));
        // Adds the hundredths, not the won on display: 100.50 and 100.50 total 201. The VAT total
        // is therefore the sum of the customers' VAT, not a split of the grand total.
        for (const QString &name : kSummed)
            totals[name] += c[name];
    }
    grd->setText(n, u"COLCNT"_s, QString::number(n + 2));
    grd->setText(n, u"CUSNME"_s, u"총 계"_s);
    // The unit prices, SINAMT, BANAMT and GIPSUW are not in kSummed and get no figure in the
    // totals row.
    for (const QString &name : kSummed)
        grd->setText(n, name, shown(name, totals[name]));
    grd->setTotalRow(n);
}

// Gives the 0-based record of the first row with this customer code, or -1 when there is none. The
// result holds only until wf_display2() fills the grid again.
int TfLI5005::wf_find_grd(const QString &fCuscde) const
{
    for (int r = 0; r < grd->RecordCount(); ++r) {
        if (grd->text(r, u"CUSCDE"_s) == fCuscde)
            return r;
    }
    return -1;
}
