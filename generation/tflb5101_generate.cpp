// The generation screen's batch refinement after the import and the
// generation of single orders.

#include "addressservices.h"
#include "batchrefine.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/installationconfig.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tfbb5102w.h"
#include "tflb5101.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

using namespace Qt::StringLiterals;

bool TfLB5101::refineQueuedAddresses(generation::OrderRows &rows)
{
    state.gRefineAccepted = false;
    if (state.gSenderQueue.isEmpty() && state.gOwnQueue.isEmpty())
        return true;
    QStringList closed;
    if (qry_j721) {
        for (qry_j721->First(); !qry_j721->Eof(); qry_j721->Next())
            closed << qry_j721->FieldByName(u"ZIPCDE"_s).AsString();
        qry_j721->First();
    }
    const generation::BatchRefineSettings settings{
        .courier = state.gCusCourier,
        .cjContract = state.gCjContract,
        .hdNetwork = state.gHdNetwork,
        .jejuFare = customerValue(u"AIRAMT"_s),
        .closedZips = closed,
        .nextDayErrors = post_dochk->isChecked(),
        .nextDayOffZips = state.gNextDayOffZips,
        .courierServes = [](const QString &courier, const QString &zip) {
            return fKDM->gm_takbae_gunyuk(courier, zip);
        }};
    Pln->hide();
    const auto progress = [this](bool sender, int percent) {
        if (percent == 0) {
            Label2->setText(sender ? u"송화인 주소정제 작업중. 기달려주세요."_s
                                   : u"수취인 주소정제 작업중. 기달려주세요."_s);
            showProgress(pln2, Gauge2, true);
        }
        Gauge2->setValue(qMax(0, percent));
        pln2->repaint();
    };
    const generation::BatchRefineResult result = generation::refineBatches(
        rows, state.gSenderQueue, state.gOwnQueue, settings, generation::addressServices(), progress);
    pln2->hide();
    state.gRefineAccepted = result.accepted;
    if (result.stopped()) {
        Pln->hide();
        ShowMessageDlg(result.stopMessage, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    return true;
}

void TfLB5101::wf_nick2_CA()
{
    if (state.gGenerating || grdview->RecordCount() == 0 || !grdview->isEnabled())
        return;
    if (!state.gRefineDone) {
        ShowMessageDlg(u"주소정제가 완료되지 않았습니다. 주문서를 다시 불러와 주세요."_s, dkInformation,
                       {dlgOK}, this, windowTitle());
        return;
    }
    // Returns and bundles of orders have generators of their own.
    const QString bundling = optionValue(u"MUKGBN"_s);
    if (!pikgbnOut->isChecked() || bundling == u"Y"_s)
        return;
    state.gGenerating = true;
    state.gGenFailed = true;
    state.gApiErrors.clear();
    state.gRegistered = 0;
    wf_BatchJob1();
    state.gGenerating = false;
    if (!LblErrLine->text().isEmpty() || state.gGenFailed)
        return;
    if (!state.gApiErrors.isEmpty()) {
        TfBB5102W dialog(this);
        dialog.setErrors(state.gApiErrors, state.gRegistered);
        if (dialog.exec() == QDialog::Accepted && state.gRegistered == 0) {
            ShowMessageDlg(u" 생성할 자료가 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
            rows().reset(0);
            EdFilePath->clear();
        }
    }
}

bool TfLB5101::wf_BatchJob1()
{
    const auto refuse = [this](const QString &text, QWidget *focus = nullptr) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        if (focus)
            focus->setFocus();
        return false;
    };
    generation::OrderRows r = rows();
    if (r.count() == 0)
        return refuse(u"생성할 데이타가 존재하지 않습니다. 확인하여 주세요."_s);
    if (!CheckBox1->isChecked() && SNDCDE_SA->text().trimmed().isEmpty())
        return refuse(u"다중거래처를 선택하여 주세요. 확인하여 주세요."_s, SNDCDE_SA);
    if (!LblErrLine->text().isEmpty())
        return refuse(u"오류데이타가 존재합니다. 확인하여 주세요."_s, grdview);

    const QString customer = CUSCDE_SA->text().trimmed();
    // The courier settings as they stand now, not as they stood at login.
    if (staffCase()) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT A.TAKCDE, A.FIXBAR, A.SNJUSE, A.BANTAK, A.PSTLOC, A.DOOAIR, B.CJADDR FROM L005 A "
                 u"LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) WHERE A.CUSCDE = :CUSCDE"_s);
        q.setParam(u"CUSCDE"_s, customer);
        if (!q.Open()) {
            qCWarning(lcGeneration).noquote() << "courier settings:" << q.lastError();
            return refuse(databaseFailure());
        }
        const auto field = [&q](const QString &name) {
            return q.IsEmpty() ? QString() : q.FieldByName(name).AsString();
        };
        gTAKCDE = field(u"TAKCDE"_s);
        gFIXBAR = field(u"FIXBAR"_s);
        gSNJUSE = field(u"SNJUSE"_s);
        gBANTAK = field(u"BANTAK"_s);
        gPSTLOC = field(u"PSTLOC"_s);
        gDOOAIR = field(u"DOOAIR"_s);
        gLB5101Scratch = field(u"CJADDR"_s);
    }
    const generation::OptionValues chosen = options();
    generation::SingleOrderSettings s;
    s.customer = customer;
    s.layout = CUSSLN_SA->text().trimmed();
    s.date = ADDDAT_SA->valueText().trimmed();
    s.courier = gTAKCDE;
    s.enteredBy = gCUSCDE;
    s.entryTime = QDateTime::currentDateTime().toString(u"yyyyMMdd HH:mm:ss"_s);
    s.fare = customerValue(u"CUSDAN"_s);
    s.collectFare = customerValue(u"PIKAMT"_s);
    s.jejuFare = customerValue(u"AIRAMT"_s);
    s.ferryFee = customerValue(u"DOOAMT"_s);
    s.level = customerValue(u"LVLCDE"_s);
    s.prepaidUse = customerValue(u"SUNUSE"_s);
    s.customs = customerValue(u"KGBOXT"_s);
    s.fareType = customerValue(u"WUNTYP"_s);
    s.master = {customerValue(u"CUSNME"_s), customerValue(u"CUSZIP"_s), customerValue(u"CUSADD"_s),
                customerValue(u"CUSAD1"_s), customerValue(u"CUSTEL"_s)};
    s.collectWords = optionValue(u"CHKBUL"_s);
    s.senderInOrder = optionValue(u"SONPRN"_s);
    s.defaultSender = CheckBox1->isChecked();
    if (!s.defaultSender) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT SNDNME, SNDZIP, SNDAD1, SNDAD2, SNDTEL FROM L008 WHERE CUSCDE = :CUSCDE AND "
                 u"SNDCDE = :SNDCDE"_s);
        q.setParam(u"CUSCDE"_s, customer);
        q.setParam(u"SNDCDE"_s, SNDCDE_SA->text().trimmed());
        if (!q.Open()) {
            qCWarning(lcGeneration).noquote() << "sender title:" << q.lastError();
            return refuse(databaseFailure());
        }
        s.title = {q.FieldByName(u"SNDNME"_s).AsString(), q.FieldByName(u"SNDZIP"_s).AsString(),
                   q.FieldByName(u"SNDAD1"_s).AsString(), q.FieldByName(u"SNDAD2"_s).AsString(),
                   q.FieldByName(u"SNDTEL"_s).AsString()};
    }
    if (gTAKCDE == u"02"_s) {
        s.weightCode = chosen.weightCode;
        s.volumeCode = chosen.volumeCode;
    }
    s.supportPhone = platform::InstallationConfig::instance().value(u"Generation/SupportTelephone"_s);
    for (int i = 0; i < state.gLayoutFields.size(); ++i)
        s.deleteCodes.insert(state.gLayoutFields.at(i), state.gLayoutDeleteCodes.value(i));
    s.quotaOn = state.gQuotaOn == u"Y"_s;
    s.quotaLeft = state.gQuotaLeft;
    s.registrations = registrations;
    const QString genCourier = state.gCusCourier;
    if (genCourier == u"04"_s || genCourier == u"44"_s) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT ZIPCDE, GIPGUU FROM J711 WHERE GIPGUU IN ('7', '9')"_s);
        if (!q.Open()) {
            qCWarning(lcGeneration).noquote() << "zone list:" << q.lastError();
            return refuse(databaseFailure());
        }
        for (q.First(); !q.Eof(); q.Next())
            s.zoneZips.insert(q.FieldByName(u"ZIPCDE"_s).AsString(), q.FieldByName(u"GIPGUU"_s).AsString());
    }
    s.boxTypeOf = [this](const QString &, const QString &fare) {
        return wf_find_wuntyp(customerValue(u"TAKCDE"_s), fare);
    };

    grdview->setEnabled(false);
    Label10->setText(u"배송정보 생성중."_s);
    showProgress(Pln, Gauge1, true);
    generation::SingleOrderRun run(fKDM, s, r);
    const generation::SingleOrderResult result = run.run([this](int done, int count) {
        Gauge1->setValue(count > 1 ? (done - 1) * 100 / (count - 1) : done * 100);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    showProgress(Pln, Gauge1, false);
    Gauge1->setValue(0);
    state.gBatchNo = result.batch;
    if (!result.batch.isEmpty())
        lbladmchh->setText(result.batch + u"차 "_s);
    state.gApiErrors = result.apiErrors;
    state.gRegistered = result.registered;
    state.gNumbers = result.numbers;
    state.gSurcharges = result.surcharges;
    state.gGenCount = result.written;
    if (!result.committed) {
        // A failed statement leaves nothing to correct in the grid: the file is loaded again.
        if (result.failed)
            rows().reset(0);
        return refuse(result.message);
    }
    state.gGenFailed = false;
    return true;
}
