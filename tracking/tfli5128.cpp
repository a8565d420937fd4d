/*
 * Lists C/S progress by date, state, employee, type, customer or waybill, with the C/S records of
 * the selected row in an editable grid below. wf_Display turns the search fields into a filter,
 * opens the pager with the resulting query and then loads the records of the current row; a row
 * change loads them again. The pager brings further pages on request and reports its counts to
 * counted(). Saving and cancelling go from the second navigator to csRecords, which holds the
 * editing rules. The user class limits what can be searched, seen and edited.
 */
#include "tfli5128.h"

#include "csprogressquery.h"
#include "csrecordgrid.h"
#include "framework/areas/buttonrow.h"
#include "framework/areas/searchcodefield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridexport.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "trackingtext.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Registers the class under its name during static initialisation, so that the form can be created
// from that name; the variable is not read.
static const bool registered = framework::formclasses::add<TfLI5128>(u"TfLI5128"_s);

namespace {

const QString kNotFound = u"조회된 결과가 없습니다..."_s;

// Takes title, width, field, where shell::listColumn takes field, title, width. Mixing up the two
// still compiles, as field and title are both strings.
TkcGridColAttr listColumn(const QString &title, int width, const QString &field, bool shown = true)
{
    return shell::listColumn(field, title, width, shown);
}

} // namespace

// Builds the window from top to bottom: search area, list with its counters, records. The list's
// grid must exist before the pager and the connections that use it.
TfLI5128::TfLI5128() : TSuperForm(u"LI5128"_s, u"C/S 진행내역 조회"_s)
{
    CA = addNavigator({FindB, Nick1B, CloseB});
    // Nick1B is a button without a fixed meaning; here it gets the caption of the Excel export
    // that wf_Nick1_CA does.
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L222"_s, 4);
    FRMDAT_SA = SA->addCalEdit({.FieldName = u"FRMDAT"_s,
                                .Title = u"C/S접수일자"_s,
                                .TransactionType = ttNone,
                                .IsModeChange = false,
                                .DataType = dttDate});
    TOODAT_SA = SA->addCalEdit({.FieldName = u"TOODAT"_s,
                                .Title = u"∼"_s,
                                .TransactionType = ttNone,
                                .IsModeChange = false,
                                .DataType = dttDate});
    const auto states = addRadioRow(SA, u"진행상태"_s,
                                    {{u"RB1"_s, u"진행"_s}, {u"RB2"_s, u"완료"_s}, {u"RB3"_s, u"전체"_s}}, 2);
    // The buttons come back in the order in which they were declared: open, done, both.
    RB1 = states.at(0);
    RB2 = states.at(1);
    RB3 = states.at(2);
    RB1->setChecked(true);
    // The code edits as wide as their codes.
    const auto staff = addCodeField(
        SA, u"SABUNN"_s, u"C/S사원"_s,
        u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101 WHERE (DPTCDE = '104' AND ENDDAT = '') "_s,
        u"L101"_s, u"SABUNN"_s, 10, {.nameLength = 10, .place = {}});
    SABUNN_SA = staff.code;
    SABUNNDSC_SA = staff.name;
    // ORDER BY 3 sorts on SORT, which is the code itself except for 배송지연. That type sorts as 011,
    // which as text falls behind 01 and ahead of 02.
    const auto type =
        addCodeField(SA, u"CSSCDE"_s, u"C/S유형"_s,
                     u"select CDEKEY[코드], CDENME[코드명], "
                     u"IF(CDENME='배송지연','011',CDEKEY) as SORT from J104 WHERE "
                     u"JOBCDE = 'C-032' AND REMARK = 'Y' ORDER BY 3 "_s,
                     u"J104"_s, u"JOBCDE"_s, 2, {.group = u"C-032"_s, .nameLength = 10, .place = {}});
    CSSCDE_SA = type.code;
    CSSCDEDSC_SA = type.name;
    const auto customer =
        addCodeField(SA, u"CUSCDE"_s, u"거  래  처"_s, TfKDM::gm_cuscdeauthority_make(QString()), u"L003"_s,
                     u"CUSCDE"_s, 13, {.nameLength = 16, .place = {}});
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    DUNCDE_SA = SA->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"송장번호"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 20, .chars = 14});

    const bool customerUser = gUserClass == u"거래처"_s;
    TkcGridColAttrs cols;
    cols.add(tracking::rowNumberColumn(6));
    cols.add(listColumn(u"CS접수일"_s, 80, u"CSSDAT"_s));
    cols.add(listColumn(u"CS현황"_s, 50, u"CSSGBNDSC"_s));
    cols.add(listColumn(u"픽업구분"_s, 60, u"PIKCHKDSC"_s, false));
    cols.add(listColumn(u"배송대리점구분"_s, 90, u"TAKCDEDSC"_s));
    cols.add(listColumn(u"CS완료사원"_s, 70, u"CSSWAN"_s));
    cols.add(listColumn(u"배송구분"_s, 60, u"BAEGBNDSC"_s));
    cols.add(listColumn(u"배송대리점"_s, 90, u"GIINME"_s));
    cols.add(listColumn(u"거래처코드"_s, 70, u"CUSCDE"_s, false));
    // A customer user would find its own name in each row, so the column is shown to the others
    // only.
    cols.add(listColumn(u"거래처"_s, 100, u"CUSNME"_s, !customerUser));
    cols.add(listColumn(u"송장번호"_s, 100, u"DUNCDE"_s));
    cols.add(listColumn(u"집하대리점"_s, 90, u"GIPSABDSC"_s));
    cols.add(listColumn(u"집하일자"_s, 80, u"GIPDAT"_s));
    cols.add(listColumn(u"문의구분명"_s, 70, u"INDNME"_s));
    cols.add(listColumn(u"문의유형명"_s, 80, u"INSNME"_s));
    cols.add(listColumn(u"최종스캔"_s, 80, u"JNGCDE"_s));
    cols.add(listColumn(u"배송SM"_s, 70, u"SMNAME"_s));
    cols.add(listColumn(u"처리구분명"_s, 80, u"CSSCDDDSC"_s));
    cols.add(listColumn(u"처리유형명"_s, 80, u"CSSCDEDSC"_s));
    cols.add(listColumn(u"상담원"_s, 60, u"KORNME"_s));
    cols.add(listColumn(u"수화인"_s, 70, u"MEMNME"_s));
    cols.add(listColumn(u"우편번호"_s, 60, u"OWNZIP"_s));
    cols.add(listColumn(u"수화인 주소"_s, 200, u"OWNADD"_s));
    cols.add(listColumn(u"문의내용"_s, 200, u"REMAR1"_s));
    cols.add(listColumn(u"처리내용"_s, 200, u"REMAR2"_s));
    cols.add(listColumn(u"인수일자"_s, 70, u"ADDDAT"_s, false));
    cols.add(listColumn(u"주문번호"_s, 90, u"ORDCDE"_s, false));
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA, .table = u"L114"_s, .grid = {.GridType = gtListBox, .EntryType = etNone}}, cols);
    grd->setWordWrap(true);
    pager = new framework::grid::GridPager(grd);
    connect(pager, &framework::grid::GridPager::pageLoaded, this, &TfLI5128::counted);
    // An emptied list has no waybill to load, so the records below are then left as they are.
    connect(grd, &TktGrid::OnRowChanged, this, [this] {
        if (grd->RecordCount() > 0)
            wf_Display1();
    });
    connect(grd, &QAbstractItemView::doubleClicked, this, [this] {
        // Reading the cell before the count is tested does no harm: listCell gives an empty string
        // without a current row.
        const QString duncde = listCell(u"DUNCDE"_s);
        if (grd->RecordCount() > 0 && !duncde.isEmpty()) {
            if (framework::MainForm *main = framework::mainForm())
                main->openTracking(duncde, this);
        }
    });

    auto *counts = new QWidget(this);
    NumTotCount = new TkcNumEdit(counts);
    NumTotCount->setObjectName(u"NumTotCount"_s);
    NumCurCount = new TkcNumEdit(counts);
    NumCurCount->setObjectName(u"NumCurCount"_s);
    // Both numbers are for display, so they are read-only and are passed over by the Tab key.
    for (TkcNumEdit *n : {NumTotCount, NumCurCount}) {
        n->setReadOnly(true);
        n->setFocusPolicy(Qt::NoFocus);
        n->setWidthInChars(8);
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    SpeedButton2 = new QPushButton(u"다음 자료"_s, counts);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setAutoDefault(false);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfLI5128::wf_AddDisplay_Grd);
    pln = new QWidget(this);
    pln->setObjectName(u"pln"_s);
    Gauge1 = new QProgressBar(pln);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    using namespace framework::layout;
    Row{Gauge1}.margins(0).attachTo(pln);
    // The gauge's holder stays out of sight except during an export.
    pln->hide();
    Row{new TkcLabel(u"전체레코드 :"_s, counts),
        NumTotCount,
        Space{12},
        new TkcLabel(u"조회된 레코드 :"_s, counts),
        NumCurCount,
        SpeedButton2,
        Stretch{},
        stretch(1, pln)}
        .margins(4, 2, 4, 2)
        .attachTo(counts);

    auto *list = new QWidget(this);
    Column{stretch(1, DG), counts}.margins(0).spacing(0).attachTo(list);

    auto *records = new QWidget(this);
    MG = new TkcPanel(records);
    MG->setObjectName(u"MG"_s);
    // A navigator of its own for the records, so that saving or cancelling there does not touch
    // the search area and list that CA serves.
    CA1 = new TkcNavigator(records);
    CA1->setObjectName(u"CA1"_s);
    CA1->setVisibleButtons({SaveB, CancelB});
    CA1->setDataSource(fKDM->db);
    CA1->SetCurAreaMode(amMG);
    connect(CA1, &TkcNavigator::OnClick, this, &TfLI5128::CA1Click);
    MG->init({.AreaMode = amMG, .AreaType = atGridOnly, .Navigator = CA1, .TableName = u"L114"_s});
    GRD1 = new TktGrid(MG);
    GRD1->setObjectName(u"GRD1"_s);
    // Agencies and customers may read the records but not change them.
    const bool editable = gUserClass != u"대리점"_s && !customerUser;
    csRecords = new tracking::CsRecordGrid(GRD1, MG, tracking::CsRecordGrid::Rules::Progress, editable, this);
    // The three callbacks read the list at the moment they are called, so a new record takes the
    // waybill and order of the row selected then, not of the one selected when the window was
    // built.
    csRecords->newRecordWaybill = [this] { return listCell(u"DUNCDE"_s); };
    csRecords->newRecordOrder = [this] { return listCell(u"ORDCDE"_s); };
    // An empty customer code is taken as the sign that the waybill is not there; having no current
    // row counts the same.
    csRecords->waybillMissing = [this] { return listCell(u"CUSCDE"_s).isEmpty(); };
    Row{stretch(1, MG), align(Qt::AlignTop, CA1)}.margins(0).attachTo(records);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->addWidget(list);
    Splitter1->addWidget(records);
    // Extra height is shared 3 to 2 between the list and the records.
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 2);

    body()->addWidget(SA);
    body()->addWidget(Splitter1, 1);
    resize(800, 750);
}

// Clears the search area and then fills in what the user class prescribes. The order matters,
// since clearing afterwards would empty fields that are disabled, and the user could not fill them
// again.
void TfLI5128::wf_InitForm()
{
    SA->clearData();
    if (gUserClass == u"대리점"_s) {
        // An agency's employee searches under the employee's own number, the agency itself under
        // the agency's login number.
        const bool employee = gAgencyEmployee == u"대리점사원"_s;
        SABUNN_SA->setText(employee ? gAgencySABUNN : gSABUNN);
        SABUNNDSC_SA->setText(employee ? gAgencyKORNME : gKORNME);
        SABUNN_SA->setEnabled(false);
    }
    if (gUserClass == u"거래처"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        CUSCDE_SA->setEnabled(false);
        // Matches the read-only record grid that the constructor makes for customers: there is
        // nothing to save or cancel.
        CA1->setEnabled(false);
    }
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    FRMDAT_SA->setFocus();
}

void TfLI5128::wf_Find_CA()
{
    wf_Display();
}

// Text of a field in the current list row. The grid counts rows from 1 and its array from 0; no
// row, or one beyond the count, gives an empty string.
QString TfLI5128::listCell(const QString &field) const
{
    const int row = grd->CurrentDataRow();
    if (row < 1 || row > grd->RecordCount())
        return {};
    const QVariant v = grd->GetCellOfTextArray(grd->FindCi(field), row - 1);
    return v.isValid() ? v.toString() : QString();
}

// Runs after each page the pager loads, so loaded grows with the pages while total is the count
// for the whole search.
void TfLI5128::counted(int loaded, int total)
{
    NumCurCount->setValue(loaded);
    NumTotCount->setValue(total);
}

// Runs the search. Its tests leave the list untouched, but the two counters are zeroed at the
// start.
void TfLI5128::wf_Display()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    NumCurCount->setValue(0);
    NumTotCount->setValue(0);
    // Shows the message and moves the focus, but cannot end the search: each caller has to return
    // after it.
    const auto stop = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus();
    };
    const QString duncde = tracking::waybillNumber(DUNCDE_SA->text());
    // Customers may search by waybill number only, not browse a range of dates.
    if (gUserClass == u"거래처"_s && duncde.isEmpty()) {
        stop(u"송장번호는 필수 입력 사항입니다."_s);
        return;
    }
    if (!duncde.isEmpty()) {
        // One waybill: the day of its first C/S record is the range.
        TXDataset q(fKDM->db);
        // The outer join keeps a waybill that has no first C/S record, so an empty result means
        // that the number itself is unknown.
        q.setSQL(u"SELECT A.DUNCDE, B.CSSDAT FROM L111 A LEFT OUTER JOIN L114 B ON (A.DUNCDE = B.DUNCDE AND "
                 u"B.SLINEE = 1) WHERE A.DUNCDE = :DUNCDE"_s);
        q.setParam(u"DUNCDE"_s, duncde);
        if (!q.Open()) {
            ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
            return;
        }
        if (q.IsEmpty()) {
            stop(kNotFound);
            return;
        }
        const QString first = q.FieldByName(u"CSSDAT"_s).AsString();
        // Replaces the dates the user typed, on the screen as well, so the range shown is the one
        // searched. The filter below reads these fields and must therefore come after this step.
        FRMDAT_SA->setText(first);
        TOODAT_SA->setText(first);
    }
    tracking::CsProgressFilter filter;
    filter.fromDate = FRMDAT_SA->valueText();
    filter.toDate = TOODAT_SA->valueText();
    filter.state = RB1->isChecked()   ? tracking::CsProgressFilter::State::Open
                   : RB2->isChecked() ? tracking::CsProgressFilter::State::Done
                                      : tracking::CsProgressFilter::State::Both;
    filter.employee = SABUNN_SA->text().trimmed();
    filter.csType = CSSCDE_SA->text().trimmed();
    filter.customer = CUSCDE_SA->text().trimmed();
    filter.waybill = duncde;
    const tracking::CsProgressQuery query = tracking::csProgressQuery(filter);
    // The lambda holds its own copy of the query because the pager still needs it for later pages,
    // after this method has returned. A negative total means that opening failed.
    const int total = pager->open([query](int offset, int rows) { return query.page(offset, rows); },
                                  query.params, query.count);
    if (total < 0) {
        ShowMessageDlg(pager->lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (pager->loadedRows() == 0) {
        // The records below stay those of the waybill chosen before.
        stop(kNotFound);
        return;
    }
    grd->setFocus();
    // Loads the records directly, so they match the new list even if the grid does not announce a
    // change of row.
    wf_Display1();
}

void TfLI5128::wf_AddDisplay_Grd()
{
    // Without a list there is no search to continue, so the button does nothing.
    if (grd->RecordCount() == 0)
        return;
    if (!pager->fetchMore() && !pager->lastError().isEmpty() && !pager->canFetchMore())
        qCDebug(lcTracking).noquote() << "next page:" << pager->lastError();
}

// Runs at each change of row, so a failure is logged instead of stopping the user with a dialog at
// every step through the list.
void TfLI5128::wf_Display1()
{
    if (!csRecords->load(listCell(u"DUNCDE"_s)))
        qCDebug(lcTracking) << "C/S records not loaded";
}

// Passes on the two buttons that CA1 shows; any other is ignored.
void TfLI5128::CA1Click(TkcNavigator *, TNickName Button)
{
    if (Button == SaveB)
        wf_Save_CA();
    else if (Button == CancelB)
        wf_Cancel_CA();
}

void TfLI5128::wf_Save_CA()
{
    csRecords->save();
}

void TfLI5128::wf_Cancel_CA()
{
    csRecords->cancel();
}

// Saves the list as a workbook. It is handed the grid, not the query, so it does not itself fetch
// the pages that are still to come.
void TfLI5128::wf_Nick1_CA()
{
    framework::FileDialogRequest request;
    request.save = true;
    request.caption = u"Save Excel File"_s;
    request.filter = u"Excel Files (*.xlsx)"_s;
    request.defaultSuffix = u"xlsx"_s;
    request.owner = this;
    QString path = framework::askFileName(request);
    // An empty path means that the user cancelled the dialog.
    if (path.isEmpty())
        return;
    if (!path.toUpper().contains(u"XLSX"_s))
        path += u".xlsx"_s;
    pln->show();
    Gauge1->setValue(0);
    const platform::Result<> saved =
        framework::grid::saveGridAsXlsx(grd, path, u"Sheet1"_s, [this](int percent) {
            // The callback may report the same percentage many times; acting only on a change
            // spares the export needless rounds of event handling.
            if (percent != Gauge1->value()) {
                Gauge1->setValue(percent);
                // Lets the gauge repaint during the export while mouse and keyboard input waits in
                // the queue, so the user cannot start a search or close the window while the grid
                // is being read.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
    // Placed before the test of the result, so the gauge disappears after a failed export too.
    pln->hide();
    Gauge1->setValue(0);
    if (!saved) {
        qCWarning(lcTracking).noquote() << "export failed:" << saved.error();
        return;
    }
    ShowMessageDlg(u"작업을 완료하였습니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
}
