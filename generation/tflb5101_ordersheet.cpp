// The order-sheet view of open-market customers: filled from the imported
// sheet, corrected from the result grid, given the generated numbers and
// written out as the upload copy.

#include "framework/grid/gridmodel.h"
#include "framework/keeppainted.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "textlists.h"
#include "tflb5101.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableView>

#include <future>

using namespace Qt::StringLiterals;

namespace {

// The order fields the write-back copies into the sheet, in this order.
const QStringList kWriteBackFields{
    u"MEMNME"_s, u"TONCDE"_s, u"OWNZIP"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"OWNTEL"_s, u"MODTEL"_s,
    u"SNDNME"_s, u"SNDZIP"_s, u"SNDAD1"_s, u"SNDAD2"_s, u"SNDTEL"_s, u"SNDMOD"_s, u"ITMLST"_s, u"ITMOPT"_s,
    u"ITMOP1"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"ORDCDE"_s, u"PIKCHK"_s, u"WIPGBN"_s, u"AIRGBN"_s, u"DUNCDE"_s,
    u"ORDSER"_s, u"ORDNME"_s, u"ITMCNT"_s, u"DAAJNG"_s, u"REVMAN"_s};

} // namespace

QString TfLB5101::sheetCell(int row, int col) const
{
    // Callers here pass the row first, but the grid's text array wants the column first.
    return grd2view->GetCellOfTextArray(col, row).toString();
}

void TfLB5101::setSheetCell(int row, int col, const QString &text)
{
    // Cells outside the view are dropped silently, so the spread of ITMLST may run past the last
    // column.
    if (row >= 0 && row < grd2view->RecordCount() && col >= 0 && col < grd2view->ColCount())
        grd2view->SetCellOfTextArray(text, col, row);
}

// Turns a row number of the result into an index of the view. With a title row, number 5 is index
// 5; without one, numbers start at 1 and 5 becomes index 4. A number outside the view gives -1,
// which callers must skip.
int TfLB5101::sheetRowOf(int number) const
{
    // Row numbers follow the result grid's COLROW: the title row is 0.
    const int row = state.gTitleRow > 0 ? number : number - 1;
    return row >= 0 && row < grd2view->RecordCount() ? row : -1;
}

void TfLB5101::wf_open_grd2(const QString &)
{
    // Runs on every way out, so the book is dropped even when a query fails. Another load needs a
    // new currentBook; without one the call returns and leaves the view as it is.
    const auto release = qScopeGuard([this] {
        currentBook.reset();
        Gauge2->setValue(0);
        pln2->hide();
    });
    if (!currentBook)
        return;
    TXDataset options(fKDM->db);
    options.setSQL(u"SELECT * FROM L004 WHERE CUSCDE = :CUSCDE"_s);
    options.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    TXDataset titles(fKDM->db);
    titles.setSQL(u"SELECT COUNT(*) AS N FROM J119 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    titles.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    titles.setParam(u"CUSSLN"_s, CUSSLN_SA->text().trimmed());
    if (!options.Open() || !titles.Open()) {
        qCWarning(lcGeneration).noquote() << "order-sheet view:" << options.lastError() << titles.lastError();
        return;
    }
    const workbook::Sheet &sheet = currentBook->sheet(currentSheet);
    const int rows = qMax(sheet.lastRow(), 0);
    // One column for each J119 title and a last one for the row number: 12 titles give 13 columns,
    // with the row number at index 12.
    const int columns = titles.FieldByName(u"N"_s).AsInteger() + 1;
    wf_grd_column_create(grd2view, columns);

    Label2->setText(u"오픈마켓 업로드 엑셀파일 불러오기"_s);
    showProgress(pln2, Gauge2, true);
    framework::grid::GridModel *model = grd2view->gridModel();
    model->beginBulk();
    model->resetRows(rows);
    model->createTextArray(rows);
    // The stored cells in row order: an empty cell stays empty without being looked up.
    const std::vector<workbook::Sheet::Entry> &entries = sheet.cells();
    auto entry = entries.cbegin();
    for (int r = 0; r < rows; ++r) {
        // One walk through the sorted entries serves all rows, as the iterator never goes back.
        // Sheet rows and columns count from 1, the view from 0: the entry at row 3, column 2 lands
        // at r = 2, c = 1.
        for (; entry != entries.cend() && entry->row <= r + 1; ++entry) {
            const int c = entry->column - 1;
            // Cells right of the titled columns are passed over, which also keeps the last column
            // free for the row number.
            if (entry->row != r + 1 || c < 0 || c >= columns - 1)
                continue;
            const QString text = entry->cell.text().trimmed();
            if (text.isEmpty())
                continue;
            model->setText(c, r, text);
            model->setCell(c, r, text);
        }
        // Must stay the reverse of sheetRowOf, which finds the row again from this number.
        const QString number = QString::number(state.gTitleRow > 0 ? r : r + 1);
        model->setText(columns - 1, r, number);
        model->setCell(columns - 1, r, number);
        // Percent of the rows done: after row 50 of 200 the bar stands at 25. With no rows the
        // loop is not entered, so there is no division by zero.
        framework::keepPainted([this, r, rows] { Gauge2->setValue((r + 1) * 100 / rows); });
    }
    model->endBulk();
    grd2view->SelectFromSelf();
}

void TfLB5101::wf_Upfie_Update()
{
    Label2->setText(u"업로드파일 업데이트"_s);
    showProgress(pln2, Gauge2, true);
    const auto hide = qScopeGuard([this] { pln2->hide(); });
    if (optionValue(u"OPNBAT"_s) != u"Y"_s)
        return;
    const generation::OrderRows r = rows();
    QList<QPair<QString, int>> pairs; // field, sheet column (from 0)
    // gFileColumns counts from 1, and a field without a column reads as 0 and is left out. The
    // pairs keep the order of kWriteBackFields.
    for (const QString &code : kWriteBackFields)
        if (gridLayout.has(code) && state.gFileColumns.value(code) > 0)
            pairs << qMakePair(code, state.gFileColumns.value(code) - 1);
    const bool across = state.gItemAcross == u"Y"_s;
    for (int i = 0; i < r.count(); ++i) {
        const int row = sheetRowOf(r.rowNumber(i));
        if (row < 0)
            continue;
        for (const auto &[code, col] : pairs) {
            const QString value = r.value(i, code);
            // The item list is spread over neighbouring columns: three pieces starting at column 4
            // fill 4, 5 and 6. A later field of the list that has column 5 as its own then
            // overwrites the second piece.
            if (code == u"ITMLST"_s && across) {
                const QStringList pieces = wf_Rtn_StringList2(value, u"$"_s);
                for (int k = 0; k < pieces.size(); ++k)
                    setSheetCell(row, col + k, pieces.at(k));
            } else {
                setSheetCell(row, col, value);
            }
        }
        framework::keepPainted();
    }
}

void TfLB5101::writeNumbersIntoSheet()
{
    if (optionValue(u"OPNBAT"_s) != u"Y"_s || grd2view->RecordCount() == 0)
        return;
    // The rows after the title row, which stands at its own sheet row.
    const int first = state.gTitleRow > 0 ? state.gTitleRow : 0;
    m_addedNumbers.clear();
    // Numbers and surcharges are emptied first, so a row that gets no number below does not keep
    // one from the imported file or an earlier run.
    for (int row = first; row < grd2view->RecordCount(); ++row) {
        if (state.gDunCol >= 0)
            setSheetCell(row, state.gDunCol, QString());
        if (state.gFareCol > 0)
            setSheetCell(row, state.gFareCol, QString());
    }
    const generation::OrderRows r = rows();
    // Entry i of gNumbers and gSurcharges belongs to order row i; the sheet row comes from the row
    // number, not from i.
    for (int i = 0; i < r.count() && i < state.gNumbers.size(); ++i) {
        const QString number = state.gNumbers.at(i);
        const int row = sheetRowOf(r.rowNumber(i));
        // Rows left out keep an empty cell: an error text must not be uploaded as a number.
        if (row < 0 || number.isEmpty() || number.contains(u"오류내역"_s))
            continue;
        // A sheet without a number column is not widened. The numbers wait in m_addedNumbers under
        // their sheet row until startUploadCopy puts them in as a column.
        if (state.gDunCol >= 0)
            setSheetCell(row, state.gDunCol, number);
        else
            m_addedNumbers.insert(row, number);
        if (state.gFareCol > 0)
            setSheetCell(row, state.gFareCol, state.gSurcharges.value(i));
    }
}

TfLB5101::UploadCopyJob::~UploadCopyJob()
{
    // The worker uses the writer through a plain pointer, so it must have ended before the members
    // are destroyed. After get() the future is no longer valid and there is nothing to wait for.
    if (written.valid())
        written.wait();
}

void TfLB5101::startUploadCopy()
{
    auto job = std::make_unique<UploadCopyJob>();
    // Index of the title row from 0, so gTitleRow 3 gives 2. It is -1 without a title row or when
    // FRTOUT is not N, and then no heading is written.
    const int titleRow = state.gTitleRow > 0 && optionValue(u"FRTOUT"_s) == u"N"_s ? state.gTitleRow - 1 : -1;
    if (titleRow >= 0 && state.gDunCol >= 0) {
        const QString title = sheetCell(titleRow, state.gDunCol).trimmed();
        // Three headings are accepted as they stand; another text is replaced in the view itself,
        // before the columns are copied for the worker.
        if (title != u"송장번호"_s && title != u"등기번호"_s && title != u"운송장번호"_s)
            setSheetCell(titleRow, state.gDunCol, u"송장번호"_s);
    }
    // The writer here writes xlsx only: an order file read as xls gets an xlsx copy.
    const QString folder = state.gUploadDir.isEmpty() ? state.gOrderDir : state.gUploadDir;
    const QString stamp = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD_HHNNSS"_s);
    const QString path =
        QDir(folder).filePath(u"NorlikLogis_"_s + stamp + u"_"_s + state.gBatchNo + u"차.xlsx"_s);
    // Row by row: the copy of a large file needs neither a string table nor the whole sheet in memory.
    job->writer =
        std::make_unique<workbook::WorkbookWriter>(path, workbook::WorkbookWriter::Memory::RowByRow);
    // An empty time stamp starts no worker. The future then stays invalid, which wf_upload_save
    // takes as a database failure.
    if (!stamp.isEmpty()) {
        // The worker gets copies of the view's columns and touches nothing of the screen.
        const framework::grid::GridModel *model = grd2view->gridModel();
        std::vector<std::vector<QVariant>> columns;
        // A column without stored texts still gets an empty entry, so the columns after it keep
        // their place.
        for (int c = 0; c < grd2view->ColCount(); ++c)
            columns.push_back(c < model->textColumns() ? model->textColumn(c) : std::vector<QVariant>());
        // The job owns the writer and waits for the worker in its destructor, so the plain pointer
        // stays valid. Columns and added numbers are captured by value, so later changes in the
        // view do not reach the file.
        job->written =
            std::async(std::launch::async, [writer = job->writer.get(), columns = std::move(columns),
                                            rows = grd2view->RecordCount(), added = m_addedNumbers,
                                            numbersColumn = state.gDunCol < 0, titleRow] {
                const int sheet = writer->addSheet(u"Sheet1"_s);
                QStringList texts;
                for (int r = 0; r < rows; ++r) {
                    texts.clear();
                    for (const std::vector<QVariant> &column : columns)
                        texts << (size_t(r) < column.size() ? column[size_t(r)].toString() : QString());
                    // The numbers' own column stands before the row numbers.
                    if (numbersColumn && !texts.isEmpty())
                        texts.insert(texts.size() - 1, r == titleRow ? u"송장번호"_s : added.value(r));
                    // The writer counts rows from 1. Rows must come in ascending order, as the
                    // writer was opened row by row.
                    writer->writeRow(sheet, r + 1, texts);
                }
                // The worker stops at saveAside; the closing save() is left to wf_upload_save on
                // the calling thread.
                return sheet >= 0 && writer->saveAside();
            });
    }
    // Replacing an earlier job destroys it, which first waits for its worker to end.
    m_uploadJob = std::move(job);
}

// Finishes the copy that startUploadCopy began earlier, or begins it now. The job is moved out of
// the member, so a failed call leaves nothing behind and the next one starts a fresh copy.
bool TfLB5101::wf_upload_save()
{
    if (!m_uploadJob)
        startUploadCopy();
    const std::unique_ptr<UploadCopyJob> job = std::move(m_uploadJob);
    const bool begun = job->written.valid();
    // Waits in steps of 20 ms so that the screen is repainted while a large file is written.
    if (begun)
        while (job->written.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            framework::keepPainted();
    // get() may only be called on a valid future, hence the test of begun before it.
    const bool written = begun && job->written.get();
    if (!written || !job->writer->save()) {
        const QString why = begun ? job->writer->errorText() : databaseFailure();
        qCWarning(lcGeneration).noquote() << "upload copy:" << job->writer->path() << why;
        ShowPlainMessage(
            u"Virira Error: : 파일 작업도중에러발생- WorkbookWriter error raised, with message : "_s + why,
            this, windowTitle());
        return false;
    }
    // Set only after save() has succeeded, so a failed run does not change the path held here.
    uploadCopy = job->writer->path();
    ShowMessageDlg(u"업로드 파일 생성을 완료하였습니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
    return true;
}
