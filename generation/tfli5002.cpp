/*
 * Counts the orders of L111 by customer, either for each day or for the whole period, and exports
 * the resulting grid as xlsx. The constructor builds the search fields, the grid and the hidden
 * progress bar, and wf_InitForm sets the starting values. The search button and both radio buttons
 * lead to wf_Display, which checks the input, runs one grouped query, adds sums in memory and
 * fills the grid. m_kinds holds the kind of each grid row for the colour callback, so grid and
 * list must be cleared and filled together. The export starts from the filled grid and runs no
 * query of its own.
 */
#include "tfli5002.h"

#include "framework/areas/buttonrow.h"
#include "framework/areas/searchcodefield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridexport.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/sqlconditions.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

// The initializer runs at program start and registers the class under its name; the constant
// itself is only there to trigger it.
static const bool registered = framework::formclasses::add<TfLI5002>(u"TfLI5002"_s);

namespace {

// Red goes into the lowest byte and blue into the third, so rgb(240, 244, 255) gives 0xFFF4F0 and
// not 0xF0F4FF.
constexpr TColor rgb(int r, int g, int b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

constexpr TColor kMoneyGreen = rgb(192, 220, 192);
constexpr TColor kRowNumberColor = rgb(240, 244, 255);

// The counts of a row, in the order they are summed.
const std::array<QString, 7> kCounts{u"CHLSIN"_s, u"CHLCHK"_s, u"BANCHK"_s, u"BANSUN"_s,
                                     u"ADDCNT"_s, u"JNGSAN"_s, u"TOTHAP"_s};
// The fields that are coloured in a subtotal row. kTotalCells is built from this list and must
// stay below it, since statics of one file are initialized from top to bottom.
const QStringList kSubtotalCells{u"GIPDAT"_s, u"CHLSIN"_s, u"ADDCNT"_s, u"CHLCHK"_s,
                                 u"BANCHK"_s, u"BANSUN"_s, u"JNGSAN"_s, u"TOTHAP"_s};
const QStringList kTotalCells = QStringList{u"CUSNME"_s, u"TAKNME"_s} + kSubtotalCells;

TkcGridColAttr column(const QString &title, int width, const QString &field, TAlign align = alLeft,
                      bool shown = true)
{
    return {.Title = title,
            .Width = width,
            .Align = align,
            .Visible = shown,
            .ReadOnly = true,
            .FieldName = field,
            .TransactionType = ttNone};
}

// A right-aligned number column with thousands separators; otherwise the same read-only settings
// as column().
TkcGridColAttr count(const QString &title, int width, const QString &field, bool shown = true)
{
    TkcGridColAttr c = column(title, width, field, alRight, shown);
    c.DataType = dttNumeric;
    c.MaskDefsPicture = u"#,##0"_s;
    return c;
}

// One line of the result, by field name.
using Line = QHash<QString, QString>;

} // namespace

TfLI5002::TfLI5002() : TSuperForm(u"LI5002"_s, u"일자별 생성및 집하조회"_s)
{
    // The menu has shown this caption with a lower-case L since it was first written.
    setWindowTitle(u"일자별 생성및 집하조회-[Ll5002]"_s);
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L222"_s, 4);
    const DateRange period = addDateRange(SA, u"조회기간"_s);
    FRMDAT_SA = period.from;
    TOODAT_SA = period.to;
    const auto agency = addCodeField(SA, u"BIZSAB"_s, u"대리점"_s,
                                     u"select SABUNN[사 번],KORNME[사원명] from L101 WHERE DPTCDE = '601'"_s,
                                     u"L101"_s, u"KORNME"_s, 16);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    const auto customer = addCodeField(SA, u"CUSCDE"_s, u"거래처코드"_s,
                                       TfKDM::gm_cuscdeauthority_make(QString()), u"L003"_s, u"CUSCDE"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;

    SA->nextRow();
    const auto kinds =
        addRadioRow(SA, u" 구 분"_s, {{u"RB1"_s, u"일자별 거래처"_s}, {u"RB4"_s, u"거래처"_s}});
    RB1 = kinds.at(0);
    RB4 = kinds.at(1);
    // Ticked before the signals are connected: RB1Click would otherwise run a query and use the
    // grid, which does not exist yet.
    RB1->setChecked(true);
    Combodat = new QComboBox(SA);
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"집하일자"_s, u"주문생성일자"_s});
    SA->addWidget(Combodat, u"일자기준"_s);
    Button1 = new QPushButton(u"엑셀데이터 생성"_s, SA);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);
    SA->addWidget(Button1, QString());
    // A switch makes both buttons emit toggled, one with false. Acting on true alone gives one
    // query for each switch.
    connect(RB1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB1Click();
    });
    connect(RB4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB4Click();
    });
    connect(Combodat, &QComboBox::currentIndexChanged, this, [this] { CombodatChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    pages = new QTabWidget(this);
    pages->setObjectName(u"pages"_s);
    auto *page = new QWidget(pages);
    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = column(u"행번"_s, 40, u"COLCNT"_s, alCenter);
    rowNumber.BackColor = kRowNumberColor;
    cols.add(rowNumber);
    // The code columns are hidden but get their values like the others, because wf_Display fills
    // the columns by field name.
    cols.add(column(u"영업사원코드"_s, 90, u"BIZSAB"_s, alLeft, false));
    cols.add(column(u"영업대리점"_s, 150, u"BIZSABDSC"_s));
    cols.add(column(u"거래처코드"_s, 90, u"CUSCDE"_s, alLeft, false));
    cols.add(column(u"거래처명"_s, 180, u"CUSNME"_s));
    cols.add(column(u"택배사코드"_s, 90, u"TAKCDE"_s, alLeft, false));
    cols.add(column(u"택배사명"_s, 90, u"TAKNME"_s));
    cols.add(column(u"일자"_s, 80, u"GIPDAT"_s, alCenter));
    // Starts hidden because the first date basis does not select ADDCNT; CombodatChange shows it
    // for the second.
    cols.add(count(u"생성수량"_s, 70, u"ADDCNT"_s, false));
    cols.add(count(u"집하출고"_s, 70, u"CHLSIN"_s));
    cols.add(count(u"집하착불"_s, 70, u"CHLCHK"_s));
    cols.add(count(u"반품착불"_s, 70, u"BANCHK"_s));
    cols.add(count(u"반품선불"_s, 70, u"BANSUN"_s));
    cols.add(count(u"정산합계"_s, 90, u"JNGSAN"_s));
    cols.add(count(u"총합계"_s, 90, u"TOTHAP"_s));
    cols.add(column(u"인덱스"_s, 120, u"JINDEX"_s, alCenter, false));
    framework::grid::addGridArea(
        DG, grd, page,
        {.navigator = CA, .table = u"L111"_s, .grid = {.GridType = gtListBox, .EntryType = etNone}}, cols);
    // Puts a colour into Value for cells of subtotal and total rows. DataRow 1 is the first entry
    // of m_kinds, so row 0 gives -1 and is left alone. The upper bound matters during filling,
    // when a new grid row exists before its kind is appended.
    grd->OnCellLoaded = [this](QObject *, int DataCol, int DataRow, QVariant &Value) {
        const int row = DataRow - 1;
        if (row < 0 || row >= m_kinds.size() || DataCol < 0 || DataCol >= grd->gridColAttrs().count())
            return;
        const QString field = grd->gridColAttrs().itemAt(DataCol)->FieldName;
        if (m_kinds.at(row) == RowKind::Subtotal && kSubtotalCells.contains(field))
            Value = QVariant::fromValue<TColor>(kMoneyGreen);
        else if (m_kinds.at(row) == RowKind::Total && kTotalCells.contains(field))
            Value = QVariant::fromValue<TColor>(clYellow);
    };
    framework::layout::Column{DG}.margins(0).attachTo(page);
    pages->addTab(page, u"그룹조회"_s);

    // A child of the grid, so that the bar can lie over the rows; wf_Save_Exl places it before
    // each export.
    pln = new QWidget(grd);
    pln->setObjectName(u"pln"_s);
    Gauge1 = new QProgressBar(pln);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    framework::layout::Row{Gauge1}.margins(4).attachTo(pln);
    pln->setAutoFillBackground(true);
    pln->hide();

    body()->addWidget(SA);
    body()->addWidget(pages, 1);
}

bool TfLI5002::agencyUser()
{
    return gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s;
}

int TfLI5002::col(const QString &field) const
{
    // Columns are looked up by field name, so their order in the constructor can change without
    // touching the callers.
    return grd->FindCi(field);
}

void TfLI5002::FormShow(QObject *Sender)
{
    // Maximized once the window area has placed the new window.
    QTimer::singleShot(0, this, [this] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->showMaximized();
    });
    pages->setCurrentIndex(0);
    TSuperForm::FormShow(Sender);
}

void TfLI5002::wf_InitForm()
{
    SA->clearData();
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    // Agency users are tied to their own number: it is filled in and locked, and wf_Display uses
    // it as a filter. Department 103 gets an empty, open field; for other users the enabled state
    // is left as it was.
    if (agencyUser()) {
        BIZSAB_SA->setText(gSABUNN);
        BIZSABDSC_SA->setText(gKORNME);
        BIZSAB_SA->setEnabled(false);
    } else if (gDPTCDE == u"103"_s) {
        BIZSAB_SA->clear();
        BIZSABDSC_SA->clear();
        BIZSAB_SA->setEnabled(true);
    }
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    FRMDAT_SA->setFocus();
}

void TfLI5002::wf_Find_CA()
{
    wf_Display();
}

void TfLI5002::RB1Click()
{
    // The columns are switched before the query, so the new rows appear in the layout that belongs
    // to them.
    grd->setColVisible(col(u"GIPDAT"_s), true);
    grd->setColVisible(col(u"BIZSABDSC"_s), false);
    wf_Display();
}

void TfLI5002::RB4Click()
{
    grd->setColVisible(col(u"GIPDAT"_s), false);
    grd->setColVisible(col(u"BIZSABDSC"_s), true);
    wf_Display();
}

void TfLI5002::CombodatChange()
{
    // Switches the column without a new query; the rows on the screen stay those of the last
    // search until wf_Display runs again.
    grd->setColVisible(col(u"ADDCNT"_s), Combodat->currentIndex() == 1);
}

// Reads the search fields, runs the query and rebuilds the grid. A refused input leaves the old
// rows in place, while a failed or empty query leaves the grid empty, because it is cleared
// between the checks and the query.
void TfLI5002::wf_Display()
{
    const auto inform = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    };
    pages->setCurrentIndex(0);
    const QString from = FRMDAT_SA->valueText().trimmed();
    const QString to = TOODAT_SA->valueText().trimmed();
    if (!gf_IsWithinDays(from, to, 31))
        return inform(u"조회일자 기간은 31일 범위 이내여야 합니다. "_s);
    if (agencyUser() && BIZSAB_SA->text().trimmed().isEmpty())
        return inform(u" 대리점 코드는 필수 입니다.. "_s);
    grd->ClearAll();
    m_kinds.clear();

    const bool daily = RB1->isChecked();
    const bool created = Combodat->currentIndex() == 1;
    const QString day = created ? u"A.ADDDAT"_s : u"A.GIPDAT"_s;
    // The sort key puts subtotals in place later. A daily row ends in 00, as in C001.20240305.00,
    // and its subtotal takes the same key with 02. By customer, the agency comes first in the key.
    const QString sortKey = daily ? u"CONCAT(A.CUSCDE, '.', "_s + day + u", '.', '00') AS JINDEX"_s
                                  : u"CONCAT(B.BIZSAB, '.', A.CUSCDE) AS JINDEX"_s;
    // With the creation date as basis, orders without a GIPDAT count in ADDCNT but not in the four
    // other sums: of 10 created orders with 7 dated, ADDCNT is 10 and the others together are at
    // most 7.
    const QString picked = created ? u" AND A.GIPDAT <> ''"_s : QString();
    // Builds one counting column. Kind 2 with fare '1' and the name BANSUN gives SUM(IF(A.PIKCHK =
    // '2', IF(A.WIPGBN IN ('1'), 1, 0), 0)) AS BANSUN, so each matching order adds 1.
    const auto counted = [&picked](const QString &kind, const QString &fares,
                                   const QString &name) -> QString {
        return u"SUM(IF(A.PIKCHK = '"_s + kind + u"'"_s + picked + u", IF(A.WIPGBN IN ("_s + fares +
               u"), 1, 0), 0)) AS "_s + name;
    };
    // Turns 20240305 into 2024-03-05. The result is named GIPDAT for both date bases, so the grid
    // needs one date column.
    QString sql = u"SELECT CONCAT(SUBSTRING("_s + day + u", 1, 4), '-', SUBSTRING("_s + day +
                  u", 5, 2), '-', SUBSTRING("_s + day + u", 7, 2)) AS GIPDAT, "_s;
    if (created)
        sql += u"COUNT(*) AS ADDCNT, "_s;
    sql +=
        u"A.CUSCDE, B.CUSNME, B.BIZSAB, D.KORNME AS BIZSABDSC, A.BUNRUU AS TAKCDE, K.CDENME AS TAKNME, "_s +
        counted(u"1"_s, u"'3', '1'"_s, u"CHLSIN"_s) + u", "_s + counted(u"1"_s, u"'2'"_s, u"CHLCHK"_s) +
        u", "_s + counted(u"2"_s, u"'1'"_s, u"BANSUN"_s) + u", "_s + counted(u"2"_s, u"'2'"_s, u"BANCHK"_s) +
        u", "_s + sortKey +
        u" FROM L111 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
        u"LEFT OUTER JOIN J104 K ON (K.JOBCDE = 'T-002' AND A.BUNRUU = K.CDEKEY) "
        u"LEFT OUTER JOIN L101 D ON (B.BIZSAB = D.SABUNN) WHERE "_s +
        day + u" BETWEEN :FRMDAT AND :TOODAT AND B.CUSCDE <> 'SK00003'"_s;
    // An empty customer or agency adds no condition. The texts typed by the user go in as
    // parameters and not into the SQL string.
    framework::SqlConditions where;
    where.addIfSet(u" AND A.CUSCDE = :CUSCDE"_s, u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    where.addIfSet(u" AND B.BIZSAB = :BIZSAB"_s, u"BIZSAB"_s, BIZSAB_SA->text().trimmed());
    sql += where.sql;
    TXDataset q(fKDM->db);
    q.setParams(where.params);
    if (daily) {
        grd->setColVisible(col(u"BIZSABDSC"_s), false);
        grd->setColVisible(col(u"TAKNME"_s), false);
        // JINDEX begins with the customer code, so the days of a customer come one after another;
        // the subtotals below depend on that.
        sql += u" GROUP BY A.CUSCDE, "_s + day + u" ORDER BY JINDEX"_s;
    } else {
        sql += u" GROUP BY A.CUSCDE ORDER BY JINDEX"_s;
        grd->setColVisible(col(u"GIPDAT"_s), false);
    }
    q.setSQL(sql);
    q.setParam(u"FRMDAT"_s, from);
    q.setParam(u"TOODAT"_s, to);
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "daily inquiry:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (q.IsEmpty()) {
        inform(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus();
        return;
    }

    // The rows with the customers' subtotals after their last day and the total last.
    QList<QPair<Line, RowKind>> lines;
    // The rows are first copied into a list, because the subtotal step has to look at the row
    // before and the row after.
    for (q.First(); !q.Eof(); q.Next()) {
        Line line;
        for (const QString &f :
             {u"GIPDAT"_s, u"CUSCDE"_s, u"CUSNME"_s, u"BIZSAB"_s, u"BIZSABDSC"_s, u"TAKCDE"_s, u"TAKNME"_s,
              u"JINDEX"_s, u"CHLSIN"_s, u"CHLCHK"_s, u"BANCHK"_s, u"BANSUN"_s})
            line[f] = q.FieldByName(f).AsString();
        // The query has this field only for the creation date, so it must not be read otherwise.
        // The empty text counts as 0 in the sums.
        line[u"ADDCNT"_s] = created ? q.FieldByName(u"ADDCNT"_s).AsString() : QString();
        lines.append({line, RowKind::Day});
    }
    std::array<qint64, 7> subtotal{}, total{};
    const auto value = [](const Line &l, const QString &f) { return l.value(f).toLongLong(); };
    // Writes the sums back as texts; place i of the array belongs to place i of kCounts.
    const auto sums = [](Line &l, const std::array<qint64, 7> &s) {
        for (size_t i = 0; i < kCounts.size(); ++i)
            l[kCounts.at(i)] = QString::number(s.at(i));
    };
    QList<QPair<Line, RowKind>> shown;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Line line = lines.at(i).first;
        const QString customer = line.value(u"CUSCDE"_s);
        // The name is shown on the first day of a customer only. The copy is changed and not the
        // list, and the comparison uses the code, which stays filled.
        if (daily && i > 0 && lines.at(i - 1).first.value(u"CUSCDE"_s) == customer)
            line[u"CUSNME"_s].clear();
        // With CHLSIN 10, CHLCHK 2, BANCHK 3 and BANSUN 1, JNGSAN is 13 and TOTHAP is 16. Both
        // must be set before the loop below, which adds them to the sums like the counts from the
        // query.
        line[u"JNGSAN"_s] = QString::number(value(line, u"CHLSIN"_s) + value(line, u"BANCHK"_s));
        line[u"TOTHAP"_s] = QString::number(value(line, u"CHLSIN"_s) + value(line, u"CHLCHK"_s) +
                                            value(line, u"BANCHK"_s) + value(line, u"BANSUN"_s));
        for (size_t k = 0; k < kCounts.size(); ++k) {
            subtotal[k] += value(line, kCounts.at(k));
            total[k] += value(line, kCounts.at(k));
        }
        shown.append({line, RowKind::Day});
        // A customer ends at the last row or where the next row has another code. By customer
        // alone no subtotal is shown, as each row already is one.
        if (daily && (i + 1 == lines.size() || lines.at(i + 1).first.value(u"CUSCDE"_s) != customer)) {
            Line sub;
            sub[u"GIPDAT"_s] = u"일자별소계"_s;
            sums(sub, subtotal);
            // Swaps the closing 00 of the last day for 02: C001.20240305.00 becomes
            // C001.20240305.02 and sorts right after that day.
            sub[u"JINDEX"_s] = line.value(u"JINDEX"_s).chopped(2) + u"02"_s;
            shown.append({sub, RowKind::Subtotal});
            subtotal = {};
        }
    }
    Line all;
    // The label needs a visible column: the agency name is hidden in the daily view, so the
    // customer name takes it there.
    all[daily ? u"CUSNME"_s : u"BIZSABDSC"_s] = u"총계"_s;
    sums(all, total);
    // Hangul sorts after digits and Latin letters in a QString comparison, which keeps the total
    // behind keys made of those.
    all[u"JINDEX"_s] = u"총계"_s;
    shown.append({all, RowKind::Total});
    // Each line is sorted together with its kind, so the colours still match; rows with equal keys
    // keep their order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
        return a.first.value(u"JINDEX"_s) < b.first.value(u"JINDEX"_s);
    });

    const TkcGridColAttrs &attrs = grd->gridColAttrs();
    for (qsizetype r = 0; r < shown.size(); ++r) {
        grd->NewRowTextArray();
        const Line &line = shown.at(r).first;
        for (int c = 0; c < attrs.count(); ++c) {
            const QString field = attrs.itemAt(c)->FieldName;
            // The row number is counted after the sort and includes subtotals and the total.
            // Fields that a line does not have, such as the customer in a subtotal, are not
            // written.
            if (field == u"COLCNT"_s)
                grd->SetCellOfTextArray(int(r + 1), c, int(r));
            else if (line.contains(field))
                grd->SetCellOfTextArray(line.value(field), c, int(r));
        }
        // Appended in the order of the grid rows, since the colour callback finds the kind by row
        // index.
        m_kinds.append(shown.at(r).second);
    }
    grd->SelectFromSelf();
    grd->viewport()->update();
    grd->setFocus();
}

void TfLI5002::Button1Click()
{
    const QString name = wf_Open_Dialog();
    // An empty name means that no file was chosen, and nothing is exported.
    if (!name.isEmpty())
        wf_Save_Exl(name);
}

QString TfLI5002::wf_Open_Dialog()
{
    return framework::askFileName(
        {.save = true, .caption = u"Save Excel File"_s, .filter = u"Excel Files (*.xls)"_s, .owner = this});
}

bool TfLI5002::wf_Save_Exl(const QString &aName)
{
    QString path = aName;
    // A name typed without the ending gets it here: daily becomes daily.xlsx.
    if (!path.contains(u"XLSX"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    // Half as wide as the grid and centred across it. Worked out at each export, because the
    // window may have been resized since.
    pln->setGeometry(grd->width() / 4, grd->height() / 2, grd->width() / 2, 30);
    Gauge1->setValue(0);
    pln->show();
    pln->raise();
    // Both ways out call this. After a success it comes behind the message, so the full bar is
    // still there when the message opens.
    const auto hide = [this] {
        pln->hide();
        Gauge1->setValue(0);
    };
    if (const platform::Result<> saved =
            framework::grid::saveGridAsXlsx(grd, path, u"Sheet1"_s, [this](int p) { Gauge1->setValue(p); });
        !saved) {
        // Export failures end without a message.
        qCWarning(lcGeneration).noquote() << "daily inquiry export:" << saved.error();
        hide();
        return false;
    }
    // Set on success only, so after a failed export it still holds the path of the last good one.
    lastExport = path;
    ShowMessageDlg(u"작업을 완료하였습니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
    hide();
    return true;
}
