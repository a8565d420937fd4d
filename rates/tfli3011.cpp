/*
 * Does two separate jobs on one screen. The search counts return requests per customer for a
 * registration-date range, with pickup, delivery and lead-time rates, and detailSql() lists the
 * requests behind a count. The second button takes a workbook the user picks, looks up the waybill
 * numbers found in it and writes the records to a new workbook in the same folder. That job runs
 * from wf_nick2_ca() through the dialog, the look-up and the save, which share m_folder and
 * records; Gauge1 shows its progress.
 */
#include "tfli3011.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/sqljoins.h"
#include "platform/workbook/workbook.h"
#include "rates/logging.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QProgressBar>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3011>(u"TfLI3011"_s);

// A request with SOOYOO 2 is counted in D15CNT, D30CNT and D40CNT but not in D10CNT, so the band
// counts must not be added up. YEACNT has no condition and takes every row of the group, which
// makes it the base of the band rates.
const QList<rates::CountSpec> &TfLI3011::counts()
{
    // The bands are cumulative over whole days 1 to 4; 0 or 5 and more is in none.
    static const QList<rates::CountSpec> list = {
        {u"YEACNT"_s, {}},
        {u"GIPCNT"_s, u"A.GIPDAT <> ''"_s},
        {u"YEAMII"_s, u"A.GIPDAT = ''"_s},
        {u"D10CNT"_s, u"A.SOOYOO IN (1)"_s},
        {u"D15CNT"_s, u"A.SOOYOO IN (1, 2)"_s},
        {u"D30CNT"_s, u"A.SOOYOO IN (1, 2, 3)"_s},
        {u"D40CNT"_s, u"A.SOOYOO IN (1, 2, 3, 4)"_s},
        {u"BAECNT"_s, u"A.GIPDAT <> '' AND A.BAEDAT <> ''"_s},
        {u"MIIBAE"_s, u"A.GIPDAT <> '' AND A.BAEDAT = ''"_s},
        {u"MIICNT"_s, u"A.BAEDAT = '' AND A.BAECDE = '05'"_s},
    };
    return list;
}

TfLI3011::TfLI3011()
    : ReturnRateScreen(u"LI3011"_s, u"반품배송완료"_s,
                       {.find = FindMode::AnyPage,
                        .buttons = {FindB, Nick2B, CloseB},
                        .nick1Caption = u"반송요청엑셀저장"_s,
                        .nick2Caption = u"반송요청엑셀저장"_s,
                        .detailColumns = {u"YEACNT"_s, u"GIPCNT"_s, u"YEAMII"_s, u"D10CNT"_s, u"D15CNT"_s,
                                          u"D30CNT"_s, u"D40CNT"_s, u"BAECNT"_s, u"MIIBAE"_s, u"MIICNT"_s},
                        .afterListButtons = {FindB, Nick1B, CloseB}})
{
    // The two buttons share a caption but belong to different pages: Nick2B stands with the
    // summary, and Nick1B takes its place once a list is open.
    SA->setFieldColumns(3);
    const DateRange range = addDateRange(SA, u"접수일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    WIPGBN_SA = addFareCombo();
    Gauge1 = new QProgressBar(SA);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    SA->addWidget(Gauge1);

    // Builds the bands that pair a count with its rate, so each call needs only the captions, the
    // width and the two column names.
    const auto band = [](const QString &caption, int width, const QString &count, const QString &countCaption,
                         const QString &rate, const QString &rateCaption) {
        return BandSpec{
            .caption = caption, .width = width, .columns = {{count, countCaption}, {rate, rateCaption}}};
    };
    // CUSCDE is hidden beside the name but must remain a column, since detailSql() uses it as the
    // row's key.
    declareBands({
        {.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
        {.width = 90,
         .columns = {{u"CUSCDE"_s, u"업체명"_s}, {u"CUSNME"_s, u"업체명"_s}},
         .hiddenColumns = {u"CUSCDE"_s},
         .align = alLeft},
        {.width = 80, .columns = {{u"GIPNME"_s, u"집하대리점"_s}}, .align = alLeft},
        {.width = 75, .columns = {{u"YEACNT"_s, u"접수수량"_s}}},
        {.width = 68, .columns = {{u"GIPCNT"_s, u"집하완료"_s}}},
        {.width = 76, .columns = {{u"YEAMII"_s, u"미집하"_s}}},
        band(u"D+1(접수)"_s, 154, u"D10CNT"_s, u"건수"_s, u"D10RTO"_s, u"배송률"_s),
        band(u"D+2(접수)"_s, 132, u"D15CNT"_s, u"건수"_s, u"D15RTO"_s, u"배송률"_s),
        band(u"D+3(접수)"_s, 130, u"D30CNT"_s, u"건수"_s, u"D30RTO"_s, u"배송률"_s),
        band(u"D+4(접수)"_s, 122, u"D40CNT"_s, u"건수"_s, u"D40RTO"_s, u"배송률"_s),
        band(u"배송완료"_s, 119, u"BAECNT"_s, u"배송완료"_s, u"YEARTO"_s, u"배송률"_s),
        band(u"미배송"_s, 118, u"MIIBAE"_s, u"미배송"_s, u"GICRTO"_s, u"미배송률"_s),
        {.width = 73, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
    });
    // GIPDAT is read from A.GIPDAT, the same column counts() tests for picked up or not.
    declareReturnList({u"COLCNT"_s, u"CUSNME"_s, u"DUNCDE"_s,    u"DUNGBN"_s,    u"ADDDAT"_s, u"JNGCDE"_s,
                       u"WIPGBN"_s, u"ORDCDE"_s, u"SNDNME"_s,    u"MEMNME"_s,    u"OWNTEL"_s, u"MODTEL"_s,
                       u"OWNADD"_s, u"CUSDAE"_s, u"GIPDAT"_s,    u"GIPJIS"_s,    u"GIPSAW"_s, u"BAEJIS"_s,
                       u"DATETM"_s, u"REVMAN"_s, u"MIIGBNDSC"_s, u"MIGGBNDSC"_s, u"CHNCDE"_s, u"SOOYOO"_s},
                      {{u"GIPDAT"_s, u"A.GIPDAT"_s}});
}

void TfLI3011::wf_InitForm()
{
    const QDate today = QDate::currentDate();
    startSearch(today.toString(u"yyyyMMdd"_s));
    // Set after startSearch(), which is given today, so that the range opens two days earlier: on
    // 20240301 it begins at 20240228 and covers three days.
    FRMDAT_SA->setText(today.addDays(-2).toString(u"yyyyMMdd"_s));
}

void TfLI3011::wf_Display()
{
    correctSearchDates();
    QHash<QString, QVariant> params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                                       {u"TOODAT"_s, TOODAT_SA->valueText()}};
    QString filter;
    // Entries 1 to 3 are bound as the text '1' to '3'. Index 0, or -1 when nothing is selected,
    // adds no condition and so includes every fare kind.
    if (const int fare = WIPGBN_SA->currentIndex(); fare >= 1 && fare <= 3) {
        filter += u" AND B.WIPGBN = :WIPGBN"_s;
        params.insert(u"WIPGBN"_s, QString::number(fare));
    }
    filter += u" AND A.YEADAE <> '' AND B.CUSCDE <> 'SK00003'"_s;
    // The agency name comes from the customer's own GIPSAB, not from the request's YEADAE. A
    // customer's requests may name several agencies, while this join gives a single one for the
    // customer's row.
    const QString sql = u"SELECT B.CUSCDE AS CUSCDE, MIN(E.CUSNME) AS CUSNME, MIN(W.KORNME) AS GIPNME, "_s +
                        rates::countSelectSql(counts()) + u" FROM L222 A"_s +
                        framework::sqljoins::progressWaybill() +
                        u" LEFT OUTER JOIN L003 E ON (B.CUSCDE = E.CUSCDE)"
                        u" LEFT OUTER JOIN L101 W ON (E.GIPSAB = W.SABUNN)"
                        u" WHERE A.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s +
                        filter + u" GROUP BY B.CUSCDE ORDER BY B.CUSCDE"_s;
    // The four band rates divide by all requests, the last two by the requests picked up. With 20
    // requests, 16 picked up and 12 of those delivered, YEARTO is 75 percent and GICRTO 25
    // percent.
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = counts(),
                .rates = {{u"D10RTO"_s, u"D10CNT"_s, u"YEACNT"_s},
                          {u"D15RTO"_s, u"D15CNT"_s, u"YEACNT"_s},
                          {u"D30RTO"_s, u"D30CNT"_s, u"YEACNT"_s},
                          {u"D40RTO"_s, u"D40CNT"_s, u"YEACNT"_s},
                          {u"YEARTO"_s, u"BAECNT"_s, u"GIPCNT"_s},
                          {u"GICRTO"_s, u"MIIBAE"_s, u"GIPCNT"_s}},
                .totalColumn = u"CUSNME"_s,
                .keyColumns = {u"CUSCDE"_s, u"CUSNME"_s, u"GIPNME"_s}});
}

// The range is on A.ADDDAT as in the summary; both must change together or a list will not match
// its count.
rates::detaillist::Statement TfLI3011::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The total row lists every customer.
    return rowListSql(counts(), rcol, u"A.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s, {u"CUSCDE"_s, u"B.CUSCDE"_s},
                      u"B.CUSCDE"_s, forExport, params);
}

void TfLI3011::wf_nick2_ca()
{
    const QString serverTime = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD-HHNN"_s);
    // Cleared before the dialog, because wf_Grd_Display() appends: a second run would otherwise
    // save the first workbook's records again.
    records.clear();
    const QString fileName = wf_Open_Dialog2();
    if (fileName.isEmpty())
        return;
    if (!wf_Grd_Display(fileName)) {
        ShowMessageDlg(u"생성할 자료가 없습니다."_s, dkConfirmation, {dlgYes}, this, u"확인"_s);
        return;
    }
    // Relies on m_folder, which wf_Open_Dialog2() has set by now. The time read at the start goes
    // into the output path.
    wf_save_yoorat(rates::sendback::outputPath(m_folder, serverTime));
}

QString TfLI3011::wf_Open_Dialog2()
{
    // Emptied first, so that a cancelled dialog does not leave the folder of an earlier run
    // behind.
    m_folder.clear();
    // Both workbook kinds the reader takes are offered.
    const QString path = framework::askFileName(
        {.caption = u"Save Excel File"_s, .filter = u"Excel Files (*.xls *.xlsx)"_s, .owner = this});
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

// Fills records from the chosen workbook and returns true only if at least one record was found.
// An unreadable file and a failed look-up each show their own message and return false.
bool TfLI3011::wf_Grd_Display(const QString &fileName)
{
    const workbook::ReadResult read = workbook::Workbook::open(fileName);
    if (!read) {
        ShowMessageDlg(
            u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 "
            u"주세요."_s,
            dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    Gauge1->setValue(0);
    // Only the active sheet is searched, so numbers on other sheets are not looked up.
    const QStringList numbers = rates::sendback::waybillNumbers(read.workbook->activeSheet());
    const platform::Result<QList<rates::sendback::Record>> found =
        rates::sendback::lookUp(fKDM->db, numbers, [this, &numbers](int done) {
            // The product is computed in 64 bits, as done * 100 would overflow an int beyond about
            // 21 million. With 250 numbers, done at 50 sets the gauge to 20.
            Gauge1->setValue(int(qint64(done) * 100 / numbers.size()));
            // Lets the window repaint every 50 numbers. User input is held back, since another
            // click on the button would clear records while this look-up is still running.
            if (done % 50 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (!found) {
        // The cause goes to the debug log only; the user gets a general request to try again.
        qCDebug(lcRates).noquote() << "send-back look-up:" << found.error();
        records.clear();
        ShowMessageDlg(u" 작업도중 에러가 발생하였습니다.다시 작업해주세요."_s, dkConfirmation, {dlgYes},
                       this, u"확인"_s);
        return false;
    }
    records += *found;
    // Set explicitly, so the gauge ends full even if the look-up had no numbers to report on.
    Gauge1->setValue(100);
    return !records.isEmpty();
}

bool TfLI3011::wf_save_yoorat(const QString &fileName)
{
    // Success and failure are both reported to the user here, which is why wf_nick2_ca() ignores
    // the result. A failure is also logged with the file name, and records stays filled until the
    // next run.
    if (const platform::Result<> written = rates::sendback::write(fileName, records); !written) {
        qCWarning(lcRates).noquote() << "send-back workbook:" << fileName << written.error();
        ShowMessageDlg(u" 파일 저장도중에러발생- "_s + written.error(), dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    ShowMessageDlg(u"완료되었습니다."_s, dkConfirmation, {dlgYes}, this, u"확인"_s);
    return true;
}
