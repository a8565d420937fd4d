/*
 * Builds a search form over L222 joined to L111 and shows the matches page by page in one grid.
 * The constructor creates the fields, the columns and the paging bar. A search runs from
 * wf_Find_CA to wf_Display, which turns the fields into one set of conditions used by both a count
 * and a list statement and gives the two to the bar. For each page it adds, the bar signals
 * convertRows, which replaces codes by names and masks personal data in the grid. The column
 * names, the aliases in the list statement and the names looked up in convertRows have to agree.
 */
#include "tfti5014.h"

#include "framework/areas/buttonrow.h"
#include "framework/areas/requiredfield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/lists/masking.h"
#include "framework/session.h"
#include "framework/sqlconditions.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "pagedlistbar.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "trackingtext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Runs during static initialisation, so the class is registered under this name without a call
// from elsewhere in the file.
static const bool registered = framework::formclasses::add<TfTI5014>(u"TfTI5014"_s);

namespace {

constexpr TColor kYellow = 0xC0FFFF; // light yellow (BGR)
constexpr TColor kBlue = 0xFFF0E0;   // pale blue (BGR)

} // namespace

TfTI5014::TfTI5014() : TSuperForm(u"TI5014"_s, u"배송데이타상세조회"_s), m_v101(fKDM->db)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L222"_s, 3);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;

    const auto roles = addRadioRow(
        SA, u"집배송구분"_s, {{u"RG2_0"_s, u"배송"_s}, {u"RG2_1"_s, u"집하"_s}, {u"RG2_2"_s, u"반품"_s}});
    RG2_0 = roles.at(0);
    RG2_1 = roles.at(1);
    RG2_2 = roles.at(2);
    groupOf(roles);
    // clicked comes from a user's click and not from setChecked, so checking RG2_0 below does not
    // run RG2Click. With toggled it would run here, while SNGGBN_SA is still null.
    for (QRadioButton *b : roles)
        connect(b, &QRadioButton::clicked, this, &TfTI5014::RG2Click);
    RG2_0->setChecked(true);

    const auto agency = addAgencyField(SA);
    DAESAB_SA = agency.code;
    DAESABDSC_SA = agency.name;

    SNGGBN_SA = new QComboBox(SA);
    SNGGBN_SA->setObjectName(u"SNGGBN_SA"_s);
    SNGGBN_SA->addItems({u"전체"_s, u"일반"_s, u"반송"_s, u"착지변경"_s});
    SA->addWidget(SNGGBN_SA, u"운송장구분"_s);
    const auto customer = addCustomerField(SA, u"거래처코드"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    ComboBox1 = new QComboBox(SA);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->addItems({u"전  체"_s, u"D+0일"_s, u"D+1일"_s, u"D+2일"_s, u"D+3일"_s, u"D+4일"_s, u"D+5일"_s,
                         u"D+6일"_s, u"D+7일이상"_s});
    // No item is selected at first. The current text is then empty and, like the first item, has
    // no entry in the bands of wf_Display, so neither limits the lead time.
    ComboBox1->setCurrentIndex(-1);
    SA->addWidget(ComboBox1, u"소요기일"_s);
    const auto fare =
        addCodeField(SA, u"WIPGBN"_s, u"요금구분"_s,
                     u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s, u"J104"_s,
                     u"JOBCDE"_s, 1, {.group = u"C-010"_s, .nameLength = 20, .place = {.chars = 3}});
    WIPGBN_SA = fare.code;
    WIPGBNDSC_SA = fare.name;
    const auto others =
        addCheckRow(SA, u"기타조건"_s, {{u"cb1"_s, u"결과미입력+미배송"_s}, {u"cb2"_s, u"오스캔자료포함"_s}});
    cb1 = others.at(0);
    cb2 = others.at(1);
    cb1->setToolTip(u"배달완료가 안되어 있는 데이타 (미배송스캔건은 \"배송구분\"을 이용하세요)"_s);
    body()->addWidget(SA);
    // The captions are kept because RG2Click rewords the one of the dates and hides the one of the
    // waybill kind.
    m_dateLabel = captionOf(SA, range.cell);
    m_kindLabel = captionOf(SA, SNGGBN_SA);
    // Leaving the field while it is not visible brings up no message. wf_Display asks for the
    // value again before each search, without this visibility test.
    connect(DAESAB_SA, &TkcPopEdit::OnExit, this, [this] {
        if (DAESAB_SA->isVisible())
            requireFilled(DAESAB_SA, u"대표대리점을 입력하여 주세요."_s, this);
    });

    TkcGridColAttrs cols;
    TkcGridColAttr number = shell::rowNumberColumn();
    number.BackColor = kBlue;
    cols.add(number);
    // A back of 0 means that the colour set by listColumn stays, so black, which is also 0, cannot
    // be asked for through this helper.
    const auto col = [&cols](const QString &field, const QString &title, int width, bool shown = true,
                             TColor back = 0) {
        TkcGridColAttr a = shell::listColumn(field, title, width, shown, alCenter);
        if (back)
            a.BackColor = back;
        cols.add(a);
    };
    // Each field name from here on is a column or alias of the list statement in wf_Display.
    // Renaming one means renaming it there too, and in convertRows if it is looked up there.
    col(u"ADDDAT"_s, u"인수일자"_s, 70, false);
    col(u"JUPDAT"_s, u"접수일자"_s, 70, false);
    col(u"YEADAT"_s, u"기표지출력"_s, 70, true, kYellow);
    col(u"HISDAT"_s, u"집하일자"_s, 70, true, kYellow);
    col(u"WIPDAT"_s, u"대리점입고일자"_s, 80, true, kYellow);
    col(u"DUNCDE"_s, u"송장번호"_s, 100, true, kYellow);
    col(u"JNGNUM"_s, u"최종코드"_s, 50, false);
    col(u"HANCDEDSC"_s, u"운송장구분"_s, 70, true, kYellow);
    col(u"JNGCDE"_s, u"최종스캔"_s, 90, true, kYellow);
    col(u"SCNJIS"_s, u"스캔대리점"_s, 90, true, kYellow);
    col(u"GIPGII"_s, u"집하대리점"_s, 90);
    col(u"BAEGII"_s, u"배송대리점"_s, 90);
    col(u"CUSNME"_s, u"거래처"_s, 120);
    col(u"DAAJNG"_s, u"박스타입"_s, 50);
    col(u"MEMNME"_s, u"수화인명"_s, 80);
    col(u"OWNTEL"_s, u"수화인전화"_s, 100);
    col(u"MODTEL"_s, u"모바일"_s, 100);
    col(u"OWNADD"_s, u"수화인주소"_s, 200);
    col(u"SNDNME"_s, u"송화인명"_s, 80);
    col(u"SNDTEL"_s, u"송화인전화"_s, 100);
    col(u"SNDMOD"_s, u"송화인모바일"_s, 100);
    col(u"SNDADD"_s, u"송화인주소"_s, 200);
    col(u"WIPGBNDSC"_s, u"요금구분"_s, 60);
    TkcGridColAttr fareCol = shell::listColumn(u"ITMAMT"_s, u"운임"_s, 60, true, alRight);
    fareCol.DataType = dttNumeric;
    fareCol.MaskDefsPicture = u"##,0"_s;
    cols.add(fareCol);
    col(u"CHLSABDSC"_s, u"출고사원"_s, 70);
    col(u"KORNME"_s, u"배송사원"_s, 70);
    col(u"BAECDEDSC"_s, u"배송구분명"_s, 70);
    col(u"BAEDAT"_s, u"배달일자"_s, 70);
    col(u"REVCONDSC"_s, u"관 계"_s, 60);
    col(u"BANGBNDSC"_s, u"반 송"_s, 70, true, kBlue);
    col(u"MIIGBNDSC"_s, u"미배송"_s, 70, true, kBlue);
    col(u"REVMAN"_s, u"인수자성명"_s, 80);
    col(u"REMARK"_s, u"미배송비고"_s, 100);
    col(u"MIGGBNDSC"_s, u"미집하"_s, 70, true, kBlue);
    col(u"REMAR2"_s, u"미집하비고"_s, 100);
    col(u"DATETM"_s, u"완료일시"_s, 100);
    col(u"SOOYOO"_s, u"소요일수"_s, 60);
    col(u"NEWCDE"_s, u"연결송장"_s, 100);
    // Sets DG and grd, which the paging bar below takes, so the grid area has to be made first.
    framework::grid::addGridArea(DG, grd, this,
                                 {.navigator = CA,
                                  .table = u"L111"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone},
                                  .followsEnter = true},
                                 cols);
    const PagedListBar::List list = PagedListBar::addBelow(this, body(), DG, grd);
    pager = list.pager;
    bar = list.bar;
    // The rows arrive with raw codes and unmasked names and numbers; convertRows is given the row
    // range of each added page.
    connect(bar, &PagedListBar::pageAdded, this, &TfTI5014::convertRows);
    resize(800, 750);
}

void TfTI5014::wf_InitForm()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    hideOwnAgency(SA, {DAESAB_SA, DAESABDSC_SA});
}

// Returns are searched by A.YEADAT instead of B.GIPDAT, hence the other date caption. The waybill
// kind is hidden for them because wf_Display leaves it out of the conditions; its selection is
// kept and counts again once another role is clicked.
void TfTI5014::RG2Click()
{
    const bool returns = RG2_2->isChecked();
    SNGGBN_SA->setVisible(!returns);
    if (m_kindLabel)
        m_kindLabel->setVisible(!returns);
    if (auto *label = qobject_cast<QLabel *>(m_dateLabel))
        label->setText(returns ? u"접수일자"_s : u"집하일자"_s);
}

void TfTI5014::wf_Find_CA()
{
    wf_Display();
}

void TfTI5014::wf_Display()
{
    if (!requireFilled(DAESAB_SA, u"대표대리점을 입력하여 주세요"_s, this) ||
        !requireFilled(FRMDAT_SA, u"조회일자를 입력하여 주세요"_s, this))
        return;
    // The dates are compared as text, which matches calendar order for year-first dates of equal
    // length. With 20240310 to 20240301 the end becomes 20240310 and one day is searched. An empty
    // end also sorts before the start and is filled the same way.
    if (FRMDAT_SA->valueText() > TOODAT_SA->valueText())
        TOODAT_SA->setText(FRMDAT_SA->valueText());

    // The role decides which column has to hold the agency: A.YEADAE for returns, A.SABUNN for
    // delivery, A.GIPDAE for pickup. The last two also test PIKCHK and CHNCDE of B, and since a
    // comparison with NULL is not true, this drops L222 rows without an L111 row in spite of the
    // outer join.
    const bool returns = RG2_2->isChecked();
    framework::SqlConditions where;
    where.addDateRange(returns ? u"A.YEADAT"_s : u"B.GIPDAT"_s, FRMDAT_SA->valueText(),
                       TOODAT_SA->valueText());
    where.add(returns ? u"AND (A.YEADAE = :DAESAB) "_s
                      : u"AND (%1 = :DAESAB) AND B.PIKCHK='1' AND B.CHNCDE = '' "_s.arg(
                            RG2_0->isChecked() ? u"A.SABUNN"_s : u"A.GIPDAE"_s),
              u"DAESAB"_s, DAESAB_SA->text());
    where.addIfSet(u"AND B.CUSCDE = :CUSCDE "_s, u"CUSCDE"_s, CUSCDE_SA->text());
    // NULL needs its own test, because neither comparison is true for it.
    if (cb1->isChecked())
        where.add(u"AND (A.BAECDE IS NULL OR A.BAECDE = '' OR A.BAECDE ='05') "_s);
    if (!returns) {
        // The entries follow the order of the items in SNGGBN_SA: index 2, 반송, gives HANCDE = '1'.
        // qBound turns the -1 of an empty selection into 0, which adds no condition.
        static const QString kinds[] = {QString(), u"AND B.HANCDE = '' "_s, u"AND B.HANCDE = '1' "_s,
                                        u"AND B.HANCDE = '2' "_s};
        where.add(kinds[qBound(0, SNGGBN_SA->currentIndex(), 3)]);
    }
    // The keys are the item texts of ComboBox1. An item whose text is changed only there is no
    // longer found, value() returns an empty string, and the search runs without a lead-time
    // limit. D+1일 takes both 1 and 1.5, and the last band takes 7 and everything above.
    static const QHash<QString, QString> bands = {
        {u"D+0일"_s, u"AND A.SOOYOO IN(0.1) "_s}, {u"D+1일"_s, u"AND A.SOOYOO IN(1,1.5) "_s},
        {u"D+2일"_s, u"AND A.SOOYOO IN(2) "_s},   {u"D+3일"_s, u"AND A.SOOYOO IN(3) "_s},
        {u"D+4일"_s, u"AND A.SOOYOO IN(4) "_s},   {u"D+5일"_s, u"AND A.SOOYOO IN(5) "_s},
        {u"D+6일"_s, u"AND A.SOOYOO IN(6) "_s},   {u"D+7일이상"_s, u"AND A.SOOYOO >= 7 "_s}};
    where.add(bands.value(ComboBox1->currentText()));
    // Unless cb2 is ticked, rows without an L111 row are dropped for returns too, whose own
    // conditions do not test B.
    if (!cb2->isChecked())
        where.add(u"AND (B.CUSCDE <> '미등록' AND NOT (B.DUNCDE IS NULL)) "_s);
    where.addIfSet(u"AND B.WIPGBN = :WIPGBN "_s, u"WIPGBN"_s, WIPGBN_SA->text());
    // The conditions name only A and B, so the count does without the other joins. A condition on
    // any other alias would need its join here as well.
    const QString count =
        u"SELECT Count(*) as ALLCNT FROM L222 A LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT "
        u"AND A.DUNCDE = B.DUNCDE) WHERE "_s +
        where.sql;
    // YEADAT is blanked for waybills with PIKCHK '1' unless the customer's CTCBAE is 'C'. GIPGII
    // is the name for A.GIPDAE when PIKCHK is '1', with the customer's GIPSAB as fallback if that
    // name is empty or NULL, and otherwise the name for A.YEADAE. K is the scan whose DUNSLN
    // equals the waybill's CODAMT. HANCDEDSC and SCNJIS leave here as codes and become text in
    // convertRows.
    const QString list =
        u"SELECT 0 AS COLCNT, B.ADDDAT, A.ADDDAT AS JUPDAT, "
        u"IF(J.CTCBAE = 'C', A.YEADAT, IF(B.PIKCHK = '1', '', A.YEADAT)) AS YEADAT, B.GIPDAT AS HISDAT, "
        u"A.WIPDAT, A.DUNCDE, K.JNGNUM, B.HANCDE AS HANCDEDSC, K.JNGCDE, K.POSTSA AS SCNJIS, "
        u"IF(B.PIKCHK = '1', IFNULL(NULLIF(N.KORNME, ''), O.KORNME), P.KORNME) AS GIPGII, M.KORNME AS "
        u"BAEGII, "
        u"J.CUSNME, B.DAAJNG, B.MEMNME, B.OWNTEL, B.MODTEL, B.OWNADD, B.SNDNME, B.SNDTEL, B.SNDMOD, "
        u"B.SNDADD, "
        u"H.CDENME AS WIPGBNDSC, B.ITMAMT, I.KORNME AS CHLSABDSC, C.KORNME, E.CDENME AS BAECDEDSC, A.BAEDAT, "
        u"D.CDENME AS REVCONDSC, F.CDENME AS BANGBNDSC, G.CDENME AS MIIGBNDSC, A.REVMAN, A.REMARK, "
        u"Q.CDENME AS MIGGBNDSC, A.REMAR2, A.DATETM, A.SOOYOO, L.DUNCDE AS NEWCDE, A.GIPSAB AS SABUN1, "
        u"A.MIIGBN, "
        u"A.REVCON, A.BAECDE, B.CUSCDE "
        u"FROM L222 A LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "_s +
        framework::sqljoins::staff(u"C"_s, u"A.BAEDAE"_s, u"A.BAESAB"_s) +
        u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-003' AND D.CDEKEY = A.REVCON) "
        u"LEFT OUTER JOIN J104 E ON (E.JOBCDE = 'C-001' AND E.CDEKEY = A.BAECDE) "
        u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-007' AND F.CDEKEY = A.BANGBN) "
        u"LEFT OUTER JOIN J104 G ON (G.JOBCDE = 'C-007' AND G.CDEKEY = A.MIIGBN) "
        u"LEFT OUTER JOIN J104 H ON (H.JOBCDE = 'C-010' AND H.CDEKEY = B.WIPGBN) "_s +
        framework::sqljoins::staff(u"I"_s, u"A.SACDAE"_s, u"A.SACSAB"_s) +
        u"LEFT OUTER JOIN L003 J ON (J.CUSCDE = B.CUSCDE) "
        u"LEFT OUTER JOIN L117 K ON (K.DUNCDE = B.DUNCDE AND K.DUNSLN = B.CODAMT) "
        u"LEFT OUTER JOIN L111 L ON (L.NEWCDE = A.DUNCDE) "
        u"LEFT OUTER JOIN L101 M ON (M.SABUNN = A.SABUNN) "
        u"LEFT OUTER JOIN L101 N ON (N.SABUNN = A.GIPDAE) "
        u"LEFT OUTER JOIN L101 O ON (O.SABUNN = J.GIPSAB) "
        u"LEFT OUTER JOIN L101 P ON (P.SABUNN = A.YEADAE) "
        u"LEFT OUTER JOIN J104 Q ON (Q.JOBCDE = 'C-030' AND Q.CDEKEY = A.MIGGBN) WHERE "_s +
        where.sql +
        // The progress key: pages neither repeat nor skip rows.
        u"ORDER BY A.ADDDAT, A.DUNCDE "_s;
    // Both statements contain the same where.sql, so one set of parameters serves both.
    bar->open(list, where.params, count, u"검색된 데이타가 없습니다...."_s);
}

QString TfTI5014::wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn)
{
    // Only "2" gives the staff name; any other gbn, an empty one included, gives the agency name.
    return gbn == u"2"_s ? m_v101.name(aSABUNN) : m_v101.agencyName(aSABUNN);
}

// fromRow and toRow count from 1 and are both included, while the text array starts at 0: rows 101
// to 200 are the indexes 100 to 199. The cells are overwritten in place, so a row must pass
// through here once. A second pass would look up an agency name as if it were a staff number.
void TfTI5014::convertRows(int fromRow, int toRow)
{
    const int kind = grd->FindCi(u"HANCDEDSC"_s), scan = grd->FindCi(u"SCNJIS"_s);
    // Pairs a column with the count given to wf_MaskTail: 1 for names, 4 for telephone numbers.
    const QList<QPair<int, int>> masked = {{grd->FindCi(u"MEMNME"_s), 1}, {grd->FindCi(u"SNDNME"_s), 1},
                                           {grd->FindCi(u"OWNTEL"_s), 4}, {grd->FindCi(u"MODTEL"_s), 4},
                                           {grd->FindCi(u"SNDTEL"_s), 4}, {grd->FindCi(u"SNDMOD"_s), 4}};
    for (int row = fromRow - 1; row < toRow; ++row) {
        grd->SetCellOfTextArray(tracking::waybillKindText(grd->GetCellOfTextArray(kind, row).toString()),
                                kind, row);
        grd->SetCellOfTextArray(wf_Rtn_KORNME_V101(grd->GetCellOfTextArray(scan, row).toString(), u"1"_s),
                                scan, row);
        for (const auto &[col, n] : masked)
            grd->SetCellOfTextArray(wf_MaskTail(grd->GetCellOfTextArray(col, row).toString(), n), col, row);
    }
}
