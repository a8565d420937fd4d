// The tracking screen's side pages (the delivering agency's notices, the
// branch staff search), its hand-offs to the multi-condition search and the
// accident reception, and its print command (the waybill's history report).

#include "accidentreception.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tfli5126.h"
#include "tfli5127.h"
#include "tflr5127.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace {

// Length of one line of a notice's body in QString units, so a Korean syllable counts as one, just
// like a Latin letter.
constexpr int kNoticeWidth = 40;

// A screen the tracking screen opens: an MDI child closed with it.
void showOwned(QWidget *owner, QWidget *screen)
{
    // The screen is the context of this connection, so Qt drops the connection when the screen is
    // destroyed first, and the owner's end then closes nothing.
    QObject::connect(owner, &QObject::destroyed, screen, &QWidget::close);
    if (framework::MainForm *main = framework::mainForm())
        main->openScreen(screen);
    else
        screen->show();
}

} // namespace

// Builds the branch staff page inside TabSheet2: the address field and, below it, the grid that
// wf_Display4 fills. The columns carry the field names of that query, which renames B.KORNME to
// GIISAA to keep it apart from A.KORNME.
void TfLI5126::declareBranchSearch()
{
    dddg = new TkcPanel(TabSheet2);
    dddg->setObjectName(u"dddg"_s);
    dddg->init({.AreaMode = amDDDG, .AreaType = atWorkRWithGrid, .Navigator = CA, .TableName = u"G101"_s});
    GISADD_SA = dddg->addEdit({.FieldName = u"GISADD"_s,
                               .Title = u"지사 주소"_s,
                               .TransactionType = ttNone,
                               .IsModeChange = false,
                               .Length = 100},
                              {.maxLength = 100, .chars = 20});
    GISADD_SA->setObjectName(u"GISADD_SA"_s);
    dddg->nextRow();
    GRD_G101 = new TktGrid(dddg);
    GRD_G101->setObjectName(u"GRD_G101"_s);
    using shell::listColumn;
    TkcGridColAttrs cols;
    cols.add(listColumn(u"GIISAA"_s, u"대리점명"_s, 60, true, alCenter));
    cols.add(listColumn(u"KORNME"_s, u"사 원"_s, 60, true, alCenter));
    cols.add(listColumn(u"SABADD"_s, u"해당지역"_s, 120, true, alCenter));
    cols.add(listColumn(u"MODTEL"_s, u"연락처"_s, 90, true, alCenter));
    const bool declared =
        GRD_G101->init({.ParentArea = dddg, .GridType = gtListBox, .EntryType = etNone}, cols);
    PARVEX_CHECK(declared, return );
    dddg->addWidget(GRD_G101, u"조\n회"_s);
    Column{stretch(1, dddg)}.margins(0).attachTo(TabSheet2);
}

// Cuts text into pieces of n characters without regard to words. With n = 40, a text of 95 gives
// pieces of 40, 40 and 15. n must be above zero, since the rest would otherwise not shrink and the
// loop would not end.
QStringList TfLI5126::wf_hanCheck(const QString &text, int n)
{
    QStringList pieces;
    QStringView rest(text);
    // Strictly greater, so a text of exactly 80 ends as two pieces of 40 with no empty third one.
    while (rest.size() > n) {
        pieces << rest.first(n).toString();
        rest = rest.sliced(n);
    }
    // An empty text gives an empty list, not a list holding one empty piece.
    if (!rest.isEmpty())
        pieces << rest.toString();
    return pieces;
}

// Writes the notices of the agency in BAEJII_MR into the memo. The memo is emptied before the
// first test, so that an early return cannot leave the notices of the previous waybill on view.
void TfLI5126::wf_note_Giisaa()
{
    gMemo->clear();
    // Customers are not shown the agencies' notices.
    const QString agency = BAEJII_MR->text().trimmed();
    if (gUserClass == u"거래처"_s || agency.isEmpty())
        return;
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT B.KORNME, A.USRTTL, A.REGDAT, A.CONTXT FROM S106 A "
             u"LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN) "
             u"WHERE A.REGDAT BETWEEN :FRMDAT AND :TOODAT AND A.BASSGN = '99' AND A.SABUNN = :SABUNN "_s);
    // The bounds have the form yyyyMMddHHmm and cover yesterday and today. On 10 March 2026 they
    // are 202603090000 and 202603102400; the hour 24 sorts behind the last minute of the day,
    // 2359.
    q.setParam(u"FRMDAT"_s, QString(gf_AddDays(today, -1) + u"0000"_s));
    q.setParam(u"TOODAT"_s, QString(today + u"2400"_s));
    q.setParam(u"SABUNN"_s, agency);
    if (!q.Open()) {
        // A failure goes to the log without a dialog: the notices are an extra beside the waybill,
        // and the memo simply stays empty.
        qCDebug(lcTracking).noquote() << "notices not loaded:" << q.lastError();
        return;
    }
    if (q.IsEmpty())
        return;
    // Reached only with at least one notice, so the user's tab is left alone when there is nothing
    // to read.
    pg1->setCurrentWidget(TabSheet3);
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next()) {
        const auto field = [&q](const QString &name) { return q.FieldByName(name).AsString(); };
        const QString regdat = field(u"REGDAT"_s);
        lines << QString() << QString();
        // Cuts the date out of REGDAT and drops the time: 202603091530 is shown as 2026-03-09.
        lines << u"  등록일자:"_s + regdat.mid(0, 4) + u'-' + regdat.mid(4, 2) + u'-' + regdat.mid(6, 2) +
                     u"       대리점명:"_s + field(u"KORNME"_s);
        lines << QString() << u"  제목: "_s + field(u"USRTTL"_s) << QString();
        QString text = field(u"CONTXT"_s);
        // Line breaks go before the cutting, as they would otherwise count towards the 40
        // characters and break a piece in the middle. A CR LF pair becomes two spaces.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        const QStringList pieces = wf_hanCheck(text, kNoticeWidth);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The first piece carries the label and a blank line after it, the others only an
            // indent. A notice without text has no pieces and so gets no label either.
            if (i == 0)
                lines << u"  내역: "_s + pieces.at(i) << QString();
            else
                lines << u"  "_s + pieces.at(i);
        }
        lines << QString(61, u'_') << QString() << QString();
    }
    gMemo->setPlainText(lines.join(u'\n'));
}

void TfLI5126::wf_Display4()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // Emptied before the query runs, so a failed search does not leave the rows of an earlier
    // address under the new one.
    GRD_G101->ClearAll();
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT A.SABUNN, B.KORNME AS GIISAA, A.KORNME, A.SABADD, A.MODTEL FROM G101 A "
             u"LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN) WHERE A.SABADD LIKE :SABADD "_s);
    // Finds the typed text anywhere in the address. An empty field gives %%, which matches every
    // row whose SABADD is not NULL.
    q.setParam(u"SABADD"_s, QString(u'%' + GISADD_SA->text() + u'%'));
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    GRD_G101->SelectFromDB2(&q);
    GRD_G101->repaint();
}

void TfLI5126::Button1Click()
{
    auto *search = new TfLI5127();
    // Each click opens a further search window; fLI5127 refers to the latest one.
    fLI5127 = search;
    showOwned(this, search);
}

void TfLI5126::Button2Click()
{
    const QString number = trackedNumber();
    if (number.isEmpty())
        return;
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // What the reception may take from the waybill, read before it is received.
    TXDataset q(fKDM->db);
    // The outer joins keep the waybill's row when the item, employee or accident row is absent;
    // its columns then read as empty. LIMIT 1 is there because a join may match several rows.
    q.setSQL(u" SELECT A.GIPSAB, B.KORNME, C.ITMLST, D.GIPJUM, D.PUMRMK, A.GIPDAE FROM L222 A "
             u"LEFT OUTER JOIN L111 C ON (A.ADDDAT = C.ADDDAT AND A.DUNCDE = C.DUNCDE) "
             u"LEFT OUTER JOIN L101 B ON (A.GIPSAB = B.SABUNN) "
             u"LEFT OUTER JOIN G333 D ON (A.DUNCDE = D.DUNCDE) "
             u"WHERE A.DUNCDE = :DUNCDE LIMIT 1 "_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // With no row found, each field reads as empty, so neither column is set in the change below.
    const auto field = [&q](const QString &name) {
        return q.IsEmpty() ? QString() : q.FieldByName(name).AsString();
    };
    // Empty columns of the accident take the waybill's values; one another user
    // filled meanwhile keeps that user's.
    sql::RowChange fill(u"G333"_s);
    fill.key(u"DUNCDE"_s, number);
    if (field(u"GIPJUM"_s).isEmpty() && !field(u"GIPSAB"_s).isEmpty())
        fill.set(u"GIPJUM"_s, QString(), field(u"GIPDAE"_s));
    if (field(u"PUMRMK"_s).isEmpty() && !field(u"ITMLST"_s).isEmpty())
        fill.set(u"PUMRMK"_s, QString(), field(u"ITMLST"_s));

    QWidget *screen = framework::formclasses::create(tracking::AccidentClassName.toString());
    // Null both when no screen was created and when the created one is not a reception; deleting a
    // null pointer does nothing, so one branch serves both cases.
    auto *reception = dynamic_cast<tracking::AccidentReception *>(screen);
    if (!reception) {
        delete screen;
        ShowMessageDlg(u"사고접수 화면이 설치되어 있지 않습니다."_s, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    fGE3330 = screen;
    showOwned(this, screen);
    reception->setWaybill(number);
    // A number the reception refuses (unknown, or not the user's) changes nothing.
    if (reception->wf_save_chk(number)) {
        if (const sql::RowWrite w = sql::writeRow(fKDM->db, fill); w.outcome == sql::WriteOutcome::Failed)
            ShowMessageDlg(w.error, dkError, {dlgOK}, screen, screen->windowTitle());
    }
    // Runs for a refused number as well, and after the write, so that anything it reads from G333
    // already includes the filled columns.
    reception->showForEdit();
}

// Prints the number in DUNCDE_MR, the waybill on display, not the one that may since have been
// typed for the next search.
void TfLI5126::wf_Print_CA()
{
    // The history of the waybill on display, which the user may see.
    const QString number = DUNCDE_MR->text().trimmed();
    if (number.isEmpty()) {
        focusNumber();
        return;
    }
    // The pointer deletes the report on return, which also takes it off its parent's child list,
    // so it is not deleted twice.
    const auto report = std::make_unique<TfLR5127>(this);
    report->DUNCDE_SA->setText(number);
    report->wf_PrintOfReport(u"-v"_s);
}
