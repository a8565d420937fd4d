/*
 * Completes waybills that were picked up but still carry the customer code '미등록'. wf_Display lists
 * them by pickup date and by the number ranges of J126, the entry panel MR takes the missing data,
 * and wf_Save_CA checks it and updates the existing row. Most checks, the field declarations and
 * the list loading come from WaybillEntryForm, whose helpers must run in the order used here.
 * Grid, panel and the mode in CA are shared by the handlers, which use them to decide whether to
 * search, save or just move the focus.
 */
#include "tfle5163.h"

#include "framework/areas/searchcodefield.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "waybillrules.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

static const bool registered = framework::formclasses::add<TfLE5163>(u"TfLE5163"_s);

TfLE5163::TfLE5163() : WaybillEntryForm(u"LE5163"_s, u"미등록 운송장 등록"_s)
{
    m_senderNameRequired = true;
    RG_GUBUN->hide();
    declareBarAndSearch(TButtonSet{FindB, SaveB, CancelB, CloseB}, 4);
    declareDateRange(SA, u"집하일자"_s);
    const auto agency = addCodeField(
        SA, u"SABUNN"_s, u"지사코드"_s,
        u"select SABUNN[사번], KORNME[사원명] from L101 WHERE DPTCDE = '601' AND (ENDDAT = '' OR ENDDAT IS NULL) "_s,
        u"L101"_s, u"SABUNN"_s, 20, {.nameField = u"KORNME"_s, .nameLength = 20, .place = {.span = 2}});
    SABUNN_SA = agency.code;
    KORNME_SA = agency.name;
    DUNCDE1_SA = SA->addEdit({.FieldName = u"DUNCDE1"_s,
                              .Title = u"운송장번호"_s,
                              .TransactionType = ttNone,
                              .IsModeChange = false},
                             {.maxLength = 13});
    auto *kind = new QGroupBox(SA);
    RG1 = new QButtonGroup(kind);
    const QStringList kinds{u"송장구간"_s, u"송장구간제외"_s};
    QList<Item> kindRow;
    for (int i = 0; i < kinds.size(); ++i) {
        auto *b = new QRadioButton(kinds.at(i), kind);
        // The button id is the index in kinds: 0 for inside the agency's ranges, 1 for the other
        // choice. wf_Display tests for 1, so reordering the texts would swap the two searches.
        RG1->addButton(b, i);
        kindRow << b;
    }
    Group(kind, Row(kindRow).margins(4, 0, 4, 0));
    RG1->button(0)->setChecked(true);
    SA->addWidget(kind, u"조회구분"_s, 2);

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atNone, .Navigator = CA, .TableName = u"L111"_s});
    MR->setFieldColumns(3);
    // The key of the row to be updated; it is read-only so that a save cannot be aimed at another
    // waybill by typing.
    DUNCDE_MR = MR->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"송장번호"_s, .FieldType = ftPrimaryKey, .Length = 13});
    DUNCDE_MR->setReadOnly(true);
    DUNCDE_MR->setMinimumWidth(DUNCDE_MR->fontMetrics().horizontalAdvance(u"0000000000000"_s) + 12);
    ADDDAT_MR = MR->addCalEdit({.FieldName = u"ADDDAT"_s, .Title = u"접수일자"_s, .IsChkPilsoo = true});
    ADDDAT_MR->setEnabled(false);
    GIPDAT_MR = MR->addCalEdit({.FieldName = u"GIPDAT"_s, .Title = u"집하일자"_s, .IsChkPilsoo = true});
    GIPDAT_MR->setEnabled(false);
    for (TkcCalEdit *e : {ADDDAT_MR, GIPDAT_MR})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"0000-00-00"_s) + 40);
    sb_MR = new QPushButton(u"송장추적"_s, MR);
    sb_MR->setObjectName(u"sb_MR"_s);
    MR->addWidget(sb_MR);
    MR->nextRow();
    declareParties();
    // Has to follow declareParties, which creates the receiver fields; before it the pointer is
    // not usable.
    OWNTEL_MR->GetAttribute()->IsChkPilsoo = true;
    MR->nextRow();
    declareHiddenFields();

    declareList(false);

    body()->addWidget(SA);
    body()->addWidget(MR);
    body()->addWidget(DG, 1);

    // Connected last, because the senders must exist by now; a connect on a null sender does
    // nothing.
    connectEntryHandlers();
    connect(MR, &TkcPanel::OnEnter, this, [this] { MREnter(); });
    connect(MEMNME_MR, &TkcEdit::OnExit, this, [this] { MEMNME_MRExit(); });
    connect(ITMAMT_MR, &TkcNumEdit::OnExit, this, [this] { ITMAMT_MRExit(); });
    connect(sb_MR, &QPushButton::clicked, this, [this] { sb_MRClick(); });
}

void TfLE5163::wf_InitForm()
{
    initCommon();
    CA->SetCurStateMode(smBrowse);
    ADDDAT_SA->setFocus();
}

// Entering the panel with nothing listed starts the search. The browse test keeps it from running
// over an entry in progress.
void TfLE5163::MREnter()
{
    if (inBrowse() && grd->RecordCount() == 0)
        wf_Find_CA();
}

void TfLE5163::wf_Display()
{
    if (!searchDatesGiven(ADDDAT_SA))
        return;
    // A waybill inside two ranges is listed once.
    QString sql = listSelect() + u"WHERE A.GIPDAT BETWEEN :FROM AND :TO AND A.CUSCDE = '미등록' "_s;
    if (!DUNCDE1_SA->text().trimmed().isEmpty())
        sql += u"AND A.DUNCDE = :DUNCDE "_s;
    // %1 is replaced by the SABUNN to compare with, either a literal or the bound parameter.
    // Waybill 1234567890123 is compared as 12345678901 and fits a range from 12345678900 to
    // 12345678999.
    const QString inRange = u"EXISTS (SELECT 1 FROM J126 K WHERE K.FRMSLN <= SUBSTRING(A.DUNCDE, 1, 11) "
                            u"AND K.TOOSLN >= SUBSTRING(A.DUNCDE, 1, 11) AND K.SABUNN = %1) "_s;
    // Here the range is sought under a fixed SABUNN, not the chosen agency. The agency must match
    // otherwise: as ENTCDE of the waybill, or as GIPDAE of an L222 row with the same date and
    // number.
    if (RG1->checkedId() == 1)
        sql += u"AND "_s + inRange.arg(u"''"_s) +
               u"AND (A.ENTCDE = :SABUNN OR EXISTS (SELECT 1 FROM L222 C WHERE C.ADDDAT = A.ADDDAT "
               u"AND C.DUNCDE = A.DUNCDE AND C.GIPDAE = :SABUNN)) "_s;
    else
        sql += u"AND "_s + inRange.arg(u":SABUNN"_s);
    // DUNCDE is passed even when its condition was left out; the dates and the agency are left to
    // loadList. A negative count ends the search without the no-data message.
    const int rows = loadList(sql, {{u"DUNCDE"_s, DUNCDE1_SA->text().trimmed()}});
    if (rows < 0)
        return;
    if (rows == 0) {
        info(u"조건에 만족하는 데이타가 없습니다."_s, ADDDAT_SA);
        return;
    }
    // Moves the focus into MR, which fires MREnter; with rows listed that does not search again.
    DUNCDE_MR->setFocus();
}

// Fills in the receiver from a waybill of the same customer and receiver name that has PIKCHK '1'.
void TfLE5163::MEMNME_MRExit()
{
    if (CUSCDE_MR->text().isEmpty() || MEMNME_MR->text().isEmpty())
        return;
    // One filled field among postcode, address and the two phones stops the look-up, so typed data
    // is not overwritten. OWNAD2 is not part of this test.
    if (!OWNZIP_MR->text().isEmpty() || !OWNAD1_MR->text().isEmpty() || !OWNTEL_MR->text().isEmpty() ||
        !MODTEL_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    TXDataset qry(fKDM->db);
    qry.setSQL(u"SELECT OWNZIP, OWNAD1, OWNAD2, OWNTEL, MODTEL FROM L111 WHERE CUSCDE = :CUSCDE AND MEMNME = "
               u":MEMNME "
               u"AND PIKCHK = '1' LIMIT 1"_s);
    qry.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    qry.setParam(u"MEMNME"_s, MEMNME_MR->text());
    if (!qry.Open()) {
        qCDebug(lcWaybills) << "receiver look-up failed";
        return;
    }
    // Without a match each field is set to an empty text; in effect this clears OWNAD2, since the
    // other four were empty already.
    const bool found = !qry.IsEmpty();
    const auto field = [&](const QString &name) {
        return found ? qry.FieldByName(name).AsString() : QString();
    };
    OWNZIP_MR->setText(field(u"OWNZIP"_s));
    OWNAD1_MR->setText(field(u"OWNAD1"_s));
    OWNAD2_MR->setText(field(u"OWNAD2"_s));
    OWNTEL_MR->setText(field(u"OWNTEL"_s));
    MODTEL_MR->setText(field(u"MODTEL"_s));
}

void TfLE5163::SNDAD1_MRExit()
{
    if (!SNDZIP_MR->text().isEmpty())
        return;
    // The message appears only if Busy is granted, so an exit raised while another handler holds
    // it stays quiet.
    Busy busy(this);
    if (busy)
        confirm(u" 해당 우편번호가 맞지 않습니다.  조회하여 다시 입력해주세요..  "_s, u"확인"_s, SNDZIP_MR);
}

// Leaving this field during an edit saves the waybill. Otherwise the focus returns to the customer
// code, with gSkipKeyMove raised beforehand if the list has rows.
void TfLE5163::ITMAMT_MRExit()
{
    if (editing()) {
        wf_Save_CA();
        return;
    }
    if (grd->RecordCount() > 0)
        gSkipKeyMove = true;
    CUSCDE_MR->setFocus();
}

void TfLE5163::sb_MRClick()
{
    if (DUNCDE_MR->text().isEmpty())
        return;
    if (framework::MainForm *main = framework::mainForm())
        main->openTracking(DUNCDE_MR->text(), this);
}

void TfLE5163::wf_Cancel_CA()
{
    // Area and edit state are read before the base class cancels, since the cancel may change both
    // and the focus depends on how things stood.
    const TAreaMode am = CA->GetCurAreaMode();
    const bool wasEditing = editing();
    WaybillEntryForm::wf_Cancel_CA();
    // The cast gives both branches one pointer type, as the two fields are of different classes.
    if (am == amMR)
        (wasEditing && grd->RecordCount() > 0 ? static_cast<QWidget *>(CUSCDE_MR) : ADDDAT_SA)->setFocus();
    else if (am == amDG)
        CUSCDE_MR->setFocus();
}

// An error from the start or the update returns before any commit; only a successful update
// reaches commitWithProgress.
platform::Result<> TfLE5163::writeCompletion()
{
    KdmTransaction tx(fKDM->db);
    platform::Result<> done = begun(tx);
    if (done)
        done = updateMaster();
    if (!done)
        return done;
    return commitWithProgress(tx);
}

void TfLE5163::wf_Save_CA()
{
    // Filled by saveMayStart and kept in this scope, so the busy state lasts until the save
    // returns on whichever path.
    std::optional<Busy> busy;
    if (!saveMayStart(busy))
        return;
    QString takcde;
    if (!customerCourier(&takcde)) {
        info(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, CUSCDE_MR);
        return;
    }
    if (!refineReceiver(takcde, false))
        return;
    // A closed month stops the save; without a closed month nothing is said.
    if (monthClosed(CUSCDE_MR))
        return;
    if (DUNCDE_MR->text().isEmpty()) {
        info(u"송장번호를 입력하여 주세요 ."_s, DUNCDE_MR);
        return;
    }
    if (!MR->ChkTransValidation())
        return;
    // A quantity of 0 or -2 becomes 1 before the fee check and the write.
    if (ORDQTY_MR->Value() <= 0)
        ORDQTY_MR->setValue(1);
    if (!feeAccepted())
        return;
    // The cleaned postcode is put back before its length is tested, so after a refusal the field
    // shows the value that was judged.
    const QString zip = cleanZip(OWNZIP_MR->text());
    OWNZIP_MR->setText(zip);
    if (!zipLengthOk(zip)) {
        info(u"수화인 우편번호 형식이 잘못되었습니다."_s, OWNZIP_MR);
        return;
    }
    joinAddresses();
    stampEntry();
    // Reloaded for the customer now on the waybill, before a missing sorting class is worked out;
    // a class already present is kept.
    if (gUserClass != u"거래처"_s)
        reloadCourierSettings(CUSCDE_MR->text());
    if (BUNRUU_MR->text().isEmpty())
        setSortingClass();
    // The screen completes rows; it never inserts one.
    if (CA->GetCurStateMode() == smInsert)
        return;
    if (const platform::Result<> written = writeCompletion(); !written) {
        qCDebug(lcWaybills).noquote() << "unregistered waybill not completed:" << written.error();
        info(saveFailureText(written.error(), u"데이타 저장중 오류가 발생하였습니다."_s), CUSCDE_MR);
        return;
    }
    // Reached only after the commit. A failed write returns earlier, leaving list and mode as they
    // were so that the save can be repeated.
    grd->GridByDataAdd(MR);
    keepSaved();
    CA->SetCurStateMode(smBrowse);
}
