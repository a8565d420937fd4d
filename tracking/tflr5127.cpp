/*
 * Prints the history of one waybill: wf_PrintOfReport checks the number, has OpenReportData load
 * the rows, then builds and saves the report and opens it in the viewer. The number is read from
 * an edit that stays hidden, so code has to set DUNCDE_SA before printing.
 */
#include "tflr5127.h"

#include "framework/areas/tkcedit.h"
#include "framework/formclasses.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/report/reportfile.h"
#include "framework/tkcnavigator.h"
#include "shell/smsgateway.h"
#include "shell/tfkdm.h"

#include <QDateTime>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLR5127>(u"TfLR5127"_s);

TfLR5127::TfLR5127(QWidget *parent)
    : TSuperForm(u"LR5127"_s, u"히스토리 출력 "_s, parent),
      m_rows(std::make_shared<QList<tracking::history::HistoryRow>>())
{
    setWindowTitle(u"히스토리 출력 - [LR5127]"_s);
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);
    DUNCDE_SA = new TkcEdit(this);
    DUNCDE_SA->setObjectName(u"DUNCDE_SA"_s);
    DUNCDE_SA->hide();
    move(0, 0);
}

bool TfLR5127::OpenReportData()
{
    const QString duncde = DUNCDE_SA->text().trimmed();
    if (duncde.isEmpty()) {
        gf_ShowStatus(u"송장 번호를 넣어주세요"_s, false);
        return false;
    }
    // The call centre answers for scans no point answers for.
    const platform::Result<QList<tracking::history::HistoryRow>> rows =
        tracking::history::loadHistory(fKDM->db, duncde, shell::sms::callCentreNumber());
    *m_rows = rows.valueOr(QList<tracking::history::HistoryRow>());
    // A failed load leaves an empty list as well, so false covers a missing number, no rows and a
    // failed load alike.
    return !m_rows->isEmpty();
}

bool TfLR5127::wf_PrintOfReport(const QString &strOpt)
{
    gf_ShowStatus(u"출력자료 생성중...."_s, true);
    CA->setEnabled(false);
    // Enables the navigator again on every way out, the early returns included.
    const auto done = qScopeGuard([this] { CA->setEnabled(true); });
    if (DUNCDE_SA->text().trimmed().isEmpty()) {
        // Called here for its status message; returning straight after avoids the dialog about
        // missing data.
        OpenReportData();
        return true;
    }
    if (!OpenReportData()) {
        ShowMessageDlg(u"조건에 맞는 자료가 없습니다."_s, dkConfirmation, {dlgOK}, this, windowTitle());
        gf_ShowStatus(QString(), false);
        return true;
    }
    // The rows as they are now: the report is drawn from its own copy.
    const auto rows = std::make_shared<const QList<tracking::history::HistoryRow>>(*m_rows);
    const framework::report::Report report =
        tracking::history::historyReport(rows, QDateTime::currentDateTime());
    const framework::report::ReportFile file = framework::report::saveReport(report, screenId());
    // The viewer is tried only with a saved file, and a failure of either step ends in the same
    // message.
    if (file.ok() && framework::report::openInViewer(file.path, strOpt))
        gf_ShowStatus(u"출력자료 생성이 완료되었습니다."_s, false);
    else
        gf_ShowStatus(u"Report Viewer 프로그램을 종료하세요."_s, false);
    // True on each path, so the result does not tell the caller whether a report was produced.
    return true;
}
