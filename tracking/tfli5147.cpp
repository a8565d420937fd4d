/*
 * Builds an inquiry screen over the order table L111 and turns its search fields into one paged
 * list query. The constructor lays out the search area, the grid and the pager bar; wf_InitForm
 * sets the starting dates and pins the agency for department 601. A search goes through
 * wf_Display, which collects the conditions once and puts the same text and parameters behind a
 * count statement and a list statement for the bar to run. The agency and customer fields also
 * feed the popup queries of later fields, so moving between fields changes what the next popup
 * offers.
 */
#include "tfli5147.h"

#include "framework/areas/buttonrow.h"
#include "framework/areas/requiredfield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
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
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "pagedlistbar.h"
#include "platform/sqlquote.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using framework::lists::maskedNameSql;
using framework::lists::maskedPhoneSql;

// The initialiser is there for its side effect: it registers the form under its class name.
static const bool registered = framework::formclasses::add<TfLI5147>(u"TfLI5147"_s);

TfLI5147::TfLI5147() : TSuperForm(u"LI5147"_s, u"주문데이타 상세 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L111"_s, 3);
    Combodat = new QComboBox(SA);
    Combodat->setObjectName(u"Combodat"_s);
    // The order of these entries is tied to the basis array in wf_Display: index 0 searches
    // ADDDAT, 1 GIPDAT and 2 BANDAT. A new or moved entry needs the same change there.
    Combodat->addItems({u"주문생성일자"_s, u"집하일자"_s, u"반품완료일자"_s});
    const DateRange range = addDateRange(SA, u"조회일자"_s, Combodat);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;

    // The short codes get narrow edits.
    const auto narrow = [](const QString &group, int chars) {
        return CodeFieldOptions{.group = group, .place = {.chars = chars}};
    };
    // f is reused for the code fields below, so its two edits have to be stored in the members
    // before the next assignment overwrites them.
    auto f =
        addCodeField(SA, u"GIPSAB"_s, u"집하대리점"_s,
                     u"Select SABUNN[사원코드], KORNME[사원명] from L101 where   DPTCDE in ('401', '601')"_s,
                     u"L101"_s, u"KORNME"_s, 16, {.nameField = u"GIPNME"_s});
    GIPSAB_SA = f.code;
    GIPNME_SA = f.name;
    f = addCustomerField(SA, u"거래처코드"_s);
    CUSCDE_SA = f.code;
    CUSNME_SA = f.name;
    f = addCodeField(SA, u"WIPGBN"_s, u"선/착불"_s,
                     u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE (JOBCDE = 'C-010') "_s, u"J104"_s,
                     u"JOBCDE"_s, 1, narrow(u"C-010"_s, 3));
    WIPGBN_SA = f.code;
    WIPGBNDSC_SA = f.name;
    f = addCodeField(SA, u"PIKCHK"_s, u"픽업구분"_s,
                     u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE (JOBCDE = 'C-008') "_s, u"J104"_s,
                     u"JOBCDE"_s, 1, narrow(u"C-008"_s, 3));
    PIKCHK_SA = f.code;
    PIKCHKDSC_SA = f.name;
    // Layouts belong to a customer, so this query with gCUSCDE is a starting value; the OnEnter
    // handler below replaces it with one for the customer in the search area.
    f = addCodeField(SA, u"CUSSLN"_s, u"레이아웃"_s,
                     u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= "_s + sqlQuote(gCUSCDE),
                     u"J117"_s, u"LAYNME"_s, 4, narrow({}, 6));
    CUSSLN_SA = f.code;
    CUSSLNDSC_SA = f.name;
    f = addCodeField(
        SA, u"BAECDE"_s, u"배달구분"_s,
        u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE (JOBCDE = 'C-001' AND CDEKEY IN('01','02','05')) "_s,
        u"J104"_s, u"JOBCDE"_s, 2, narrow(u"C-001"_s, 4));
    BAECDE_SA = f.code;
    BAECDEDSC_SA = f.name;

    // The members below rely on the buttons coming back in the order listed. RB3 adds no
    // condition: wf_Display tests just RB1 and RB2.
    const auto states = addRadioRow(SA, u"인수구분"_s,
                                    {{u"RB1"_s, u"등록"_s}, {u"RB2"_s, u"미등록"_s}, {u"RB3"_s, u"전체"_s}});
    RB1 = states.at(0);
    RB2 = states.at(1);
    RB3 = states.at(2);
    RB1->setChecked(true);
    const auto subsets = addCheckRow(SA, u"입력구분"_s,
                                     {{u"cb1"_s, u"개별송장 리스트 보기"_s},
                                      {u"CB2"_s, u"분류코드 누락건 보기"_s},
                                      {u"CB3"_s, u"착지변경건 제외"_s}},
                                     2);
    cb1 = subsets.at(0);
    CB2 = subsets.at(1);
    CB3 = subsets.at(2);
    body()->addWidget(SA);

    // The customers of the chosen agency; its own customer rights stay in force.
    connect(GIPSAB_SA, &TkcPopEdit::OnExit, this, [this] {
        // The rights text may or may not bring its own where clause, so the joining word is chosen
        // by looking for one: a text with " where " in it gets " AND ", a plain select gets "
        // where ". The agency goes in through sqlQuote because this is plain query text with no
        // parameter to bind. The brackets around the two ENDDAT tests keep their OR from bypassing
        // the agency test and the rights.
        const QString rights = TfKDM::gm_cuscdeauthority_make(QString());
        CUSCDE_SA->GetAttribute()->Query =
            rights + (rights.contains(u" where "_s, Qt::CaseInsensitive) ? u" AND "_s : u" where "_s) +
            u"((ENDDAT = '' OR ENDDAT IS NULL) AND (BIZSAB = "_s + sqlQuote(GIPSAB_SA->text()) + u")) "_s;
    });
    // Rebuilt on entry rather than when the customer changes, so the popup follows whatever
    // customer code stands in the field at that moment.
    connect(CUSSLN_SA, &TkcPopEdit::OnEnter, this, [this] {
        CUSSLN_SA->GetAttribute()->Query =
            u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= "_s + sqlQuote(CUSCDE_SA->text());
    });

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    // Right alignment doubles as the mark of an amount: alRight also makes the column numeric with
    // a thousands picture, so 12500 reads 12,500. Passing alRight for a text column would change
    // its type too.
    const auto col = [&cols](const QString &field, const QString &title, int width, bool shown = true,
                             TAlign align = alCenter) {
        TkcGridColAttr a = shell::listColumn(field, title, width, shown, align);
        if (align == alRight) {
            a.DataType = dttNumeric;
            a.MaskDefsPicture = u"#,##0"_s;
        }
        cols.add(a);
    };
    col(u"INNENDDSC"_s, u"등록현황"_s, 50);
    col(u"WIPGBN"_s, u"요금구분"_s, 40, false);
    col(u"WIPGBNDSC"_s, u"요금구분"_s, 60);
    col(u"PIKCHKDSC"_s, u"픽업구분"_s, 60);
    col(u"BAECDEDSC"_s, u"배송현황"_s, 60);
    col(u"JNGCDE"_s, u"최종스캔"_s, 80);
    col(u"SCNJIS"_s, u"스캔대리점"_s, 90, true, alLeft);
    col(u"CUSCDE"_s, u"거래처"_s, 80, false);
    // Hidden for users of the customer class; the query selects the name either way.
    col(u"CUSNME"_s, u"거래처"_s, 120, gUserClass != u"거래처"_s);
    col(u"LAYNMEDSC"_s, u"레이아웃"_s, 90);
    col(u"ADDDAT"_s, u"접수일자"_s, 70);
    col(u"GIPDAT"_s, u"집하일자"_s, 70);
    // Both columns are built from one attribute object: the second changes field and title and
    // keeps the width, the centring and the numeric type. They bypass col() because there the
    // numeric type comes with right alignment and the thousands picture.
    TkcGridColAttr batch = shell::listColumn(u"ADMCHH"_s, u"관리차수"_s, 50, true, alCenter);
    batch.DataType = dttNumeric;
    cols.add(batch);
    batch.FieldName = u"ADMSER"_s;
    batch.Title = u"관리번호"_s;
    cols.add(batch);
    col(u"BAEDAT"_s, u"배달일자"_s, 70);
    col(u"BANDAT"_s, u"반품일자"_s, 70);
    col(u"DAAJNG"_s, u"박스타입"_s, 50);
    col(u"DUNCDE"_s, u"송장번호"_s, 100);
    col(u"NEWCDE"_s, u"반품/맞교환\n송장번호"_s, 90, false);
    col(u"PIKCDE"_s, u"픽업구분"_s, 60, false);
    col(u"ORDNME"_s, u"주문자"_s, 80);
    col(u"ORDCDE"_s, u"주문번호"_s, 110, true, alLeft);
    col(u"MEMNME"_s, u"수화인"_s, 80);
    col(u"OWNZIP"_s, u"수화인우편번호"_s, 60, true, alLeft);
    col(u"OWNADD"_s, u"수화인주소"_s, 200, true, alLeft);
    col(u"OWNTEL"_s, u"수화인전화번호"_s, 100, true, alLeft);
    col(u"MODTEL"_s, u"수화인휴대폰"_s, 100, true, alLeft);
    col(u"ITMLST"_s, u"품목"_s, 200);
    col(u"ITMOPT"_s, u"옵션1"_s, 120);
    col(u"ITMOP1"_s, u"옵션2"_s, 120);
    col(u"ADMEMO"_s, u"배송메모"_s, 150);
    col(u"SNDNME"_s, u"송화인"_s, 80);
    col(u"SNDADD"_s, u"송화인주소"_s, 200, true, alLeft);
    col(u"SNDTEL"_s, u"송화인전화번호"_s, 100, true, alLeft);
    col(u"SNDMOD"_s, u"송화인휴대폰"_s, 100, true, alLeft);
    col(u"BAECDE"_s, u"배송코드"_s, 50, false);
    col(u"TAKCDE"_s, u"택배사"_s, 50, false);
    col(u"ITMAMT"_s, u"운임"_s, 60, true, alRight);
    col(u"AIRAMT"_s, u"항공료"_s, 60, true, alRight);
    col(u"DOOAMT"_s, u"도선료"_s, 60, true, alRight);
    // Fills DG and grd, which the pager bar below takes as arguments, so it has to run first.
    framework::grid::addGridArea(DG, grd, this,
                                 {.navigator = CA,
                                  .table = u"L111"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone},
                                  .followsEnter = true},
                                 cols);
    const PagedListBar::List list = PagedListBar::addBelow(this, body(), DG, grd);
    pager = list.pager;
    bar = list.bar;
    resize(800, 750);
}

void TfLI5147::wf_InitForm()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    // Users of department 601 search for their own agency: code and name come from the session and
    // the code field is locked. For others the field is explicitly enabled.
    if (gDPTCDE == u"601"_s) {
        GIPSAB_SA->setText(gSABUNN);
        GIPNME_SA->setText(gKORNME);
        GIPSAB_SA->setEnabled(false);
    } else {
        GIPSAB_SA->setEnabled(true);
    }
}

void TfLI5147::wf_Find_CA()
{
    wf_Display();
}

void TfLI5147::wf_Display()
{
    // The agency is mandatory. Without it the method returns before the bar is touched, so no
    // query runs.
    if (!requireFilled(GIPSAB_SA, u"영업대리점 코드를 입력하여 주세요.."_s, this))
        return;
    // The date range has to be added first: the text lands right after WHERE, and the fragments
    // that follow open with AND. They also end in a blank, which keeps the next one or the closing
    // order by apart.
    framework::SqlConditions where;
    // Indexed by the entry chosen in Combodat. qBound turns the -1 of a combo box without a
    // selection into 0, so the search falls back to ADDDAT instead of reading outside the array.
    static const QString basis[] = {u"A.ADDDAT"_s, u"A.GIPDAT"_s, u"A.BANDAT"_s};
    where.addDateRange(basis[qBound(0, Combodat->currentIndex(), 2)], FRMDAT_SA->valueText(),
                       TOODAT_SA->valueText());
    where.add(u"AND (  ( H.GIPSAB = :GIPSAB)) "_s, u"GIPSAB"_s, GIPSAB_SA->text());
    where.addIfSet(u"AND A.CUSCDE  = :CUSCDE "_s, u"CUSCDE"_s, CUSCDE_SA->text());
    where.addIfSet(u"AND A.WIPGBN = :WIPGBN "_s, u"WIPGBN"_s, WIPGBN_SA->text());
    where.addIfSet(u"AND A.PIKCHK =  :PIKCHK "_s, u"PIKCHK"_s, PIKCHK_SA->text());
    where.addIfSet(u"AND A.CUSSLN = :CUSSLN "_s, u"CUSSLN"_s, CUSSLN_SA->text());
    if (cb1->isChecked())
        where.add(u"AND A.ADMCHH = '998' "_s);
    // A row whose INNEND is neither 'Y' nor blank turns up only under the third choice, where the
    // list labels it 미등록.
    if (RB1->isChecked())
        where.add(u"AND A.INNEND = 'Y' "_s);
    else if (RB2->isChecked())
        where.add(u"AND A.INNEND = '' "_s);
    // Picking 05 binds an empty BAECDE and so finds the orders whose delivery code is blank; 01
    // and 02 are compared as they are. The emptiness test is made on the edit and not on the bound
    // value, which may be empty on purpose.
    if (!BAECDE_SA->text().isEmpty())
        where.add(u"AND A.BAECDE  = :BAECDE "_s, u"BAECDE"_s,
                  BAECDE_SA->text() == u"05"_s ? QString() : BAECDE_SA->text());
    if (CB2->isChecked())
        where.add(u"AND A.BUNRUU = '' "_s);
    if (CB3->isChecked())
        where.add(u"AND A.HANCDE =  '' "_s);

    // The join with L003 must stay in the count because the agency condition reads H.GIPSAB. That
    // condition also drops orders whose customer has no L003 row, although the join is an outer
    // one. The other joins of the list are left out here, so count and list agree as long as each
    // of those finds at most one row per order.
    const QString count =
        u"SELECT Count(*) as ALLCNT FROM L111 A LEFT OUTER JOIN L003 H ON (H.CUSCDE = A.CUSCDE) "
        u"WHERE "_s +
        where.sql;
    // PIKCHKDSC merges two codes. With HANCDE blank, PIKCHK '1' gives 일반 and '2' gives 반품; PIKCHK
    // '1' with HANCDE '2' makes '12', falls through to the inner CASE and reads 착지변경. The scan
    // columns come from the L117 row whose DUNSLN equals the order's CODAMT, and the name in
    // SCNJIS is reached from there through G101 and L101. Names and telephone numbers pass through
    // the masking SQL, so the grid never receives them in full.
    const QString list =
        u"SELECT 0 AS COLCNT, IF(A.INNEND = 'Y', '등록', '미등록') AS INNENDDSC, A.WIPGBN, J.CDENME AS "
        u"WIPGBNDSC, "
        u"CASE CONCAT(A.PIKCHK, A.HANCDE) WHEN '1' THEN '일반' WHEN '2' THEN '반품' ELSE "
        u"CASE A.HANCDE WHEN '1' THEN '반송' WHEN '2' THEN '착지변경' ELSE '' END END AS PIKCHKDSC, "
        u"L.CDENME AS BAECDEDSC, O.JNGCDE, Q.KORNME AS SCNJIS, A.CUSCDE, H.CUSNME, N.LAYNME AS LAYNMEDSC, "
        u"A.ADDDAT, A.GIPDAT, A.ADMCHH, A.ADMSER, A.BAEDAT, A.BANDAT, A.DUNCDE, A.NEWCDE, A.PIKCDE, "
        u"A.ORDNME, "
        u"A.ORDCDE, "_s +
        maskedNameSql(u"A.MEMNME"_s) + u" AS MEMNME, A.OWNZIP, A.OWNADD, "_s + maskedPhoneSql(u"A.OWNTEL"_s) +
        u" AS OWNTEL, "_s + maskedPhoneSql(u"A.MODTEL"_s) +
        u" AS MODTEL, A.ITMLST, A.ITMOPT, A.ITMOP1, A.ADMEMO, "_s + maskedNameSql(u"A.SNDNME"_s) +
        u" AS SNDNME, A.SNDADD, "_s + maskedPhoneSql(u"A.SNDTEL"_s) + u" AS SNDTEL, "_s +
        maskedPhoneSql(u"A.SNDMOD"_s) +
        u" AS SNDMOD, A.BAECDE, A.DAAJNG, A.TAKCDE, A.ITMAMT, A.AIRAMT, A.DOOAMT "
        u"FROM L111 A LEFT OUTER JOIN L003 H ON (H.CUSCDE = A.CUSCDE) "
        u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = A.WIPGBN) "
        u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-001' AND L.CDEKEY = A.BAECDE) "
        u"LEFT OUTER JOIN J117 N ON (N.CUSCDE = A.CUSCDE AND N.CUSSLN = A.CUSSLN) "
        u"LEFT OUTER JOIN L117 O ON (O.DUNCDE = A.DUNCDE AND O.DUNSLN = A.CODAMT) "
        u"LEFT OUTER JOIN G101 P ON (P.SABUN1 = O.POSTSA AND P.SABUNN = O.SABUNN) "
        u"LEFT OUTER JOIN L101 Q ON (Q.SABUNN = P.SABUNN) WHERE "_s +
        where.sql + u"order by A.ADDDAT, A.CUSCDE, A.ADMCHH, A.ADMSER, A.DUNCDE "_s;
    const int total = bar->open(list, where.params, count, u"조회된 결과가 없습니다..."_s);
    // Rows found move the focus to the grid, and zero returns it to the start date for another
    // try. A negative total matches neither branch and leaves the focus alone.
    if (total > 0)
        grd->setFocus(Qt::OtherFocusReason);
    else if (total == 0)
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
}
