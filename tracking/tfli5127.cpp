/*
 * Searches waybills by receiver, sender, order number or telephone over a range of dates, one
 * month slice at a time. The constructor builds the fields and the grid, and wf_InitForm sets the
 * starting values. wf_Display gathers the conditions, has the range divided and runs one query
 * text per slice, adding the rows to a single list that finishRows then numbers. The user class
 * matters throughout: it decides which customer fields show and which customer is searched. A
 * double click hands the row's waybill number to the main form.
 */
#include "tfli5127.h"

#include "framework/areas/searchcodefield.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/check.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace tracking::multisearch;

// Its initialiser enters the class in the form registry before the program asks for a form by
// name; the variable itself is not read.
static const bool registered = framework::formclasses::add<TfLI5127>(u"TfLI5127"_s);

namespace {

const QString kNoCondition = u"하나이상의 조건을 입력하여 주세요..."_s;
const QString kNothingFound = u"조회된 결과가 없습니다..."_s;

// Turns 20260131 into 2026-01-31 for a message; the argument must be eight digits without
// separators.
QString dashed(const QString &date)
{
    return date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2);
}

} // namespace

// The search area and the grid share the navigator CA, so it has to exist before either is
// initialised.
TfLI5127::TfLI5127(QWidget *parent) : TSuperForm(u"LI5127"_s, u"다중검색 조회"_s, parent)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L111"_s});
    SA->setFieldColumns(3);
    // These helpers give each condition ttNone, as the fields serve the search and are not columns
    // to be saved.
    const auto date = [this](const QString &field, const QString &title) {
        return SA->addCalEdit(
            {.FieldName = field, .Title = title, .TransactionType = ttNone, .IsModeChange = false},
            {.chars = 10, .mask = u"####-##-##;0;_"_s, .name = field + u"_SA"_s});
    };
    const auto text = [this](const QString &field, const QString &title, int length) {
        return SA->addEdit({.FieldName = field,
                            .Title = title,
                            .TransactionType = ttNone,
                            .IsModeChange = false,
                            .Length = length},
                           {.maxLength = length, .chars = 14});
    };
    FRMDAT_SA = date(u"FRMDAT"_s, u"접수일자"_s);
    TOODAT_SA = date(u"TOODAT"_s, u"∼"_s);
    MEMNME_SA = text(u"MEMNME"_s, u"수화인"_s, 100);
    ORDCDE_SA = text(u"ORDCDE"_s, u"고객주문코드"_s, 100);
    SNDNME_SA = text(u"SNDNME"_s, u"송화인"_s, 100);

    RG = new QGroupBox(u"인수구분"_s, SA);
    RG->setObjectName(u"RG"_s);
    RB1 = new QRadioButton(u"등록"_s, RG);
    RB1->setObjectName(u"RB1"_s);
    RB2 = new QRadioButton(u"미등록"_s, RG);
    RB2->setObjectName(u"RB2"_s);
    RB3 = new QRadioButton(u"전체"_s, RG);
    RB3->setObjectName(u"RB3"_s);
    Group(RG, Row{RB1, RB2, RB3}.margins(6, 0, 6, 0));
    RB1->setChecked(true);
    SA->addWidget(RG);

    OWNTEL_SA = text(u"OWNTEL"_s, u"수화인전화번호"_s, 30);
    SNDTEL_SA = text(u"SNDTEL"_s, u"송화인전화번호"_s, 30);
    const auto customer =
        addCodeField(SA, u"CUSCDE"_s, u"거래처"_s, TfKDM::gm_cuscdeauthority_make(gLVLCDE), u"L003"_s,
                     u"CUSNME"_s, 20, {.nameLength = 20, .place = {.maxLength = 20, .chars = 10}});
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    CUSNME_SA->setObjectName(u"CUSNME_SA"_s);
    body()->addWidget(SA);

    using shell::listColumn;
    // A customer user sees only its own customer, so the name column is hidden for it, like the
    // customer fields in wf_InitForm.
    const bool staff = !customerUser();
    TkcGridColAttrs cols;
    // The cells of this column are written by finishRows after the slices are loaded.
    cols.add(shell::rowNumberColumn());
    cols.add(listColumn(u"INNENDDSC"_s, u"등록현황"_s, 60, true, alCenter));
    cols.add(listColumn(u"ORDNME"_s, u"주문처"_s, 90));
    // A false fourth argument hides the column but keeps its field in the grid, beside the
    // readable DSC column where there is one.
    cols.add(listColumn(u"WIPGBN"_s, u"요금구분"_s, 40, false));
    cols.add(listColumn(u"WIPGBNDSC"_s, u"요금구분"_s, 60, true, alCenter));
    cols.add(listColumn(u"PIKCHKDSC"_s, u"픽업구분"_s, 60, true, alCenter));
    cols.add(listColumn(u"BAECDEDSC"_s, u"배송현황"_s, 70, true, alCenter));
    cols.add(listColumn(u"CUSCDE"_s, u"거래처"_s, 70, false));
    cols.add(listColumn(u"CUSNME"_s, u"거래처"_s, 100, staff));
    cols.add(listColumn(u"LAYNMEDSC"_s, u"레이아웃"_s, 90));
    cols.add(listColumn(u"ADDDAT"_s, u"접수일자"_s, 70, true, alCenter));
    cols.add(listColumn(u"ADMCHH"_s, u"관리차수"_s, 50, true, alRight));
    cols.add(listColumn(u"ADMSER"_s, u"관리번호"_s, 50, true, alRight));
    cols.add(listColumn(u"BAEDAT1"_s, u"배달일자"_s, 90, true, alCenter));
    cols.add(listColumn(u"DUNCDE"_s, u"송장번호"_s, 100, true, alCenter));
    cols.add(listColumn(u"CHNCDE"_s, u"연결송장번호"_s, 100, true, alCenter));
    cols.add(listColumn(u"PIKCDE"_s, u"픽업구분"_s, 40, false));
    cols.add(listColumn(u"ORDNME"_s, u"주문자"_s, 80));
    cols.add(listColumn(u"ORDQTY"_s, u"주문수량"_s, 50, true, alRight));
    cols.add(listColumn(u"ORDCDE"_s, u"주문번호"_s, 100));
    cols.add(listColumn(u"MEMNME"_s, u"수화인"_s, 80));
    cols.add(listColumn(u"OWNZIP"_s, u"우편번호"_s, 50, false));
    cols.add(listColumn(u"OWNADD"_s, u"주소"_s, 250));
    cols.add(listColumn(u"CHNADD"_s, u"변경주소"_s, 200, false));
    cols.add(listColumn(u"OWNTEL"_s, u"자택전화"_s, 100));
    cols.add(listColumn(u"MODTEL"_s, u"휴대폰"_s, 100));
    cols.add(listColumn(u"ITMLST"_s, u"품목"_s, 150));
    cols.add(listColumn(u"ITMOPT"_s, u"옵션"_s, 100));
    cols.add(listColumn(u"SNDNME"_s, u"송화인"_s, 80));
    cols.add(listColumn(u"SNDADD"_s, u"송화인주소"_s, 200));
    cols.add(listColumn(u"SNDTEL"_s, u"송화인전화번호"_s, 100));
    cols.add(listColumn(u"SNDMOD"_s, u"송화인모바일"_s, 100));
    cols.add(listColumn(u"BAECDE"_s, u"배송코드"_s, 40, false));
    cols.add(listColumn(u"CHNZIP"_s, u"변경우편번호"_s, 50, false));
    cols.add(listColumn(u"CSSGBN"_s, u"CS"_s, 30, false));
    cols.add(listColumn(u"ITMAMT"_s, u"배송금액"_s, 60, false, alRight));
    cols.add(listColumn(u"ITMCNT"_s, u"수량"_s, 40, false, alRight));
    cols.add(listColumn(u"PIKCHK"_s, u"반품픽업"_s, 40, false));
    cols.add(listColumn(u"ENTTME"_s, u"결과등록일자"_s, 100, false));
    cols.add(listColumn(u"TAKCDE"_s, u"택배사"_s, 40, false));
    cols.add(listColumn(u"KORNME"_s, u"배송사원명"_s, 80, false));
    cols.add(listColumn(u"SABTEL"_s, u"배송사원전화번호"_s, 100, false));
    cols.add(listColumn(u"GIITEL"_s, u"사업소전화번호"_s, 100, false));
    // Sets DG and grd, which are null until then; the layout and the connection further down need
    // both.
    const bool declared = framework::grid::addGridArea(DG, grd, this,
                                                       {.modeIndex = 3,
                                                        .navigator = CA,
                                                        .table = u"L111"_s,
                                                        .grid = {.GridType = gtListBox, .EntryType = etNone}},
                                                       cols);
    PARVEX_CHECK(declared, return );
    body()->addWidget(DG, 1);

    // The clicked index is not passed on: grdDblClick works from the grid's current row.
    connect(grd, &QAbstractItemView::doubleClicked, this, [this] { grdDblClick(); });

    resize(800, 750);
}

// The one test for a customer user in this class, shared by the columns, the visible fields and
// the conditions, so that the three cannot disagree.
bool TfLI5127::customerUser() const
{
    return gUserClass == u"거래처"_s;
}

// Puts the form in its starting state. The clearing comes first, since it would otherwise wipe the
// dates and the customer set after it.
void TfLI5127::wf_InitForm()
{
    SA->clearData();
    const QDate today = QDate::currentDate();
    // The digits 01 are no date pattern and pass through unchanged, so on 10 March 2026 the range
    // starts as 20260301 to 20260310.
    FRMDAT_SA->setText(today.toString(u"yyyyMM01"_s));
    TOODAT_SA->setText(today.toString(u"yyyyMMdd"_s));
    CUSCDE_SA->setText(gCUSCDE);
    const bool staff = !customerUser();
    // Hiding the field is display only; conditions() does not read it for a customer user.
    CUSCDE_SA->setVisible(staff);
    CUSNME_SA->setVisible(staff);
    if (TkcLabel *label = CUSCDE_SA->GetAttribute()->LabelControl)
        label->setVisible(staff);
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
}

void TfLI5127::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Enter in a text condition searches instead of moving on.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // The dates and the customer code are not in this list, so Enter there is left to the base
        // class.
        for (TkcEdit *e : {MEMNME_SA, OWNTEL_SA, ORDCDE_SA, SNDNME_SA, SNDTEL_SA}) {
            if (e->hasFocus()) {
                // Key is a reference: zero tells the caller that the key is used up, and the
                // return keeps the base class from moving the focus as well.
                Key = 0;
                wf_Find_CA();
                return;
            }
        }
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

// Collects the fields into one value, so that the query builder needs no widgets. The text
// conditions go in as typed, spaces included; only the customer code is trimmed.
Conditions TfLI5127::conditions() const
{
    Conditions c;
    c.memnme = MEMNME_SA->text();
    c.ordcde = ORDCDE_SA->text();
    c.sndnme = SNDNME_SA->text();
    c.owntel = OWNTEL_SA->text();
    c.sndtel = SNDTEL_SA->text();
    // With neither of the first two buttons checked the search covers all waybills, whether RB3 is
    // checked or not.
    c.registration = RB1->isChecked()   ? Registration::Registered
                     : RB2->isChecked() ? Registration::Unregistered
                                        : Registration::All;
    // A customer user searches its own customer, whatever the field was given.
    c.cuscde = customerUser() ? gCUSCDE : CUSCDE_SA->text().trimmed();
    return c;
}

void TfLI5127::wf_Find_CA()
{
    wf_Display();
}

// Runs the search in a fixed order: connection, conditions and dates are tested before the grid is
// cleared, so a refused search leaves the earlier result on the screen.
void TfLI5127::wf_Display()
{
    if (!fKDM->db->Connected() && !fKDM->db->Connect()) {
        ShowMessageDlg(fKDM->db->lastErrorText(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const Conditions c = conditions();
    // The dates, the registration choice and the customer do not count as a condition here, so
    // they alone do not start a search.
    if (!hasTextCondition(c)) {
        ShowMessageDlg(kNoCondition, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    // Comes back empty for dates that cannot be used; otherwise it holds the slices and tells
    // whether the range was cut short.
    const auto plan = monthSlices(FRMDAT_SA->valueText(), TOODAT_SA->valueText());
    if (!plan) {
        ShowMessageDlg(u"접수일자를 바르게 입력하여 주세요... (예: 2026-01-31)"_s, dkInformation, {dlgOK},
                       this, windowTitle());
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // One SQL text serves all slices; only the parameters differ from month to month.
    const SliceQuery query = sliceQuery(c, Scope::fromSession());

    // The slices one after another; the rows come month by month.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grd->ClearAll();
    int total = 0;
    QString failure;
    // A failed slice leaves the loop with break, not return, so that the wait cursor is taken off
    // again below. Rows of the slices before it stay in the grid.
    for (const MonthSlice &slice : plan->slices) {
        TXDataset q(fKDM->db);
        q.setSQL(query.sql);
        q.setParams(query.paramsFor(slice));
        if (!q.Open()) {
            failure = q.lastError();
            break;
        }
        if (q.IsEmpty())
            continue;
        // The first slice with rows starts the list and later ones are added to it. With 0 rows in
        // January, 3 in February and 5 in March, February starts the list, March is added and
        // total ends at 8. Testing total instead of the slice's position is what lets empty months
        // come first.
        if (total == 0)
            grd->SelectFromDB2(&q);
        else
            grd->NextRefreshSelectData(&q);
        total += q.RecordCount();
        // No events are handled inside the loop, so without this call the rows of a finished month
        // would not show until the last query is done.
        grd->repaint();
    }
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        ShowMessageDlg(failure, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Comes before the test for an empty result, so a cut range without rows gives both messages,
    // and the user learns that the later months were not searched.
    if (plan->truncated) {
        const MonthSlice &last = plan->slices.constLast();
        ShowMessageDlg(u"조회기간은 13개월까지입니다. 처음 13개월(%1 ∼ %2)만 조회하였습니다."_s.arg(
                           dashed(plan->slices.constFirst().from), dashed(last.to)),
                       dkInformation, {dlgOK}, this, windowTitle());
    }
    if (total == 0) {
        ShowMessageDlg(kNothingFound, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    finishRows();
    grd->setFocus(Qt::OtherFocusReason);
}

// Numbers the rows from 1 in list order. It runs once after the last slice, so the numbers
// continue across months: 3 and 5 rows become 1 to 8.
void TfLI5127::finishRows()
{
    const int rows = grd->TextArrayRows();
    const int colcnt = grd->FindCi(u"COLCNT"_s);
    for (int r = 0; r < rows; ++r)
        grd->SetCellOfTextArray(r + 1, colcnt, r);
}

// Opens the tracking screen for the current row. Grid rows count from 1, hence the test for row <
// 1 and the step down to the array's index.
void TfLI5127::grdDblClick()
{
    const int row = grd->CurrentDataRow();
    if (grd->RecordCount() == 0 || row < 1)
        return;
    const QString duncde = grd->GetCellOfTextArray(grd->FindCi(u"DUNCDE"_s), row - 1).toString();
    if (!duncde.isEmpty())
        framework::mainForm()->openTracking(duncde, this);
}
