// The generation screen's order-file import: the customer's order workbook
// read through its layout into the result grid, and the routines the import,
// the row checks and the generators share.

#include "addressservices.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "tflb5101.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Returns the opened book, or null after it has told the user why, so callers just stop on null.
// The caller gives the text for "not an Excel file", as the import and the box-quantity view word
// it differently.
std::shared_ptr<const workbook::Workbook> TfLB5101::openOrderBook(const QString &path,
                                                                  const QString &notExcel)
{
    workbook::ReadResult read = workbook::Workbook::open(path);
    // A book that opens but has another format than Xlsx or Xls is refused too. It has no read
    // error, so known below is false and the caller's text is shown.
    const bool excel = read && (read.workbook->format() == workbook::Format::Xlsx ||
                                read.workbook->format() == workbook::Format::Xls);
    if (excel)
        return std::make_shared<const workbook::Workbook>(std::move(*read.workbook));
    // A damaged, protected or oversized workbook says what is wrong with it.
    const bool known = !read && read.error.kind != workbook::ReadErrorKind::NotWorkbook &&
                       read.error.kind != workbook::ReadErrorKind::Unreadable;
    ShowMessageDlg(known ? read.error.message : notExcel, dkInformation, {dlgOK}, this, windowTitle());
    return {};
}

// Before openCustomerRows has made the customer row, the answer is an empty text, the same as for
// an unset field. optionValue does likewise for the options row.
QString TfLB5101::customerValue(const QString &field) const
{
    return qry_L003 ? qry_L003->FieldByName(field).AsString() : QString();
}

QString TfLB5101::optionValue(const QString &field) const
{
    return qry_L004 ? qry_L004->FieldByName(field).AsString() : QString();
}

// Fills fields and settings just when the reads succeed; on false both are as the caller passed
// them. The customer and options rows must have been read before, or the settings taken from them
// come out empty.
bool TfLB5101::readImportLayout(QList<generation::LayoutField> &fields, generation::ImportSettings &settings)
{
    const QString customer = CUSCDE_SA->text().trimmed();
    const QString layout = CUSSLN_SA->text().trimmed();
    TXDataset header(fKDM->db);
    header.setSQL(u"SELECT JOBTAB, PGAROO FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    header.setParam(u"CUSCDE"_s, customer);
    header.setParam(u"CUSSLN"_s, layout);
    TXDataset titles(fKDM->db);
    titles.setSQL(u"SELECT COUNT(*) AS N FROM J119 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    titles.setParam(u"CUSCDE"_s, customer);
    titles.setParam(u"CUSSLN"_s, layout);
    // If the header cannot be opened, the title count is not tried, and its error text in the log
    // line is that of a query not run.
    if (!header.Open() || !titles.Open()) {
        qCDebug(lcGeneration).noquote()
            << "layout of the import:" << header.lastError() << titles.lastError();
        return false;
    }
    // JOBTAB from the header goes into the reading of the fields, so the header has to be open by
    // now.
    platform::Result<QList<generation::LayoutField>> read =
        generation::readLayoutFields(fKDM->db, header.FieldByName(u"JOBTAB"_s).AsString(), customer, layout);
    if (!read) {
        qCDebug(lcGeneration).noquote() << "layout of the import:" << read.error();
        return false;
    }
    fields = std::move(read).value();
    const auto option = [this](const QString &field) { return optionValue(field); };
    settings.courier = customerValue(u"TAKCDE"_s);
    settings.fixedBoxType = customerValue(u"HYBOXT"_s);
    settings.printsName = customerValue(u"PRNJUM"_s);
    settings.columnsByTitle = option(u"EXLGBN"_s);
    settings.firstRowKind = option(u"FRTOUT"_s);
    settings.senderFromOrder = option(u"SONPRN"_s);
    settings.itemsAcross = header.FieldByName(u"PGAROO"_s).AsString();
    // The number of J119 rows for this customer and layout serves as the width of the title.
    settings.titleWidth = titles.FieldByName(u"N"_s).AsInteger();
    return true;
}

// Imports one order file: reset the state, open the book, read the layout, build the columns, run
// the import, refine the addresses, mark duplicates, fill the grid. True means that rows reached
// the grid, also when the refinement did not finish; gRefineDone tells the two apart. False means
// that no rows of this file were put in the grid.
bool TfLB5101::wf_Batch(const QString &aentFilename)
{
    // What an earlier import left must go first: the queues and the duplicate list are filled
    // while the rows are checked, and old entries would mix with the new ones.
    m_serviceDown = false;
    state.gFocusArmed = false;
    state.gLoadFailed = false;
    state.gLoadFailRow = 0;
    state.gDupList.clear();
    state.gLayoutFields.clear();
    state.gLayoutDeleteCodes.clear();
    state.gFileColumns.clear();
    state.gSheetRows = 0;
    state.gRowsRead = -1;
    state.gTitleRow = 0;
    state.gRefineDone = false;
    state.gSenderQueue.clear();
    grdview->setEnabled(true);
    state.gOwnQueue.clear();
    LblErrLine->clear();
    Gauge1->setValue(0);

    // What every import that got as far as the rows ends with, also a failed one.
    const auto finish = [this] {
        const QString courier = state.gCusCourier;
        // For these four couriers the flag is set when the refinement box is not ticked. For other
        // couriers it is false, whatever the box says.
        state.gZipRefineOff =
            (courier == u"02"_s || courier == u"04"_s || courier == u"44"_s || courier == u"01"_s) &&
            !juso_chk2->isChecked();
        state.gGenerating = false;
        // Ends the amSA mode that wf_nick1_CA set, so leaving a row starts its check again.
        CA->SetCurAreaMode(amDG);
    };
    // The common way out for a failed layout or a failed row. It hides both panels, keeps the row
    // for later and releases the book. Row 0 stands for a failure before the rows.
    const auto failed = [&](int row) {
        ShowPlainMessage(u"작업중 에러 발생..."_s, this, u"Information"_s);
        Pln->hide();
        pln2->hide();
        state.gLoadFailed = true;
        state.gLoadFailRow = row;
        currentBook.reset();
        finish();
        return false;
    };

    state.gBookKind.clear();
    currentBook = openOrderBook(
        aentFilename, u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아니거나 현재 파일이 열려 있지 않은지 "
                      u"확인해 주세요\r 원본 파일을 열어서 엑셀형식으로 저장해 주세요."_s);
    if (!currentBook)
        return false;
    state.gBookKind = currentBook->formatName();
    currentSheet = currentBook->activeSheetIndex();
    // A cell that cannot be read would come in empty: the customer corrects it first.
    const workbook::Sheet &orderSheet = currentBook->sheet(currentSheet);
    if (!orderSheet.unreadableCells().empty()) {
        QStringList where;
        // Ten places are named at most: with 12 such cells the text lists ten and ends in an
        // ellipsis. The cell's raw text is filled in by the same arg call as the column name, so a
        // "%1" inside it is not taken for a marker.
        for (const workbook::Sheet::Unreadable &u : orderSheet.unreadableCells()) {
            if (where.size() == 10) {
                where << u"…"_s;
                break;
            }
            where << u"%1행 %2열(%3)"_s.arg(u.row).arg(workbook::columnName(u.column), u.raw);
        }
        ShowMessageDlg(
            u"주문서 '%1' 시트에 읽을 수 없는 값이 있습니다: %2.\r"
            u"엑셀에서 해당 칸을 확인하고 다시 저장해 주세요."_s.arg(orderSheet.name(), where.join(u", "_s)),
            dkInformation, {dlgOK}, this, windowTitle());
        currentBook.reset();
        return false;
    }

    QList<generation::LayoutField> fields;
    generation::ImportSettings settings;
    if (!readImportLayout(fields, settings))
        return failed(0);
    // Has to come before the import, which gets gridLayout and writes its rows by it. The number
    // passed here is ignored by the overload.
    wf_grd_column_create(grdview, int(fields.size()) + 2, fields, settings.courier);

    Label10->setText(u"오픈마켓엑셀파일 업로드중"_s);
    showProgress(Pln, Gauge1, true);
    // One check serves the whole import: it is given to the row step and the prefetch, and is
    // asked afterwards whether an address service failed. A new one per row would lose that
    // answer.
    generation::OrderRowCheck check = rowCheck();
    generation::ImportResult r = generation::OrderImport::run(
        currentBook->sheet(currentSheet), fields, gridLayout, settings,
        [this, &check](generation::OrderRows &rows, int row) {
            return check.importRow(rows, row, state.gDupList, state.gSenderQueue, state.gOwnQueue);
        },
        [this](int done, int count) { reportProgress(Gauge1, done, count); },
        [&check](const generation::OrderRows &rows) { check.prefetch(rows); });
    // This case is tested before the general failure, because the outcome is Failed in both and
    // just the check knows that a service was the cause.
    if (r.outcome == generation::ImportResult::Outcome::Failed && !check.serviceFailure().isEmpty()) {
        // An address service that could not be reached: nothing of the file is taken, and the
        // message says all there is to do.
        m_serviceDown = true;
        showProgress(Pln, Gauge1, false);
        ShowMessageDlg(check.serviceFailure(), dkInformation, {dlgOK}, this, windowTitle());
        currentBook.reset();
        return false;
    }
    if (r.outcome == generation::ImportResult::Outcome::Failed)
        return failed(r.failedRow);
    // The import stopped with a message of its own, which is shown in place of the general error
    // text.
    if (r.outcome == generation::ImportResult::Outcome::Stopped) {
        ShowMessageDlg(r.message, dkInformation, {dlgOK}, this, windowTitle());
        currentBook.reset();
        return false;
    }
    // Kept for the steps after the import; wf_L224_dun_Update, for one, finds the title row by
    // gTitleRow.
    state.gTitleRow = r.titleRow;
    state.gItemAcross = settings.itemsAcross;
    state.gLayoutFields = r.fieldCodes;
    state.gLayoutDeleteCodes = r.deleteCodes;
    state.gFileColumns = r.fileColumns;
    state.gSheetRows = r.rows.rowCount();
    state.gRowsRead = state.gSheetRows - 1;

    generation::OrderRows rows(gridLayout, r.rows);
    // The refinement and the duplicate check work on r.rows through this view, so both come before
    // the rows are handed to m_store. Duplicates are looked for just when the refinement is
    // complete, as they are judged on the finished rows.
    state.gRefineDone = refineQueuedAddresses(rows);
    if (state.gRefineDone)
        ::wf_dup_dunchk(rows, state.gDupList);
    // The rows go into the grid at once, also when the refinement stopped: the
    // generation then refuses them.
    m_store.assign(r.rows);
    showProgress(Pln, Gauge1, false);
    // True although the work is incomplete: the rows stay in the grid for the user to see. The
    // error line and the closing steps are skipped.
    if (!state.gRefineDone) {
        currentBook.reset();
        return true;
    }
    wf_error_count();

    const QString openMarket = qry_L004 ? qry_L004->FieldByName(u"OPNBAT"_s).AsString() : QString();
    // Needs both the ticked option and a "Y" in OPNBAT. The book is not released in this branch
    // before wf_open_grd2 runs; the other one lets it go at once.
    if (pikgbnOut->isChecked() && openMarket == u"Y"_s) {
        grd2view->setUpdatesEnabled(false);
        wf_open_grd2(EdFilePath->text());
        grd2view->setUpdatesEnabled(true);
    } else {
        currentBook.reset();
    }
    finish();
    return true;
}

// Checks a single row the way wf_Batch does, with the same duplicate list and queues, but with a
// check made for this call.
bool TfLB5101::checkImportedRow(generation::OrderRows &rows, int row)
{
    return rowCheck().importRow(rows, row, state.gDupList, state.gSenderQueue, state.gOwnQueue);
}

// Collects the customer's settings and the ticked options as they are now. The check keeps this
// state, so a change to an option or a new customer takes effect with the next call. The closed
// postcodes are copied on each call, which is one more reason to reuse one check for many rows.
generation::OrderRowCheck TfLB5101::rowCheck() const
{
    const auto option = [this](const QString &field) {
        return qry_L004 ? qry_L004->FieldByName(field).AsString() : QString();
    };
    generation::RowCheckCustomer customer{.courier = customerValue(u"TAKCDE"_s),
                                          .cjContract = customerValue(u"CJADDR"_s),
                                          .cjBox = customerValue(u"CJBOXT"_s),
                                          .ownAddress = customerValue(u"CUSADD"_s),
                                          .ownAddress2 = customerValue(u"CUSAD1"_s),
                                          .jejuFare = customerValue(u"AIRAMT"_s),
                                          .customs = customerValue(u"KGBOXT"_s),
                                          .broker = customerValue(u"TONBIZ"_s),
                                          .bundling = option(u"MUKFIL"_s),
                                          .senderBatch = option(u"GAATEL"_s),
                                          .hdNetwork = state.gHdNetwork,
                                          .waybillRanges = m_externalRanges};
    generation::RowCheckOptions options{.zipRefine = juso_chk2->isChecked(),
                                        .nextDayErrors = post_dochk->isChecked(),
                                        .nextDayOffZips = state.gNextDayOffZips,
                                        .closedZips = {},
                                        .postalKey = generation::postalServiceKey()};
    // The dataset is missing for couriers 03 and 05, because wf_nick1_CA does not open it for
    // them; the list then stays empty.
    if (qry_j721 && qry_j721->Active()) {
        for (int i = 0; i < qry_j721->RecordCount(); ++i)
            options.closedZips << qry_j721->FieldAt(i, u"ZIPCDE"_s).AsString().trimmed();
    }
    return generation::OrderRowCheck(fKDM, customer, options, generation::addressServices());
}

// Marks duplicates over the rows now in the grid. The leading :: picks the free function, which
// this member would otherwise hide. The result is in the rows and gDupList; the return value is
// true in each case.
bool TfLB5101::wf_dup_dunchk()
{
    generation::OrderRows r = rows();
    ::wf_dup_dunchk(r, state.gDupList);
    return true;
}

// Passes the two codes on with the customer's box and fare settings, so callers need not know
// which fields the rule uses.
QString TfLB5101::wf_find_wuntyp(const QString &atak, const QString &awip) const
{
    return ::wf_find_wuntyp(atak, awip,
                            {.cjBox = customerValue(u"CJBOXT"_s),
                             .cjCollectBox = customerValue(u"CJBOX2"_s),
                             .fareType = customerValue(u"WUNTYP"_s),
                             .hdBox = customerValue(u"HYBOXT"_s)});
}

// The number is checked against the external blocks that openCustomerRows read; before that the
// list is empty.
bool TfLB5101::wf_bacode_chk(const QString &aduncde, const QString &atakcde) const
{
    return ::wf_bacode_chk(aduncde, atakcde, m_externalRanges);
}

// The answer comes back in gQuotaLeft and gQuotaOn, which the caller reads after the call.
void TfLB5101::wf_outqty_chk(const QString &contract, const QString &courier, const QString &date,
                             const QString &customer)
{
    ::wf_outqty_chk(fKDM->db, contract, courier, date, customer, state.gQuotaLeft, state.gQuotaOn);
}

// Hands the sheet in grd2view to the database update, one list of texts per record. The outcome is
// the free function's, with its error text in Errmsg.
bool TfLB5101::wf_L224_dun_Update(QString &Errmsg)
{
    QList<QStringList> sheet;
    sheet.reserve(grd2view->RecordCount());
    for (int r = 0; r < grd2view->RecordCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grd2view->ColCount(); ++c)
            row << grd2view->GetCellOfTextArray(c, r).toString();
        sheet << row;
    }
    // The view holds the sheet from its first row: the title row is one record above its number.
    return ::wf_L224_dun_Update(fKDM->db, sheet, state.gTitleRow - 1, CUSCDE_SA->text().trimmed(), gTAKCDE,
                                Errmsg);
}

// Gives a missing cell an empty text, so that the row check meets a value there. Cells that hold
// something are left alone.
void TfLB5101::NullCellsToEmpty(int row)
{
    if (row < 0 || row >= grdview->RecordCount())
        return;
    // With 20 columns this covers 2 to 18: the first two and the last one are not touched.
    for (int c = 2; c <= gridLayout.columnCount() - 2; ++c) {
        if (!grdview->GetCellOfTextArray(c, row).isValid())
            grdview->SetCellOfTextArray(QString(u""_s), c, row);
    }
}

// Reads the remembered options afresh on each call, so a print form chosen in the meantime is
// picked up.
bool TfLB5101::wf_PrintForm_Find()
{
    state.gPrintForm = generation::RememberedOptions::read().printForm;
    return true;
}
