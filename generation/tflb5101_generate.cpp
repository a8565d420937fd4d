// The generation screen's batch refinement after the import and the
// generation of single orders.

#include "addressservices.h"
#include "batchrefine.h"
#include "bundleorder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "generationcheck.h"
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
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

// The return value and gRefineAccepted answer different questions. False means only that the
// refinement was stopped and the user has been told why; true means it ran through or there was
// nothing to refine. Whether the result was accepted is kept in gRefineAccepted, which is cleared
// first so that the early return with both queues empty does not leave the value of a previous
// import behind.
bool TfLB5101::refineQueuedAddresses(generation::OrderRows &rows)
{
    state.gRefineAccepted = false;
    if (state.gSenderQueue.isEmpty() && state.gOwnQueue.isEmpty())
        return true;
    QStringList closed;
    // The query may not exist, in which case the list of closed zip codes stays empty. The loop
    // moves the cursor of the shared query to its end, so it is set back to the first row for the
    // next reader.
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
    // A percent of 0 marks the start of a phase and switches the caption between sender and
    // recipient. A negative value leaves the caption alone and is shown as 0, so -1 gives an empty
    // bar. The panel is painted with repaint() because the refinement runs in this call and a
    // queued update would wait until it returns.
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
    // Stored before the stop is looked at, so the flag matches the result on both ways out.
    state.gRefineAccepted = result.accepted;
    if (result.stopped()) {
        Pln->hide();
        ShowMessageDlg(result.stopMessage, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    return true;
}

// There are three outcomes to keep apart: a failure when the query could not run, an empty
// optional when J720 has no row for this customer and the loaded file, and otherwise true or false
// depending on whether DUNCHK is "Y". updateOrderSheets sets that mark after the numbers have been
// written.
platform::Result<std::optional<bool>> TfLB5101::collectedFileNumbered(const QString &customer)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT * FROM J720 WHERE CUSCDE = :CUSCDE AND FLDNME = :FLDNME"_s);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"FLDNME"_s, state.gLoadFile);
    if (!q.Open())
        return platform::failure(databaseFailure());
    if (q.IsEmpty())
        return std::optional<bool>();
    return std::optional<bool>(q.FieldByName(u"DUNCHK"_s).AsString() == u"Y"_s);
}

// A failed query is reported as a failure, an unknown sender code as an empty optional, so the
// caller can tell a database problem from a wrong code. The outer join keeps the sender's row even
// if the customer has no row in L003.
platform::Result<std::optional<generation::SenderTitleRow>> TfLB5101::senderTitleRow(const QString &customer,
                                                                                     const QString &sender)
{
    using generation::SenderTitleRow;
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT A.*, B.TAKCDE FROM L008 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
             u"WHERE A.CUSCDE = :CUSCDE AND A.SNDCDE = :SNDCDE"_s);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"SNDCDE"_s, sender);
    if (!q.Open())
        return platform::failure(databaseFailure());
    if (q.IsEmpty())
        return std::optional<SenderTitleRow>();
    return std::optional<SenderTitleRow>(
        SenderTitleRow{q.FieldByName(u"SNDNME"_s).AsString(), q.FieldByName(u"SNDZIP"_s).AsString(),
                       q.FieldByName(u"SNDAD1"_s).AsString(), q.FieldByName(u"SNDTEL"_s).AsString()});
}

// The layout names its columns by sheet letters, while the result holds zero-based indexes. A
// waybill index of -1 means that neither the layout nor the title row names a column for the
// number. An empty optional means that the layout has no row in J117.
platform::Result<std::optional<generation::SheetColumns>>
TfLB5101::layoutSheetColumns(const QString &customer, const QString &layout)
{
    using generation::SheetColumns;
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT TYPE01, TYPE06 FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"CUSSLN"_s, layout);
    if (!q.Open())
        return platform::failure(databaseFailure());
    if (q.IsEmpty())
        return std::optional<SheetColumns>();
    const auto letters = [](const QString &text) {
        const QString t = text.trimmed().toUpper();
        if (t.isEmpty() || t.size() > 2)
            return 0;
        for (const QChar c : t)
            if (c < u'A' || c > u'Z')
                return 0;
        return TfKDM::gm_ExlnumericCel_Find(t) - 1;
    };
    SheetColumns columns;
    const QString type01 = q.FieldByName(u"TYPE01"_s).AsString();
    // A blank setting must not go through letters(), which returns 0 for it: that is the index of
    // the first column, and the waybill numbers would land there.
    if (!type01.trimmed().isEmpty()) {
        columns.waybill = letters(type01);
    } else {
        // Without a waybill column of its own the copy gets one: the
        // numbers must not take the place of the customer's first column.
        columns.waybill = -1;
        // gTitleRow counts from 1 and the view from 0, so title row 3 is read at index 2. With
        // gTitleRow 0 the index becomes -1 and the search is skipped.
        const int titleRow = state.gTitleRow - 1; // the view holds the sheet from its row 1
        if (titleRow >= 0 && titleRow < grd2view->RecordCount()) {
            // The condition on columns.waybill ends the search at the first matching title, so a
            // second column with such a title is ignored.
            for (int c = 0; c < grd2view->ColCount() - 1 && columns.waybill < 0; ++c) {
                const QString title = sheetCell(titleRow, c).trimmed();
                if (title == u"운송장번호"_s || title == u"송장번호"_s || title == u"등기번호"_s)
                    columns.waybill = c;
            }
        }
    }
    columns.fare = letters(q.FieldByName(u"TYPE06"_s).AsString());
    return std::optional<SheetColumns>(columns);
}

// Collects the screen's values at one moment for checkGeneration. Whatever needs a query, a dialog
// or a change on the screen is handed over as a callback, so the check decides whether and when it
// happens. The callbacks hold this, so the request must not outlive the screen.
generation::GenerationRequest TfLB5101::generationRequest()
{
    generation::GenerationRequest r;
    r.customer = CUSCDE_SA->text().trimmed();
    r.layout = CUSSLN_SA->text().trimmed();
    r.customerValue = CUSCDE_SA->valueText();
    r.layoutValue = CUSSLN_SA->valueText();
    r.loadedRows = grdview->RecordCount();
    r.loadedCustomer = state.gLoadedCustomer;
    r.loadedLayout = state.gLoadedLayout;
    r.fixedSender = state.gFixLay.toUpper() == u"Y"_s;
    r.defaultSender = CheckBox1->isChecked();
    r.sender = SNDCDE_SA->text().trimmed();
    r.loadFailed = state.gLoadFailed;
    r.loadFailRow = state.gLoadFailRow;
    r.rowsRead = state.gRowsRead;
    r.sheetRows = state.gSheetRows;
    r.generating = state.gGenerating;
    r.filePath = EdFilePath->text();
    r.outgoing = pikgbnOut->isChecked();
    r.openMarket = optionValue(u"OPNBAT"_s) == u"Y"_s;
    r.sheetColumnCount = grd2view->ColCount();
    r.courier = state.gCusCourier;
    r.zipRefine = juso_chk2->isChecked();
    r.refineDone = state.gRefineDone;
    r.zipRefineOff = state.gZipRefineOff;
    r.ownNumbering = optionValue(u"DUNPRN"_s) == u"Y"_s;
    r.bundlingSet = optionValue(u"MUKGBN"_s) == u"Y"_s;
    r.bundlingShown = mukgbn_chk->isVisible();
    r.bundling = mukgbn_chk->isChecked();
    r.bundleRule = optionValue(u"MUKFIL"_s);

    // Only a row being edited: the re-check of an untouched row disagrees with the import's checks.
    r.recheckEditedRow = [this] {
        if (const int row = grdview->CurrentDataRow();
            (grdview->isRowEditState() || grdview->isCellEditState()) && row >= 0 &&
            row < grdview->RecordCount()) {
            wf_err_chk(row);
            wf_error_count();
        }
    };
    // The customer is captured by value. The request is a local object that is returned, so a
    // reference to r.customer could dangle by the time the check calls this.
    r.collectedNumbered = [this, customer = r.customer] { return collectedFileNumbered(customer); };
    r.confirmRenumbering = [this] {
        return ShowMessageDlg(
                   u" 헤당 주문서 파일로 등록된 송장번호가 이미 존재 합니다..\r  신규 송장번호로 강제로 "
                   u"업데이트 "
                   u"하시겠습니까?."_s,
                   dkConfirmation, {dlgYes, dlgNo}, parentWidget(), u"업데이트"_s) == mrYes;
    };
    r.senderTitle = [this, customer = r.customer, sender = r.sender] {
        return senderTitleRow(customer, sender);
    };
    // Returns the field's value after setting it, not the text passed in, so the check works with
    // the same date that generationSettings later reads through valueText().
    r.stampToday = [this] {
        ADDDAT_SA->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
        return ADDDAT_SA->valueText();
    };
    // gLastLayout is set along with the stored choice because resetAfterGeneration reads it to
    // decide whether the layout stays on the screen.
    r.rememberChoices = [this] {
        generation::rememberLastLayout(lastlay_chk->isChecked(), CUSSLN_SA->text());
        generation::rememberBoxPerQuantity(boxdunchk->isChecked());
        state.gLastLayout = CUSSLN_SA->text();
    };
    r.sheetColumns = [this, customer = r.customer, layout = r.layout] {
        return layoutSheetColumns(customer, layout);
    };
    return r;
}

// An empty text refuses without a message. A refusal marked as confirmation offers only Yes, so
// its answer is not evaluated; the focus moves to the required field after the dialog has closed,
// since the modal dialog holds the focus until then.
void TfLB5101::showRefusal(const generation::GenerationRefusal &refusal)
{
    if (refusal.text.isEmpty())
        return;
    if (!refusal.confirmation) {
        ShowMessageDlg(refusal.text, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    ShowMessageDlg(refusal.text, dkConfirmation, {dlgYes}, parentWidget(), u"확인"_s);
    switch (refusal.field) {
    case generation::RequiredField::Date:
        ADDDAT_SA->setFocus();
        break;
    case generation::RequiredField::Customer:
        CUSCDE_SA->setFocus();
        break;
    case generation::RequiredField::Layout:
        CUSSLN_SA->setFocus();
        break;
    case generation::RequiredField::None:
        break;
    }
}

// Nothing is generated unless checkGeneration passes the request. Its plan supplies the sheet
// columns for the waybill number and the fare, and tells whether the file is a collected one. The
// run then goes either to the returns or, once the bundling choice is stored, to the orders.
void TfLB5101::wf_nick2_CA()
{
    const generation::GenerationRequest request = generationRequest();
    const generation::GenerationCheck check = generation::checkGeneration(request);
    if (check.refusal)
        return showRefusal(*check.refusal);
    state.gDunCol = check.plan.columns.waybill;
    state.gFareCol = check.plan.columns.fare;
    // Set only after the check, because the request carries this flag to it as the sign of a run
    // in progress. The guard clears it on each return below; left set, it would be reported as a
    // running generation on the next attempt.
    state.gGenerating = true;
    const auto finished = qScopeGuard([this] {
        state.gGenerating = false;
        grd2view->setUpdatesEnabled(true);
        grdview->update();
        grd2view->update();
    });
    // Failure is assumed until a batch method has committed and clears the flag. A refusal in
    // generationSettings or a rollback therefore needs no extra handling: generateReturns and
    // generateOrders test this flag and ignore the bool the batch methods return.
    state.gGenFailed = true;
    if (!request.outgoing)
        return generateReturns();
    // This must come before generateOrders, which picks the bundled or the single run from the
    // MUKGBN option that saveBundlingChoice stores and reads back. When the checkbox is hidden,
    // the stored option is left as it is.
    if (request.bundlingShown && !saveBundlingChoice(request.customer, request.bundling))
        return;
    generateOrders(request.customer, request.openMarket, check.plan.collected);
}

void TfLB5101::generateReturns()
{
    if (ShowMessageDlg(u"반품데이터를 생성하시겠습니까.?"_s, dkConfirmation, {dlgYes, dlgNo}, parentWidget(),
                       u"삭제"_s) != mrYes)
        return;
    wf_BatchJob3();
    // Only a committed run is reported as received.
    if (!LblErrLine->text().isEmpty() || state.gGenFailed)
        return;
    rows().reset(0);
    grd2view->ClearAll();
    // With gOneLayout set the layout stays filled in for the next file; otherwise it has to be
    // chosen again.
    if (!state.gOneLayout) {
        CUSSLN_SA->clear();
        CUSSLNDSC_SA->clear();
    }
    EdFilePath->clear();
    ShowMessageDlg(u" 접수되었습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
}

bool TfLB5101::saveBundlingChoice(const QString &customer, bool bundling)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"UPDATE L004 SET MUKGBN = :MUKGBN WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"MUKGBN"_s, bundling ? u"Y"_s : QString());
    q.setParam(u"CUSCDE"_s, customer);
    // Storing alone is not enough: the options are read again so that optionValue() returns the
    // new choice in this same run. If either step fails, the generation does not start.
    if (q.ExecSQL() && readCustomerOptions(customer))
        return true;
    ShowMessageDlg(u"합포 처리 작업중 에러가 발생했습니다. 다시 작업해 주세요."_s, dkInformation, {dlgOK},
                   this, windowTitle());
    return false;
}

// The order of steps matters: the batch method commits and fills the counters and errors, the
// sheets are updated next, then rejected rows are shown, and the input is cleared last. Clearing
// earlier would take away rows that a stopped run still needs.
void TfLB5101::generateOrders(const QString &customer, bool openMarket, bool collected)
{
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
    // A run that stopped, or stored nothing, keeps the rows and the fields for another try.
    if (!LblErrLine->text().isEmpty() || state.gGenFailed)
        return;
    if (openMarket)
        updateOrderSheets(customer, collected);
    // Errors may accompany a partly successful run. Only if the dialog is accepted and nothing was
    // written, gGenCount being 0, does the method end here, with the layout left in place. With,
    // say, 5 orders written it goes on to the normal reset.
    if (!state.gApiErrors.isEmpty()) {
        TfBB5102W dialog(this);
        dialog.setErrors(state.gApiErrors, state.gGenCount);
        if (dialog.exec() == QDialog::Accepted && state.gGenCount == 0) {
            ShowMessageDlg(u" 생성할 자료가 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
            rows().reset(0);
            EdFilePath->clear();
            return;
        }
    }
    resetAfterGeneration();
}

void TfLB5101::updateOrderSheets(const QString &customer, bool collected)
{
    const auto tell = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    };
    if (collected) {
        QString message;
        // J720 is marked only after the numbers have been written to the collected orders. Marked
        // the other way round, a failed update would leave the file looking numbered, and
        // collectedFileNumbered would report it so.
        if (!wf_L224_dun_Update(message)) {
            tell(message + u"\r전산 담당자에게 말씀해 주세요."_s);
        } else {
            TXDataset q(fKDM->db);
            q.setSQL(u"UPDATE J720 SET DUNCHK = 'Y' WHERE CUSCDE = :CUSCDE AND FLDNME = :FLDNME"_s);
            q.setParam(u"CUSCDE"_s, customer);
            q.setParam(u"FLDNME"_s, state.gLoadFile);
            if (!q.ExecSQL())
                tell(u"송장 파일 등록 작업중 에러가 발생하였습니니다.\r전산 담당자에게 말씀해 주세요."_s);
        }
    }
    // The upload copy is saved even if the update of the collected orders failed, since the
    // waybill numbers are already committed. The sheet view is emptied only afterwards.
    wf_upload_save();
    grd2view->ClearAll();
}

void TfLB5101::resetAfterGeneration()
{
    rows().reset(0);
    // The layout survives in two cases: gOneLayout is set, or the user wants the last layout kept
    // and one is remembered. A ticked box with no remembered layout still clears the field.
    if (!state.gOneLayout && !(lastlay_chk->isChecked() && !state.gLastLayout.isEmpty())) {
        CUSSLN_SA->clear();
        CUSSLNDSC_SA->clear();
    }
    EdFilePath->clear();
}

// Fills registrations for the rows on the screen. The batch methods do not look at the return
// value; they pass the text kept in m_registrationFailure on to the run, so that text must be set
// on both outcomes.
bool TfLB5101::wf_hanjin_dunreg(const QString &abundle)
{
    // Courier code 12 takes its contract from the installation's configuration, other codes from
    // the customer's CJADDR. The pause is 500 ms if nothing is configured; a configured text that
    // is not a number becomes 0.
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
    // The registration blocks this call, so events are processed at each progress step to keep the
    // window painted. User input is excluded, otherwise a click could change the rows or start
    // another command in the middle of the loop.
    const bool answered = registration.run(rows(), registrations, [this](int percent) {
        Gauge1->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_registrationFailure = answered ? QString() : generation::terminalCodingFailure();
    return answered;
}

// Shared by the three batch methods. On false the user has already seen the reason, so the callers
// return without a message of their own. The checks that need no database come first.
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
    // Starts from an empty object, so values set only under a condition below, such as the sender
    // title, the weight code and the zone list, stay at their defaults when the condition does not
    // hold.
    s = {};
    s.customer = customer;
    s.layout = CUSSLN_SA->text().trimmed();
    s.date = ADDDAT_SA->valueText().trimmed();
    s.courier = gTAKCDE;
    s.enteredBy = gCUSCDE;
    // Taken once, so the whole run shares one entry time. It comes from this computer's clock,
    // whereas the order date comes from the date field.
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
    // The customer's own master data was filled in above; the separate sender is looked up only
    // when the default sender is switched off, which the check at the top allows only with a
    // sender code entered.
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
    // The two lists belong together by position: field i has delete code i. value() gives an empty
    // code where the second list is shorter, while at() would require the entry to exist.
    for (int i = 0; i < state.gLayoutFields.size(); ++i)
        s.deleteCodes.insert(state.gLayoutFields.at(i), state.gLayoutDeleteCodes.value(i));
    s.quotaOn = state.gQuotaOn == u"Y"_s;
    s.quotaLeft = state.gQuotaLeft;
    const QString genCourier = state.gCusCourier;
    // Only couriers 04 and 44 get the zone list, which maps a zip code to its zone 7 or 9. For
    // others the map stays empty and the query is saved.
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
    // The first argument is ignored: the box type is found with the customer's TAKCDE as it stands
    // when the run calls this.
    s.boxTypeOf = [this](const QString &, const QString &fare) {
        return wf_find_wuntyp(customerValue(u"TAKCDE"_s), fare);
    };

    return true;
}

// The counterpart of endGenerating. The batch methods call it as an argument of run(), so the grid
// is locked and the panel visible before the first row is processed. The function returned reports
// the progress and must not outlive the screen.
std::function<void(int, int)> TfLB5101::startGenerating()
{
    grdview->setEnabled(false);
    Label10->setText(u"배송정보 생성중."_s);
    showProgress(Pln, Gauge1, true);
    return [this](int done, int count) { reportProgress(Gauge1, done, count); };
}

// Has to follow each run, whether it committed or not, because it hides the progress panel and
// unlocks the grid after a failure. The results are copied to the state in both cases, so readers
// must consult gGenFailed before taking them as stored.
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

// Stores one order per row without bundling. The sequence is settings, registration of numbers,
// the run, then the clean-up; gGenFailed stays true unless the run commits.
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
    // Numbers registered for an earlier set of rows must not be matched with the present ones.
    registrations.clear();
    // A layout with a DUNCDE column brings its own waybill numbers, so nothing is registered even
    // for the four couriers listed here.
    const bool ownNumbers = gridLayout.has(u"DUNCDE"_s);
    if (!ownNumbers && QStringList{u"04"_s, u"12"_s, u"01"_s, u"44"_s}.contains(gTAKCDE))
        wf_hanjin_dunreg(u"N"_s);
    // Both values are produced by the registration above, so they can be handed to the run only
    // now.
    s.registrations = registrations;
    s.registrationFailure = m_registrationFailure;
    wf_Upfie_Update();
    generation::SingleOrderRun run(fKDM, s, r);
    // The upload copy is written while the rows are stored; it gets its name only after the commit.
    const generation::SingleOrderResult result =
        run.run(startGenerating(), [this](const generation::SingleOrderResult &numbered) {
            if (optionValue(u"OPNBAT"_s) != u"Y"_s)
                return;
            // endGenerating sets the same fields, but only after the run has returned. They are
            // needed earlier here, because the numbers go into the sheet and the upload copy
            // starts while the run is still under way.
            state.gBatchNo = numbered.batch;
            state.gNumbers = numbered.numbers;
            state.gSurcharges = numbered.surcharges;
            writeNumbersIntoSheet();
            startUploadCopy();
        });
    endGenerating(result);
    if (!result.committed) {
        // The copy already holds numbers that were not committed, so it must not be kept.
        m_uploadJob.reset();
        // A failed statement leaves nothing to correct in the grid: the file is loaded again.
        if (result.failed)
            rows().reset(0);
        return refuse(result.message);
    }
    state.gGenFailed = false;
    return true;
}

// Like wf_BatchJob1, but rows that match by the customer's MUKFIL rule are put together. The
// keywords have to be written before the sort that uses them, and the registration follows the
// sort so that it sees the rows in their final order.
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
    // The text is trimmed and read as a whole number: " 30000 " gives 30000, a blank or
    // non-numeric setting gives 0.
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
        // Two kinds of failure are told apart. Without runError the message is shown and the next
        // attempt may sort again. With it the mark is set, and the condition above then leaves the
        // order of the rows alone.
        if (!result.runError)
            return refuse(result.message);
        state.gBundleErrorMark = true;
        ShowPlainMessage(result.message, this, u"Information"_s);
        return false;
    }
    state.gGenFailed = false;
    // Here the sheet gets its numbers after the commit, not during the run as in wf_BatchJob1, so
    // a failed bundle run leaves the sheet untouched.
    writeNumbersIntoSheet();
    return true;
}

// Uses the same settings and the same start and end steps as the order runs, but registers no
// waybill numbers and does not touch the sheet. generateReturns learns the outcome from
// gGenFailed.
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
        // Only a failed statement empties the rows, and the file has to be loaded again. After
        // another refusal they stay in the grid, which endGenerating has unlocked for corrections.
        if (result.failed)
            rows().reset(0);
        ShowMessageDlg(result.message, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    // The command reports " 접수되었습니다." only for a committed run.
    state.gGenFailed = false;
    return true;
}
