/*
 * Shows return-pickup counts and rates per request date and can open the return completion form
 * for a chosen date. Counts, rates and most bands come from ReturnRateScreen; this screen adds the
 * date key, the search fields and the restriction to requests of department 601 agencies.
 * wf_Display() passes the filter to runSummary(), and detailSql() lists rows by the same counts.
 * wf_nick1_ca() takes the date from the grid and the agency from the search area.
 */
#include "tfli3003.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "framework/tsuperform.h"
#include "rates/logging.h"

#include <QComboBox>
#include <QDate>

#include <tuple>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3003>(u"TfLI3003"_s);

namespace {

// Requests from an agency of department 601 only.
const QString kAgencyRequests =
    u" AND A.YEADAE <> '' AND B.CUSCDE <> 'SK00003'"
    u" AND EXISTS (SELECT 1 FROM L101 L WHERE L.SABUNN = A.YEADAE AND L.DPTCDE = '601')"_s;

} // namespace

TfLI3003::TfLI3003()
    : ReturnRateScreen(u"LI3003"_s, u"일자별 반품집하율 조회"_s,
                       {.find = FindMode::SummaryOnly,
                        .buttons = {FindB, Nick1B, CloseB},
                        .nick1Caption = u"미집하입력"_s,
                        .detailColumns = pickupCountNames()})
{
    SA->setFieldColumns(3);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    std::tie(DAESAB_SA, DAESABDSC_SA) =
        addAgencyEdit(u"DAESAB"_s, u"대리점"_s,
                      u"select SABUNN[사번], KORNME[사원명] from L101 WHERE DPTCDE='601' AND ENDDAT = ''"_s);
    WIPGBN_SA = addFareCombo();

    const BandSpec number{.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter};
    // YEADAT is the alias that the summary statement gives B.ADDDAT. The total column, the key
    // column and wf_nick1_ca() use the same name, so they have to change together.
    const BandSpec key{.width = 90, .columns = {{u"YEADAT"_s, u"접수일자"_s}}, .align = alCenter};
    declareBands(QList<BandSpec>{number, key} + pickupBands());
    // SOOYOO is filled from A.BANSOO, the column that the D10CNT to D40CNT conditions test. A list
    // opened from D15CNT therefore shows 2 in each row.
    declareReturnList({u"COLCNT"_s, u"CUSNME"_s,    u"DUNCDE"_s,    u"DUNGBN"_s, u"YEADAT"_s,
                       u"JNGCDE"_s, u"SCNJIS"_s,    u"WIPGBN"_s,    u"ORDCDE"_s, u"MEMNME"_s,
                       u"SNDNME"_s, u"SNDTEL"_s,    u"SNDMOD"_s,    u"SNDADD"_s, u"CUSDAE"_s,
                       u"GIPDAT"_s, u"GIPJIS"_s,    u"GIPSAW"_s,    u"BAEJIS"_s, u"DATETM"_s,
                       u"REVMAN"_s, u"MIIGBNDSC"_s, u"MIGGBNDSC"_s, u"CHNCDE"_s, u"SOOYOO"_s},
                      {{u"DATETM"_s, u"A.DATETM"_s}, {u"SOOYOO"_s, u"A.BANSOO"_s}});
}

void TfLI3003::wf_InitForm()
{
    const QDate today = QDate::currentDate();
    startSearch(today.toString(u"yyyyMMdd"_s));
    FRMDAT_SA->setText(today.addDays(-2).toString(u"yyyyMMdd"_s));
    // An agency user is fixed to its own code and keeps the constructor's buttons, Nick1B
    // included. Other users may choose an agency but lose Nick1B, so the completion form is
    // offered to agency users only.
    if (gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s) {
        DAESAB_SA->setText(gSABUNN);
        DAESABDSC_SA->setText(gKORNME);
        DAESAB_SA->setEnabled(false);
        DAESABDSC_SA->setEnabled(false);
    } else {
        CA->setVisibleButtons({FindB, CloseB});
    }
}

void TfLI3003::wf_Display()
{
    correctSearchDates();
    QHash<QString, QVariant> params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                                       {u"TOODAT"_s, TOODAT_SA->valueText()}};
    QString filter = rates::fareCondition(WIPGBN_SA->currentIndex());
    // An empty agency adds neither condition nor parameter, so the requests of all department 601
    // agencies are counted.
    if (!DAESAB_SA->text().isEmpty()) {
        filter += u" AND A.YEADAE = :DAESAB"_s;
        params.insert(u"DAESAB"_s, DAESAB_SA->text());
    }
    // The agency's department is tested with EXISTS and not with a join, so several matching L101
    // rows cannot multiply the counts. Being part of the filter, the test also holds for the
    // lists.
    filter += kAgencyRequests;
    const QString sql = u"SELECT B.ADDDAT AS YEADAT, "_s + rates::countSelectSql(pickupCounts()) +
                        u" FROM L222 A"_s + framework::sqljoins::progressWaybill() +
                        u" WHERE B.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s + filter +
                        u" GROUP BY B.ADDDAT ORDER BY B.ADDDAT"_s;
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = pickupCounts(),
                .rates = pickupRates(),
                .totalColumn = u"YEADAT"_s,
                .keyColumns = {u"YEADAT"_s},
                .shown = [](const QString &, const QString &value) { return rates::dateText(value); }});
}

rates::detaillist::Statement TfLI3003::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The range is on B.ADDDAT, as in the summary, so a list and its count cover the same request
    // dates.
    return rowListSql(pickupCounts(), rcol, u"B.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s,
                      {u"YEADAT"_s, u"B.ADDDAT"_s, true}, u"B.ADDDAT, A.YEADAE"_s, forExport, params);
}

void TfLI3003::wf_nick1_ca()
{
    auto *view = cxGrid1BandedTableView1;
    // Turns the row number into a record index. CurrentDataRow() 1 gives 0 and is refused below
    // like no row at all; 3 gives 2 and goes on.
    const int record = view->CurrentDataRow() - 1;
    if (view->RecordCount() == 0 || record <= 0)
        return;
    // The grid shows the date through rates::dateText(), while the form gets it without hyphens:
    // "2024-03-05" becomes "20240305".
    const QString date = QString(view->text(record, u"YEADAT"_s)).remove(u'-');
    // The form is created by its registered name, so this screen needs no header of it; null means
    // that no such form is available.
    QWidget *form = framework::formclasses::create(u"TfTE5017"_s);
    if (!form) {
        qCWarning(lcRates) << "return completion TfTE5017 is not in this program";
        ShowMessageDlg(u"반품완료 화면을 열 수 없습니다."_s, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // The form is placed first and filled afterwards. openPrefilled is called by name with four
    // strings and an int, so a changed signature shows only at run time: invokeMethod() returns
    // false, a warning is logged and the form stays open without the search. The one date serves
    // as both ends of the range.
    if (framework::MainForm *main = framework::mainForm()) {
        main->openScreen(form);
    } else {
        // A window of its own, freed with this screen at the latest.
        form->setParent(this, Qt::Window);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    // The date, the agency and "미집하" (item 1), then its list.
    if (!QMetaObject::invokeMethod(form, "openPrefilled", Q_ARG(QString, date), Q_ARG(QString, date),
                                   Q_ARG(QString, DAESAB_SA->text()), Q_ARG(QString, DAESABDSC_SA->text()),
                                   Q_ARG(int, 1)))
        qCWarning(lcRates) << "return completion TfTE5017 takes no pre-filled search";
}
