// The generation screen's batch refinement after the import and the
// generation of single orders.

#include "addressservices.h"
#include "batchrefine.h"
#include "bundleorder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/installationconfig.h"
#include "platform/txdataset.h"
#include "returnbatch.h"
#include "shell/tfkdm.h"
#include "terminalcodes.h"
#include "tfbb5102w.h"
#include "tflb5101.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>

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
    const auto stop = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    };
    const auto ask = [this](const QString &text, const QString &caption) {
        return ShowMessageDlg(text, dkConfirmation, {dlgYes, dlgNo}, parentWidget(), caption) == mrYes;
    };
    const QString customer = CUSCDE_SA->text().trimmed();
    const QString layout = CUSSLN_SA->text().trimmed();

    // The rows were checked and refined for the customer and layout they were loaded with.
    if (grdview->RecordCount() > 0 && (customer != state.gLoadedCustomer || layout != state.gLoadedLayout))
        return stop(u"불러온 주문서는 거래처 "_s + state.gLoadedCustomer + u", 주문서 타입 "_s +
                    state.gLoadedLayout +
                    u"(으)로 불러온 것입니다.\r거래처나 주문서 타입을 되돌리거나 "
                    u"주문서를 다시 불러와 주세요."_s);

    // 1. The row being edited counts as corrected.
    // Only a row being edited: the re-check of an untouched row disagrees with the import's checks.
    if (const int row = grdview->CurrentDataRow();
        (grdview->isRowEditState() || grdview->isCellEditState()) && row >= 0 &&
        row < grdview->RecordCount()) {
        wf_err_chk(row);
        wf_error_count();
    }
    if (state.gFixLay.toUpper() == u"Y"_s && SNDCDE_SA->text().trimmed().isEmpty())
        return stop(u" 마스터 설정으로 인하여 현 업체는 송화주 타이틀 등록\r"
                    u" 프로그램에서 등록한 송화주명으로 출력해야 합니다."_s);
    bool collected = false;
    if (layout == u"900"_s) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT * FROM J720 WHERE CUSCDE = :CUSCDE AND FLDNME = :FLDNME"_s);
        q.setParam(u"CUSCDE"_s, customer);
        q.setParam(u"FLDNME"_s, state.gLoadFile);
        if (!q.Open())
            return stop(databaseFailure());
        if (q.IsEmpty())
            return stop(u" 헤당 주문서 타입에 해당되는 주문서가  수집파일목록에 없습니다.\r"
                        u" 900 타입은 주문서 수집을 통해서 자동으로 만들어진 파일만 적용 가능합니다."_s);
        if (q.FieldByName(u"DUNCHK"_s).AsString() == u"Y"_s &&
            !ask(u" 헤당 주문서 파일로 등록된 송장번호가 이미 존재 합니다..\r  신규 송장번호로 강제로 "
                 u"업데이트 "
                 u"하시겠습니까?."_s,
                 u"업데이트"_s))
            return;
        collected = true;
    }
    if (!CheckBox1->isChecked()) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT A.*, B.TAKCDE FROM L008 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
                 u"WHERE A.CUSCDE = :CUSCDE AND A.SNDCDE = :SNDCDE"_s);
        q.setParam(u"CUSCDE"_s, customer);
        q.setParam(u"SNDCDE"_s, SNDCDE_SA->text().trimmed());
        if (!q.Open())
            return stop(databaseFailure());
        const auto blank = [&q](const QString &field) {
            return q.IsEmpty() || q.FieldByName(field).AsString().trimmed().isEmpty();
        };
        if (blank(u"SNDNME"_s))
            return stop(u"  송화주 타이틀 등록 프로그램의 송화주명이 비어 있습니다. 확인해 주세요"_s);
        if (blank(u"SNDZIP"_s))
            return stop(u"  송화주 타이틀 등록 프로그램의 우편번호가 비어 있습니다. 확인해 주세요"_s);
        if (blank(u"SNDAD1"_s))
            return stop(u"  송화주 타이틀 등록 프로그램의 주소가 비어 있습니다. 확인해 주세요"_s);
        if (blank(u"SNDTEL"_s))
            return stop(u"  송화주 타이틀 등록 프로그램의 전화번호가 비어 있습니다. 확인해 주세요"_s);
    }
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    ADDDAT_SA->setText(today);
    if (state.gLoadFailed)
        return stop(
            u"액셀 파일"_s + QString::number(state.gLoadFailRow) +
            u"행번에 오류데이터가 있습니다.\r 오류데이터를 수정하신 다음에 다시 실행시켜 주세요. 같은 "
            u"에러가 반복되면 노를릭에 문의해 주세요. "_s);
    if (state.gRowsRead + 1 != state.gSheetRows || state.gSheetRows == 0)
        return stop(u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s);

    // 8. A second click while a generation runs does nothing.
    if (state.gGenerating)
        return;
    state.gGenerating = true;
    const auto finished = qScopeGuard([this] {
        state.gGenerating = false;
        grd2view->setUpdatesEnabled(true);
        grdview->update();
        grd2view->update();
    });

    const auto required = [this](TkcCustomEdit *edit, const QString &text) {
        if (!edit->valueText().trimmed().isEmpty())
            return true;
        ShowMessageDlg(text, dkConfirmation, {dlgYes}, parentWidget(), u"확인"_s);
        edit->setFocus();
        return false;
    };
    if (!required(ADDDAT_SA, u"생성일자를 입력하여 주세요."_s) ||
        !required(CUSCDE_SA, u"거래처를 입력하여 주세요."_s) ||
        !required(CUSSLN_SA, u"주문서 타입을 입력하여 주세요."_s))
        return;
    if (EdFilePath->text().trimmed().isEmpty())
        return stop(u"생성파일을 선택하여 주세요..."_s);
    if (!QFileInfo::exists(EdFilePath->text())) {
        ShowMessageDlg(EdFilePath->text() + u"이 존재하지 않습니다"_s, dkConfirmation, {dlgYes},
                       parentWidget(), u"확인"_s);
        return;
    }
    generation::rememberLastLayout(lastlay_chk->isChecked(), CUSSLN_SA->text());
    generation::rememberBoxPerQuantity(boxdunchk->isChecked());
    state.gLastLayout = CUSSLN_SA->text();

    // 12-13. The order sheet's waybill and fare columns. The view keeps repainting: the
    // generators let the window repaint while they work.
    state.gDunCol = 0;
    state.gFareCol = 0;
    const bool outgoing = pikgbnOut->isChecked();
    const bool openMarket = optionValue(u"OPNBAT"_s) == u"Y"_s;
    if (outgoing && openMarket) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT TYPE01, TYPE06 FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
        q.setParam(u"CUSCDE"_s, customer);
        q.setParam(u"CUSSLN"_s, layout);
        if (!q.Open())
            return stop(databaseFailure());
        if (!q.IsEmpty()) {
            const auto letters = [](const QString &text) {
                const QString t = text.trimmed().toUpper();
                if (t.isEmpty() || t.size() > 2)
                    return 0;
                for (const QChar c : t)
                    if (c < u'A' || c > u'Z')
                        return 0;
                return TfKDM::gm_ExlnumericCel_Find(t) - 1;
            };
            const QString type01 = q.FieldByName(u"TYPE01"_s).AsString();
            if (!type01.trimmed().isEmpty()) {
                state.gDunCol = letters(type01);
            } else {
                // Without a waybill column of its own the copy gets one: the
                // numbers must not take the place of the customer's first column.
                state.gDunCol = -1;
                const int titleRow = state.gTitleRow - 1; // the view holds the sheet from its row 1
                if (titleRow >= 0 && titleRow < grd2view->RecordCount()) {
                    for (int c = 0; c < grd2view->ColCount() - 1 && state.gDunCol < 0; ++c) {
                        const QString title = sheetCell(titleRow, c).trimmed();
                        if (title == u"운송장번호"_s || title == u"송장번호"_s || title == u"등기번호"_s)
                            state.gDunCol = c;
                    }
                }
            }
            state.gFareCol = letters(q.FieldByName(u"TYPE06"_s).AsString());
            if (grd2view->ColCount() < state.gFareCol)
                return stop(
                    u" 주문서 매칭마스터 안에   주가운임  표시열 위치가 원본파일 열 위치 범위내에 있어야 "
                    u"합니다.   ."_s);
            if (state.gDunCol == 0 || state.gDunCol < -1)
                state.gDunCol = 0;
            if (state.gDunCol >= grd2view->ColCount())
                state.gDunCol = grd2view->ColCount() - 1;
        }
    }

    // 14. The load's address refinement must fit the courier.
    const QString courier = state.gCusCourier;
    const bool zipCourier = QStringList{u"01"_s, u"02"_s, u"04"_s, u"44"_s}.contains(courier);
    if ((courier == u"06"_s || (zipCourier && juso_chk2->isChecked())) && !state.gRefineDone)
        return stop(u" 정제시스템 오류 입니다. 주문서를 다시 불러서 작업해 주세요."_s);
    if (zipCourier && !juso_chk2->isChecked() && !state.gZipRefineOff)
        return stop(u" 주문서를 다시 불러와 주세요."_s);

    state.gGenFailed = true;
    if (!outgoing) {
        if (!ask(u"반품데이터를 생성하시겠습니까.?"_s, u"삭제"_s))
            return;
        wf_BatchJob3();
        // Only a committed run is reported as received.
        if (LblErrLine->text().isEmpty() && !state.gGenFailed) {
            rows().reset(0);
            grd2view->ClearAll();
            if (!state.gOneLayout) {
                CUSSLN_SA->clear();
                CUSSLNDSC_SA->clear();
            }
            EdFilePath->clear();
            stop(u" 접수되었습니다."_s);
        }
        return;
    }
    if (optionValue(u"DUNPRN"_s) == u"Y"_s && optionValue(u"MUKGBN"_s) == u"Y"_s)
        return stop(
            u" 자체송장체번 업로드설정  셋팅시에는 묶음처리를 할수 없습니다. 전산 담당자한테 문의 주세요."_s);
    if (mukgbn_chk->isVisible()) {
        if (customer.isEmpty())
            return stop(u"업체코드는 필수 등록입니다.."_s);
        const bool bundling = mukgbn_chk->isChecked();
        if (bundling && optionValue(u"MUKFIL"_s).trimmed().isEmpty())
            return stop(u"기초정보 등록에서 묶음 기준을 설정해 주세요."_s);
        TXDataset q(fKDM->db);
        q.setSQL(u"UPDATE L004 SET MUKGBN = :MUKGBN WHERE CUSCDE = :CUSCDE"_s);
        q.setParam(u"MUKGBN"_s, bundling ? u"Y"_s : QString());
        q.setParam(u"CUSCDE"_s, customer);
        if (!q.ExecSQL() || !readCustomerOptions(customer))
            return stop(u"합포 처리 작업중 에러가 발생했습니다. 다시 작업해 주세요."_s);
    }

    state.gApiErrors.clear();
    state.gGenCount = 0;
    state.gRegistered = 0;
    state.gFocusArmed = false;
    // A copy begun by the run and not named below is dropped with its temporary file.
    const auto dropCopy = qScopeGuard([this] { m_uploadJob.reset(); });
    if (optionValue(u"MUKGBN"_s) == u"Y"_s)
        wf_BatchJob2();
    else
        wf_BatchJob1();
    if (!LblErrLine->text().isEmpty())
        return;
    // A run that stored nothing keeps the rows and the fields for another try.
    if (state.gGenFailed)
        return;
    if (openMarket) {
        if (collected) {
            QString message;
            if (!wf_L224_dun_Update(message)) {
                stop(message + u"\r전산 담당자에게 말씀해 주세요."_s);
            } else {
                TXDataset q(fKDM->db);
                q.setSQL(u"UPDATE J720 SET DUNCHK = 'Y' WHERE CUSCDE = :CUSCDE AND FLDNME = :FLDNME"_s);
                q.setParam(u"CUSCDE"_s, customer);
                q.setParam(u"FLDNME"_s, state.gLoadFile);
                if (!q.ExecSQL())
                    stop(u"송장 파일 등록 작업중 에러가 발생하였습니니다.\r전산 담당자에게 말씀해 주세요."_s);
            }
        }
        wf_upload_save();
        grd2view->ClearAll();
    }
    if (!state.gApiErrors.isEmpty()) {
        TfBB5102W dialog(this);
        dialog.setErrors(state.gApiErrors, state.gGenCount);
        if (dialog.exec() == QDialog::Accepted && state.gGenCount == 0) {
            stop(u" 생성할 자료가 없습니다."_s);
            rows().reset(0);
            EdFilePath->clear();
            return;
        }
    }
    rows().reset(0);
    if (!state.gOneLayout && !(lastlay_chk->isChecked() && !state.gLastLayout.isEmpty())) {
        CUSSLN_SA->clear();
        CUSSLNDSC_SA->clear();
    }
    EdFilePath->clear();
}

bool TfLB5101::wf_hanjin_dunreg(const QString &abundle)
{
    const generation::RegistrationSettings settings{
        .contract = customerValue(u"TAKCDE"_s) == u"12"_s
                        ? platform::InstallationConfig::instance().value(u"Relay/ContractCode12"_s)
                        : customerValue(u"CJADDR"_s),
        .senderZip = customerValue(u"CUSZIP"_s),
        .bundle = abundle == u"Y"_s,
        .pauseMs = platform::InstallationConfig::instance().value(u"Relay/PauseMs"_s, u"500"_s).toInt(),
        .relay = {}};
    Label10->setText(u"한진api 운송장 등록중."_s);
    showProgress(Pln, Gauge1, true);
    const auto hide = qScopeGuard([this] { showProgress(Pln, Gauge1, false); });
    generation::WaybillRegistration registration(settings);
    const bool answered = registration.run(rows(), registrations, [this](int percent) {
        Gauge1->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_registrationFailure = answered ? QString() : generation::terminalCodingFailure();
    return answered;
}

bool TfLB5101::generationSettings(generation::SingleOrderSettings &s)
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
        if (!fKDM->loadCustomerCourierSettings(customer))
            return refuse(databaseFailure());
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT B.CJADDR FROM L005 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
                 u"WHERE A.CUSCDE = :CUSCDE"_s);
        q.setParam(u"CUSCDE"_s, customer);
        if (!q.Open()) {
            qCWarning(lcGeneration).noquote() << "courier settings:" << q.lastError();
            return refuse(databaseFailure());
        }
        gLB5101Scratch = q.IsEmpty() ? QString() : q.FieldByName(u"CJADDR"_s).AsString();
    }
    const generation::OptionValues chosen = options();
    s = {};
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

    return true;
}

std::function<void(int, int)> TfLB5101::startGenerating()
{
    grdview->setEnabled(false);
    Label10->setText(u"배송정보 생성중."_s);
    showProgress(Pln, Gauge1, true);
    return [this](int done, int count) { reportProgress(Gauge1, done, count); };
}

void TfLB5101::endGenerating(const generation::SingleOrderResult &result)
{
    showProgress(Pln, Gauge1, false);
    Gauge1->setValue(0);
    state.gBatchNo = result.batch;
    // Only a batch that was stored is shown; rows that were not stored can be corrected.
    if (result.committed && !result.batch.isEmpty())
        lbladmchh->setText(result.batch + u"차 "_s);
    if (!result.committed)
        grdview->setEnabled(true);
    state.gApiErrors = result.apiErrors;
    state.gRegistered = result.registered;
    state.gNumbers = result.numbers;
    state.gSurcharges = result.surcharges;
    state.gGenCount = result.written;
}

bool TfLB5101::wf_BatchJob1()
{
    generation::SingleOrderSettings s;
    if (!generationSettings(s))
        return false;
    const auto refuse = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    };
    generation::OrderRows r = rows();
    registrations.clear();
    const bool ownNumbers = gridLayout.has(u"DUNCDE"_s);
    if (!ownNumbers && QStringList{u"04"_s, u"12"_s, u"01"_s, u"44"_s}.contains(gTAKCDE))
        wf_hanjin_dunreg(u"N"_s);
    s.registrations = registrations;
    s.registrationFailure = m_registrationFailure;
    wf_Upfie_Update();
    generation::SingleOrderRun run(fKDM, s, r);
    // The upload copy is written while the rows are stored; it gets its name only after the commit.
    const generation::SingleOrderResult result =
        run.run(startGenerating(), [this](const generation::SingleOrderResult &numbered) {
            if (optionValue(u"OPNBAT"_s) != u"Y"_s)
                return;
            state.gBatchNo = numbered.batch;
            state.gNumbers = numbered.numbers;
            state.gSurcharges = numbered.surcharges;
            writeNumbersIntoSheet();
            startUploadCopy();
        });
    endGenerating(result);
    if (!result.committed) {
        m_uploadJob.reset();
        // A failed statement leaves nothing to correct in the grid: the file is loaded again.
        if (result.failed)
            rows().reset(0);
        return refuse(result.message);
    }
    state.gGenFailed = false;
    return true;
}

bool TfLB5101::wf_BatchJob2()
{
    generation::BundleSettings b;
    if (!generationSettings(b.base))
        return false;
    const auto refuse = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    };
    generation::OrderRows r = rows();
    if (generation::writeBundleKeywords(r, optionValue(u"MUKFIL"_s)) ==
        generation::KeywordOutcome::NoOrderNumber) {
        grd2view->ClearAll();
        return refuse(u"묶음 조건인 주문번호가 매칭되지 않았습니다."_s);
    }
    wf_Upfie_Update();
    // After a run that failed the rows keep its order, so a repeated run bundles them alike.
    if (optionValue(u"MUKSRT"_s) != u"1"_s && !state.gBundleErrorMark)
        generation::sortByKeyword(r);
    b.matching = optionValue(u"MUKFIL"_s);
    b.sortOff = optionValue(u"MUKSRT"_s);
    b.creditAbove = optionValue(u"MUKAMT"_s).trimmed().toLongLong();
    b.firstMemo = optionValue(u"MUKOPT"_s);
    registrations.clear();
    if (QStringList{u"04"_s, u"44"_s, u"12"_s, u"01"_s}.contains(gTAKCDE))
        wf_hanjin_dunreg(u"Y"_s);
    b.base.registrations = registrations;
    b.base.registrationFailure = m_registrationFailure;

    generation::BundleRun run(fKDM, b, r);
    const generation::BundleResult result = run.run(startGenerating());
    endGenerating(result);
    if (!result.committed) {
        if (!result.runError)
            return refuse(result.message);
        state.gBundleErrorMark = true;
        ShowPlainMessage(result.message, this, u"Information"_s);
        return false;
    }
    state.gGenFailed = false;
    writeNumbersIntoSheet();
    return true;
}

bool TfLB5101::wf_BatchJob3()
{
    generation::SingleOrderSettings s;
    if (!generationSettings(s))
        return false;
    // The run keeps a reference to the rows: they must outlive it.
    const generation::OrderRows r = rows();
    generation::ReturnBatchRun run(fKDM, s, r);
    const generation::SingleOrderResult result = run.run(startGenerating());
    endGenerating(result);
    if (!result.committed) {
        if (result.failed)
            rows().reset(0);
        ShowMessageDlg(result.message, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    // The command reports " 접수되었습니다." only for a committed run.
    state.gGenFailed = false;
    return true;
}
