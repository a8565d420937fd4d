/*
 * Searches waybills in L111, shows them in an editable grid, and saves or deletes them together
 * with the rows of other tables that hang on them. A search starts from one of two tabs: the
 * detailed one pages its list through PagedListBar, the number tab reads its matches in one go and
 * closes the pager. Saving a row runs through grdEndRowEdit, which checks and completes the cells,
 * opens the transaction and lets writeRow issue the statements in a fixed order. The grid's cells
 * are the shared state: writeRow compares them with their earlier texts to decide which follow-up
 * writes are needed. wf_InitForm sets the defaults and reads the closing month that later saves
 * are checked against.
 */
#include "tfle5127.h"

#include "framework/areas/areavalidation.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "framework/zipsearch.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"
#include "renumbering.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tfle5227search.h"
#include "tracking/pagedlistbar.h"
#include "waybillrules.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

// Exists for the side effect of its initialiser: the class is registered under this name during
// static initialisation, without a call from anywhere. The variable's value is not read.
static const bool registered = framework::formclasses::add<TfLE5127>(u"TfLE5127"_s);

namespace {

// Background of the columns the user cannot type in. The waybill number column takes it too unless
// the department may renumber.
constexpr TColor kShaded = 0xFFF4F0;
// Shown when the closing month cannot be read before a save, and handed to saveFailureText along
// with the error of a failed write.
const QString kNotWritten = QStringLiteral("데이타가 저장이 안되었습니다");

// The list's columns and joins; its conditions follow "WHERE".
const QString kListColumns =
    u"SELECT A.*, 0 AS COLCNT, B.CUSNME AS CUSNME, "
    u"IFNULL(C.KORNME, (SELECT E.KORNME FROM G101 E WHERE E.SABUN1 = A.GIPSAB ORDER BY E.SABUNN LIMIT 1)) "
    u"AS GIPSABDSC, D.KORNME AS BANSABDSC, H.CDENME AS PIKCHKDSC, I.CDENME AS WIPGBNDSC, "
    u"J.CDENME AS AIRGBNDSC, K.CDENME AS DOOGBNDSC, M.CDENME AS TAKCDEDSC FROM L111 A "_s;
// Outer joins, so a waybill whose customer, staff or code is unknown still appears, with an empty
// description. J104 is joined five times, once for each described code column, and pinned to its
// code group by JOBCDE. The aliases must stay in step with those used in kListColumns.
const QString kDescriptions = u"LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) "
                              u"LEFT OUTER JOIN L101 C ON (C.SABUNN = A.GIPSAB) "
                              u"LEFT OUTER JOIN L101 D ON (D.SABUNN = A.BANSAB) "
                              u"LEFT OUTER JOIN J104 H ON (H.JOBCDE = 'C-008' AND H.CDEKEY = A.PIKCHK) "
                              u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-010' AND I.CDEKEY = A.WIPGBN) "
                              u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = A.AIRGBN) "
                              u"LEFT OUTER JOIN J104 K ON (K.JOBCDE = 'C-010' AND K.CDEKEY = A.DOOGBN) "
                              u"LEFT OUTER JOIN J104 M ON (M.JOBCDE = 'C-025' AND M.CDEKEY = A.TAKCDE) "_s;
// Joined only for the ferry choice of the detailed search, whose condition asks for L.ZIPCDE IS
// NOT NULL and so keeps just the waybills whose zip code J708 lists. The select list takes nothing
// from L, so the other searches go without it.
const QString kFerryJoin = u"LEFT OUTER JOIN J708 L ON (L.ZIPCDE = A.OWNZIP) "_s;
// Paging by LIMIT and OFFSET needs an order without ties, or a row could appear on two pages or on
// none. ADDDAT and DUNCDE, the two key columns of the grid, are both in it and settle ties within
// a customer.
const QString kOrder = u" order by A.CUSCDE,A.ADDDAT,A.ADMSER,A.DUNCDE"_s;

// One page of the detailed search: its waybills chosen first on their keys and
// order alone, only those read whole and described. from: L111 A with what the
// conditions need joined (J708 has one row a zip code at most, so the page
// neither gains nor loses rows by it).
QString freightPage(const QString &from, const QString &where, int offset, int size)
{
    // The order stands twice on purpose: inside, it decides which keys fall on the page; outside,
    // it sorts the described rows again, since a join promises no order. The arg calls bind to the
    // last literal alone, so a percent sign in the conditions is left untouched: size 100 and
    // offset 200 give LIMIT 100 OFFSET 200.
    return kListColumns + u"JOIN (SELECT A.ADDDAT, A.DUNCDE, A.CUSCDE, A.ADMSER FROM "_s + from +
           u"WHERE "_s + where + kOrder +
           u" LIMIT %1 OFFSET %2) P ON (P.ADDDAT = A.ADDDAT AND P.DUNCDE = "
           u"A.DUNCDE) "_s.arg(size)
               .arg(offset) +
           kDescriptions + kOrder;
}

// Columns that CUSCDE_SAChange shows or hides as one group. Every name here must also be a column
// of the grid, because FindCi's result is used there without a check.
const QStringList kSenderColumns = {u"SNDNME"_s, u"SNDZIP"_s, u"SNDAD1"_s,
                                    u"SNDAD2"_s, u"SNDTEL"_s, u"SNDMOD"_s};

} // namespace

TfLE5127::TfLE5127() : TSuperForm(u"LE5127"_s, u"화물정보수정입력"_s)
{
    // Made first, because both search panels and the grid area are given this navigator when they
    // are set up.
    CA = addNavigator({FindB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    pc = new QTabWidget(this);
    pc->setObjectName(u"pc"_s);
    SA = new TkcPanel(pc);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"A102"_s});
    SA->setFieldColumns(3);
    Combodat = new QComboBox;
    Combodat->setObjectName(u"Combodat"_s);
    // The item order matters: wf_Find_CA reads the index, where 1 searches by pickup date (GIPDAT)
    // and anything else by receipt date (ADDDAT).
    Combodat->addItems({u"주문생성일자"_s, u"집하일자"_s});
    const DateRange range = addDateRange(SA, u"조회일자"_s, Combodat);
    ADDDAT_SA = range.from;
    ADDDA1_SA = range.to;
    ADDDAT_SA->setObjectName(u"ADDDAT_SA"_s);
    ADDDA1_SA->setObjectName(u"ADDDA1_SA"_s);
    const auto code = [this](const QString &field, const QString &title, int length, const QString &query,
                             const QString &joinTable, const QString &joinField, const QString &group,
                             const QString &nameField) {
        return screens::addSearchCode(SA,
                                      {field, title, length, query, joinTable, joinField, group, nameField});
    };
    auto f = screens::addCustomer(SA);
    CUSCDE_SA = f.code;
    CUSNME_SA = f.name;
    const QString kinds = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-008' "_s;
    f = code(u"PIKCHK"_s, u"픽업구분"_s, 1, kinds, u"J104"_s, u"JOBCDE"_s, u"C-008"_s, u"PIKCHKDSC"_s);
    PIKCHK_SA = f.code;
    PIKCHKDSC_SA = f.name;
    // Upper end of a code range that starts at PIKCHK. It is read only when PIKCHK is filled in;
    // typed alone it has no effect on the search.
    f = code(u"PIKCH1"_s, u"~"_s, 1, kinds, u"J104"_s, u"JOBCDE"_s, u"C-008"_s, u"PIKCH1DSC"_s);
    PIKCH1_SA = f.code;
    PIKCH1DSC_SA = f.name;
    f = code(u"SAABUN"_s, u"집하사원"_s, 16, u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101"_s,
             u"L101"_s, u"KORNME"_s, {}, u"SAANME"_s);
    SAABUN_SA = f.code;
    SAANME_SA = f.name;
    f = code(u"WIPGBN"_s, u"요금구분"_s, 1,
             u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s, u"J104"_s,
             u"JOBCDE"_s, u"C-010"_s, u"WIPGBNDSC"_s);
    WIPGBN_SA = f.code;
    WIPGBNDSC_SA = f.name;
    // Builds one row of radio buttons in a widget of its own. Qt makes radio buttons exclusive
    // among those with the same parent, so the separate box keeps a choice in one group from
    // clearing the other. The first item starts checked, which in both groups is the one that adds
    // no condition.
    const auto radios = [this](const QString &caption, const QList<std::pair<QString, QString>> &items,
                               int span) {
        auto *box = new QWidget(SA);
        QList<QRadioButton *> made;
        QList<Item> row;
        for (const auto &[name, text] : items) {
            auto *b = new QRadioButton(text, box);
            b->setObjectName(name);
            row << b;
            made << b;
        }
        made.first()->setChecked(true);
        row << Stretch{};
        Group(box, Row(row).margins(0));
        SA->addWidget(box, caption, span);
        return made;
    };
    const auto registration =
        radios(u"등록구분"_s, {{u"rb1"_s, u"전체"_s}, {u"rb2"_s, u"등록"_s}, {u"rb3"_s, u"미등록"_s}}, 1);
    rb1 = registration[0];
    rb2 = registration[1];
    rb3 = registration[2];
    const auto destination = radios(u"배송지구분"_s,
                                    {{u"rb_1"_s, u"전체"_s},
                                     {u"rb_2"_s, u"미등록데이타"_s},
                                     {u"rb_3"_s, u"항공료"_s},
                                     {u"rb_4"_s, u"도선료"_s}},
                                    2);
    rb_1 = destination[0];
    rb_2 = destination[1];
    rb_3 = destination[2];
    rb_4 = destination[3];
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    // The handler works on grd, which is created further down, so nothing between here and the
    // grid's creation may change the customer code.
    connect(CUSCDE_SA, &TkcPopEdit::OnChange, this, [this] { CUSCDE_SAChange(); });
    pc->addTab(SA, u"상세조회"_s);

    SA1 = new TkcPanel(pc);
    SA1->setObjectName(u"SA1"_s);
    SA1->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"A102"_s});
    // The length of 13 goes with DUNCDE_SAChange, which starts the search as soon as the text
    // reaches that size. Change both together.
    DUNCDE_SA = SA1->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"송장번호"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 13, .chars = 16});
    connect(DUNCDE_SA, &TkcEdit::OnChange, this, [this] { DUNCDE_SAChange(); });
    connect(SA1, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    pc->addTab(SA1, u"송장번호조회"_s);
    // With a vertical policy of Maximum the tabs never grow beyond their size hint, which leaves
    // the spare height of the window to the grid.
    pc->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    body()->addWidget(pc);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    // Department 103 may type over a waybill's number; for the others the column is read-only. A
    // changed number takes the renumbering path in writeRow.
    const bool renumbers = gDPTCDE == u"103"_s;
    // Text columns typed as they are.
    const auto text = [&cols](const QString &field, const QString &title, int width, int length) {
        cols.add({.Title = title, .Width = width, .FieldName = field, .Length = double(length)});
    };
    // Columns with no width that the user does not see. The code still needs them: the customer
    // code is used to look up the price, and the joined addresses are filled in before each save.
    const auto hidden = [&cols](const QString &field, const QString &title, bool readOnly, TDataType type) {
        cols.add({.Title = title,
                  .Width = 0,
                  .Visible = false,
                  .ReadOnly = readOnly,
                  .FieldName = field,
                  .DataType = type,
                  .Length = 300});
    };
    // Descriptions fetched through the joins of the list query, not fields of L111. They are
    // read-only, with transaction type ttNone.
    const auto shaded = [&cols](const QString &field, const QString &title, int width) {
        cols.add({.Title = title,
                  .Width = width,
                  .ReadOnly = true,
                  .BackColor = kShaded,
                  .InputType = itNone,
                  .FieldName = field,
                  .TransactionType = ttNone,
                  .FieldType = ftForeignKeyName});
    };
    const auto number = [&cols](const QString &field, const QString &title, int width) {
        cols.add({.Title = title,
                  .Width = width,
                  .Align = alRight,
                  .FieldName = field,
                  .DataType = dttNumeric,
                  .Length = 9,
                  .MaskDefsPicture = u"#,##0"_s});
    };
    const auto date = [&cols](const QString &field, const QString &title) {
        cols.add({.Title = title,
                  .Width = 80,
                  .InputType = itPopup,
                  .PopupType = ptCalendar,
                  .FieldName = field,
                  .DataType = dttDate,
                  .Length = 10});
    };
    const auto popup = [&cols](const QString &field, const QString &title, int width, const QString &query,
                               const QString &table, const QString &joinField, const QString &group,
                               bool checked) {
        cols.add({.Title = title,
                  .Width = width,
                  .InputType = itPopup,
                  .PopupType = ptDefault,
                  .FieldName = field,
                  .FieldType = ftForeignKey,
                  .Length = 16,
                  .Query = query,
                  .JoinTable = table,
                  .JoinField = joinField,
                  .JoinCritiriaValue = group,
                  .IsChkValidation = checked});
    };
    // A popup column without a query of its own: grdEllipsClick recognises OWNZIP and SNDZIP by
    // position and opens the zip search for them instead of the grid's popup. A further zip column
    // would have to be added there as well.
    const auto zip = [&cols](const QString &field, const QString &title) {
        cols.add({.Title = title, .Width = 60, .InputType = itPopup, .FieldName = field, .Length = 7});
    };
    hidden(u"CUSCDE"_s, u"거래처"_s, true, dttCharacter);
    cols.add({.Title = u"인수일자"_s,
              .Width = 70,
              .ReadOnly = true,
              .BackColor = kShaded,
              .FieldName = u"ADDDAT"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttDate,
              .Length = 10});
    hidden(u"ADMCHH"_s, u"관리차수"_s, false, dttNumeric);
    hidden(u"ADMSER"_s, u"일련번호"_s, true, dttNumeric);
    shaded(u"CUSNME"_s, u"거래처명"_s, 110);
    text(u"MEMNME"_s, u"수취인명"_s, 80, 50);
    text(u"OWNTEL"_s, u"수취인전화"_s, 100, 30);
    text(u"MODTEL"_s, u"수취인핸드폰"_s, 100, 30);
    zip(u"OWNZIP"_s, u"수.우편번호"_s);
    text(u"OWNAD1"_s, u"수취인주소 1"_s, 200, 200);
    text(u"OWNAD2"_s, u"수취인주소 2"_s, 150, 200);
    hidden(u"OWNADD"_s, u"수취인주소"_s, true, dttCharacter);
    cols.add({.Title = u"송장번호"_s,
              .Width = 100,
              .ReadOnly = !renumbers,
              .BackColor = renumbers ? clNone : kShaded,
              .FieldName = u"DUNCDE"_s,
              .FieldType = ftPrimaryKey,
              .Length = 20});
    text(u"ORDCDE"_s, u"주문번호"_s, 110, 50);
    text(u"CHNCDE"_s, u"연결송장번호"_s, 100, 20);
    date(u"GIPDAT"_s, u"집하일자"_s);
    popup(u"GIPSAB"_s, u"집하사원"_s, 80, u"select SABUNN[코드], KORNME[코드명] from V101 "_s, u"L101"_s,
          u"KORNME"_s, {}, false);
    shaded(u"GIPSABDSC"_s, u"집하사원명"_s, 90);
    text(u"CHLEND"_s, u"본사출고"_s, 50, 1);
    text(u"CHLEN1"_s, u"타택배출고"_s, 50, 1);
    hidden(u"ORDSER"_s, u"일련번호"_s, false, dttCharacter);
    text(u"SNDNME"_s, u"송화인명"_s, 80, 50);
    zip(u"SNDZIP"_s, u"송.우편번호"_s);
    text(u"SNDAD1"_s, u"송화인주소 1"_s, 200, 200);
    text(u"SNDAD2"_s, u"송화인주소 2"_s, 150, 200);
    hidden(u"SNDADD"_s, u"송화인주소"_s, true, dttCharacter);
    text(u"SNDTEL"_s, u"송화인전화"_s, 100, 30);
    text(u"SNDMOD"_s, u"송화인핸드폰"_s, 100, 30);
    text(u"ADMEMO"_s, u"배송메모"_s, 150, 200);
    text(u"ITMLST"_s, u"품목정보"_s, 150, 500);
    popup(u"PIKCHK"_s, u"픽업"_s, 40,
          u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-008' "_s, u"J104"_s, u"JOBCDE"_s,
          u"C-008"_s, false);
    shaded(u"PIKCHKDSC"_s, u"픽업명"_s, 60);
    popup(u"WIPGBN"_s, u"요금"_s, 40,
          u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s, u"J104"_s, u"JOBCDE"_s,
          u"C-010"_s, false);
    shaded(u"WIPGBNDSC"_s, u"요금명"_s, 60);
    number(u"ORDQTY"_s, u"수량"_s, 50);
    number(u"ITMAMT"_s, u"배송금액"_s, 70);
    number(u"AIRAMT"_s, u"항공금액"_s, 70);
    popup(u"DOOGBN"_s, u"도선"_s, 40,
          u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s, u"J104"_s, u"JOBCDE"_s,
          u"C-010"_s, true);
    shaded(u"DOOGBNDSC"_s, u"도선명"_s, 60);
    number(u"DOOAMT"_s, u"도선금액"_s, 70);
    text(u"ORDNME"_s, u"주문처"_s, 80, 100);
    hidden(u"REMARK"_s, u"비고"_s, false, dttCharacter);
    text(u"INNEND"_s, u"인수"_s, 40, 1);
    text(u"BUNRUU"_s, u"분류"_s, 40, 2);
    date(u"BANDAT"_s, u"반품일자"_s);
    popup(u"BANSAB"_s, u"반품배송사원"_s, 80, u"select SABUNN[코드], KORNME[코드명] from L101 "_s, u"L101"_s,
          u"KORNME"_s, {}, true);
    shaded(u"BANSABDSC"_s, u"반품사원명"_s, 90);
    // The columns must be complete at this point, because the grid area is built from them. DG and
    // grd are unset until this call, and everything after it relies on them.
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"L111"_s,
         .grid = {.GridType = gtEditOnly, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    grd->OnEllipsClick = [this](QObject *, int ACol, int ARow) { grdEllipsClick(ACol, ARow); };
    connect(grd, &TktGrid::OnColChanged, this,
            [this](QObject *, int OldCol, int NewCol) { grdColChanged(OldCol, NewCol); });
    // grdEndRowEdit is handed out here, in the grid's endRowEdit hook above and in wf_Save_CA, so
    // a rule for saving belongs in that method and not in one of its callers.
    screens::saveRowOnLeaving(this, grd,
                              [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
    const PagedListBar::List list = PagedListBar::addBelow(this, body(), DG, grd);
    pager = list.pager;
    bar = list.bar;
    // A double click edits a cell here; it opens no tracking window.
    disconnect(grd, &QAbstractItemView::doubleClicked, bar, nullptr);
    // Hands the keyboard to the grid after a page arrives, so that the user can go on through the
    // rows without clicking.
    connect(bar, &PagedListBar::pageAdded, this, [this] { loaded(); });
    resize(800, 750);
}

void TfLE5127::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

QString TfLE5127::cell(const QString &field, int DataRow) const
{
    return screens::cellText(grd, field, DataRow);
}

// The field's text from before the edit. writeRow compares it with cell() to find out what
// changed, so it must be asked before the row is written. Unlike cell() it takes no row number.
QString TfLE5127::before(const QString &field) const
{
    return screens::cellTextBefore(grd, field);
}

// Writes a text both to the stored array and to the visible cell, which count differently: the
// array's row and column start at 0, setCell's at 1. For DataRow 1 and a FindCi result of 5 that
// means array position (5, 0) and cell (6, 1). Updating one alone would let the shown and the
// stored text drift apart.
void TfLE5127::setRowCell(const QString &field, int DataRow, const QString &text)
{
    const int col = grd->FindCi(field);
    grd->SetCellOfTextArray(text, col, DataRow - 1);
    grd->setCell(col + 1, DataRow, text);
}

// Brings the separators users type to a dash. Trimming comes first, otherwise blanks around the
// number would turn into dashes as well: " 02/123.4567 " becomes "02-123-4567".
QString TfLE5127::telephoneText(const QString &text)
{
    QString out = text.trimmed();
    for (const QString &mark : {u"/"_s, u"."_s, u","_s, u" "_s, u":"_s})
        out = gf_ReplaceAll(out, mark, u"-"_s);
    return out;
}

// Departments whose staff may delete waybills, matched by exact code. For others wf_Delete_CA
// returns without a message.
bool TfLE5127::mayDelete(const QString &department)
{
    static const QStringList departments = {u"202"_s, u"103"_s, u"600"_s, u"203"_s,
                                            u"602"_s, u"102"_s, u"201"_s};
    return departments.contains(department);
}

void TfLE5127::wf_InitForm()
{
    pc->setCurrentIndex(0);
    SA->clearData();
    SA1->clearData();
    // Written as yyyyMMdd, a form in which text order is also date order, as the BETWEEN of the
    // search needs when it compares texts.
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    ADDDAT_SA->setText(today);
    ADDDA1_SA->setText(today);
    // A customer's own login has its code filled in and the fields hidden, so the detailed search
    // carries that customer's condition without the user being able to edit it.
    if (gUserClass == u"거래처"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        for (QWidget *w : {static_cast<QWidget *>(CUSCDE_SA), static_cast<QWidget *>(CUSNME_SA),
                           captionOf(SA, CUSCDE_SA)}) {
            // The list can hold a null, as captionOf may find no caption for the field.
            if (w)
                w->hide();
        }
    }
    // Called directly as well, so that the sender columns are right even if the code's text did
    // not change and no OnChange came.
    CUSCDE_SAChange();
    // A failure here does not keep the window from opening, as searching needs no closing month.
    // grdEndRowEdit tries the read again before it lets a row be saved.
    m_closingRead = m_closing.load(fKDM->db);
    if (!m_closingRead)
        qCDebug(lcWaybills).noquote() << "closing month not read:" << m_closing.error();
    ADDDAT_SA->setFocus(Qt::OtherFocusReason);
}

// Shows the sender columns only for a customer whose LAYTYP is B. An empty code, an unknown
// customer and a failed query all leave them hidden, because shown starts as false and the read
// must succeed to change it.
void TfLE5127::CUSCDE_SAChange()
{
    bool shown = false;
    if (!CUSCDE_SA->text().isEmpty()) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT LAYTYP FROM L003 WHERE CUSCDE = :CUSCDE"_s);
        q.setParam(u"CUSCDE"_s, CUSCDE_SA->text());
        shown = q.Open() && !q.IsEmpty() && q.FieldByName(u"LAYTYP"_s).AsString() == u"B"_s;
    }
    for (const QString &field : kSenderColumns) {
        const int col = grd->FindCi(field);
        grd->setColVisible(col, shown);
        // The attributes are counted from 1 while FindCi counts from 0, hence col + 1. The
        // attribute is changed along with the grid's own column state so that the two agree.
        if (TkcGridColAttr *attr = grd->getGridColAttr(col + 1))
            attr->Visible = shown;
    }
}

void TfLE5127::DUNCDE_SAChange()
{
    // Starts the search on the thirteenth character, so a full number needs no further key. A
    // shorter one is searched only through the find command.
    if (DUNCDE_SA->text().size() == 13)
        findByNumber();
}

void TfLE5127::loaded()
{
    grd->setFocus(Qt::OtherFocusReason);
}

// Runs the search of the tab in front. For the detailed tab it collects conditions and parameters
// side by side, picks the source table text to suit them, and hands both to the paging bar.
void TfLE5127::wf_Find_CA()
{
    if (pc->currentIndex() == 1) {
        findByNumber();
        return;
    }
    if (ADDDAT_SA->valueText().isEmpty()) {
        info(u"조회일자를 입력하여 주세요"_s);
        ADDDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    QVariantHash params;
    QString where = Combodat->currentIndex() == 1 ? u" A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s
                                                  : u" A.ADDDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    params.insert(u"FRMDAT"_s, ADDDAT_SA->valueText());
    // Only the start date is compulsory, so the end may arrive empty or short; gf_RPadHigh takes
    // it to the 8 characters of a full date.
    params.insert(u"TOODAT"_s, gf_RPadHigh(ADDDA1_SA->valueText(), 8));
    // A receipt-date range on the customer alone is counted and paged off
    // L111_RECEIPT_ORDER, which holds those columns and the list's order; the
    // server would read the whole rows of the range by the primary key.
    bool onReceiptOrder = Combodat->currentIndex() != 1;
    // Adds a condition with its parameter and gives up the forced index unless the condition is on
    // the customer. A condition added without this helper has to clear onReceiptOrder itself if it
    // touches a column the index lacks.
    const auto add = [&](const QString &sql, const QString &name, const QString &value) {
        where += sql;
        params.insert(name, value);
        onReceiptOrder = onReceiptOrder && name == u"CUSCDE"_s;
    };
    if (!CUSCDE_SA->text().isEmpty())
        add(u" AND A.CUSCDE  = :CUSCDE "_s, u"CUSCDE"_s, CUSCDE_SA->text());
    if (!PIKCHK_SA->text().isEmpty()) {
        add(u" AND A.PIKCHK between :PIKCHK AND :PIKCH1 "_s, u"PIKCHK"_s, PIKCHK_SA->text());
        // Bound directly, since the condition added just before already contains :PIKCH1. Leaving
        // it out would leave that placeholder without a value.
        params.insert(u"PIKCH1"_s, gf_RPadHigh(PIKCH1_SA->text(), 1));
    }
    if (!WIPGBN_SA->text().isEmpty())
        add(u" AND A.WIPGBN = :WIPGBN "_s, u"WIPGBN"_s, WIPGBN_SA->text());
    if (!SAABUN_SA->text().isEmpty())
        add(u" AND A.GIPSAB = :GIPSAB "_s, u"GIPSAB"_s, SAABUN_SA->text());
    if (rb_2->isChecked()) {
        where += u" AND A.CUSCDE = :UNREG "_s;
        // Bypasses add on purpose: the condition is on A.CUSCDE, so the index still serves, yet
        // add would drop it because of the parameter's name. The separate name also lets it stand
        // beside a typed customer code; both conditions then apply, and a different code finds
        // nothing.
        params.insert(u"UNREG"_s, u"미등록"_s);
    } else if (rb_3->isChecked()) {
        add(u" AND SUBSTRING(A.OWNZIP,1,3) = :AIRZIP "_s, u"AIRZIP"_s, u"690"_s);
    } else if (rb_4->isChecked()) {
        where += u" AND (L.ZIPCDE IS NOT NULL) "_s;
        // This condition names L, so the source text chosen below must include kFerryJoin.
        // Clearing the flag makes sure the indexed variant, which has no such join, is not picked.
        onReceiptOrder = false;
    }
    if (rb2->isChecked() || rb3->isChecked()) {
        where += rb2->isChecked() ? u" AND A.INNEND = 'Y' "_s : u" AND A.INNEND = '' "_s;
        onReceiptOrder = false;
    }

    // The count and the pages share this text and the same conditions; if they differed, the total
    // would not fit the rows that paging delivers.
    const QString from = onReceiptOrder      ? u"L111 A FORCE INDEX (L111_RECEIPT_ORDER) "_s
                         : rb_4->isChecked() ? u"L111 A "_s + kFerryJoin
                                             : u"L111 A "_s;
    const QString count = u"SELECT count(*) as ALLCNT FROM "_s + from + u"WHERE "_s + where;
    const int total =
        bar->open([from, where](int offset, int size) { return freightPage(from, where, offset, size); },
                  params, count);
    if (total < 0) {
        qCDebug(lcWaybills).noquote() << "freight list not read:" << pager->lastError();
        return;
    }
    grd->setFocus(Qt::OtherFocusReason);
    if (total == 0)
        grd->goCell(grd->FindCi(u"CHNCDE"_s), 1);
}

// Looks a waybill up by its number, whatever the dates and conditions on the other tab say. The
// pager is closed only after a successful read, so a failed query returns with the grid's rows as
// they were.
void TfLE5127::findByNumber()
{
    const QString number = DUNCDE_SA->text().trimmed();
    if (number.isEmpty()) {
        info(u"송장번호를 입력하여 주세요."_s);
        DUNCDE_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    bar->resetCounts();
    TXDataset q(fKDM->db);
    q.setSQL(kListColumns + kDescriptions + u"WHERE  A.DUNCDE = :DUNCDE "_s + kOrder);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open()) {
        qCDebug(lcWaybills).noquote() << "freight row not read:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // No further page: the detailed search's list is done with.
    pager->close();
    grd->SelectFromDB2(&q);
    const QLocale english(QLocale::English);
    bar->NumTotCount->setText(u"1"_s);
    bar->NumCurCount->setText(english.toString(grd->RecordCount()));
    grd->setFocus(Qt::OtherFocusReason);
    if (grd->RecordCount() == 0)
        grd->goCell(grd->FindCi(u"CHNCDE"_s), 1);
}

void TfLE5127::wf_AddDisplay_Grd()
{
    // Asks for the next page only when the grid holds rows. After a number search the pager is
    // closed, and a new detailed search has to open it again.
    if (grd->RecordCount() > 0)
        pager->fetchMore();
}

void TfLE5127::wf_Save_CA()
{
    // Saves only while the grid is the active area and a row is being inserted or edited; from a
    // search panel, or with nothing changed, the command does nothing.
    if (CA->GetCurAreaMode() != amDG || CA->GetCurStateMode() == smBrowse)
        return;
    // The current column is counted from 1 and the helper wants it from 0: column 5 becomes 4, and
    // the 0 of a grid without a current column is held at 0 instead of turning into -1.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE5127::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() == amDG)
        framework::grid::cancelRow(grd);
}

// Puts the cursor on the field that needs attention and sets Cancel, which tells the grid that the
// row was not accepted. The message, if there is one, is the caller's task.
void TfLE5127::refuseRow(const QString &field, int DataRow, bool &Cancel)
{
    grd->goCell(grd->FindCi(field), DataRow);
    Cancel = true;
}

// Sends the two zip columns to the address search and the other popup columns to the grid's own
// popup. One search serves both addresses; the column clicked decides whether the receiver's or
// the sender's fields are filled.
void TfLE5127::grdEllipsClick(int ACol, int ARow)
{
    const bool receiver = ACol == grd->FindCi(u"OWNZIP"_s);
    if (!receiver && ACol != grd->FindCi(u"SNDZIP"_s)) {
        grd->CallPopup(u"F1"_s);
        return;
    }
    framework::ZipSearchRequest request;
    request.owner = this;
    // The model counts rows from 0, while ARow starts at 1; ACol is already counted from 0.
    // visualRect answers in viewport coordinates, so the corner is mapped to the screen to place
    // the search window by the cell.
    const QRect at = grd->visualRect(grd->model()->index(ARow - 1, ACol));
    request.below = QRect(grd->viewport()->mapToGlobal(at.topLeft()), at.size());
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    // Without a chosen address nothing has been written yet, so zip code and address lines keep
    // their old values together.
    if (!found)
        return;
    grd->setFocus(Qt::OtherFocusReason);
    grd->SetEtcPopupCellText(ACol, ARow, found->zip);
    grd->SetEtcPopupCellText(grd->FindCi(receiver ? u"OWNAD1"_s : u"SNDAD1"_s), ARow,
                             removeBracket(found->address));
    grd->SetEtcPopupCellText(grd->FindCi(receiver ? u"OWNAD2"_s : u"SNDAD2"_s), ARow, found->detail);
}

// Offers the customer's delivery price when the cursor leaves the fee name column during an edit.
// It acts only for fee code 3 and an amount that reads as zero, which includes an empty cell.
void TfLE5127::grdColChanged(int OldCol, int)
{
    const TStateMode state = CA->GetCurStateMode();
    if ((state != smEdit && state != smInsert) || OldCol != grd->FindCi(u"WIPGBNDSC"_s))
        return;
    const int row = grd->CurrentDataRow();
    if (row < 1 || cell(u"WIPGBN"_s, row) != u"3"_s || cell(u"ITMAMT"_s, row).toLongLong() != 0)
        return;
    bool ok = false;
    const int price = fKDM->gm_baesongdanga(cell(u"CUSCDE"_s, row), &ok);
    if (ok) {
        const int col = grd->FindCi(u"ITMAMT"_s);
        // The array gets the number and the cell its formatted text, so setRowCell, which writes
        // one text to both, does not fit here: a price of 3500 is stored as 3500 and shown as
        // 3,500. If the price lookup fails, the amount stays as it was.
        grd->SetCellOfTextArray(double(price), col, row - 1);
        grd->setCell(col + 1, row, QLocale(QLocale::English).toString(price));
    }
}

// Issues all statements of one row save and must run inside the caller's transaction, because it
// returns at the first failure with earlier statements already done. taken separates a refused
// number from a database error: it comes back true with an empty error text, and the caller shows
// a message of its own.
platform::Result<> TfLE5127::writeRow(int DataRow, bool &taken)
{
    const auto run = [](TXDataset &q) -> platform::Result<> {
        if (!q.ExecSQL())
            return platform::failure(q.lastError());
        return {};
    };
    const QString duncde = cell(u"DUNCDE"_s, DataRow);
    const QString number = before(u"DUNCDE"_s);
    // An empty earlier number means there is nothing to move, so such a row does not count as
    // renumbered.
    const bool renumbered = !number.isEmpty() && number != duncde;
    // Onto another waybill's number the two would become one: refused first.
    if (renumbered) {
        const platform::Result<NumberUse> use = numberInUse(fKDM->db, duncde);
        if (!use)
            return platform::failureOf(use);
        taken = *use == NumberUse::Taken;
        if (taken)
            return platform::failure({});
    }
    const QString linked = cell(u"CHNCDE"_s, DataRow);
    // The takeover runs only when the link has changed to another, non-empty number. Without the
    // test against duncde a waybill linked to itself would have its own row removed by the DELETE
    // below. Clearing the link skips this block and does not bring back what an earlier takeover
    // moved.
    if (linked != before(u"CHNCDE"_s) && linked != duncde && !linked.isEmpty()) {
        // The linked waybill's pickup history becomes this waybill's.
        TXDataset history(fKDM->db);
        // Sorted by date, so the fields read below come from the earliest matching entry. The read
        // has to precede the UPDATE of L115, after which no history is left under the linked
        // number.
        history.setSQL(
            u"SELECT A.HISDAT, A.SABUNN, B.KORNME FROM L115 A LEFT OUTER JOIN L101 B ON "
            u"(B.SABUNN = A.SABUNN) WHERE A.DUNCDE = :CHNCDE AND A.HISGBN = '05' ORDER BY A.HISDAT"_s);
        history.setParam(u"CHNCDE"_s, linked);
        if (!history.Open())
            return platform::failure(history.lastError());
        TXDataset q(fKDM->db);
        // Prepared once for two sources of the date: the linked waybill's history if there is one,
        // else the pickup date in this row. If both are missing, the statement is not run and L110
        // keeps its date.
        q.setSQL(u"UPDATE L110 SET BAEDAT = :BAEDAT WHERE DUNCDE = :DUNCDE"_s);
        q.setParam(u"DUNCDE"_s, duncde);
        if (!history.IsEmpty()) {
            const QString hisdat = history.FieldByName(u"HISDAT"_s).AsString();
            // Staff already entered in the row win over the history; only an empty GIPSAB takes
            // over date, staff and name from it. L110 gets the history's date in either case.
            if (cell(u"GIPSAB"_s, DataRow).isEmpty()) {
                setRowCell(u"GIPDAT"_s, DataRow, hisdat);
                setRowCell(u"GIPSAB"_s, DataRow, history.FieldByName(u"SABUNN"_s).AsString());
                setRowCell(u"GIPSABDSC"_s, DataRow, history.FieldByName(u"KORNME"_s).AsString());
            }
            q.setParam(u"BAEDAT"_s, hisdat);
            if (platform::Result<> done = run(q); !done)
                return done;
        } else if (!cell(u"GIPDAT"_s, DataRow).isEmpty()) {
            q.setParam(u"BAEDAT"_s, cell(u"GIPDAT"_s, DataRow));
            if (platform::Result<> done = run(q); !done)
                return done;
        }
        setRowCell(u"INNEND"_s, DataRow, u"Y"_s);
        TXDataset move(fKDM->db);
        // Moves the complete history of the linked number, not only the 05 entries read above.
        move.setSQL(u"UPDATE L115 SET DUNCDE = :DUNCDE WHERE DUNCDE = :CHNCDE"_s);
        move.setParams({{u"DUNCDE"_s, duncde}, {u"CHNCDE"_s, linked}});
        if (platform::Result<> done = run(move); !done)
            return done;
        TXDataset old(fKDM->db);
        // The receipt date is looked up first because it is part of the key, which lets the DELETE
        // name one exact row. Only when no row is found does the DELETE go by number alone.
        old.setSQL(u"SELECT ADDDAT FROM L111 WHERE DUNCDE = :CHNCDE"_s);
        old.setParam(u"CHNCDE"_s, linked);
        if (!old.Open())
            return platform::failure(old.lastError());
        TXDataset drop(fKDM->db);
        drop.setParam(u"CHNCDE"_s, linked);
        if (!old.IsEmpty()) {
            drop.setSQL(u"DELETE FROM L111 WHERE ADDDAT = :ADDDAT AND DUNCDE = :CHNCDE"_s);
            drop.setParam(u"ADDDAT"_s, old.FieldByName(u"ADDDAT"_s).AsString());
        } else {
            drop.setSQL(u"DELETE FROM L111 WHERE DUNCDE = :CHNCDE"_s);
        }
        if (platform::Result<> done = run(drop); !done)
            return done;
    }
    // Compared after the takeover, which may itself have filled GIPDAT and GIPSAB, and before the
    // row is written. Moved further up, it would miss a pickup taken from the linked waybill, and
    // the progress rows would not learn of it.
    const bool pickupChanged = cell(u"GIPDAT"_s, DataRow) != before(u"GIPDAT"_s) ||
                               cell(u"GIPSAB"_s, DataRow) != before(u"GIPSAB"_s);
    bool unused = false;
    if (!grd->TransactionRow(DataRow, unused))
        return platform::failure(grd->lastError());
    // A renumbered waybill keeps its progress, history and the rest of its rows.
    if (renumbered) {
        // Uses the old number to find the companion rows and the new one to relabel them, after
        // the waybill itself has been written under the new number.
        if (platform::Result<> moved = moveCompanions(fKDM->db, cell(u"ADDDAT"_s, DataRow), number, duncde);
            !moved)
            return moved;
    }
    // Only a pickup that changed: the progress rows keep their own staff otherwise. They follow
    // the waybill row, whose own write above was guarded.
    if (!pickupChanged)
        return {};
    // Addresses the progress rows by the new number, so for a renumbered waybill it has to come
    // after moveCompanions.
    TXDataset progress(fKDM->db);
    progress.setSQL(u"UPDATE L222 SET GIPDAT = :GIPDAT, GIPSAB = :GIPSAB WHERE DUNCDE = :DUNCDE"_s);
    progress.setParams({{u"GIPDAT"_s, cell(u"GIPDAT"_s, DataRow)},
                        {u"GIPSAB"_s, cell(u"GIPSAB"_s, DataRow)},
                        {u"DUNCDE"_s, duncde}});
    return run(progress);
}

// Decides whether an edited row may be saved, completes its derived cells and writes it. The
// checks come before the cells are altered, so a row refused by them keeps exactly what the user
// typed. Each refusal sets Cancel; returning without it means the row was saved or needed no
// saving.
void TfLE5127::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    if (cell(u"COLCNT"_s, DataRow) == u"0"_s) {
        refuseRow(u"MEMNME"_s, DataRow, Cancel);
        return;
    }
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    // Department 103 is exempt from the closing check and saves even when the month cannot be
    // read.
    if (gDPTCDE != u"103"_s) {
        // A month that could not be read closes nothing we could tell: no save.
        if (!m_closingRead)
            m_closingRead = m_closing.load(fKDM->db);
        if (!m_closingRead) {
            qCDebug(lcWaybills).noquote() << "closing month not read:" << m_closing.error();
            info(kNotWritten);
            refuseRow(u"CHNCDE"_s, DataRow, Cancel);
            return;
        }
        // The first six characters of a yyyyMMdd pickup date are its year and month, which are
        // compared with the closed month. An empty closing month blocks nothing, and neither does
        // a row without a pickup date.
        if (!m_closing.month().isEmpty() && cell(u"GIPDAT"_s, DataRow).left(6) == m_closing.month()) {
            info(u"마감된 자료는 입력/수정을하실 수 없습니다."_s);
            refuseRow(u"CHNCDE"_s, DataRow, Cancel);
            return;
        }
    }
    setRowCell(u"OWNTEL"_s, DataRow, telephoneText(cell(u"OWNTEL"_s, DataRow)));
    setRowCell(u"MODTEL"_s, DataRow, telephoneText(cell(u"MODTEL"_s, DataRow)));
    const auto text = [this, DataRow](const QString &field) {
        return grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1).toString();
    };
    // The full addresses are rebuilt from their two parts on each save, so they cannot lag behind
    // an edited part. They are joined without a separator: "A" and "B" give "AB", and a blank
    // between them must already be in one of the parts.
    setRowCell(u"OWNADD"_s, DataRow, text(u"OWNAD1"_s) + text(u"OWNAD2"_s));
    setRowCell(u"SNDADD"_s, DataRow, text(u"SNDAD1"_s) + text(u"SNDAD2"_s));
    // An empty quantity reads as 0 too, so a row left without one is saved with 1. As with the
    // price, the array receives a number and the cell its text.
    if (cell(u"ORDQTY"_s, DataRow).toLongLong() == 0) {
        const int col = grd->FindCi(u"ORDQTY"_s);
        grd->SetCellOfTextArray(1.0, col, DataRow - 1);
        grd->setCell(col + 1, DataRow, u"1"_s);
    }
    // Pickup staff in the row mark it as registered, which is the value the second registration
    // radio button searches for. Removing the staff later does not reset the mark.
    if (!cell(u"GIPSAB"_s, DataRow).isEmpty())
        setRowCell(u"INNEND"_s, DataRow, u"Y"_s);

    // The takeover, the row and its progress rows: all of them or none.
    const TStateMode state = CA->GetCurStateMode();
    // Row count and edit state are noted before the write, because the grid may already have
    // changed them by the time a later statement or the commit fails.
    const int count = grd->RecordCount();
    platform::Result<> written;
    bool taken = false;
    {
        // The inner block ends the transaction before any message opens, so no locks are held
        // while a dialog waits for the user. A transaction that could not start and a commit that
        // failed both end up in written, like a failed statement.
        KdmTransaction tx(fKDM->db);
        written = tx ? writeRow(DataRow, taken) : platform::failure(tx.lastError());
        if (written && !tx.commit())
            written = platform::failure(tx.lastError());
    }
    if (written)
        return;
    // Handled ahead of the general failure, since the error text is empty in this case. The cursor
    // goes to the number, the field the user has to change.
    if (taken) {
        ShowMessageDlg(framework::areas::kDuplicateRowText, dkWarning, {dlgOK}, this,
                       framework::areas::kDuplicateRowCaption);
        refuseRow(u"DUNCDE"_s, DataRow, Cancel);
        return;
    }
    // The grid is back in browse state although the save as a whole failed, for instance because
    // the row was written but a later step was not. Restoring the count and the state keeps the
    // row open as unsaved, so that the user can try again.
    if (grd->GetCurStateMode() == smBrowse) {
        grd->SetRecordCount(count);
        grd->SetCurStateMode(state);
    }
    qCDebug(lcWaybills).noquote() << "freight row not saved:" << written.error();
    info(saveFailureText(written.error(), kNotWritten));
    refuseRow(u"CHNCDE"_s, DataRow, Cancel);
}

void TfLE5127::wf_Delete_CA()
{
    if (grd->RecordCount() <= 0 || !mayDelete(gDPTCDE))
        return;
    if (!framework::grid::deleteConfirmedInGrid(CA, this))
        return;
    const int row = grd->CurrentDataRow();
    // Both keys are read before anything is deleted: once DeleteRecord has dropped the row, the
    // same row number may stand for another waybill.
    const QString duncde = cell(u"DUNCDE"_s, row);
    const QString adddat = cell(u"ADDDAT"_s, row);
    // The waybill and its companions: all of them or none.
    platform::Result<> done;
    {
        KdmTransaction tx(fKDM->db);
        // The companions go first, while the waybill still exists; if DeleteRecord then fails,
        // done carries its error and the commit is not reached.
        done = tx ? removeCompanions(fKDM->db, adddat, duncde) : platform::failure(tx.lastError());
        if (done && !grd->DeleteRecord()) {
            done = platform::failure(grd->lastError());
        } else if (done && !tx.commit()) {
            done = platform::failure(tx.lastError());
            // The grid dropped a row the table still has.
            if (pc->currentIndex() == 1)
                findByNumber();
            else
                wf_Find_CA();
        }
    }
    if (!done) {
        qCDebug(lcWaybills).noquote() << "waybill not deleted:" << done.error();
        info(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    }
}
