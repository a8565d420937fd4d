/*
 * Lets office staff register scans of one chosen kind for a list of waybills. The constructor
 * builds the search fields and the list, and ComboBox1Change then opens or closes fields to suit
 * the kind. BitBtn1Click opens a modal TfLE5113, which appends waybills straight into this form's
 * list. BitBtn4Click checks the fields for that kind, takes one time stamp, turns the fields into
 * scan codes and hands the list to registerList. The kind therefore has to be chosen before
 * waybills are collected, and the list filled before it is registered.
 */
#include "tfge5114.h"

#include "framework/areas/checkedcodefield.h"
#include "framework/areas/rownumbercolumns.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/inputbox.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tfle5113.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace waybills;
namespace scan = waybills::scan;

static const bool registered = framework::formclasses::add<TfGE5114>(u"TfGE5114"_s);

namespace {

// True when any one of three session values marks an agency user: the employee marker or either of
// two user classes. BitBtn4Click uses it to require an employee on residual scans.
bool isAgencySide()
{
    return gAgencyEmployee == u"대리점사원"_s || gUserClass == u"대리점"_s || gUserClass == u"집하점"_s;
}

} // namespace

// The statement is plain text for the popup, with no parameters to bind, so gSABUNN is quoted
// through sqlFormat. The constructor asks for it once, which means the session values must be set
// before the form is created; a later change of user does not reach an existing form.
QString TfGE5114::employeeQuery()
{
    // An agency employee works under the agency's number: the agency's own staff.
    if (gAgencyEmployee == u"대리점사원"_s)
        return sqlFormat(
            u"select SABUN1[사번], KORNME[사원명] from G101 WHERE (SABUNN IN(%S))  AND ENDDAT = '' "_s,
            {gSABUNN});
    // Agency and pickup-point users get the same restriction by number as agency employees.
    // Everyone else falls through to the list of all employees without an end date.
    if (gUserClass == u"대리점"_s || gUserClass == u"집하점"_s)
        return sqlFormat(
            u"select SABUN1[사번], KORNME[사원명] from G101 WHERE (SABUNN = %S AND ENDDAT = '') "_s,
            {gSABUNN});
    return u"select SABUN1[사번], KORNME[사원명] from G101 WHERE (ENDDAT = '') "_s;
}

TfGE5114::TfGE5114() : ScanForm(u"GE5114"_s, u"스캔정보 등록"_s)
{
    move(0, 0);
    resize(800, 750);
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"A102"_s, 2);
    ComboBox1 = addKindList(SA, u"스캔 구분"_s, scan::allKinds());
    ADDDAT_SA = SA->addCalEdit(
        {.FieldName = u"ADDDAT"_s, .Title = u"작업일자"_s, .TransactionType = ttNone, .IsModeChange = false});
    lbl2 = ADDDAT_SA->GetAttribute()->LabelControl;
    lbl2->setObjectName(u"lbl2"_s);
    // A label has no click handler of its own here, so its mouse release reaches lbl2MouseUp
    // through eventFilter.
    lbl2->installEventFilter(this);

    const auto employee = addCheckedCodeField(
        SA, u"SABUN1"_s, u"배송사원"_s, employeeQuery(), u"G101"_s, u"SABUNN"_s, 16, {.required = true},
        {.nameField = u"KORNME"_s, .nameLength = 10, .place = {.name = u"SABUNN_SA"_s}});
    SABUNN_SA = employee.code;
    KORNME_SA = employee.name;
    // Replaces the caption on the label; the field itself was created with the title 배송사원.
    SABUNN_SA->GetAttribute()->LabelControl->setText(u"작업사원"_s);
    // A J104 code and its name.
    const auto codeList = [this](const QString &field, const QString &title, const QString &query,
                                 const QString &criteria, TkcPopEdit *&code, TkcEdit *&name) {
        // The two edits are handed back through the reference parameters, so the members named in
        // a call are set only once that call has run.
        const auto edits =
            addCheckedCodeField(SA, field, title, query, u"J104"_s, u"CDENME"_s, 2, {.required = true},
                                {.group = criteria, .nameLength = 16, .place = {}});
        code = edits.code;
        name = edits.name;
    };
    codeList(u"REVMAN"_s, u"수령인"_s,
             u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-003' and NOUSES='N' "_s,
             u"C-003"_s, REVMAN_SA, REVMANDSC_SA);
    codeList(u"MIIGBN"_s, u"미배송사유"_s,
             u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-007' and REMAR4 = 'Y' "_s,
             u"C-004"_s, MIIGBN_SA, MIIGBNDSC_SA);
    cb2 = addResidualList(SA, true, cb2Label);
    placeSearchAndButtons();

    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = framework::areas::filledRowNumberColumn();
    rowNumber.Length = 5;
    cols.add(rowNumber);
    // A column added with shown false is still part of the list under its field name; it is just
    // not displayed.
    const auto column = [&](const QString &field, const QString &title, int width, bool shown) {
        cols.add({.Title = title,
                  .Width = width,
                  .Visible = shown,
                  .FieldName = field,
                  .TransactionType = ttNone});
    };
    column(u"CUSCDE"_s, u"거래처"_s, 80, false);
    column(u"ADDDAT"_s, u"인수일자"_s, 80, false);
    column(u"ADMCHH"_s, u"관리차수"_s, 60, false);
    column(u"ADMSER"_s, u"일련번호"_s, 60, false);
    column(u"CUSNME"_s, u"거래처명"_s, 120, true);
    column(u"DUNCDE"_s, u"송장번호"_s, 110, true);
    column(u"MEMNME"_s, u"인수자성명"_s, 80, true);
    column(u"OWNADD"_s, u"주소"_s, 220, true);
    column(u"SNDNME"_s, u"송화인성명"_s, 80, true);
    column(u"ORDCDE"_s, u"주문번호"_s, 80, false);
    column(u"INNEND"_s, u"인수구분"_s, 60, false);
    column(u"BAECDE"_s, u"배송구분"_s, 60, false);
    column(u"CHNCDE"_s, u"변경송장"_s, 110, true);
    buildList(u"L111"_s, gtListBox, cols);
}

// Puts the screen in its starting state: the employee, recipient and reason are locked until
// ComboBox1Change opens what the chosen kind needs, and the date is today's and locked. The focus
// starts on the kind because the other fields depend on it.
void TfGE5114::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    for (QWidget *w : {static_cast<QWidget *>(SABUNN_SA), static_cast<QWidget *>(KORNME_SA),
                       static_cast<QWidget *>(REVMAN_SA), static_cast<QWidget *>(MIIGBN_SA)})
        w->setEnabled(false);
    ADDDAT_SA->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    ADDDAT_SA->setEnabled(false);
    ComboBox1->setFocus();
}

bool TfGE5114::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbl2 && event->type() == QEvent::MouseButtonRelease)
        lbl2MouseUp(static_cast<QMouseEvent *>(event)->modifiers());
    // The base class still sees the event, so watching the label does not swallow its normal
    // handling.
    return ScanForm::eventFilter(watched, event);
}

void TfGE5114::lbl2MouseUp(Qt::KeyboardModifiers modifiers)
{
    // Tests for Ctrl among the modifiers, so Ctrl together with Shift also passes, while a plain
    // click does nothing.
    if (!(modifiers & Qt::ControlModifier))
        return;
    const QString answer = framework::askText(
        {.caption = u"[Warning] Confirm [??]"_s, .prompt = u"What is this [??]"_s, .owner = this});
    // The code is the installation's; without one the date stays locked.
    const QString code =
        platform::InstallationConfig::instance().value(u"ScanRegistration/WorkDateUnlockCode"_s);
    // The answer must equal the configured code exactly, including case. Once opened, the date
    // stays editable until wf_InitForm locks it again.
    if (!code.isEmpty() && answer == code)
        ADDDAT_SA->setEnabled(true);
}

// Derives each label's mark from whether its input is enabled, so it has to run after the enabled
// states have been settled.
void TfGE5114::markLabels()
{
    const auto mark = [](TkcLabel *label, QWidget *input) { strikeLabel(label, !input->isEnabled(), true); };
    mark(SABUNN_SA->GetAttribute()->LabelControl, SABUNN_SA);
    mark(REVMAN_SA->GetAttribute()->LabelControl, REVMAN_SA);
    mark(MIIGBN_SA->GetAttribute()->LabelControl, MIIGBN_SA);
    mark(cb2Label, cb2);
}

// Resets the dependent fields for the newly chosen kind. Trunk loading, and text that is not a
// known kind, leave the fields as they were.
void TfGE5114::ComboBox1Change()
{
    if (m_changing)
        return;
    // Changing fields below may lead back into this handler; the flag makes such a nested call
    // return at once. The rollback restores it on every way out, including the early return for
    // trunk loading.
    const QScopedValueRollback guard(m_changing, true);
    const QString kind = ComboBox1->currentText();
    if (kind == scan::kTrunkLoading || !scan::allKinds().contains(kind))
        return;
    const auto clear = [](TkcPopEdit *code, TkcEdit *name) {
        code->clear();
        name->clear();
    };
    const auto noResidual = [this] {
        cb2->setCurrentIndex(-1);
        cb2->setEditText(QString());
        cb2->setEnabled(false);
    };
    REVMANDSC_SA->clear();
    MIIGBNDSC_SA->clear();
    // Trunk unloading and residual scans keep the employee already entered, so switching between
    // these two does not force it to be typed again. Other kinds start with an empty employee.
    const bool keepsEmployee = kind == scan::kTrunkUnloading || kind == scan::kResidual;
    if (!keepsEmployee)
        clear(SABUNN_SA, KORNME_SA);
    SABUNN_SA->setEnabled(true);
    const bool pickupLike = kind == scan::kPickup || kind == scan::kCollected || keepsEmployee;
    if (!pickupLike) {
        clear(REVMAN_SA, REVMANDSC_SA);
        clear(MIIGBN_SA, MIIGBNDSC_SA);
    }
    // At most one of the two code fields is open. For a delivered scan the recipient is enabled
    // and the reason locked; for a send-back or a non-delivery it is the other way round; for a
    // pickup both are locked.
    REVMAN_SA->setEnabled(kind == scan::kDelivered);
    MIIGBN_SA->setEnabled(kind == scan::kSendBack || kind == scan::kNotDelivered);
    // All reasons in use, from then on also for send-backs.
    if (kind == scan::kNotDelivered)
        MIIGBN_SA->GetAttribute()->Query =
            u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-007' AND NOUSES = 'N'"_s;
    if (kind == scan::kResidual)
        cb2->setEnabled(true);
    else
        noResidual();
    // Comes last because the labels are marked from the enabled states set above.
    markLabels();
}

void TfGE5114::BitBtn1Click()
{
    if (!readyForFile(ADDDAT_SA, ComboBox1->currentText(), SABUNN_SA->text()))
        return;
    auto *dialog = new TfLE5113(this);
    // The dialog writes into the list through OwnForm, so this must be set before ShowModal. The
    // call blocks until the dialog closes, after which it can be deleted.
    dialog->OwnForm = this;
    dialog->ShowModal();
    delete dialog;
}

void TfGE5114::BitBtn3Click()
{
    if (listCount() > 0)
        clearList();
}

// Checks the input for the chosen kind and then registers the whole list. Each failed check shows
// its message and returns before anything is written, so the list stays intact for another try.
void TfGE5114::BitBtn4Click()
{
    const QString kind = ComboBox1->currentText();
    const QString employee = SABUNN_SA->text();
    if (ComboBox1->currentIndex() < 0)
        return info(u"작업구분을 선택하여 주세요... "_s, ComboBox1);
    if (ADDDAT_SA->valueText().isEmpty())
        return info(u"작업일자를 선택하여 주세요... "_s, ADDDAT_SA);
    // Pickup and collection also refuse an employee made of blanks only; the checks for the other
    // kinds just test for empty text.
    if ((kind == scan::kPickup || kind == scan::kCollected) && employee.trimmed().isEmpty())
        return info(u"작업자 오류 입니다... "_s, SABUNN_SA);
    if ((kind == scan::kReady || kind == scan::kDelivered) && employee.isEmpty())
        return info(u"배송사원을 입력하여 주세요... "_s, SABUNN_SA);
    if (kind == scan::kSendBack && employee.isEmpty())
        return info(u"배송사원를 입력하여 주세요... "_s, SABUNN_SA);
    if (kind == scan::kDelivered && REVMAN_SA->text().isEmpty())
        return info(u"수령인을 입력하여 주세요... "_s, REVMAN_SA);
    if (kind == scan::kSendBack && MIIGBN_SA->text().isEmpty())
        return info(u"반송 사유를 입력하여 주세요... "_s, MIIGBN_SA);
    if (kind == scan::kNotDelivered && employee.isEmpty())
        return info(u"출고사원을 입력하여 주세요... "_s, SABUNN_SA);
    if (kind == scan::kNotDelivered && MIIGBN_SA->text().isEmpty())
        return info(u"미배송 사유를 입력하여 주세요... "_s, MIIGBN_SA);
    if (kind == scan::kResidual && !residualChosen(cb2))
        return info(u"잔류 구분을 입력하여 주세요... "_s);
    // For residual scans the employee may be left empty, except by agency users.
    if (kind == scan::kResidual && employee.isEmpty() && isAgencySide())
        return info(u"작업사원을 등록해주세요... "_s);

    // One date and time for every row, asked once.
    const QString now = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD-HHNN"_s);
    // The format gives 8 date characters, a hyphen and 4 time characters, 13 in all. Any other
    // length means no usable time came back, and nothing is registered. Below, left(8) takes the
    // date and mid(9, 4) skips the hyphen at index 8, so a time part of 0930 is passed as 0930.
    if (now.size() != 13) {
        ShowPlainMessage(u"저장시 에러 발생...."_s, this, u"Information"_s);
        return;
    }
    const scan::ScanCodes codes =
        scan::codesFor(kind, REVMAN_SA->text(), MIIGBN_SA->text(), cb2->currentText());
    const QString SABUNN = scan::workEmployee(kind, employee, {gUserClass, gAgencyEmployee, gSABUNN});
    // Counted before registering, because afterwards the list holds the waybills that failed. With
    // 10 rows and 2 failures the message reads 10 and 2.
    const int n = listCount();
    const ScanUpload::Result result =
        registerList(codes, SABUNN, now.left(8), now.mid(9, 4), ScanUpload::OnFailure::GoOn);
    // A broken run is reported first and without figures; the count of failures is given only for
    // a run that was not broken.
    if (result.broken) {
        ShowPlainMessage(u"저장시 에러 발생...."_s, this, u"Information"_s);
        return;
    }
    if (!result.failed.isEmpty()) {
        ShowMessageDlg(
            u"%1건 중 %2건을 등록하지 못했습니다.\r등록하지 못한 송장은 목록에 남아 있습니다. 확인 후 "
            u"다시 등록하여 주세요."_s.arg(n)
                .arg(result.failed.size()),
            dkWarning, {dlgOK}, this, windowTitle());
        return;
    }
    info(u"작업을 완료 하였습니다...."_s);
}
