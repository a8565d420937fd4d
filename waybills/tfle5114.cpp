/*
 * Registers trunk loading, unloading, pickup and residual scans at a terminal, and lists or
 * exports the day's arrivals. For registration, BitBtn1Click fills the list through a modal
 * TfLE5113W and BitBtn4Click validates it and passes it to registerList. The same list also shows
 * the arrivals without a customer, and while it does, registering is disabled until BitBtn3Click
 * clears it. The list and the export share their date and terminal filter through
 * arrivalCondition.
 */
#include "tfle5114.h"

#include "framework/areas/checkedcodefield.h"
#include "framework/areas/rownumbercolumns.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/lists/listexport.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "pointcode.h"
#include "shell/tfkdm.h"
#include "tfle5113w.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace waybills;
namespace scan = waybills::scan;

static const bool registered = framework::formclasses::add<TfLE5114>(u"TfLE5114"_s);

TfLE5114::TfLE5114() : ScanForm(u"LE5114"_s, u"간선 상하차  등록"_s)
{
    move(0, 0);
    resize(800, 750);
    CA = addNavigator({Nick1B, Nick2B, CloseB});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"미등록 입고"_s);
    CA->SetBtnCaption(Nick2B, u"입고 엑셀저장"_s);

    SA = newSearchArea(this, CA, u"A102"_s, 2);
    ComboBox1 = addKindList(SA, u"입출고 구분"_s, scan::trunkKinds());
    ADDDAT_SA = SA->addCalEdit(
        {.FieldName = u"ADDDAT"_s, .Title = u"작업일자"_s, .TransactionType = ttNone, .IsModeChange = false});
    SCNTIM_SA = SA->addEdit({.FieldName = u"SCNTIM"_s,
                             .Title = u"작업시간"_s,
                             .TransactionType = ttNone,
                             .IsModeChange = false,
                             .Length = 4});
    SCNTIM_SA->setHint(u"시간입력 예) 오후 2시 반 -> 1430"_s);
    SCNTIM_SA->setToolTip(SCNTIM_SA->Hint());
    // These users may pick any worker without an end date; others find only themselves in the
    // popup. The session values are read here once, when the form is built.
    const bool everyone = gDPTCDE == u"103"_s || gUserClass == u"슈퍼"_s;
    const auto worker = addCheckedCodeField(
        SA, u"SABUNN"_s, u"작업자"_s,
        everyone ? u"select SABUNN[사원코드], KORNME[사원명] from L101 WHERE ENDDAT = '' "_s
                 : sqlFormat(u"select SABUNN[사원코드], KORNME[사원명] from L101 WHERE SABUNN = %s AND "
                             u"ENDDAT = '' "_s,
                             {gSABUNN}),
        u"L101"_s, u"SABUNN"_s, 16, {.required = true},
        {.nameField = u"KORNME"_s, .nameLength = 10, .place = {}});
    SABUNN_SA = worker.code;
    KORNME_SA = worker.name;
    const auto terminal =
        SA->addCodeEdit(pointCodeAttr(u"거래처"_s, 16), {.FieldName = u"JUMNME"_s, .Length = 16});
    JUMSOO_SA = terminal.code;
    JUMNME_SA = terminal.name;
    JUMSOO_SA->GetAttribute()->LabelControl->setText(u"터미널명"_s);
    cb2 = addResidualList(SA, false, cb2Label);
    placeSearchAndButtons();

    TkcGridColAttrs cols;
    // Takes editable rather than read-only and inverts it. The customer name, customer code and
    // settlement columns are open, so an unregistered customer can be corrected in the list before
    // BitBtn4Click checks it.
    const auto column = [&](const QString &field, const QString &title, int width, bool shown,
                            bool editable) {
        cols.add({.Title = title,
                  .Width = width,
                  .Visible = shown,
                  .ReadOnly = !editable,
                  .FieldName = field,
                  .TransactionType = ttNone,
                  .Length = 30});
    };
    TkcGridColAttr rowNumber = framework::areas::filledRowNumberColumn();
    rowNumber.ReadOnly = true;
    rowNumber.Length = 5;
    cols.add(rowNumber);
    column(u"ADDDAT"_s, u"인수일자"_s, 80, false, false);
    column(u"ADMCHH"_s, u"관리차수"_s, 60, false, false);
    column(u"ADMSER"_s, u"일련번호"_s, 60, false, false);
    column(u"CUSNME"_s, u"거래처명"_s, 120, true, true);
    column(u"CUSCDE"_s, u"거래처코드"_s, 80, true, true);
    column(u"WIPNME"_s, u"정산구분"_s, 60, true, true);
    column(u"DUNCDE"_s, u"송장번호"_s, 110, true, false);
    column(u"MEMNME"_s, u"인수자성명"_s, 80, true, false);
    column(u"OWNADD"_s, u"주소"_s, 200, true, false);
    column(u"SNDNME"_s, u"송화인성명"_s, 80, true, false);
    column(u"ORDCDE"_s, u"주문번호"_s, 80, false, false);
    column(u"INNEND"_s, u"인수구분"_s, 60, false, false);
    column(u"BAECDE"_s, u"배송구분"_s, 60, false, false);
    column(u"CHNCDE"_s, u"변경송장"_s, 110, true, false);
    // These two hidden columns give a row room for its own scan date and time, apart from the work
    // date and time entered above the list.
    column(u"SCNDAT"_s, u"스캔일자"_s, 80, false, false);
    column(u"SCNTIM"_s, u"스캔시간"_s, 60, false, false);
    buildList(u"L111"_s, gtEditOnly, cols);
    // Typed cells only correct the list; nothing is written back.
    grd->OnEndRowEdit = [this](QObject *, int, bool &) { grd->SetCurStateMode(smBrowse); };
}

// Sets the starting state: worker and residual list locked until a kind is chosen, date and time
// set to now, and the terminal set to the user's own number where L101 knows it.
void TfLE5114::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    SABUNN_SA->setEnabled(false);
    KORNME_SA->setEnabled(false);
    cb2->setEnabled(false);
    const QString now = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD-HHNN"_s);
    ADDDAT_SA->setText(now.left(8));
    // The text has the form YYYYMMDD-HHNN, so the time starts at index 9, after the hyphen. Half
    // past two in the afternoon gives 1430, the form the field's hint asks for.
    SCNTIM_SA->setText(now.mid(9, 4));
    // The terminal is, by default, the user's own number.
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT SABUNN, KORNME FROM L101 WHERE SABUNN = :SABUNN"_s);
    q.setParam(u"SABUNN"_s, gSABUNN);
    // If the query fails or finds nobody, the terminal stays as it was. An empty terminal matters
    // later: arrivalCondition then covers every terminal, and TfLE5113W refuses typed numbers from
    // users other than 슈퍼.
    if (q.Open() && !q.IsEmpty()) {
        JUMSOO_SA->setText(q.FieldByName(u"SABUNN"_s).AsString());
        JUMNME_SA->setText(q.FieldByName(u"KORNME"_s).AsString());
    }
    // Only these departments may change the terminal; for others the default above stands.
    JUMSOO_SA->setEnabled(gDPTCDE == u"103"_s || gDPTCDE == u"107"_s || gDPTCDE == u"100"_s);
    ComboBox1->setFocus();
}

// The worker is cleared at every valid change of kind and can be entered only for a pickup; the
// residual list opens only for residual scans. Text that is not a trunk kind changes nothing.
void TfLE5114::ComboBox1Change()
{
    if (m_changing)
        return;
    // Stops a nested call caused by the changes below, and resets itself on every return.
    const QScopedValueRollback guard(m_changing, true);
    const QString kind = ComboBox1->currentText();
    if (!scan::trunkKinds().contains(kind))
        return;
    SABUNN_SA->clear();
    KORNME_SA->clear();
    SABUNN_SA->setEnabled(kind == scan::kPickup);
    cb2->setEnabled(kind == scan::kResidual);
    strikeLabel(SABUNN_SA->GetAttribute()->LabelControl, !SABUNN_SA->isEnabled(), false);
    strikeLabel(cb2Label, !cb2->isEnabled(), false);
}

void TfLE5114::BitBtn1Click()
{
    fKDM->KDM_Open();
    // A new collection needs an empty list, so rows of one batch are registered or cleared before
    // the next begins.
    if (listCount() > 0)
        return info(u"현재 등록 되 있는 데이터를 등록확정 해 주세요.."_s);
    if (ComboBox1->currentIndex() < 0)
        return info(u" 간선상차 구분의 데이터를 입력해 주세요."_s);
    if (!readyForFile(ADDDAT_SA, ComboBox1->currentText(), SABUNN_SA->text()))
        return;
    auto *dialog = new TfLE5113W(this);
    dialog->OwnForm = this;
    // The dialog gets a copy of the terminal as it is now, and must have it before ShowModal since
    // it checks it for each typed number.
    dialog->gTLRCDE = JUMSOO_SA->text();
    dialog->ShowModal();
    delete dialog;
}

void TfLE5114::BitBtn3Click()
{
    fKDM->KDM_Open();
    clearList();
    // Undoes the lock wf_Nick1_CA sets while the list shows arrivals.
    BitBtn4->setEnabled(true);
}

// Validates the rows first, then the fields, and registers only when everything passes. A single
// row without a registered customer stops the whole list, so no part of it is written.
void TfLE5114::BitBtn4Click()
{
    fKDM->KDM_Open();
    for (int r = 0; r < listCount(); ++r) {
        const QString customer = listText(u"CUSCDE"_s, r).trimmed();
        if (customer.isEmpty() || customer == u"미등록"_s)
            return info(u"미등록 거래처 코드를 등록하셔야 가능합니다.. "_s);
    }
    const QString kind = ComboBox1->currentText();
    if (ComboBox1->currentIndex() < 0)
        return info(u"작업구분을 선택하여 주세요... "_s, ComboBox1);
    if (ADDDAT_SA->valueText().isEmpty())
        return info(u"작업일자를 선택하여 주세요... "_s, ADDDAT_SA);
    if (kind == scan::kPickup && SABUNN_SA->text().trimmed().isEmpty())
        return info(u"작업자 오류 입니다... "_s, SABUNN_SA);
    if (kind == scan::kResidual && !residualChosen(cb2))
        return info(u"잔류 구분을 입력하여 주세요... "_s);
    // Checked just before use because the time is free text of up to 4 characters.
    if (!scan::isWorkTime(SCNTIM_SA->text()))
        return info(u"시간형식이 맞지 않습니다. "_s, SCNTIM_SA);
    // The work date goes into the rows: it may have changed since the collection started.
    if (monthClosed(ADDDAT_SA->valueText(), ADDDAT_SA))
        return;

    // The recipient and reason are passed empty, since this screen has no fields for them.
    const scan::ScanCodes codes = scan::codesFor(kind, {}, {}, cb2->currentText());
    const QString SABUNN =
        scan::trunkWorkEmployee(kind, SABUNN_SA->text(), {gUserClass, gAgencyEmployee, gSABUNN});
    // The date and time typed on the screen are passed here, not the current time. Stop asks for
    // the run to end at a failure, where TfGE5114 asks for it to go on.
    const ScanUpload::Result result =
        registerList(codes, SABUNN, ADDDAT_SA->valueText(), SCNTIM_SA->text(), ScanUpload::OnFailure::Stop);
    if (result.broken) {
        ShowPlainMessage(u"저장시 에러 발생...."_s, this, u"Information"_s);
        return;
    }
    if (!result.failed.isEmpty()) {
        info(u"작업 도중 에러가 났습니다.  다시 등록해 주세요 ."_s);
        return;
    }
    info(u"작업을 완료 하였습니다...."_s);
}

// Returns a condition and fills params with exactly the values it names, so both must go to the
// same query. It starts with where, letting callers append AND or ORDER BY, and it expects M008
// under the alias A.
QString TfLE5114::arrivalCondition(QVariantHash &params) const
{
    params.insert(u"INPDAT"_s, ADDDAT_SA->valueText());
    if (JUMSOO_SA->text().isEmpty())
        return u"where A.INPDAT = :INPDAT"_s;
    params.insert(u"TLRCDE"_s, JUMSOO_SA->text());
    return u"where A.INPDAT = :INPDAT AND A.TLRCDE = :TLRCDE "_s;
}

void TfLE5114::wf_Nick1_CA()
{
    fKDM->KDM_Open();
    // Cleared before the query, so a failed or empty read leaves an empty list and not the rows of
    // an earlier batch.
    clearList();
    QVariantHash params;
    const QString where = arrivalCondition(params);
    TXDataset q(fKDM->db);
    // Picks arrivals whose customer is missing or 미등록. The outer joins keep an arrival even when
    // its customer, settlement code or waybill has no match. COLCNT is selected as 0 only to give
    // the list its column; the loop below numbers the rows from 1.
    q.setSQL(u"SELECT 0 AS COLCNT, A.CUSCDE, B.CUSNME, D.ADDDAT, D.ADMCHH, D.ADMSER, D.CHNCDE, A.DUNCDE, "
             u"D.MEMNME, D.OWNADD, D.ORDCDE, D.SNDNME, C.CDENME AS WIPNME, A.WIPGBN FROM M008 A "
             u"LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE) "
             u"LEFT OUTER JOIN J104 C ON('C-010' = C.JOBCDE AND A.WIPGBN = C.CDEKEY) "
             u"LEFT OUTER JOIN L111 D ON(A.DUNCDE = D.DUNCDE) "_s +
             where + u" AND (A.CUSCDE= '미등록'   OR A.CUSCDE IS NULL) ORDER BY A.TLRCDE, A.DUNCDE"_s);
    q.setParams(params);
    if (!q.Open()) {
        ShowMessageDlg(u"미등록 입고 자료를 읽지 못했습니다.\r"_s + q.lastError(), dkWarning, {dlgOK}, this,
                       windowTitle());
        return;
    }
    if (q.IsEmpty())
        return;
    grd->SelectFromDB2(&q);
    for (int r = 0; r < listCount(); ++r)
        setListText(u"COLCNT"_s, r, r + 1);
    showList(false);
    // The rows now shown are arrivals, not collected scans, so they cannot be registered.
    // BitBtn3Click enables the button again.
    BitBtn4->setEnabled(false);
}

void TfLE5114::wf_Nick2_CA()
{
    framework::FileDialogRequest request;
    request.save = true;
    request.caption = u"Save Excel File"_s;
    request.filter = u"Excel Files (*.XLS)"_s;
    request.owner = this;
    QString path = framework::askFileName(request);
    if (path.isEmpty())
        return;
    // The extension is compared without regard to case: list.xls stays as it is, list becomes
    // list.XLS, and list.xlsx becomes list.xlsx.XLS.
    if (!path.endsWith(u".xls"_s, Qt::CaseInsensitive))
        path += u".XLS"_s;
    wf_Save_Exl(path);
}

// Counts the arrivals first, so that an empty day is reported without creating a file, then
// exports them with a second query under the same condition. Returns true only when the file was
// written.
bool TfLE5114::wf_Save_Exl(const QString &path)
{
    fKDM->KDM_Open();
    QVariantHash params;
    const QString where = arrivalCondition(params);
    TXDataset count(fKDM->db);
    count.setSQL(u"SELECT COUNT(*) FROM M008 A "_s + where);
    count.setParams(params);
    placeProgress();
    Pln->show();
    Pln->raise();
    // Gives the progress panel a chance to be painted before the blocking query. User input is
    // held back, so no other button can start work meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!count.Open()) {
        hideProgress();
        ShowMessageDlg(u"입고 자료를 읽지 못했습니다.\r"_s + count.lastError(), dkWarning, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    if (count.Fields(0).AsInteger() == 0) {
        hideProgress();
        info(u"해당 자료가 없습니다. "_s);
        return false;
    }
    using framework::lists::ExportColumn;
    // The first name in each entry is the field name in the query below, so an alias changed there
    // must be changed here too. The row number is marked by its kind, as the query selects just 0
    // for it.
    const QList<ExportColumn> columns = {{u"COLCNT"_s, u"행번"_s, ExportColumn::Kind::RowNumber},
                                         {u"CUSNME"_s, u"거래처명"_s},
                                         {u"CUSCDE"_s, u"거래처코드"_s},
                                         {u"WIPNME"_s, u"정산구분"_s},
                                         {u"DUNCDE"_s, u"송장번호"_s},
                                         {u"MEMNME"_s, u"인수자성명"_s},
                                         {u"OWNADD"_s, u"주소"_s},
                                         {u"SNDNME"_s, u"송화인성명"_s},
                                         {u"CHNCDE"_s, u"변경송장"_s},
                                         {u"GIPNME"_s, u"집하사원"_s}};
    framework::lists::ExportSource source;
    source.db = fKDM->db;
    // Grouping M006 by customer leaves one row per CUSCDE, so the join that finds the pickup
    // employee cannot repeat an arrival.
    source.sql = u"SELECT 0 AS COLCNT, B.CUSNME, B.CUSCDE, C.CDENME AS WIPNME, A.DUNCDE, D.MEMNME, D.OWNADD, "
                 u"D.SNDNME, D.CHNCDE, F.KORNME AS GIPNME FROM M008 A "
                 u"LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE) "
                 u"LEFT OUTER JOIN J104 C ON('C-010' = C.JOBCDE AND A.WIPGBN = C.CDEKEY) "
                 u"LEFT OUTER JOIN L111 D ON(A.DUNCDE = D.DUNCDE) "
                 u"LEFT OUTER JOIN ( SELECT CUSCDE,GIPSAB, CUSNM2 FROM M006 GROUP BY CUSCDE ) E ON"
                 u"(A.CUSCDE = E.CUSCDE) LEFT OUTER JOIN L101 F ON(E.GIPSAB = F.SABUNN) "_s +
                 where + u" ORDER BY A.TLRCDE, A.DUNCDE, D.ADDDAT"_s;
    source.params = params;
    // Writes text encoded as windows-949, although the path ends in .XLS. The callback keeps the
    // window painted during a long export without letting user input in.
    const framework::lists::ExportResult written =
        framework::lists::exportText(source, columns, path, "windows-949", [](qint64) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // Hidden before the result is examined, so the panel is gone on success and failure alike when
    // the message appears.
    hideProgress();
    if (!written.ok) {
        ShowMessageDlg(written.error, dkWarning, {dlgOK}, this, windowTitle());
        return false;
    }
    info(u"엑셀파일 생성완료."_s);
    return true;
}
