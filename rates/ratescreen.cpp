/*
 * Runs a delivery-rate screen with a summary grid on its first page and, on the second, the
 * waybills behind one of the summary's counts. A search goes through runSummary, which opens the
 * query, keeps its conditions and fills the grid with rows, sums and rates. Double-clicking a
 * count stores the record, column and page, then loadDetailPage reads the list one page at a time.
 * The list builders add the count's condition to the kept ones, so a list follows the last search
 * and not later edits in the fields. The functions towards the end build fields, bands and SQL
 * that screens can share.
 */
#include "ratescreen.h"

#include "framework/areas/searchcodefield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpaging.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "platform/check.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "rates/logging.h"
#include "shell/tfkdm.h"
#include "tracking/inquiryfields.h"
#include "tracking/pagedlistbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Rows read per block by the text export, apart from the page size of the list on the screen.
constexpr int kExportBlock = 20000;

const QString kNoResult = u"조회된 결과가 없습니다..."_s;

} // namespace

// The data module fKDM has to exist before a screen is built, since the name lookup and the
// navigator take its database here. The navigator comes first because the search panel and both
// grid areas are tied to it.
RateScreen::RateScreen(const QString &id, const QString &title, const Shape &shape)
    : TSuperForm(id, title), m_shape(shape), m_names(fKDM->db)
{
    CA = addNavigator(shape.buttons);
    CA->setDataSource(fKDM->db);
    if (!shape.nick1Caption.isEmpty())
        CA->SetBtnCaption(Nick1B, shape.nick1Caption);
    if (!shape.nick2Caption.isEmpty())
        CA->SetBtnCaption(Nick2B, shape.nick2Caption);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L222"_s});
    body()->addWidget(SA);

    PC = new QTabWidget(this);
    PC->setObjectName(u"PC"_s);
    framework::grid::addBandedGridArea(
        DG, cxGrid1BandedTableView1, PC,
        {.navigator = CA, .table = u"L999"_s, .gridName = u"cxGrid1BandedTableView1"_s});
    // Three columns of no band keep the screens' columns from position 3 on.
    for (int i = 1; i <= 3; ++i)
        cxGrid1BandedTableView1->addColumn(-1, u"cxGrid1BandedTableView1Column%1"_s.arg(i), {});
    connect(cxGrid1BandedTableView1, &framework::grid::BandedGrid::cellDoubleClicked, this,
            &RateScreen::cxGrid1BandedTableView1CellDblClick);
    PC->addTab(DG, shape.summaryTab);

    auto *detail = new QWidget(PC);
    DDG = new TkcPanel(detail);
    DDG->setObjectName(u"DDG"_s);
    DDG->init({.AreaMode = amDDG, .AreaType = atGridOnly, .Navigator = CA, .TableName = u"L999"_s});
    // The counters and the next-page button belong to this bar; the members set below are only
    // shortcuts to its parts.
    Panel1 = new PagedListBar(this);
    Panel1->setParent(detail);
    NumTotCount = Panel1->NumTotCount;
    NumCurCount = Panel1->NumCurCount;
    sbnext = Panel1->SpeedButton2;
    sbnext->setObjectName(u"sbnext"_s);
    connect(sbnext, &QToolButton::clicked, this, &RateScreen::sbNextClick);
    using namespace framework::layout;
    Column{stretch(1, DDG), Panel1}.margins(0).attachTo(detail);
    PC->addTab(detail, u" 상세내역 "_s);
    PC->setCurrentIndex(0);
    body()->addWidget(PC, 1);

    // The progress panel lies under the pages and stays hidden except while a text export is
    // running.
    pln = new QWidget(this);
    pln->setObjectName(u"pln"_s);
    Label8 = new QLabel(u"   엑셀 파일 생성 중"_s, pln);
    Label8->setObjectName(u"Label8"_s);
    Row{Label8}.attachTo(pln);
    body()->addWidget(pln);
    pln->hide();
}

// One state per screen id, kept for the life of the program, so two windows with the same id share
// page and column. Don't hold the reference across a call with a new id: a growing QHash can move
// its entries.
RateScreen::State &RateScreen::stateOf(const QString &screenId)
{
    static QHash<QString, State> states;
    return states[screenId];
}

// Hands out the stored function itself, so assigning to the result replaces how every screen opens
// its finished workbook.
std::function<void(const QString &)> &RateScreen::fileOpener()
{
    static std::function<void(const QString &)> opener = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

// SummaryFirst brings the summary forward and then searches, AnyPage searches whatever page is in
// front, and SummaryOnly ignores the request while the list is in front.
void RateScreen::wf_Find_CA()
{
    switch (m_shape.find) {
    case FindMode::SummaryFirst:
        wf_Display_Heading();
        break;
    case FindMode::AnyPage:
        break;
    case FindMode::SummaryOnly:
        if (PC->currentIndex() != 0)
            return;
        break;
    }
    wf_Display();
}

// The row count is the number in the clicked cell and isn't counted again. It serves the counters
// and the next-page button, while detailSql supplies the statement and fills params.
void RateScreen::wf_Display_Detail(int rcnt, int rcol)
{
    QHash<QString, QVariant> params;
    const rates::detaillist::Statement statement = detailSql(rcol, false, params);
    loadDetailPage(statement, params, rcnt);
}

void RateScreen::wf_nick1_ca()
{
    exportPageInFront([this](const QString &file, int rcol) { wf_Save_Exl(file, rcol); });
}

// Builds the statement afresh with the export flag set, because the masking of an export can
// differ from that of the list on the screen.
bool RateScreen::wf_Save_Exl(const QString &aName, int rcol)
{
    QHash<QString, QVariant> params;
    const rates::detaillist::Statement statement = detailSql(rcol, true, params);
    return exportDetailText(aName, statement, params, m_shape.listEncoding);
}

void RateScreen::wf_Display_Heading()
{
    PC->setCurrentIndex(0);
}

// Only the columns named in the shape open a list. A cell holding 0 still goes through, and its
// query then reports that nothing was found.
void RateScreen::cxGrid1BandedTableView1CellDblClick(int record, const QString &column)
{
    if (!m_shape.detailColumns.contains(column))
        return;
    qint64 total = 0;
    // An empty cell has no list: nothing changes.
    if (!rates::countOfText(cxGrid1BandedTableView1->text(record, column), total))
        return;
    State &s = state();
    // Page, column and record are stored before the load, because the statement and the page
    // offset are worked out from them. A page left over from an earlier list would skip the first
    // rows of this one.
    s.page = 0;
    s.column = grdcol(column);
    m_detailRecord = record;
    // showCounters only ever switches this button off, so each new list has to switch it on first.
    sbnext->setEnabled(true);
    wf_Display_Detail(int(total), s.column);
    // A shape that names no buttons for the list leaves the navigator as it is.
    if (m_shape.afterListButtons.mask() != 0)
        CA->setVisibleButtons(m_shape.afterListButtons);
}

// Adds the next page below the rows already shown. A list that fits on one page has nothing more
// to read, so the state stays untouched.
void RateScreen::sbNextClick()
{
    if (m_detailTotal <= framework::grid::kPageSize)
        return;
    State &s = state();
    ++s.page;
    wf_Display_Detail(m_detailTotal, s.column);
}

void RateScreen::grd2DblClick()
{
    if (!grd2 || grd2->RecordCount() <= 0)
        return;
    wf_Show_Program_Default();
}

void RateScreen::wf_Show_Program_Default()
{
    if (!grd2 || grd2->CurrentDataRow() < 1)
        return;
    // CurrentDataRow counts from 1 and the cells from 0, hence the minus one; a value below 1
    // means that no data row is selected and was turned away above.
    const QString duncde =
        grd2->GetCellOfTextArray(grd2->FindCi(u"DUNCDE"_s), grd2->CurrentDataRow() - 1).toString();
    // Owned by the screen when its shape says so; otherwise one window per
    // waybill, with its own window-bar button, an open one coming forward.
    if (!duncde.isEmpty() && framework::mainForm())
        framework::mainForm()->openTracking(duncde, m_shape.ownedTracking ? this : nullptr);
}

int RateScreen::grdcol(const QString &name) const
{
    return cxGrid1BandedTableView1->FindCi(name);
}

// Only "2" looks the code up as a person's name; every other value, an empty one included, looks
// it up as an agency.
QString RateScreen::wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn)
{
    return gbn == u"2"_s ? m_names.name(aSABUNN) : m_names.agencyName(aSABUNN);
}

QString RateScreen::wf_Open_Dialog(framework::lists::ExportFormat format)
{
    return framework::lists::askExportFile(this, format);
}

// Exports the summary as it stands in the grid, without a new query. The total row counts as a
// record, so zero records means that there is no summary to save.
bool RateScreen::wf_Save_Exl2(const QString &fileName)
{
    if (cxGrid1BandedTableView1->RecordCount() <= 0) {
        ShowMessageDlg(u" 조회를 한 다음 작업해 주세요 ."_s, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    gf_ShowStatus(u"엑셀 파일 생성 중"_s, true);
    const platform::Result<> saved = cxGrid1BandedTableView1->saveAsXlsx(fileName, screenId(), {});
    // Cleared before the result is looked at, so the status goes away after a failure as well.
    gf_ShowStatus({}, false);
    if (!saved) {
        qCWarning(lcRates).noquote() << "summary workbook:" << fileName << saved.error();
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n"_s + saved.error(), dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    // Lets pending repaints through before the file is opened, but holds back clicks and keys so
    // that no other action starts in between.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fileOpener()(fileName);
    return true;
}

// Grid columns count from 1 here. A field declared more than once is visible as soon as one of its
// columns is, and a screen without a list grid has none.
bool RateScreen::wf_grd_attr_visible(const QString &field) const
{
    if (!grd2)
        return false;
    for (int c = 1; c <= grd2->ColCount(); ++c) {
        const TkcGridColAttr *attr = grd2->getGridColAttr(c);
        if (attr && attr->FieldName == field && attr->Visible)
            return true;
    }
    return false;
}

// The page in front decides the export: the summary goes to a workbook, the list to a text file,
// using the column of the list opened last. An empty file name ends it without an export.
void RateScreen::exportPageInFront(const std::function<void(const QString &, int)> &detailExport)
{
    if (PC->currentIndex() == 0) {
        const QString file = wf_Open_Dialog(framework::lists::ExportFormat::Workbook);
        if (!file.isEmpty())
            wf_Save_Exl2(file);
        return;
    }
    const QString file = wf_Open_Dialog(framework::lists::ExportFormat::Text);
    if (!file.isEmpty())
        detailExport(file, state().column);
}

// Returns true only when the summary has rows. A query that fails leaves the old summary and its
// conditions together.
bool RateScreen::runSummary(const Summary &summary)
{
    TXDataset q(fKDM->db);
    if (!openSummary(q, summary.sql, summary.params))
        return false;
    // Kept only once the query has opened. Done earlier, a failed search would leave the old
    // summary on the screen with lists that follow the new conditions.
    keepConditions(summary.filter, summary.params);
    QStringList names;
    for (const rates::CountSpec &c : summary.counts)
        names << c.name;
    // The key writer refers to summary by reference, which holds because fillSummary runs it
    // before returning.
    return fillSummary(q, {.totalColumn = summary.totalColumn,
                           .totalLabel = summary.totalLabel,
                           .counts = names,
                           .rates = summary.rates,
                           .keys = [this, &summary](int record, TXDataset &row) {
                               for (const QString &key : summary.keyColumns) {
                                   const QString value = row.FieldByName(key).AsString();
                                   cxGrid1BandedTableView1->setText(
                                       record, key, summary.shown ? summary.shown(key, value) : value);
                               }
                           }});
}

bool RateScreen::openSummary(TXDataset &q, const QString &sql, const QHash<QString, QVariant> &params)
{
    q.setSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    if (!q.Open()) {
        serverError(u"summary"_s, q.lastError());
        return false;
    }
    return true;
}

// Writes the total into record 0 and the data into the records from 1 on. The sums build up while
// the rows are read, so the total row is filled last.
bool RateScreen::fillSummary(TXDataset &q, const SummaryFill &fill)
{
    framework::grid::BandedGrid *view = cxGrid1BandedTableView1;
    view->setUpdatesEnabled(false);
    // Turns repainting on again on every way out, including the early return for an empty result.
    const auto resume = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    if (q.IsEmpty()) {
        // No old summary under the message.
        view->setRecordCount(0);
        noResult();
        return false;
    }
    const int rows = q.RecordCount();
    // One record more than the query has rows, for the total: 12 customers make 13 records, 0 to
    // 12.
    view->setRecordCount(rows + 1);
    view->setTotalRow(0);
    QHash<QString, qint64> sums;
    // The field positions are looked up once instead of for each row. A count that the query lacks
    // has a negative position and reads as 0.
    QList<int> fields;
    for (const QString &c : fill.counts)
        fields << q.FindField(c);
    const auto writeCounts = [&](int record, const QHash<QString, qint64> &counts) {
        for (const QString &c : fill.counts) {
            // A count only a rate needs has no column.
            if (view->FindCi(c) >= 0)
                view->setText(record, c, rates::countText(counts.value(c)));
        }
        // The rates come from the counts handed in, so the total row's rate is that of the sums
        // and no average: 1 of 2 and 98 of 98 give 99 of 100, 99.00%, not 75%.
        const QHash<QString, double> rates = rates::ratesOf(fill.rates, counts);
        for (auto it = rates.cbegin(); it != rates.cend(); ++it)
            view->setText(record, it.key(), rates::rateText(it.value()));
    };
    int record = 1;
    for (q.First(); !q.Eof(); q.Next(), ++record) {
        QHash<QString, qint64> counts;
        for (int i = 0; i < fill.counts.size(); ++i) {
            const qint64 v = fields.at(i) < 0 ? 0 : q.Fields(fields.at(i)).AsInteger();
            counts.insert(fill.counts.at(i), v);
            sums[fill.counts.at(i)] += v;
        }
        view->setText(record, u"COLCNT"_s, QString::number(record));
        // The caller writes the key columns, since only it knows which ones the summary has and
        // how they are shown.
        if (fill.keys)
            fill.keys(record, q);
        writeCounts(record, counts);
    }
    view->setText(0, fill.totalColumn, fill.totalLabel);
    writeCounts(0, sums);
    return true;
}

// For one user class the customer name joins the hidden fields whatever the screen asks for. The
// text export follows the shown columns and so leaves it out too.
void RateScreen::declareDetailList(const QStringList &order, const QStringList &hidden,
                                   const QHash<QString, QString> &captions)
{
    QStringList notShown = hidden;
    if (gUserClass == u"거래처"_s)
        notShown << u"CUSNME"_s;
    declareDetailList(rates::detaillist::gridColumns(order, notShown, captions));
}

// Creates the list grid, which has to happen before the first list is loaded: loadDetailPage uses
// grd2 without a check, and exportDetailText gives up without it.
void RateScreen::declareDetailList(const TkcGridColAttrs &columns)
{
    grd2 = new TktGrid(DDG);
    grd2->setObjectName(u"grd2"_s);
    grd2->init({.ParentArea = DDG,
                .GridType = gtListBox,
                .EntryType = etNone,
                .FocusBackColor = clYellow,
                .FocusForeColor = clBlack},
               columns);
    grd2->setWordWrap(true);
    connect(grd2, &QAbstractItemView::doubleClicked, this, &RateScreen::grd2DblClick);
}

// Reads the page named in the state. Page 0 replaces the grid's rows and later pages are added
// below; on a failed or empty read the page in front does not change.
bool RateScreen::loadDetailPage(const rates::detaillist::Statement &listed,
                                const QHash<QString, QVariant> &params, int rcnt)
{
    const int page = state().page;
    rates::detaillist::Statement statement = listed;
    // A copy, so that PG_FLOOR is added for the page query alone and the caller's parameters stay
    // as they were.
    QVariantHash values(params.cbegin(), params.cend());
    // The floor is read by a query of its own with the list's parameters, and its value goes into
    // the page query. Every page reads it again.
    if (rates::detaillist::pagedByFloor(statement)) {
        TXDataset floor(fKDM->db);
        floor.setSQL(statement.floor);
        floor.setParams(values);
        if (!floor.Open()) {
            serverError(u"detail list"_s, floor.lastError());
            return false;
        }
        // No floor, no rows: the list as it reads without one.
        if (floor.IsEmpty() || floor.Fields(0).IsNull())
            statement.floor.clear();
        else
            values.insert(u"PG_FLOOR"_s, floor.Fields(0).AsString());
    }
    TXDataset q(fKDM->db);
    q.setSQL(listPageSql(statement, page * framework::grid::kPageSize, framework::grid::kPageSize));
    q.setParams(values);
    if (!q.Open()) {
        serverError(u"detail list"_s, q.lastError());
        return false;
    }
    // Set only once the query has opened; sbNextClick judges by it whether there is more to read.
    m_detailTotal = rcnt;
    if (q.IsEmpty()) {
        // An empty first page clears the rows of the previous list, while an empty later page
        // leaves the rows already loaded in place.
        if (page == 0) {
            grd2->ClearAll();
            showCounters(rcnt, 0);
        }
        noResult();
        return false;
    }
    const int rows = q.RecordCount();
    if (page == 0) {
        grd2->SelectFromDB2(&q);
    } else {
        // Taken before the new rows are added, because afterwards the count covers them too. With
        // 500 rows above, the first new row has index 500 and gets number 501.
        const int before = grd2->RecordCount();
        grd2->NextRefreshSelectData(&q);
        // The row numbers go on from the pages above.
        for (int r = before; r < before + rows; ++r)
            grd2->SetCellOfTextArray(r + 1, 0, r);
    }
    PC->setCurrentIndex(1);
    grd2->setFocus();
    // Earlier pages count as full: were the page size 500, a second page of 120 rows would show
    // 620.
    showCounters(rcnt, page * framework::grid::kPageSize + rows);
    return true;
}

// The whole list in one statement, as the export reads it; the grid reads through listPageSql.
// Both have to yield the same fields, because the export takes its columns from the grid's
// declarations.
QString RateScreen::listSql(const rates::detaillist::Statement &statement) const
{
    return rates::detaillist::sql(statement);
}

QString RateScreen::listPageSql(const rates::detaillist::Statement &statement, int offset, int rows) const
{
    return rates::detaillist::pageSql(statement, offset, rows);
}

// Reaching the total ends the paging. The total comes from the summary, so it is the count at the
// time of that search.
void RateScreen::showCounters(int total, int current)
{
    const QLocale english(QLocale::English);
    NumTotCount->setText(english.toString(total));
    NumCurCount->setText(english.toString(current));
    if (current >= total)
        sbnext->setEnabled(false);
}

// Writes every row of the list, not just the pages loaded, with the columns visible in the grid.
// It returns true only when the whole file was written.
bool RateScreen::exportDetailText(const QString &path, const rates::detaillist::Statement &statement,
                                  const QHash<QString, QVariant> &params, const QByteArray &encoding)
{
    const TkcGridColAttrs *declared = grd2 ? &grd2->gridColAttrs() : nullptr;
    PARVEX_CHECK(declared, return false);
    const QList<framework::lists::ExportColumn> columns = rates::detaillist::exportColumns(
        *declared, [this](const QString &field) { return wf_grd_attr_visible(field); });
    // Noted before the export touches the file. Cutting it back to this size restores the old
    // content as long as the export only adds to the end.
    const bool existed = QFileInfo::exists(path);
    const qint64 sizeBefore = existed ? QFileInfo(path).size() : 0;
    pln->show();
    Label8->setText(u"   엑셀 파일 생성 중"_s);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Hides the panel on the failure path too. After a success it is hidden before the message
    // appears, and hiding it again does nothing.
    const auto hidePanel = qScopeGuard([this] { pln->hide(); });
    const framework::lists::ExportResult result = framework::lists::exportText(
        {.db = fKDM->db, .sql = listSql(statement), .params = params, .pageSize = kExportBlock}, columns,
        path, encoding, [this](qint64 rows) {
            // Repaints at every 200th row only, since doing so for each row would slow the export.
            // User input stays shut out, so no second export or search can start while this one
            // runs.
            if (rows % 200 != 0)
                return;
            Label8->setText(u"엑셀파일 생성중..   "_s + QString::number(rows));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (!result.ok) {
        // Nothing half-written stays: the file as it was before.
        if (existed)
            QFile::resize(path, sizeBefore);
        else
            QFile::remove(path);
        qCWarning(lcRates).noquote() << "list export:" << path << result.error << result.detail;
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n"_s + result.error, dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    Label8->setText(u"엑셀파일 생성완료 :   "_s + QString::number(result.rows));
    pln->hide();
    ShowMessageDlg(u"엑셀파일 생성완료."_s, dkInformation, {dlgOK}, this, windowTitle());
    return true;
}

// Splits a band's width evenly among its shown columns: 120 over two columns gives 60 each, and 90
// over one shown and one hidden column gives the shown one all 90.
void RateScreen::declareBands(const QList<BandSpec> &bands)
{
    for (const BandSpec &b : bands) {
        const int band = cxGrid1BandedTableView1->addBand(b.caption, b.visible);
        const int shown = int(b.columns.size() - b.hiddenColumns.size());
        for (const auto &[name, caption] : b.columns) {
            const bool visible = !b.hiddenColumns.contains(name);
            // The inner qMax avoids a division by zero when every column is hidden; the outer one
            // keeps a width of at least 1.
            cxGrid1BandedTableView1->addColumn(band, name, caption, qMax(1, b.width / qMax(1, shown)),
                                               b.align, visible);
            // Right-aligned columns hold numbers, and the ending RTO tells a rate from a count. A
            // new rate column needs that ending to get the percent format.
            if (b.align == alRight)
                cxGrid1BandedTableView1->setNumberFormat(name,
                                                         name.endsWith(u"RTO"_s) ? u"##0.00%"_s : u"#,##0"_s);
        }
    }
    // Comes after all bands and columns have been added, so a screen declares its bands in a
    // single call.
    cxGrid1BandedTableView1->init(DG);
}

// The order of the items is fixed: kindCondition turns the position into SQL, with 0 for no
// condition. Reordering them would change what a search finds without an error.
QComboBox *RateScreen::addKindCombo(const QString &name)
{
    auto *box = new QComboBox(SA);
    box->setObjectName(name);
    box->addItems({u"전체"_s, u"일반"_s, u"반송"_s, u"착지변경"_s});
    SA->addWidget(box, u"송장구분"_s);
    return box;
}

// Here the position is itself the value compared with WIPGBN, as in fareCondition, so a new item
// must not push the others along.
QComboBox *RateScreen::addFareCombo(const QString &name)
{
    auto *box = new QComboBox(SA);
    box->setObjectName(name);
    box->addItems({u"전체"_s, u"선불"_s, u"착불"_s, u"신용"_s});
    SA->addWidget(box, u"운임구분"_s);
    return box;
}

std::pair<TkcPopEdit *, TkcEdit *> RateScreen::addCustomerEdit(const QString &title)
{
    const auto customer = addCustomerField(SA, title, QString(), {.nameLength = 10});
    return {customer.code, customer.name};
}

std::pair<TkcPopEdit *, TkcEdit *> RateScreen::addAgencyEdit(const QString &field, const QString &title,
                                                             const QString &query)
{
    const auto agency = addCodeField(SA, field, title, query, u"L101"_s, u"KORNME"_s, 16, {.nameLength = 10});
    return {agency.code, agency.name};
}

// Offers every agency of department 601, including those with an end date; addActiveAgencyEdit
// leaves the latter out.
std::pair<TkcPopEdit *, TkcEdit *> RateScreen::addSalesAgencyEdit()
{
    return addAgencyEdit(u"BIZSAB"_s, u"대리점"_s,
                         u"select SABUNN[대리점코드], KORNME[대리점명] from L101 WHERE DPTCDE='601'  "_s);
}

std::pair<TkcPopEdit *, TkcEdit *> RateScreen::addActiveAgencyEdit()
{
    return addAgencyEdit(
        u"DAESAB"_s, u"대리점"_s,
        u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE = '601' AND ENDDAT = '') "_s);
}

// The references are the screen's own members, filled as the fields are created. The agency starts
// a new row below the two combos.
void RateScreen::addKindFareAgency(QComboBox *&kind, QComboBox *&fare, TkcPopEdit *&agency,
                                   TkcEdit *&agencyName)
{
    kind = addKindCombo();
    fare = addFareCombo();
    SA->nextRow();
    std::tie(agency, agencyName) = addActiveAgencyEdit();
}

// Fields appear in the order they are added. The dates go into the screen's members, which
// startSearch, correctSearchDates and dateParams use without a check.
void RateScreen::addCustomerFareFields(CustomerFareFields &fields, const QString &customerTitle)
{
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    std::tie(fields.CUSCDE_SA, fields.CUSNME_SA) = addCustomerEdit(customerTitle);
    fields.WIPGBN_SA = addFareCombo();
    // A full row of fields wraps by itself: the kind starts the next one.
    fields.SNGGBN_SA = addKindCombo();
}

// Adds the parameter only together with its condition, so the statement and its values agree. The
// typed code is bound and never becomes part of the SQL text.
QString RateScreen::CustomerFareFields::customerCondition(QHash<QString, QVariant> &params) const
{
    if (CUSCDE_SA->text().isEmpty())
        return {};
    params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    return u" AND B.CUSCDE = :CUSCDE"_s;
}

QString RateScreen::CustomerFareFields::kindFareConditions() const
{
    return rates::kindCondition(SNGGBN_SA->currentIndex()) + rates::fareCondition(WIPGBN_SA->currentIndex());
}

// The fields are cleared first, as clearing them later would take today's dates away again.
void RateScreen::startSearch(const QString &today)
{
    SA->clearData();
    pln->hide();
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    FRMDAT_SA->setFocus();
    state().column = 0;
}

// Run this before dateParams, which reads the fields again and so picks up the corrected to-date.
void RateScreen::correctSearchDates()
{
    QString to = TOODAT_SA->valueText();
    rates::correctDates(FRMDAT_SA->valueText(), to);
    TOODAT_SA->setText(to);
}

QHash<QString, QVariant> RateScreen::dateParams() const
{
    return {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, TOODAT_SA->valueText()}};
}

// Later lists and exports start from these two, which belong together: every parameter named in
// the filter needs its value in params.
void RateScreen::keepConditions(const QString &filter, const QHash<QString, QVariant> &params)
{
    m_filter = filter;
    m_params = params;
}

rates::detaillist::Statement RateScreen::countListSql(const QList<rates::CountSpec> &counts, int rcol,
                                                      const QString &recordCondition,
                                                      const QHash<QString, QVariant> &recordParams,
                                                      const QString &orderBy, bool forExport,
                                                      QHash<QString, QVariant> &params) const
{
    params = m_params;
    // Values of the record replace kept ones of the same name.
    params.insert(recordParams);
    QString column;
    if (rcol >= 0) {
        const QString name = cxGrid1BandedTableView1->columnName(rcol);
        // The result is ignored on purpose of the empty condition: a column that is no count then
        // lists all rows of the record.
        rates::countListCondition(counts, name, column);
    }
    // The floor is judged by the record condition, so the pickup period has to stand at its very
    // start for the list to be paged by it.
    return {.where = recordCondition + m_filter + column,
            .orderBy = orderBy,
            .masked = rates::maskedFields(screenId(), gDPTCDE, forExport),
            .floor = rates::detaillist::floorOf(recordCondition)};
}

rates::detaillist::Statement RateScreen::rowListSql(const QList<rates::CountSpec> &counts, int rcol,
                                                    const QString &rangeCondition, const RowKey &key,
                                                    const QString &orderBy, bool forExport,
                                                    QHash<QString, QVariant> &params) const
{
    // The total row lists the whole search; a key's row its key alone.
    const int record = detailRecord();
    // Record 0 is the total row, which has no key of its own to compare with.
    if (record <= 0)
        return countListSql(counts, rcol, rangeCondition, {}, orderBy, forExport, params);
    // The key is read back from the grid's text. Where it is shown with dashes, as dateText writes
    // dates, they are taken out again to match the stored value.
    QString value = cxGrid1BandedTableView1->text(record, key.column);
    if (key.stripDashes)
        value.remove(u'-');
    return countListSql(counts, rcol, rangeCondition + u" AND "_s + key.expression + u" = :ROWKEY"_s,
                        {{u"ROWKEY"_s, value}}, orderBy, forExport, params);
}

// CUSCDE is hidden but must stay declared: customerListSql takes the clicked row's key from that
// column.
QList<RateScreen::BandSpec> RateScreen::customerBands()
{
    return {
        {.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
        {.width = 90,
         .columns = {{u"CUSCDE"_s, u"업체"_s}, {u"CUSNME"_s, u"업체명"_s}},
         .hiddenColumns = {u"CUSCDE"_s},
         .align = alLeft},
        {.width = 65, .columns = {{u"GIPCNT"_s, u"집하"_s}}},
        {.width = 75, .columns = {{u"WIPCNT"_s, u"입고"_s}}},
        {.width = 68, .columns = {{u"WIMCNT"_s, u"미입고"_s}}},
        {.width = 76, .columns = {{u"SACCNT"_s, u"배송출발"_s}}},
        {.width = 60, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
    };
}

// Groups by customer code and takes MIN of the name, so a group needs no second key. The counts
// must include GIPCNT, which sorts the rows; the code settles ties, so equal counts keep a fixed
// order.
RateScreen::Summary RateScreen::customerSummary(const QList<rates::CountSpec> &counts,
                                                const QList<rates::RateSpec> &rateSpecs,
                                                const QString &filter, const QHash<QString, QVariant> &params)
{
    const QString sql = u"SELECT B.CUSCDE AS CUSCDE, MIN(K.CUSNME) AS CUSNME, "_s +
                        rates::countSelectSql(counts) + u" FROM L222 A"_s +
                        framework::sqljoins::progressWaybill() + framework::sqljoins::waybillCustomer() +
                        u" WHERE B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s + filter +
                        u" GROUP BY B.CUSCDE ORDER BY GIPCNT DESC, B.CUSCDE"_s;
    return {.sql = sql,
            .params = params,
            .filter = filter,
            .counts = counts,
            .rates = rateSpecs,
            .totalColumn = u"CUSNME"_s,
            .keyColumns = {u"CUSCDE"_s, u"CUSNME"_s}};
}

// Repeats the date condition of customerSummary. The two have to stay alike, or a list would hold
// other rows than its count.
rates::detaillist::Statement RateScreen::customerListSql(const QList<rates::CountSpec> &counts, int rcol,
                                                         const QString &orderBy, bool forExport,
                                                         QHash<QString, QVariant> &params) const
{
    return rowListSql(counts, rcol, u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s,
                      {u"CUSCDE"_s, u"B.CUSCDE"_s, true}, orderBy, forExport, params);
}

// Puts a count and its rate side by side under one caption, sharing the width equally.
RateScreen::BandSpec RateScreen::rateBand(const QString &caption, int width, const QString &count,
                                          const QString &rate, const QString &countCaption,
                                          const QString &rateCaption)
{
    return {.caption = caption, .width = width, .columns = {{count, countCaption}, {rate, rateCaption}}};
}

// Hidden bands are declared all the same, because fillSummary writes every rate without asking
// whether its column exists. The lead-time columns here are those of kShipmentBands, so D07 is
// absent.
QList<RateScreen::BandSpec> RateScreen::shipmentBands()
{
    return {
        {.width = 60, .columns = {{u"GIPCNT"_s, u"집하수량"_s}}},
        {.width = 60, .columns = {{u"WIPCNT"_s, u" 입고"_s}}},
        {.width = 60, .columns = {{u"SACCNT"_s, u"배송출발"_s}}},
        {.width = 60, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
        {.visible = false, .width = 120, .columns = {{u"D00CNT"_s, u"건수"_s}, {u"D00RTO"_s, u"배송률"_s}}},
        {.caption = u"D+0.5 (정오)"_s,
         .visible = false,
         .width = 120,
         .columns = {{u"D05CNT"_s, u"건수"_s}, {u"D05RTO"_s, u"배송률"_s}}},
        {.caption = u"D+1"_s,
         .width = 120,
         .columns = {{u"D10CNT"_s, u"건수"_s}, {u"D10RTO"_s, u"배송률"_s}}},
        {.caption = u"D+1.5(오전10시)"_s,
         .visible = false,
         .width = 120,
         .columns = {{u"D15CNT"_s, u"건수"_s}, {u"D15RTO"_s, u"배송률"_s}}},
        {.caption = u"D+2"_s,
         .width = 120,
         .columns = {{u"D20CNT"_s, u"건수"_s}, {u"D20RTO"_s, u"배송률"_s}}},
        {.caption = u"D+3 이상"_s,
         .width = 120,
         .columns = {{u"D30CNT"_s, u"건수"_s}, {u"D30RTO"_s, u"배송률"_s}}},
        {.caption = u"집하기준"_s,
         .width = 120,
         .columns = {{u"GIPMII"_s, u"미배송"_s}, {u"GIPRTO"_s, u"배송률"_s}}},
        {.caption = u"배송출발기준"_s,
         .width = 120,
         .columns = {{u"SACMII"_s, u"미배송"_s}, {u"SACRTO"_s, u"배송률"_s}}},
        {.width = 70, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
        {.width = 60, .columns = {{u"BANCNT"_s, u"반송"_s}}},
        {.width = 60, .columns = {{u"CHBCNT"_s, u"착지변경"_s}}},
    };
}

// Puts three hidden bands, D00, D05 and D07, before the common ones. A screen using it has to
// count these three as well, or their columns stay empty.
QList<RateScreen::BandSpec> RateScreen::leadTimeBands()
{
    return QList<BandSpec>{
               {.caption = u"당일배송률(자정)"_s,
                .visible = false,
                .width = 130,
                .columns = {{u"D00CNT"_s, u"건수"_s}, {u"D00RTO"_s, u"배송률"_s}}},
               {.caption = u"D+0.3(오전10시)"_s,
                .visible = false,
                .width = 130,
                .columns = {{u"D05CNT"_s, u"건수"_s}, {u"D05RTO"_s, u"배송률"_s}}},
               {.caption = u"D+0.5 (정오)"_s,
                .visible = false,
                .width = 130,
                .columns = {{u"D07CNT"_s, u"건수"_s}, {u"D07RTO"_s, u"배송률"_s}}},
           } +
           nextDayBands();
}

// In the two completion bands the count is what is still outstanding, while the rate is what is
// done: 10 outstanding of 200 show as 10 beside 95.00%.
QList<RateScreen::BandSpec> RateScreen::nextDayBands()
{
    return {
        {.caption = u"D+1"_s,
         .width = 130,
         .columns = {{u"D10CNT"_s, u"건수"_s}, {u"D10RTO"_s, u"배송률"_s}}},
        {.caption = u"D+1.5(오전10시)"_s,
         .visible = false,
         .width = 130,
         .columns = {{u"D15CNT"_s, u"건수"_s}, {u"D15RTO"_s, u"배송률"_s}}},
        {.caption = u"D+2"_s,
         .width = 130,
         .columns = {{u"D20CNT"_s, u"건수"_s}, {u"D20RTO"_s, u"배송률"_s}}},
        {.caption = u"D+3 이상"_s,
         .width = 130,
         .columns = {{u"D30CNT"_s, u"건수"_s}, {u"D30RTO"_s, u"배송률"_s}}},
        {.caption = u"집하기준"_s,
         .width = 130,
         .columns = {{u"GIPMII"_s, u"미배송"_s}, {u"GIPRTO"_s, u"배송률"_s}}},
        {.caption = u"배송출발기준"_s,
         .width = 130,
         .columns = {{u"SACMII"_s, u"미배송"_s}, {u"SACRTO"_s, u"배송률"_s}}},
        {.width = 70, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
        {.width = 60, .columns = {{u"BANCNT"_s, u"반송"_s}}},
        {.width = 80, .columns = {{u"CHBCNT"_s, u"착지변경"_s}}},
    };
}

void RateScreen::noResult()
{
    ShowMessageDlg(kNoResult, dkInformation, {dlgOK}, this, windowTitle());
    // A screen may have no from-date field. The focus is set after the message has closed, ready
    // for another search.
    if (FRMDAT_SA)
        FRMDAT_SA->setFocus();
}

// The user gets a general message and the database's own text goes to the log alone. It is logged
// at debug level, which the category leaves off by default, so enable that to trace a failed
// query.
void RateScreen::serverError(const QString &what, const QString &detail)
{
    qCDebug(lcRates).noquote() << screenId() << what << "failed:" << detail;
    ShowMessageDlg(u"자료를 조회하지 못했습니다. 잠시 후 다시 조회해 주세요."_s, dkError, {dlgOK}, this,
                   windowTitle());
}
