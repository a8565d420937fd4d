/*
 * Shows waybill counts for one month as a table of customers by day, on two tabs that share a
 * single loader. A find goes from wf_Find_CA to the display method of the current tab and on to
 * loadMonth, which runs dayStatement for each day of the chosen range, collects the counts in
 * memory and writes the grid only after the last day has succeeded. The grids, the statement and
 * the loader are tied together by field names, so a column has to be changed in all three. Both
 * tabs use the same month, day range and progress bar.
 */
#include "tfli5154.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "statements/logging.h"

#include <QButtonGroup>
#include <QDate>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5154>(u"TfLI5154"_s);

namespace {

const QString kNoResult = u"조회된 결과가 없습니다..."_s;
const QString kDone = u"작업을 완료 하였습니다...."_s;

// The field name serves twice: as the column's key in the grid and as the dataset field that
// loadMonth reads. generalShown decides visibility alone; a hidden column is still loaded.
struct Column
{
    const char16_t *field;
    const char16_t *caption;
    int width;
    bool generalShown;
};

// loadMonth reads every entry by name from the day's result, so a new entry also needs its field
// in the outer SELECT of dayStatement.
const QList<Column> kTextColumns = {
    {u"CUSCDE", u"거래처", 70, true},       {u"CUSNME", u"거래처명", 180, true},
    {u"CHLNME", u"출고지명", 90, false},    {u"TAXNME", u"사업자명", 180, false},
    {u"OWNNME", u"대표자명", 70, false},    {u"CUSNUM", u"사업자번호", 90, false},
    {u"DEFADD", u"사업자 주소", 180, true}, {u"EUBTAE", u"업태", 70, true},
    {u"JONMOK", u"종목", 70, true},         {u"KORNME", u"영업사원", 80, true},
    {u"GIPNME", u"집하사원", 80, true},
};
// The position in this list is the index into Row::prices, which has three slots; the list and the
// array must grow together.
const QStringList kPrices = {u"CUSDAN"_s, u"GIPSUW"_s, u"BIZSUW"_s};

// Days count from 1 here, so day 7 gives "7DAY". The arrays in loadMonth count from 0, which is
// why it passes d + 1 for slot d.
QString dayField(int day)
{
    return QString::number(day) + u"DAY"_s;
}

} // namespace

// The fare filter is joined to the outgoing branch alone, so fare has no effect on returns. Fare 2
// adds WIPGBN = '2'; 0 and an index outside the list add nothing, because QStringList::value()
// then yields an empty string. The left joins keep a count whose customer, employee or place has
// no master row.
QString TfLI5154::dayStatement(bool returns, int fare)
{
    static const QStringList fares = {QString(), u" AND A.WIPGBN = '1'"_s, u" AND A.WIPGBN = '2'"_s,
                                      u" AND A.WIPGBN = '3'"_s};
    // The day's waybills are counted per customer from the date's index
    // first; the customer's columns are then read once a customer. The place:
    // the customer's shipping place, its return place for returns.
    return u"SELECT A.CUSCDE, A.M, B.CUSNME, C.KORNME, E.KORNME AS GIPNME, B.CUSDAN, B.GIPSUW, B.BIZSUW, "
           u"B.TAXNME, B.EUBTAE, B.JONMOK, B.CUSNUM, B.OWNNME, CONCAT(B.DEFADD, ' ', B.DEFAD1) AS DEFADD, "
           u"D.BANTME AS CHLNME "
           u"FROM (SELECT A.CUSCDE, COUNT(*) AS M FROM L111 A WHERE "_s +
           (returns ? u"A.BAEDAT = :DAY AND A.PIKCHK = '2'"_s
                    : u"A.GIPDAT = :DAY AND A.PIKCHK = '1'"_s + fares.value(fare)) +
           u" GROUP BY A.CUSCDE) A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
           u"LEFT OUTER JOIN L101 C ON (B.BIZSAB = C.SABUNN) LEFT OUTER JOIN L101 E ON (B.GIPSAB = E.SABUNN) "_s +
           (returns ? u"LEFT OUTER JOIN L225 D ON (D.BANCDE = B.BANCDE)"_s
                    : u"LEFT OUTER JOIN L225 D ON (D.BANCDE = B.CHLCDE)"_s) +
           u" ORDER BY B.CUSNME, A.CUSCDE"_s;
}

TfLI5154::TfLI5154() : TSuperForm(u"LI5154"_s, u"거래처별 출고 현황 조회"_s)
{
    CA = addNavigator({FindB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L111"_s});
    SA->setFieldColumns(4);
    FRMDAT_SA = SA->addCalEdit({.FieldName = u"FRMDAT"_s, .Title = u"집하년월"_s, .IsModeChange = false},
                               {.mask = u"####-##;0;_"_s, .name = u"FRMDAT_SA"_s});
    auto *days = new QWidget(SA);
    NUM1 = new QSpinBox(days);
    NUM1->setObjectName(u"NUM1"_s);
    NUM1->setRange(1, 999);
    NUM2 = new QSpinBox(days);
    NUM2->setObjectName(u"NUM2"_s);
    NUM2->setRange(1, 31);
    // The screen's own Row (a statement row) hides the layout's.
    using framework::layout::Item;
    framework::layout::Row{NUM1, u"~"_s, NUM2}.margins(0).attachTo(days);
    SA->addWidget(days, u"일자 범위"_s);
    auto *box = new QGroupBox(u"구  분"_s, SA);
    RG2 = new QButtonGroup(box);
    const QStringList fares = {u"전체"_s, u"선불"_s, u"착불"_s, u"신용"_s};
    QList<Item> fareButtons;
    for (int i = 0; i < fares.size(); ++i) {
        auto *b = new QRadioButton(fares.at(i), box);
        // The button id is the list position, and loadMonth hands it to dayStatement as the fare.
        // Reordering the captions alone would pair them with the wrong filters.
        RG2->addButton(b, i);
        fareButtons << b;
    }
    framework::layout::Row(fareButtons).attachTo(box);
    RG2->button(0)->setChecked(true);
    SA->addWidget(box, {}, 2);
    body()->addWidget(SA);

    pc1 = new QTabWidget(this);
    pc1->setObjectName(u"pc1"_s);
    makeGrid(DG, grd, pc1, {.navigator = CA, .table = u"L111"_s}, false);
    // This tab has to stay at index 0: wf_Find_CA and wf_InitForm take that index for the general
    // list.
    pc1->addTab(DG, u"일  반"_s);
    makeGrid(ddg, grd2, pc1,
             {.name = u"ddg"_s, .mode = amDDG, .navigator = CA, .table = u"L111"_s, .gridName = u"grd2"_s},
             true);
    pc1->addTab(ddg, u"반  품"_s);
    body()->addWidget(pc1, 1);

    Pln = new QWidget(this);
    Pln->setObjectName(u"Pln"_s);
    Gauge1 = new QProgressBar(Pln);
    Gauge1->setRange(0, 100);
    framework::layout::Row{Gauge1}.attachTo(Pln);
    body()->addWidget(Pln);
    Pln->hide();
}

// Both tabs get the same columns in the same order and differ only in which are visible, so
// loadMonth can fill either grid with the same code. area and grid are references to the caller's
// members.
void TfLI5154::makeGrid(TkcPanel *&area, TktGrid *&grid, QWidget *parent, framework::grid::GridAreaSpec spec,
                        bool returns)
{
    TkcGridColAttrs cols;
    const auto add = [&cols](const QString &field, const QString &caption, int width, TAlign align,
                             bool shown, bool numeric) {
        TkcGridColAttr a;
        a.FieldName = field;
        a.Title = caption;
        a.Width = width;
        a.Align = align;
        a.Visible = shown;
        a.ReadOnly = true;
        a.TransactionType = ttNone;
        a.InputType = itNone;
        if (numeric) {
            a.DataType = dttNumeric;
            a.MaskDefsPicture = u"#,##0"_s;
        }
        cols.add(a);
    };
    TkcGridColAttr row;
    row.FieldName = u"COLCNT"_s;
    row.Title = u"행번"_s;
    row.Width = 40;
    row.Align = alCenter;
    row.ReadOnly = true;
    row.TransactionType = ttNone;
    row.InputType = itAutoRowCount;
    row.DataType = dttNumeric;
    row.BackColor = TColor(0xFFF4F0);
    cols.add(row);
    // CHLNME, for instance, has generalShown false: it is present but hidden on the general tab
    // and visible on the returns tab.
    for (const Column &c : kTextColumns)
        add(QString::fromUtf16(c.field), QString::fromUtf16(c.caption), c.width, alLeft,
            returns || c.generalShown, false);
    add(u"CUSDAN"_s, u"단가"_s, 65, alRight, true, true);
    add(u"BIZSUW"_s, u"영업수수료"_s, 65, alRight, true, true);
    add(u"GIPSUW"_s, u"집하수수료"_s, 65, alRight, true, true);
    for (int d = 1; d <= 31; ++d)
        add(dayField(d), QString::number(d) + u"일"_s, 65, alRight, true, true);
    add(u"rowhap"_s, u"합계"_s, 65, alRight, true, true);

    spec.grid = {
        .GridType = gtListBox, .EntryType = etNone, .FocusBackColor = clYellow, .FocusForeColor = clBlack};
    framework::grid::addGridArea(area, grid, parent, spec, cols);
    grid->setWordWrap(true);
}

// Puts the search back to the current month, days 1 to 31, all fares and the general tab. The
// grids are not cleared here; loadMonth does that at the next find.
void TfLI5154::wf_InitForm()
{
    SA->clearData();
    FRMDAT_SA->setText(QDate::currentDate().toString(u"yyyyMM"_s));
    NUM1->setValue(1);
    NUM2->setValue(31);
    RG2->button(0)->setChecked(true);
    FRMDAT_SA->setFocus();
    pc1->setCurrentIndex(0);
}

void TfLI5154::wf_Find_CA()
{
    if (pc1->currentIndex() != 0)
        wf_Display2();
    else
        wf_Display();
}

// Returns the first matching row, or -1 when there is none or the grid is empty. The total row
// carries "합계" in this column, so searching for that text finds the total row.
int TfLI5154::findCode(const TktGrid *grid, const QString &code)
{
    const int c = grid->FindCi(u"CUSCDE"_s);
    for (int r = 0; r < grid->RecordCount(); ++r)
        if (grid->GetCellOfTextArray(c, r).toString() == code)
            return r;
    return -1;
}

int TfLI5154::wf_find_CUSCDE(const QString &code) const
{
    return findCode(grd, code);
}

int TfLI5154::wf_find_CUSCDE2(const QString &code) const
{
    return findCode(grd2, code);
}

// The grid is cleared first, so a refused range or a failed statement leaves it empty instead of
// showing an older month. Customers are collected in order of first appearance: those of the first
// day by name, then the ones new on each later day. A first day later than the last one passes the
// range check, runs no statement and leaves found false.
bool TfLI5154::loadMonth(TktGrid *grid, bool returns, bool &found)
{
    grid->ClearAll();
    found = false;
    const int d1 = NUM1->value(), d2 = NUM2->value();
    // NUM1 accepts values up to 999, so the bounds are tested before a day becomes an index: the
    // day arrays have 31 slots.
    if (d1 < 1 || d1 > 31 || d2 < 1 || d2 > 31) {
        ShowMessageDlg(u"일자 범위는 1일부터 31일 사이로 입력해 주세요."_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    const QString month = FRMDAT_SA->valueText();
    // checkedId() is -1 when no button is checked; qMax turns that into 0, the item without a fare
    // filter.
    const int fare = returns ? 0 : qMax(0, RG2->checkedId());
    QList<Row> rows;
    QHash<QString, int> index;
    qint64 totals[32] = {}; // the days, then the row totals; the waybills without a customer too
    // From here on a return must hide the panel first, as the failure branch does, or the progress
    // bar stays on screen.
    Pln->show();
    Gauge1->setValue(0);
    QElapsedTimer timer;
    timer.start();
    TXDataset q(fKDM->db);
    q.setSQL(dayStatement(returns, fare));
    for (int d = d1; d <= d2; ++d) {
        // Padding the day to two digits keeps the parameter at eight: month "202405" and day 7
        // give "20240507". The loop follows the range and not the length of the month.
        q.setParam(u"DAY"_s, QString(month + u"%1"_s.arg(d, 2, 10, QLatin1Char(u'0'))));
        if (!q.Open()) {
            qCDebug(lcStatements).noquote() << screenId() << "day statement failed:" << q.lastError();
            Pln->hide();
            ShowMessageDlg(u"자료를 조회하지 못했습니다. 잠시 후 다시 조회해 주세요."_s, dkError, {dlgOK},
                           this, windowTitle());
            return false;
        }
        for (q.First(); !q.Eof(); q.Next()) {
            found = true;
            const QString code = q.FieldByName(u"CUSCDE"_s).AsString();
            const qint64 m = q.FieldByName(u"M"_s).AsString().toLongLong();
            // Slots 0 to 30 are the days and slot 31 is the grand total: 3 waybills on day 7 go
            // into totals[6] and totals[31].
            totals[d - 1] += m;
            totals[31] += m;
            // Skipped after the totals were raised, so the total row can exceed the sum of the
            // rows above it: customers with 10 and 5 plus 2 waybills without a code give 17.
            if (code.isEmpty())
                continue;
            auto it = index.constFind(code);
            // index stores positions and not pointers, because appending to rows may move its
            // elements. The master data and prices are taken once, from the first day on which the
            // customer appears.
            if (it == index.constEnd()) {
                Row row;
                row.code = code;
                for (const Column &c : kTextColumns) {
                    const QString field = QString::fromUtf16(c.field);
                    row.texts.insert(field, q.FieldByName(field).AsString());
                }
                // A price is parsed as a double and cut to a whole number: "1500.75" becomes 1500,
                // and text that is no number becomes 0.
                for (int p = 0; p < kPrices.size(); ++p)
                    row.prices[p] = qint64(q.FieldByName(kPrices.at(p)).AsString().toDouble());
                it = index.insert(code, int(rows.size()));
                rows << row;
            }
            // Assigned and not added, which relies on one result row per customer and day. Days
            // without a row keep their initial 0.
            rows[*it].days[d - 1] = m;
        }
        q.Close();
        // Progress is measured against 31 days and not the chosen range: after day 10 the bar
        // stands at 1000 / 31 = 32.
        Gauge1->setValue(d * 100 / 31);
    }
    Pln->hide();
    Gauge1->setValue(0);
    qCDebug(lcStatements) << screenId() << "day statements" << timer.elapsed() << "ms," << rows.size()
                          << "rows";
    // The general tab stops here with an empty grid, and wf_Display reports that nothing was
    // found. The returns tab goes on and shows a lone total row of zeros.
    if (!found && !returns)
        return true;

    const int colcnt = grid->FindCi(u"COLCNT"_s);
    const auto put = [grid](int r, const QString &field, const QVariant &value) {
        grid->SetCellOfTextArray(value, grid->FindCi(field), r);
    };
    // Runs one step past the customers to write the total row: with 3 customers, r = 0 to 2 are
    // theirs and r = 3 is the total, numbered 4.
    for (int r = 0; r <= rows.size(); ++r) {
        grid->NewRowTextArray();
        grid->SetCellOfTextArray(QString::number(r + 1), colcnt, r);
        if (r == rows.size()) { // the total row
            put(r, u"CUSCDE"_s, u"합계"_s);
            for (const QString &p : kPrices)
                put(r, p, u"0"_s);
            for (int d = 0; d < 31; ++d)
                put(r, dayField(d + 1), QString::number(totals[d]));
            put(r, u"rowhap"_s, QString::number(totals[31]));
            break;
        }
        const Row &row = rows.at(r);
        qint64 sum = 0;
        for (auto t = row.texts.cbegin(); t != row.texts.cend(); ++t)
            put(r, t.key(), t.value());
        for (int p = 0; p < kPrices.size(); ++p)
            put(r, kPrices.at(p), QString::number(row.prices[p]));
        for (int d = 0; d < 31; ++d) {
            put(r, dayField(d + 1), QString::number(row.days[d]));
            sum += row.days[d];
        }
        put(r, u"rowhap"_s, QString::number(sum));
    }
    grid->SelectFromSelf();
    qCDebug(lcStatements) << screenId() << "month shown" << timer.elapsed() << "ms";
    return true;
}

void TfLI5154::wf_Display()
{
    bool found = false;
    if (!loadMonth(grd, false, found))
        return;
    if (!found) {
        ShowMessageDlg(kNoResult, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    ShowMessageDlg(kDone, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5154::wf_Display2()
{
    bool found = false;
    if (!loadMonth(grd2, true, found))
        return;
    ShowMessageDlg(kDone, dkInformation, {dlgOK}, this, windowTitle());
}
