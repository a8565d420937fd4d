/*
 * Shows two grids: the daily numbers of linked and unlinked waybills above, and the unlinked
 * waybills of one day below. cxButton1Click checks the dates and fills the upper grid; a double
 * click on one of its rows takes the day from that row and fills the lower grid, which
 * cxButton2Click saves to a file and opens. Both statements bind the same marker for an unlinked
 * customer and take their date column from the combo box. Closing only minimises the window,
 * unless the main window is being closed at that moment.
 */
#include "tfli0001.h"

#include "framework/areas/numformat.h"
#include "framework/areas/tkccaledit.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "statements/logging.h"
#include "tracking/inquirygrid.h"
#include "tracking/inquirystatement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;
using framework::grid::BandedGrid;

// Initialising this variable is what registers the class under its name; its value is not read
// here.
static const bool registered = framework::formclasses::add<TfLI0001>(u"TfLI0001"_s);

namespace {

// Compared with L111.CUSCDE in both statements, so the count of a day and its list agree on what
// is unlinked. It is data as well as text: translating it would change the results.
const QString kUnlinked = u"미등록"_s;

// One column per band without caption: plain one-level captions.
void addColumns(BandedGrid *grid, const QList<std::tuple<QString, QString, int, TAlign>> &columns)
{
    // addBand supplies the band that the column is placed in, so each column gets one of its own.
    for (const auto &[name, caption, width, align] : columns)
        grid->addColumn(grid->addBand({}), name, caption, width, align);
}

// "#,#": no digits for a zero.
QString count(qint64 n)
{
    // The pattern alone would print 0, so a zero is turned into an empty text first: 0 shows
    // nothing, 1234 shows 1,234.
    return n == 0 ? QString() : framework::areas::formatNumber(double(n), u"#,##0"_s);
}

} // namespace

TfLI0001::TfLI0001()
{
    setObjectName(u"fLI0001"_s);
    setWindowTitle(u"edi연계정보"_s);
    // Takes effect only when a close is accepted. closeEvent normally ignores it, so the window
    // and its contents live on.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    combodat = new QComboBox(Panel2);
    combodat->setObjectName(u"combodat"_s);
    // Both searches treat index 0 as the receipt date and anything else as the other date, so the
    // order of the entries matters.
    combodat->addItems({u"접수일자"_s, u"등록일자"_s});
    FRMDAT_SA = new TkcCalEdit(Panel2);
    FRMDAT_SA->setObjectName(u"FRMDAT_SA"_s);
    TOODAT_SA = new TkcCalEdit(Panel2);
    TOODAT_SA->setObjectName(u"TOODAT_SA"_s);
    cxButton1 = new QPushButton(u"조회"_s, Panel2);
    cxButton1->setObjectName(u"cxButton1"_s);
    using namespace framework::layout;
    Row{combodat, FRMDAT_SA, u"~"_s, TOODAT_SA, cxButton1, Stretch{}}.margins(4).attachTo(Panel2);

    auto *counts = new QWidget(this);
    cxGrid2TableView1 = new BandedGrid(counts);
    cxGrid2TableView1->setObjectName(u"cxGrid2TableView1"_s);
    cxGrid2TableView1->setToolTip(u"더블클릭 하시면 미전송 데이터 조회를 할 수 있습니다."_s);
    addColumns(cxGrid2TableView1, {{u"COLCNT"_s, u"행번"_s, 40, alCenter},
                                   {u"ADDDAT"_s, u"일자"_s, 70, alCenter},
                                   {u"JUNNUM"_s, u"전송건수"_s, 100, alRight},
                                   {u"MIINUM"_s, u"미전송건수"_s, 100, alRight}});
    cxGrid2TableView1->init(counts);
    Column{cxGrid2TableView1}.margins(0).attachTo(counts);

    auto *title = new QWidget(this);
    auto *titleText = new QLabel(u"미전송 데이터 조회"_s, title);
    cxButton2 = new QPushButton(u"엑셀저장"_s, title);
    cxButton2->setObjectName(u"cxButton2"_s);
    Row{stretch(1, titleText), cxButton2}.margins(4, 2, 4, 2).attachTo(title);

    auto *list = new QWidget(this);
    cxGrid3TableView1 = new BandedGrid(list);
    cxGrid3TableView1->setObjectName(u"cxGrid3TableView1"_s);
    addColumns(cxGrid3TableView1, {{u"COLCN2"_s, u"행번"_s, 40, alCenter},
                                   {u"DUNCDE"_s, u"송장번호"_s, 90, alLeft},
                                   {u"BIZNME"_s, u"대리점명"_s, 120, alLeft},
                                   {u"CUSNME"_s, u"업체명"_s, 120, alLeft},
                                   {u"ADMCHH"_s, u"차수"_s, 70, alLeft},
                                   {u"MEMNME"_s, u"수취인"_s, 90, alLeft},
                                   {u"OWNZIP"_s, u"우편번호"_s, 60, alLeft},
                                   {u"OWNADD"_s, u"주소"_s, 200, alLeft},
                                   {u"ENTTME"_s, u"등록시간"_s, 100, alLeft}});
    cxGrid3TableView1->init(list);
    Column{cxGrid3TableView1}.margins(0).attachTo(list);
    Column{Panel2, stretch(1, counts), title, stretch(1, list)}.attachTo(this);

    // The lambda drops the button's checked flag and the result of the search.
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(cxButton2, &QPushButton::clicked, this, &TfLI0001::cxButton2Click);
    connect(cxGrid2TableView1, &BandedGrid::cellDoubleClicked, this,
            [this](int record, const QString &) { cxGrid2TableView1DblClick(record); });
    resize(840, 640);
}

// Hands out a reference to one static function, so assigning to it changes how saved files are
// opened for all windows of this class.
std::function<void(const QString &)> &TfLI0001::fileOpener()
{
    static std::function<void(const QString &)> opener = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

void TfLI0001::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

// Runs at each show, also when the window comes back after being put aside, so both steps are
// guarded. The main window is watched once; while this window stands alone, window() is itself and
// the test is repeated at the next show. m_shown keeps FormShow from overwriting dates the user
// has typed.
void TfLI0001::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_watched && window() != this) {
        // The main window's close ends this window too.
        m_watched = window();
        m_watched->installEventFilter(this);
    }
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The filter sees the main window's close event before that window handles it, so the flag is
// already set when this window is asked to close in turn. The event is passed on and not
// swallowed. The timer clears the flag once control is back in the event loop, after which a close
// minimises again.
bool TfLI0001::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Close) {
        m_programEnding = true;
        // Another window may keep the program open.
        QTimer::singleShot(0, this, [this] { m_programEnding = false; });
    }
    return QWidget::eventFilter(watched, event);
}

void TfLI0001::closeEvent(QCloseEvent *event)
{
    if (m_programEnding) {
        QWidget::closeEvent(event);
        return;
    }
    // Closing only puts the window aside.
    event->ignore();
    // Inside an MDI area the frame is the parent sub-window, so that is what has to be minimised
    // and not the form within it.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
}

void TfLI0001::FormShow()
{
    // Asked once for both fields, so the two dates cannot differ around midnight.
    QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
}

// Both strings are filled before the check, so they mean something only when the result is true.
// An empty, partial or impossible date such as 20240230 is refused; the first wrong field gets the
// message and the focus. The order of the two dates is not checked: with the first one later,
// BETWEEN matches no row.
bool TfLI0001::searchDates(QString &from, QString &to)
{
    from = FRMDAT_SA->valueText();
    to = TOODAT_SA->valueText();
    for (TkcCalEdit *edit : {FRMDAT_SA, TOODAT_SA}) {
        if (!QDate::fromString(edit->valueText(), u"yyyyMMdd"_s).isValid()) {
            info(u"일자를 바르게 입력해 주세요."_s);
            edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// One pass yields both numbers, since a waybill with a customer code adds 1 to exactly one of the
// sums: ten waybills of a day, three of them unlinked, give JUNNUM 7 and MIINUM 3. The day is
// named ADDDAT whichever date is used, so the caller reads one field name. Days without waybills
// have no row.
InquiryStatement TfLI0001::countStatement(bool byReceipt, const QString &from, const QString &to)
{
    const QString day = byReceipt ? u"A.ADDDAT"_s : u"A.GIPDAT"_s;
    return {u"SELECT %1 AS ADDDAT, SUM(IF(A.CUSCDE <> :UNLINKED, 1, 0)) AS JUNNUM, "
            u"SUM(IF(A.CUSCDE = :UNLINKED, 1, 0)) AS MIINUM FROM L111 A "
            u"LEFT JOIN L003 B ON (A.CUSCDE = B.CUSCDE) WHERE %1 BETWEEN :FRMDAT AND :TOODAT "
            u"AND A.PIKCHK = '1' GROUP BY %1 ORDER BY %1"_s.arg(day),
            {{u"UNLINKED"_s, kUnlinked}, {u"FRMDAT"_s, from}, {u"TOODAT"_s, to}}};
}

// Uses the same choice of date and the same PIKCHK condition as countStatement, so that the list
// matches the day's MIINUM. The left joins keep waybills that have no customer or agency record;
// those names are then NULL.
InquiryStatement TfLI0001::unlinkedStatement(bool byReceipt, const QString &day)
{
    return {u"SELECT A.DUNCDE, A.MEMNME, A.OWNZIP, A.OWNADD, B.CUSNME, C.KORNME AS BIZNME, A.ENTTME, "
            u"A.ADMCHH FROM L111 A LEFT JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
            u"LEFT JOIN L101 C ON (B.BIZSAB = C.SABUNN) WHERE %1 = :DAY AND A.PIKCHK = '1' "
            u"AND A.CUSCDE = :UNLINKED ORDER BY A.CUSCDE, A.ENTTME"_s.arg(byReceipt ? u"A.ADDDAT"_s
                                                                                    : u"A.GIPDAT"_s),
            {{u"DAY"_s, day}, {u"UNLINKED"_s, kUnlinked}}};
}

// False means wrong dates or a failed statement. A search that finds nothing says so and still
// answers true.
bool TfLI0001::cxButton1Click()
{
    QString from, to;
    if (!searchDates(from, to))
        return false;
    // Emptied only after the dates have passed: a wrong date leaves the earlier counts on show, a
    // failed statement leaves the grid empty.
    cxGrid2TableView1->setRecordCount(0);
    TXDataset q(fKDM->db);
    if (!tracking::openStatement(q, countStatement(combodat->currentIndex() == 0, from, to), this))
        return false;
    // The rows are collected first because the grid is given its record count before its cells are
    // set.
    QList<QStringList> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.append({q.FieldByName(u"ADDDAT"_s).AsString(), q.FieldByName(u"JUNNUM"_s).AsString(),
                     q.FieldByName(u"MIINUM"_s).AsString()});
    if (rows.isEmpty()) {
        info(u"조건에 맞는 자료가 없습니다."_s);
        return true;
    }
    cxGrid2TableView1->setRecordCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        cxGrid2TableView1->setText(i, u"COLCNT"_s, QString::number(i + 1));
        cxGrid2TableView1->setText(i, u"ADDDAT"_s, rows[i][0]);
        cxGrid2TableView1->setText(i, u"JUNNUM"_s, count(rows[i][1].toLongLong()));
        cxGrid2TableView1->setText(i, u"MIINUM"_s, count(rows[i][2].toLongLong()));
    }
    return true;
}

void TfLI0001::cxGrid2TableView1DblClick(int record)
{
    // A record outside the grid's rows is ignored, and the lower list then stays as it is.
    if (record < 0 || record >= cxGrid2TableView1->RecordCount())
        return;
    cxGrid3TableView1->setRecordCount(0);
    // cxButton1Click writes the date into the cell just as the statement returned it, so the text
    // can be bound again unchanged.
    const QString day = cxGrid2TableView1->text(record, u"ADDDAT"_s);
    TXDataset q(fKDM->db);
    if (!tracking::openStatement(q, unlinkedStatement(combodat->currentIndex() == 0, day), this))
        return;
    // Each name serves both as a field of the statement and as a column of the lower grid, so a
    // new entry needs both. COLCN2 is absent because the row number is counted here.
    const QStringList fields = {u"DUNCDE"_s, u"BIZNME"_s, u"CUSNME"_s, u"ADMCHH"_s,
                                u"MEMNME"_s, u"OWNZIP"_s, u"OWNADD"_s, u"ENTTME"_s};
    QList<QStringList> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList row;
        for (const QString &field : fields)
            row << q.FieldByName(field).AsString();
        rows << row;
    }
    cxGrid3TableView1->setRecordCount(int(rows.size()));
    for (int n = 0; n < rows.size(); ++n) {
        cxGrid3TableView1->setText(n, u"COLCN2"_s, QString::number(n + 1));
        for (int f = 0; f < fields.size(); ++f)
            cxGrid3TableView1->setText(n, fields.at(f), rows[n][f]);
    }
}

QString TfLI0001::wf_ExcelFileName()
{
    const QString name = framework::askFileName(
        {.save = true, .caption = u"Save Excel File"_s, .filter = u"Excel Files (*.XLS)"_s, .owner = this});
    // An empty name stays empty and does not become a bare ".XLS", so the caller can tell that
    // none was chosen.
    return name.isEmpty() ? QString() : name + u".XLS"_s;
}

bool TfLI0001::wf_ExcelSave(const QString &path)
{
    // Refused before anything is written, so an empty list creates no file.
    if (cxGrid3TableView1->RecordCount() == 0) {
        info(u" 조회를 한 다음 작업해 주세요 ."_s);
        return false;
    }
    if (const platform::Result<> saved = cxGrid3TableView1->saveAsXlsx(path, u"Sheet1"_s, {}); !saved) {
        // A silent failure would leave the user waiting for a file that never opens.
        qCWarning(lcStatements).noquote() << "LI0001 export failed:" << saved.error();
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n%1"_s.arg(saved.error()), dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    // Reached only after a successful save; the result is true whether or not the file can then be
    // opened.
    fileOpener()(path);
    return true;
}

void TfLI0001::cxButton2Click()
{
    const QString path = wf_ExcelFileName();
    if (!path.isEmpty())
        wf_ExcelSave(path);
}

int TfLI0001::wf_ColIndex(const QString &column) const
{
    // Searches the upper grid with the counts; wf_ColIndex2 does the same for the lower list.
    return cxGrid2TableView1->FindCi(column);
}

int TfLI0001::wf_ColIndex2(const QString &column) const
{
    return cxGrid3TableView1->FindCi(column);
}
