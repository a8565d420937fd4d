/*
 * Searches the login log for a day, or for its start up to a given time, and shows the result in
 * one of two grids. The search button serves the tab in front: showLog lists the rows one by one,
 * while showServers sorts the user ids into a column per server and service. Both get their rows
 * from openFiltered and so follow the same date, time and user fields. A server's position in the
 * host list gives the letter that starts its column names, which ties the headings to the data.
 */
#include "tfli0002.h"

#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "unboundview.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI0002>(u"TfLI0002"_s);

namespace {

using Column = shell::UnboundView::Column;
using Kind = shell::UnboundView::Kind;

// The service numbers that have a column per server.
const QStringList kServices = {u"1"_s, u"2"_s};
// The constructor creates columns for this many servers; logins on a server further down the host
// list find no column and are left out of the statistics.
constexpr int kServersShown = 2;

// "20260301093015" as "2026-03-01 093015".
QString logTime(const QString &stamp)
{
    // mid returns an empty string past the end, so a short stamp does not fail: "20260301" comes
    // out as "2026-03-01" with a trailing blank.
    return stamp.mid(0, 4) + u'-' + stamp.mid(4, 2) + u'-' + stamp.mid(6, 2) + u' ' + stamp.mid(8, 6);
}

} // namespace

TfLI0002::TfLI0002() : TSuperForm(u"LI0002"_s, u"로그 정보"_s)
{
    namespace layout = framework::layout;
    ADDDAT_SA = new QDateEdit(this);
    ADDDAT_SA->setObjectName(u"ADDDAT_SA"_s);
    ADDDAT_SA->setDisplayFormat(u"yyyy-MM-dd"_s);
    ADDDAT_SA->setCalendarPopup(true);
    ADDDAT_SA->setMinimumWidth(ADDDAT_SA->fontMetrics().horizontalAdvance(u"2026-06-01"_s) + 40);
    ADDTME_SA = new QTimeEdit(this);
    ADDTME_SA->setObjectName(u"ADDTME_SA"_s);
    ADDTME_SA->setDisplayFormat(u"HH:mm:ss"_s);
    ADDTME_SA->setToolTip(u"00:00:00이면 하루 전체, 그 밖에는 0시부터 그 시각까지"_s);
    cxButton1 = new QPushButton(u"조회"_s, this);
    cxButton1->setObjectName(u"cxButton1"_s);
    USERID_SA = new QLineEdit(this);
    USERID_SA->setObjectName(u"USERID_SA"_s);
    USERID_SA->setMaxLength(25);
    auto *userLabel = new QLabel(u"아이디"_s, this);
    userLabel->setBuddy(USERID_SA);
    body()->addLayout(layout::Row{
        ADDDAT_SA, ADDTME_SA, cxButton1, layout::Space{16}, userLabel, USERID_SA,
        layout::Stretch{}}.create());

    cxpage1 = new QTabWidget(this);
    cxpage1->setObjectName(u"cxpage1"_s);
    cxTabSheet1 = new QWidget(cxpage1);
    cxTabSheet1->setObjectName(u"cxTabSheet1"_s);
    cxTabSheet2 = new QWidget(cxpage1);
    cxTabSheet2->setObjectName(u"cxTabSheet2"_s);
    cxpage1->addTab(cxTabSheet1, u"로그정보"_s);
    cxpage1->addTab(cxTabSheet2, u"서버 접속정보"_s);

    cxGrid2TableView1 = new shell::UnboundView(cxTabSheet1);
    cxGrid2TableView1->setObjectName(u"cxGrid2TableView1"_s);
    const Column logColumns[] = {{u"COLCNT"_s, u"행번"_s, 40},        {u"ADDDAT"_s, u"로그 시간"_s, 140},
                                 {u"USERID"_s, u"유저아이다"_s, 100}, {u"CNSERV"_s, u"접속서버"_s, 120},
                                 {u"PORTNO"_s, u"포트정보"_s, 70},    {u"VERSON"_s, u"버전정보"_s, 70},
                                 {u"TAKNME"_s, u"택배사"_s, 70},      {u"BIZNME"_s, u"대리점"_s, 140},
                                 {u"CUSCDE"_s, u"업체코드"_s, 140}};
    for (const Column &c : logColumns)
        cxGrid2TableView1->addColumn(c);
    layout::Column{cxGrid2TableView1}.margins(0).attachTo(cxTabSheet1);

    // One column per server (letters A, B, ...) and service number, in a band per server.
    cxGrid1BandedTableView1 = new shell::UnboundView(cxTabSheet2);
    cxGrid1BandedTableView1->setObjectName(u"cxGrid1BandedTableView1"_s);
    for (int k = 1; k <= kServersShown; ++k) {
        for (const QString &service : kServices) {
            // The names follow letter, "SEVER", service: server 1 with service 2 is "ASEVER2".
            // showServers builds the same names to find its columns, so both places must change
            // together.
            const int col =
                cxGrid1BandedTableView1->addColumn({TfKDM::gm_ExlArpaCel_Find(k) + u"SEVER"_s + service,
                                                    u"Server"_s + service, 50, Kind::Text, Qt::AlignCenter});
            cxGrid1BandedTableView1->setBand(col, u"서버 %1"_s.arg(k));
        }
    }
    layout::Column{cxGrid1BandedTableView1}.margins(0).attachTo(cxTabSheet2);
    body()->addWidget(cxpage1, 1);

    connect(cxButton1, &QPushButton::clicked, this, &TfLI0002::cxButton1Click);
    resize(1020, 620);
}

// A plain window: no command keys, no Enter moves, no help key.
void TfLI0002::FormKeyDown(QObject *, int &, Qt::KeyboardModifiers) {}
void TfLI0002::FormKeyPress(QObject *, QChar &) {}

void TfLI0002::FormShow(QObject *)
{
    // The server's date is preferred, and the local clock is used only when that date cannot be
    // read or parsed. With the time at midnight, the first search covers the whole day.
    const QDate today = QDate::fromString(fKDM->gm_Rtn_SysDateTime(u"YYYY-MM-DD"_s), u"yyyy-MM-dd"_s);
    ADDDAT_SA->setDate(today.isValid() ? today : QDate::currentDate());
    ADDTME_SA->setTime(QTime(0, 0, 0));
    cxpage1->setCurrentIndex(0);
}

void TfLI0002::cxButton1Click()
{
    // Only the tab in front is searched; the other one keeps its last result, even if the filter
    // has changed since.
    if (cxpage1->currentIndex() == 0)
        showLog();
    else
        showServers();
}

// Builds the query from the top panel and opens it in the caller's dataset, so that the caller can
// walk the rows or, on false, read lastError. The outer joins keep a login whose user has no
// customer, carrier or branch entry; those columns are just empty. Parameters are set before the
// SQL text, so this relies on TXDataset keeping them.
bool TfLI0002::openFiltered(TXDataset &q)
{
    const QString day = ADDDAT_SA->date().toString(u"yyyyMMdd"_s);
    const QString time = ADDTME_SA->time().toString(u"HHmmss"_s);
    QString sql =
        u" SELECT A.*  ,D.CDENME AS TAKNME , E.KORNME AS BIZNME , C.CUSCDE                      FROM NEWLOG "
        u"A "
        u"                                                             LEFT OUTER JOIN L001 B ON (A.USERID "
        u"= B.USERID)                           LEFT OUTER JOIN L003 C ON (B.CUSCDE = C.CUSCDE)           "
        u"                LEFT OUTER JOIN J104 D ON (D.JOBCDE ='C-025' AND D.CDEKEY = C.TAKCDE)   LEFT "
        u"OUTER JOIN L101 E ON (C.BIZSAB = E.SABUNN)                          "_s;
    // For 2026-03-01, a time of 00:00:00 compares the first eight characters with "20260301". With
    // 09:30:15 the range runs from "20260301000000" to "20260301093015"; both ends are included,
    // and the fixed width makes text order equal time order.
    if (time == u"000000"_s) {
        sql += u" WHERE substring(A.ADDDAT,1,8) = :DAY "_s;
        q.setParam(u"DAY"_s, day);
    } else {
        // From midnight up to and including that second.
        sql += u" WHERE A.ADDDAT between  :FROM and :UPTO        "_s;
        q.setParam(u"FROM"_s, QString(day + u"000000"_s));
        q.setParam(u"UPTO"_s, QString(day + time));
    }
    if (!USERID_SA->text().trimmed().isEmpty()) {
        // The id as typed: blanks around it are part of it.
        sql += u" AND A.USERID = :USERID  "_s;
        q.setParam(u"USERID"_s, USERID_SA->text());
    }
    q.setSQL(sql);
    return q.Open();
}

void TfLI0002::failed(const QString &error)
{
    qCDebug(lcShell).noquote() << "login log:" << error;
    ShowMessageDlg(error, dkError, {dlgOK}, this, windowTitle());
}

void TfLI0002::showLog()
{
    TXDataset q(fKDM->db);
    if (!openFiltered(q)) {
        failed(q.lastError());
        return;
    }
    shell::UnboundView *v = cxGrid2TableView1;
    // Painting is held back while the cells are filled. No return may be added before it is
    // switched on again below, or the grid would stay frozen.
    v->setUpdatesEnabled(false);
    v->setRecordCount(q.RecordCount());
    static const QStringList asStored = {u"USERID"_s, u"CNSERV"_s, u"PORTNO"_s, u"VERSON"_s,
                                         u"TAKNME"_s, u"BIZNME"_s, u"CUSCDE"_s};
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        // The number is counted here from 1 and is not stored in the log.
        v->setText(i, v->FindColumn(u"COLCNT"_s), QString::number(i + 1));
        v->setText(i, v->FindColumn(u"ADDDAT"_s), logTime(q.FieldByName(u"ADDDAT"_s).AsString()));
        for (const QString &name : asStored)
            v->setText(i, v->FindColumn(name), q.FieldByName(name).AsString());
    }
    v->setUpdatesEnabled(true);
}

void TfLI0002::showServers()
{
    shell::UnboundView *v = cxGrid1BandedTableView1;
    TXDataset servers(fKDM->db);
    servers.setSQL(u" SELECT SVRIPP FROM J001 GROUP BY SVRIPP "_s);
    if (!servers.Open()) {
        failed(servers.lastError());
        return;
    }
    QStringList hosts;
    for (servers.First(); !servers.Eof(); servers.Next())
        hosts << servers.FieldByName(u"SVRIPP"_s).AsString();
    // Empties the grid before the remaining queries, so a failure further down does not leave old
    // ids under new headings. The fill below also looks for empty cells and needs those of the
    // last search gone.
    v->setRecordCount(0);
    for (int k = 1; k <= kServersShown; ++k) {
        // With one host in the list, the first band shows its address and the second falls back to
        // its numbered caption.
        const QString band = k <= hosts.size() ? hosts.at(k - 1) : u"서버 %1"_s.arg(k);
        for (const QString &service : kServices)
            v->setBand(v->FindColumn(TfKDM::gm_ExlArpaCel_Find(k) + u"SEVER"_s + service), band);
    }

    TXDataset rows(fKDM->db);
    if (!openFiltered(rows)) {
        failed(rows.lastError());
        return;
    }
    // As many records as the busiest server and service of the whole day had logins.
    TXDataset busiest(fKDM->db);
    busiest.setSQL(
        u"    SELECT CNSERV, PORTNO,  Count(*) M                                FROM NEWLOG WHERE "
        u"substring(ADDDAT,1,8)= :DAY          GROUP BY CNSERV , PORTNO                               "
        u"       ORDER BY M DESC LIMIT 1                              "_s);
    busiest.setParam(u"DAY"_s, ADDDAT_SA->date().toString(u"yyyyMMdd"_s));
    if (!busiest.Open()) {
        failed(busiest.lastError());
        return;
    }
    // This count ignores the time and user filters, so it is a height for the whole day: if the
    // busiest pair had 40 logins, the grid gets 40 records even when the filter leaves three ids
    // to show.
    const int records = busiest.IsEmpty() ? 0 : int(busiest.FieldByName(u"M"_s).AsInteger());
    v->setUpdatesEnabled(false);
    v->setRecordCount(records);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // indexOf gives -1 for a host that is not in the list, which becomes 0 here and is
        // skipped; the first host becomes 1, the number behind letter A.
        const int k = int(hosts.indexOf(rows.FieldByName(u"CNSERV"_s).AsString())) + 1;
        if (k == 0)
            continue;
        // The log's PORTNO completes the column name, so "1" and "2" match a column and any other
        // service is skipped.
        const int col = v->FindColumn(TfKDM::gm_ExlArpaCel_Find(k) + u"SEVER"_s +
                                      rows.FieldByName(u"PORTNO"_s).AsString());
        if (col < 0)
            continue;
        // Each column fills from the top on its own: with ids in records 0 and 1, the next login
        // of that server and service goes to record 2.
        int record = 0;
        while (record < records && !v->text(record, col).isEmpty())
            ++record;
        if (record == records)
            record = 0;
        v->setText(record, col, rows.FieldByName(u"USERID"_s).AsString());
    }
    v->setUpdatesEnabled(true);
}
