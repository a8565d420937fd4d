#include "tfmr0008.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/report/bandpainter.h"
#include "framework/report/reportfile.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tfle5227search.h"

#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::report;

static const bool registered = framework::formclasses::add<TfMR0008>(u"TfMR0008"_s);

namespace {

// "#,###" and "###": nothing for zero.
QString amountText(double value)
{
    const qint64 whole = qRound64(value);
    return whole == 0 ? QString() : QLocale(QLocale::English).toString(whole);
}

// Columns of the list, left edge and width in millimetres.
struct Column
{
    double left;
    double width;
    const char16_t *title;
    int align;
};
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentre = Qt::AlignCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
const Column kColumns[] = {{0, 12, u"행번", kCentre},       {13, 42, u"거래처명", kLeft},
                           {56, 30, u"송장번호", kCentre},  {87, 20, u"정산구분", kCentre},
                           {108, 25, u"택 배 사", kCentre}, {134, 30, u"송화인", kLeft},
                           {165, 25, u"택배비", kRight}};
constexpr double kRowHeight = 6.5;

} // namespace

TfMR0008::TfMR0008(QWidget *owner)
    : TSuperForm(u"MR0008"_s, u"반품/반송 분출리스트 "_s, owner), ownForm(owner),
      m_records(std::make_shared<Records>())
{
    setWindowTitle(u"반품/반송 분출리스트 - [MR0008]"_s);
    CA = addNavigator({PrintB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"A102"_s});
    auto *title = new QLabel(u"◈ 반품 스캔리스트 ◈"_s, SA);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(framework::fonts::bold(framework::fonts::screen(11)));
    SA->addWidget(title, QString(), 1);
    SA->nextRow();
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    SA->nextRow();
    const auto agency = waybills::screens::addSalesAgency(SA);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    SA->nextRow();
    const auto customer = waybills::screens::addCustomer(SA);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);
    body()->addStretch(1);
}

void TfMR0008::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    if (gUserClass == u"지사"_s) {
        BIZSAB_SA->setText(gSABUNN);
        BIZSABDSC_SA->setText(gKORNME);
        BIZSAB_SA->setEnabled(false);
    }
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
}

void TfMR0008::wf_Print_CA()
{
    wf_print_ca();
}

void TfMR0008::wf_print_ca()
{
    wf_PrintOfReport(u"-v"_s);
}

bool TfMR0008::OpenReportData()
{
    m_records->clear();
    m_error.clear();
    QString sql = u"SELECT A.*, B.CDENME AS WIPNME, C.CUSNME, D.CDENME AS TAKNME FROM M007 A "
                  u"LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'C-010' AND B.CDEKEY = A.WIPGBN) "
                  u"LEFT OUTER JOIN L003 C ON (C.CUSCDE = A.CUSCDE) "
                  u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-025' AND D.CDEKEY = A.TAKCUS) "
                  u"WHERE A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    TXDataset q(fKDM->db);
    q.setParam(u"FRMDAT"_s, FRMDAT_SA->valueText());
    q.setParam(u"TOODAT"_s, TOODAT_SA->valueText());
    if (!BIZSAB_SA->text().trimmed().isEmpty()) {
        sql += u" AND C.BIZSAB = :BIZSAB  "_s;
        q.setParam(u"BIZSAB"_s, BIZSAB_SA->text().trimmed());
    }
    if (!CUSCDE_SA->text().trimmed().isEmpty()) {
        sql += u" AND C.CUSCDE = :CUSCDE  "_s;
        q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    }
    q.setSQL(sql + u" Order by A.CUSCDE, A.GIPDAT, A.ENTTME, A.DUNCDE"_s);
    if (!q.Open()) {
        qCDebug(lcWaybills).noquote() << "return list not read:" << q.lastError();
        m_error = q.lastError();
        return false;
    }
    for (q.First(); !q.Eof(); q.Next()) {
        const auto field = [&q](const QString &name) { return q.FieldByName(name).AsString(); };
        m_records->append({.DUNCDE = field(u"DUNCDE"_s),
                           .CUSCDE = field(u"CUSCDE"_s),
                           .CUSNME = field(u"CUSNME"_s),
                           .GIPDAT = field(u"GIPDAT"_s),
                           .WIPGBN = field(u"WIPGBN"_s),
                           .WIPNME = field(u"WIPNME"_s),
                           .TAKCUS = field(u"TAKCUS"_s),
                           .TAKNME = field(u"TAKNME"_s),
                           .SNDNME = field(u"SNDNME"_s),
                           .YOOGUM = q.FieldByName(u"YOOGUM"_s).AsFloat()});
    }
    // Numbered from 1 within each customer.
    int counter = 1;
    for (qsizetype i = 0; i < m_records->size(); ++i) {
        (*m_records)[i].COLCNT = counter;
        const bool last =
            i + 1 == m_records->size() || m_records->at(i + 1).CUSCDE != m_records->at(i).CUSCDE;
        counter = last ? 1 : counter + 1;
    }
    if (m_records->isEmpty()) {
        gf_ShowStatus(u"조회된 자료가 없습니다."_s, false);
        return false;
    }
    return true;
}

Report TfMR0008::returnList(std::shared_ptr<const Records> records, const QDateTime &printed)
{
    Report r;
    r.setTitle(u"반품 입고 리스트"_s);
    const QString today = printed.toString(u"yyyy-MM-dd"_s);
    r.setPageHeader(
        {.height = 42, .paint = [records, today](BandPainter &p, const BandContext &c) {
             const QString customer =
                 c.row >= 0 && c.row < records->size() ? records->at(c.row).CUSNME : QString();
             p.setFont(framework::fonts::bold(framework::fonts::report(14)));
             p.text({0, 6, 145, 12}, u"("_s + customer + u")"_s + today + u"일 반품 입고 리스트 "_s);
             // The approval box.
             p.setFont(framework::fonts::report(9));
             p.box({150, 0, 40, 26});
             p.line({157, 0}, {157, 26});
             p.line({157, 7}, {190, 7});
             p.line({173.5, 0}, {173.5, 26});
             p.text({150, 0, 7, 13}, u"확"_s, kCentre);
             p.text({150, 13, 7, 13}, u"인"_s, kCentre);
             p.text({157, 0, 16.5, 7}, u"담당"_s, kCentre);
             p.text({173.5, 0, 16.5, 7}, u"확인자"_s, kCentre);
             // Column heads.
             p.setFont(framework::fonts::bold(framework::fonts::report(9)));
             p.line({0, 33}, {p.width(), 33}, 0.4);
             for (const Column &col : kColumns)
                 p.text({col.left, 33, col.width, 8}, QString::fromUtf16(col.title), col.align);
             p.line({0, 41}, {p.width(), 41}, 0.4);
         }});
    r.setDetail(
        int(records->size()),
        {.height = kRowHeight, .paint = [records](BandPainter &p, const BandContext &c) {
             const ReportRecord &rec = records->at(c.row);
             const QString cells[] = {rec.COLCNT == 0 ? QString() : QString::number(rec.COLCNT),
                                      rec.CUSNME,
                                      rec.DUNCDE,
                                      rec.WIPNME,
                                      rec.TAKNME,
                                      rec.SNDNME,
                                      amountText(rec.YOOGUM)};
             p.setFont(framework::fonts::report(9));
             for (int i = 0; i < 7; ++i)
                 p.text({kColumns[i].left, 0, kColumns[i].width, kRowHeight}, cells[i], kColumns[i].align);
             p.line({0, kRowHeight}, {p.width(), kRowHeight}, 0.1);
         }});
    r.setGrouping({.key = [records](int row) { return records->at(row).CUSCDE; },
                   .footer = {.height = 8,
                              .paint =
                                  [records](BandPainter &p, const BandContext &c) {
                                      double sum = 0;
                                      for (int i = c.firstRow; i <= c.lastRow; ++i)
                                          sum += records->at(i).YOOGUM;
                                      p.setFont(framework::fonts::bold(framework::fonts::report(9)));
                                      p.line({0, 0}, {p.width(), 0}, 0.4);
                                      p.text({134, 0, 30, 8}, u"계"_s, kCentre);
                                      p.text({165, 0, 25, 8}, amountText(sum), kRight);
                                      p.line({0, 8}, {p.width(), 8}, 0.4);
                                  }},
                   .newPage = true});
    const QString stamp = printed.toString(u"yyyy-MM-dd HH:mm"_s);
    r.setPageFooter({.height = 8, .paint = [stamp](BandPainter &p, const BandContext &c) {
                         p.setFont(framework::fonts::report(8));
                         p.line({0, 1}, {p.width(), 1});
                         p.text({0, 1, 80, 7}, u"(MR0008): "_s + stamp);
                         p.text({70, 1, 50, 7}, u"PAGE : "_s + QString::number(c.page), kCentre);
                         p.text({130, 1, 60, 7}, u"Norlikware"_s, kRight);
                     }});
    return r;
}

bool TfMR0008::wf_PrintOfReport(const QString &strOpt)
{
    gf_ShowStatus(u"출력자료 생성중...."_s, true);
    CA->setEnabled(false);
    const auto done = qScopeGuard([this] {
        CA->setEnabled(true);
        m_records->clear();
    });
    if (!OpenReportData() && !m_error.isEmpty()) {
        ShowMessageDlg(m_error, dkError, {dlgOK}, this, windowTitle());
        gf_ShowStatus(QString(), false);
        return false;
    }
    if (m_records->isEmpty()) {
        ShowMessageDlg(u"조건에 맞는 자료가 없습니다."_s, dkConfirmation, {dlgOK}, this, windowTitle());
        gf_ShowStatus(QString(), false);
        return true;
    }
    const auto records = std::make_shared<const Records>(*m_records);
    const ReportFile file = saveReport(returnList(records, QDateTime::currentDateTime()), screenId());
    if (file.ok() && openInViewer(file.path, strOpt)) {
        gf_ShowStatus(u"출력자료 생성이 완료되었습니다."_s, false);
    } else {
        if (!file.ok())
            qCWarning(lcWaybills).noquote() << "return list not saved:" << file.error;
        gf_ShowStatus(u"Report Viewer 프로그램을 종료하세요."_s, false);
    }
    return true;
}
