// The generation screen's load command "엑셀불러오기": the checks that the
// customer may generate today, the order-file dialogs, the expansion of the
// order rows by box quantity, and the import of the chosen file.

#include "framework/filedialog.h"
#include "framework/grid/gridmodel.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "orderload.h"
#include "platform/installationconfig.h"
#include "platform/txdataset.h"
#include "platform/webget.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "tflb5101.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// A sheet view's rows as texts.
QList<QStringList> viewRows(TktGrid *view)
{
    // Each row gets as many texts as the view has columns; a cell without a value becomes an empty
    // text. The column is therefore the same index in each row, which the box expansion and the
    // saved copy count on.
    QList<QStringList> rows;
    rows.reserve(view->RecordCount());
    for (int r = 0; r < view->RecordCount(); ++r) {
        QStringList row;
        row.reserve(view->ColCount());
        for (int c = 0; c < view->ColCount(); ++c)
            row << view->GetCellOfTextArray(c, r).toString();
        rows << row;
    }
    return rows;
}

} // namespace

// Reads what the load needs about the customer: the L003 row, the options and the external waybill
// blocks. On false the cause is in the log or with readCustomerOptions, and the caller shows the
// message. The datasets stay open as members, since customerValue and optionValue read from them
// later.
bool TfLB5101::openCustomerRows(const QString &customer)
{
    qry_L003 = std::make_unique<TXDataset>(fKDM->db);
    qry_L003->setSQL(u"SELECT * FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    qry_L003->setParam(u"CUSCDE"_s, customer);
    if (!qry_L003->Open()) {
        qCWarning(lcGeneration).noquote() << "customer row:" << qry_L003->lastError();
        return false;
    }
    if (!readCustomerOptions(customer))
        return false;
    QRY_J127 = std::make_unique<TXDataset>(fKDM->db);
    QRY_J127->setSQL(u"SELECT * FROM J127 WHERE CUSCDE = :CUSCDE AND USECHK = 'Y'"_s);
    // The blocks are looked up by BISGBN from the customer row and not by the customer code, so
    // L003 has to be open first.
    QRY_J127->setParam(u"CUSCDE"_s, customerValue(u"BISGBN"_s));
    if (!QRY_J127->Open()) {
        qCWarning(lcGeneration).noquote() << "external waybill blocks:" << QRY_J127->lastError();
        return false;
    }
    // The list is emptied first, or a second load would add its blocks to those of the customer
    // before. The cursor then goes back to the first row, as the loop leaves it at the end.
    m_externalRanges.clear();
    for (QRY_J127->First(); !QRY_J127->Eof(); QRY_J127->Next())
        m_externalRanges.append(
            {QRY_J127->FieldByName(u"STANUM"_s).AsString(), QRY_J127->FieldByName(u"ENDNUM"_s).AsString()});
    QRY_J127->First();
    return true;
}

// Returns the text that refuses the load, or an empty one to let it go on. It is also empty when
// the code cannot be read, the courier has none, the service gives no answer or the verdict is
// neither 1 nor 2, so this check stops a load just on a clear refusal.
QString TfLB5101::creditCodeRefusal()
{
    TXDataset code(fKDM->db);
    code.setSQL(u"SELECT REMAR6 FROM J104 WHERE REMAR3 = :TAKCDE AND JOBCDE = 'C-025'"_s);
    code.setParam(u"TAKCDE"_s, customerValue(u"TAKCDE"_s));
    if (!code.Open()) {
        qCWarning(lcGeneration).noquote() << "credit-check code of the courier:" << code.lastError();
        return {};
    }
    const QString courierCode = code.IsEmpty() ? QString() : code.FieldByName(u"REMAR6"_s).AsString();
    if (courierCode.isEmpty())
        return {};
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    QUrl url(config.value(u"CreditCode/ServiceUrl"_s).trimmed() + u"/api/sweettracker/chk_credit_code.asp"_s);
    QUrlQuery query;
    // The values are encoded before they go in, because QUrlQuery leaves a plus sign as it is and
    // a server would commonly read that as a blank.
    query.addQueryItem(u"takcde"_s, QString::fromLatin1(QUrl::toPercentEncoding(courierCode)));
    query.addQueryItem(u"crdtcd"_s, QString::fromLatin1(QUrl::toPercentEncoding(customerValue(u"CJADDR"_s))));
    url.setQuery(query);
    // Seconds from the configuration, at least one: 15 gives 15000 ms, while 0 or a negative
    // number gives 1000 ms.
    const int timeoutMs = qMax(1, config.intValue(u"CreditCode/TimeoutSec"_s, 15)) * 1000;
    const platform::WebAnswer answer = platform::webGet(url, {}, timeoutMs);
    // The service is not asked to be there: without its answer the load goes on.
    if (!answer.ok) {
        qCWarning(lcGeneration).noquote() << "credit-code service:" << answer.error;
        return {};
    }
    const QString verdict = generation::creditCodeVerdict(answer.text());
    if (verdict == u"1"_s)
        return u"계약코드의 사용권한이 막혀 있습니다. 택배대리점 영업담당자에게  말씀해 주세요.."_s;
    if (verdict == u"2"_s)
        return u"택배사 연계코드가 맞지 않습니다. 택배대리점 영업담당자에게  말씀해 주세요"_s;
    return {};
}

// For the result grid gridLayout goes too, so that it does not describe columns that are gone.
// wf_err_chk does nothing while the layout has no columns.
void TfLB5101::clearColumns(TktGrid *grid)
{
    if (grid == grdview)
        gridLayout = {};
    grid->init({.ParentArea = grid->parentWidget(), .GridType = gtInquiry, .EntryType = etNone},
               TkcGridColAttrs{});
}

void TfLB5101::emptySheetViews()
{
    m_store.reset(0);
    grd2view->ClearAll();
    grd3view->ClearAll();
}

// The load command. It reads the customer, makes the box-quantity copy if asked, runs the checks,
// lets the user choose a file and imports it. The first check that fails shows its message and
// ends the load.
void TfLB5101::wf_nick1_CA(const QString &)
{
    const auto stop = [this](const QString &text, QWidget *focus = nullptr) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    };
    // Reads qry_L004 without a null test, so it may be called just after openCustomerRows has
    // succeeded.
    const auto option = [this](const QString &field) { return qry_L004->FieldByName(field).AsString(); };

    state.gUploadDir = generation::RememberedOptions::read().uploadDir;
    const QString customer = CUSCDE_SA->text().trimmed();
    if (!openCustomerRows(customer))
        return stop(databaseFailure());
    // An empty name later means that the file still has to be asked for. The box-quantity branch
    // fills it with its copy, and the file dialog is then skipped.
    state.gLoadFile.clear();

    // The box-quantity copy goes whatever becomes of the load.
    QString temporary;
    // Covers the returns between here and the import. It holds temporary by reference, so it sees
    // the name set further down, and clearing the name switches it off.
    const auto removeTemporary = qScopeGuard([&temporary] {
        if (!temporary.isEmpty())
            QFile::remove(temporary);
    });
    if (boxdunchk->isChecked()) {
        if (customerValue(u"KGBOXT"_s) != u"Y"_s)
            return stop(u"거래처 마스터에 세관정보설정이 되어있어야 합니다..  "_s);
        if (option(u"MUKGBN"_s) == u"Y"_s)
            return stop(u"기초정보 설정에 묶음 처리가 되어 있지 않아야 합니다...  "_s);
        for (TktGrid *grid : {grdview, grd2view, grd3view})
            clearColumns(grid);
        grd2view->horizontalHeader()->hide();
        grd3view->horizontalHeader()->hide();
        // The three steps depend on each other: the chosen file fills grd2view, the expansion
        // reads grd2view and fills grd3view, and wf_temp_save writes grd3view to a file.
        const QString chosen = wf_OpenDialog_Box();
        // Nothing chosen, nothing read or nothing expanded: no copy to import.
        if (chosen.isEmpty() || !wf_open_boxqty(chosen) || !wf_boxqty_type1())
            return;
        // From here on gLoadFile names the expanded copy, while EdFilePath still shows the file
        // the user chose.
        if (!wf_temp_save(state.gLoadFile))
            return;
        temporary = state.gLoadFile;
        for (TktGrid *grid : {grdview, grd2view, grd3view})
            clearColumns(grid);
    }

    grd2view->horizontalHeader()->show();
    grd3view->horizontalHeader()->show();
    grdview->setEnabled(true);
    // From here until wf_Batch ends, row changes in the result grid do not start a check.
    CA->SetCurAreaMode(amSA);

    state.gBookKind.clear();
    if (!readCustomerOptions(customer))
        return stop(databaseFailure());
    const QString courier = customerValue(u"TAKCDE"_s);
    state.gNextDayOffZips.clear();
    // Just courier 02 with the option ticked uses this list; for others it stays empty. ZIPCDE is
    // taken from the row the query opens on, and nextDayOffZips makes the list out of it.
    if (post_dochk->isChecked() && courier == u"02"_s) {
        TXDataset zips(fKDM->db);
        zips.setSQL(u"SELECT * FROM G111"_s);
        if (!zips.Open())
            return stop(databaseFailure());
        state.gNextDayOffZips = generation::nextDayOffZips(zips.FieldByName(u"ZIPCDE"_s).AsString());
    }
    // Couriers 03 and 05 are left without this dataset, and rowCheck then passes no closed
    // postcodes.
    qry_j721.reset();
    if (courier != u"03"_s && courier != u"05"_s) {
        const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        qry_j721 = std::make_unique<TXDataset>(fKDM->db);
        // Takes the entries whose end date is today or later. The date comes from
        // gm_Rtn_SysDateTime, and an empty answer counts as a database failure, since the
        // comparison would otherwise have no day to go by.
        qry_j721->setSQL(u"SELECT * FROM J721 WHERE TAKCDE = :TAKCDE AND ENDDAT >= :ENDDAT"_s);
        qry_j721->setParam(u"TAKCDE"_s, courier);
        qry_j721->setParam(u"ENDDAT"_s, today);
        if (today.isEmpty() || !qry_j721->Open())
            return stop(databaseFailure());
    }
    QRY_J126 = std::make_unique<TXDataset>(fKDM->db);
    QRY_J126->setSQL(u"SELECT CUSCDE, FRMSLN, TOOSLN FROM J126 WHERE CUSCDE = :CUSCDE AND ENDCHK = 'Y'"_s);
    QRY_J126->setParam(u"CUSCDE"_s, customer);
    if (!QRY_J126->Open())
        return stop(databaseFailure());

    state.gQuotaLeft = 0;
    wf_outqty_chk(customerValue(u"CJADDR"_s), courier, ADDDAT_SA->valueText(), customerValue(u"CUSCDE"_s));
    // With the limit on, 0 left refuses the load, while 30 left just shows the number and goes on.
    // With the limit off, gQuotaLeft plays no part.
    if (state.gQuotaOn == u"Y"_s && state.gQuotaLeft <= 0)
        return stop(u"해당 택배사의   제한출고  수량이 초과되서 당일 작업이 불가합니다.  "_s);
    if (state.gQuotaOn == u"Y"_s)
        ShowMessageDlg(u"해당 택배사의 출고 제한 요청으로 인해 업로드된 주문서에서 "_s +
                           QLocale(QLocale::Korean).toString(state.gQuotaLeft) +
                           u"건의 송장만 생성 가능합니다.\r생성안된 송장은 자동 업르도 복사본 파일을 통해서 "
                           u"\r송장번호가 "
                           u"등록 안된 데이터를  확인하시면 됩니다"_s,
                       dkInformation, {dlgOK}, this, windowTitle());

    // A filled end date refuses the load whatever day it names; it is not compared with today.
    if (!customerValue(u"ENDDAT"_s).isEmpty())
        return stop(u"서비스가 종료되었습니다 . 해당 택배 영업대리점 담당자에게 말씀해 주세요.  "_s);
    state.gHdNetwork = customerValue(u"HYNDAE"_s) == u"1"_s ? u"04"_s : u"00"_s;
    state.gCjContract = customerValue(u"CJADDR"_s);
    state.gCjSpare = u" "_s;
    if ((courier == u"03"_s || courier == u"05"_s) && customerValue(u"CJBOXT"_s).isEmpty())
        return stop(u"박스타입 운임단가가 설정되어 있지 않습니다. 영업대리점에 문의해 주세요  "_s);
    // An empty folder setting is accepted; one that is set has to be an existing folder.
    if (!state.gUploadDir.isEmpty() && !QFileInfo(state.gUploadDir).isDir())
        return stop(
            u"업로드 파일 경로가 맞지 않습니다. \r기초정보등록에서 업로드 파일 경로를 다시 설정해 주세요."_s);
    state.gFixLay = customerValue(u"FIXLAY"_s);
    state.gCusCourier = courier;
    const QString telephone = customerValue(u"CUSTEL"_s);
    if (telephone.isEmpty())
        return stop(u"전화번호가 등록되 있지 않습니다.  기초정보 등록에서 다시 등록해 주세요. "_s);
    if (!gf_IsTelNo(telephone))
        return stop(
            u"형식에 맞지않는 업체 전화번호가 등록되 있습니다.  기초정보 등록에서 다시 등록해 주세요. "_s);
    if (CUSSLN_SA->text().trimmed().isEmpty())
        return stop(u"레이아웃 타입을 입력해 주세요."_s, CUSSLN_SA);
    // The web request comes after the other checks, so a load that one of them refuses does not
    // wait for the service.
    if (const QString refusal = creditCodeRefusal(); !refusal.isEmpty())
        return stop(refusal, CUSSLN_SA);

    if (state.gLoadFile.isEmpty() && !wf_OpenDialog_Find())
        return;
    state.gBundleErrorMark = false;
    state.gZipRefineOff = false;
    if (EdFilePath->text().isEmpty())
        return;

    emptySheetViews();
    // The grid repaints while the import works (it lets the window repaint): the rows
    // reach it at once when the whole file went through, so it never shows a part.
    const bool imported = wf_Batch(state.gLoadFile);
    // Kept also when the import failed, so these name the last customer and layout tried, not the
    // last ones loaded.
    state.gLoadedCustomer = customer;
    state.gLoadedLayout = CUSSLN_SA->text().trimmed();
    if (!imported) {
        // Leaves no rows behind after a failed import. The advice is left out when a service was
        // down, as wf_Batch has then said what there is to say.
        m_store.reset(0);
        Pln->hide();
        if (!m_serviceDown)
            ShowPlainMessage(u" 같은 에러가 반복되면 해당 프로그램창을 닫은 후에  다시 실행해  주세요"_s,
                             this);
    }
    if (!temporary.isEmpty()) {
        // Removed here and not just by the guard, because the guard is silent and the user is to
        // hear of a copy that stays behind. Clearing the name keeps the guard from trying again.
        if (!QFile::remove(temporary))
            ShowMessageDlg(u" 임시 주문서 변화파일 삭제도중  오류가 발생하였습니다..  "_s, dkInformation,
                           {dlgOK}, this, windowTitle());
        temporary.clear();
    }
}

// Cancelling keeps gLoadFile as it was and returns false. The folder is remembered either way.
// wf_OpenDialog_Box does neither: its choice is the source of the copy, not the file to import.
bool TfLB5101::wf_OpenDialog_Find()
{
    const QString path = askOrderFile();
    if (!path.isEmpty())
        state.gLoadFile = path;
    generation::rememberOrderDir(state.gOrderDir);
    return !path.isEmpty();
}

QString TfLB5101::wf_OpenDialog_Box()
{
    return askOrderFile();
}

QString TfLB5101::askOrderFile()
{
    framework::FileDialogRequest request;
    request.caption = u"Open Excel File"_s;
    request.filter = u"excel (*.xls *.xlsx)"_s;
    request.directory = state.gOrderDir;
    request.owner = this;
    const QString path = framework::askFileName(request);
    if (!path.isEmpty()) {
        // The folder is kept with a slash at its end, because wf_temp_save puts the file name
        // straight behind it.
        state.gOrderDir = QFileInfo(path).absolutePath() + u'/';
        EdFilePath->setText(path);
    }
    return path;
}

// Expands the rows of grd2view by box quantity into grd3view. It needs wf_open_boxqty to have run,
// which fills the one and sets the columns of the other. On false the message has been shown and
// grd3view is unchanged.
bool TfLB5101::wf_boxqty_type1()
{
    const auto refuse = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        return false;
    };
    if (grd2view->RecordCount() == 0)
        return refuse(u"주문서를 먼저 불러와 주세요."_s);
    TXDataset match(fKDM->db);
    match.setSQL(
        u"SELECT EXLCDE FROM J118 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN AND MATCDE = '10-27'"_s);
    match.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    match.setParam(u"CUSSLN"_s, CUSSLN_SA->text().trimmed());
    if (!match.Open())
        return refuse(databaseFailure());
    if (match.IsEmpty())
        return refuse(u"주문서 매칭마스터에 박스 수량이 매칭되 있어야 합니다."_s);
    // The matching gives the column by its sheet letters. Their number counts from 1 and the row
    // lists from 0, so column number 3 becomes index 2.
    const int quantityColumn =
        TfKDM::gm_ExlnumericCel_Find(match.FieldByName(u"EXLCDE"_s).AsString().trimmed()) - 1;
    // An "N" in FRTOUT means that the first row holds titles; expandByBoxQuantity is told so that
    // it can treat that row apart from the orders.
    const bool titleRow = qry_L004->FieldByName(u"FRTOUT"_s).AsString() == u"N"_s;
    const generation::BoxExpansion expanded =
        generation::expandByBoxQuantity(viewRows(grd2view), quantityColumn, titleRow);
    if (!expanded.ok())
        return refuse(expanded.message);

    const int rows = int(expanded.rows.size());
    const int columns = grd3view->ColCount();
    grd3view->setUpdatesEnabled(false);
    framework::grid::GridModel *model = grd3view->gridModel();
    model->beginBulk();
    model->resetRows(qMax(rows, 1));
    model->createTextArray(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &row = expanded.rows.at(r);
        // Stops at the shorter of the two: texts beyond the view's columns are dropped, and a
        // short row leaves the rest of its cells as resetRows made them.
        for (int c = 0; c < columns && c < row.size(); ++c) {
            model->setText(c, r, row.at(c));
            model->setCell(c, r, row.at(c));
        }
    }
    model->endBulk();
    grd3view->SelectFromSelf();
    grd3view->setUpdatesEnabled(true);
    return true;
}

// Writes grd3view to a new workbook in the folder of the chosen file and gives its path back in
// name. The time stamp goes to the second, which keeps the names of separate loads apart.
bool TfLB5101::wf_temp_save(QString &name)
{
    const QString stamp = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD_HHNNSS"_s);
    if (stamp.isEmpty()) {
        ShowMessageDlg(databaseFailure(), dkInformation, {dlgOK}, this, windowTitle());
        return false;
    }
    name = state.gOrderDir + u"TempNorlik_"_s + stamp + u".xlsx"_s;
    workbook::WorkbookWriter writer(name);
    const int sheet = writer.addSheet(u"Sheet1"_s);
    const QList<QStringList> rows = viewRows(grd3view);
    // Record 0 goes to sheet row 1, so a title row stays first. The column letters of the view are
    // not written, as they are headings and not records.
    for (int r = 0; r < rows.size(); ++r)
        writer.writeRow(sheet, r + 1, rows.at(r));
    if (writer.save())
        return true;
    ShowPlainMessage(
        u"Virira Error: : 파일 작업도중에러발생- WorkbookWriter error raised, with message : "_s +
            writer.errorText(),
        this);
    grd3view->horizontalHeader()->show();
    return false;
}
