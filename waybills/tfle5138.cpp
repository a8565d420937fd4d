/*
 * Builds and runs the entry form for hand-written waybills, kept in L111. A search by receipt
 * dates and agency fills the grid, the current row is edited in the area MR, and New or an already
 * stored number typed into MR decides whether Save inserts or updates. Save goes through
 * checkBeforeWrite, which may also rewrite fields of MR, and then writeWaybill, which does its
 * writing under one hold and commits last. The navigator's state mode is shared by these steps, as
 * are the previous values kept by the edits: they tell a changed number, date or link from the
 * loaded one. Values ticked as fixed have to be read before MR is cleared or reloaded.
 */
#include "tfle5138.h"

#include "framework/areas/areavalidation.h"
#include "framework/areas/checkedcodefield.h"
#include "framework/areas/tkclabel.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/txdataset.h"
#include "renumbering.h"
#include "shell/tfkdm.h"
#include "tfle5138w.h"
#include "waybillrules.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

// Defined for the side effect of its initialiser: the class is registered during static
// initialisation, and the bool is not read afterwards in this file.
static const bool registered = framework::formclasses::add<TfLE5138>(u"TfLE5138"_s);

namespace {

// Shown when a lookup made by the checks cannot be read and when a delete fails; a failed write
// gets its text from saveFailureText instead.
const QString kSaveFailed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;

} // namespace

// The widgets are declared in the order they appear, and the handlers are connected last, once the
// edits they use exist.
TfLE5138::TfLE5138() : WaybillEntryForm(u"LE5138"_s, u"수기 운송장 등록"_s)
{
    // Search: the receipt dates and the agency.
    declareBarAndSearch(TButtonSet{FindB, NewB, SaveB, CancelB, DeleteB, CloseB}, 4);
    declareDateRange(SA, u"접수일자"_s);
    LB_giisaa = new QLabel(u"지사코드"_s, SA);
    SA->addWidget(LB_giisaa);
    // Offers staff of departments 601 and 401 without an end date; both an empty text and NULL
    // count as no end date.
    const auto agency = addCheckedCodeField(SA, u"SABUNN"_s, u"배송사원"_s,
                                            u"select SABUNN[사번], KORNME[사원명] from L101 WHERE DPTCDE IN "
                                            u"('601', '401') AND (ENDDAT = '' OR ENDDAT IS NULL) "_s,
                                            u"L101"_s, u"SABUNN"_s, 20, {.required = true},
                                            {.nameField = u"KORNME"_s, .nameLength = 20, .place = {}});
    SABUNN_SA = agency.code;
    KORNME_SA = agency.name;
    CB_M = new QCheckBox(u"미등록 송장만 보기"_s, SA);
    CB_M->setObjectName(u"CB_M"_s);
    SA->addWidget(CB_M);

    // The waybill.
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L111"_s});
    MR->setFieldColumns(3);
    DUNCDE_MR = MR->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"송장번호"_s, .FieldType = ftPrimaryKey, .Length = 13});
    DUNCDE_MR->setMinimumWidth(DUNCDE_MR->fontMetrics().horizontalAdvance(u"0000000000000"_s) + 12);
    // Refuses hyphens and letters as they are typed. An empty text still matches the pattern, so a
    // missing number is caught in checkBeforeWrite.
    DUNCDE_MR->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), DUNCDE_MR));
    CB2 = new QCheckBox(u"자동생성"_s, MR);
    CB2->setObjectName(u"CB2"_s);
    MR->addWidget(CB2);
    auto *numberNote = new QLabel(u"송장번호는 - 없이 입력하고, 입력할 때마다 신규(F3)를 누르세요."_s, MR);
    numberNote->setWordWrap(true);
    MR->addWidget(numberNote);
    // The list shows the waybill that names this one as its follow-up, a
    // value of that other row: the save writes it only when it was typed.
    NEWCDE_MR = MR->addEdit(
        {.FieldName = u"NEWCDE"_s, .Title = u"원송장번호"_s, .TransactionType = ttNone, .Length = 13});
    // The label is a separate widget; it is kept so that setNewcdeVisible can hide it together
    // with the edit.
    klNEWCDE = NEWCDE_MR->GetAttribute()->LabelControl;
    ADDDAT_MR = MR->addCalEdit({.FieldName = u"ADDDAT"_s, .Title = u"접수일자"_s, .IsChkPilsoo = true});
    ADDDAT_MR->setReadOnly(true);
    ADDDAT_MR->setEnabled(false);
    // Disabled and never filled on a new waybill: a required check would refuse every new one.
    GIPDAT_MR = MR->addCalEdit({.FieldName = u"GIPDAT"_s, .Title = u"집하일자"_s});
    for (TkcCalEdit *e : {ADDDAT_MR, GIPDAT_MR})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"0000-00-00"_s) + 40);
    MR->nextRow();
    declareParties();
    MR->nextRow();
    RG_GUBUN->setParent(MR);
    MR->addWidget(RG_GUBUN, QString(), 2);
    auto *fixed = new QWidget(MR);
    // Each entry pairs the address of a member pointer with its caption, so the loop can create
    // the box and store it in the member. The order here is the order on screen, which differs
    // from the numbering of the names.
    const std::pair<QCheckBox **, QString> fixes[] = {{&CB1, u"거래처"_s},
                                                      {&cb1_3, u"송화인"_s},
                                                      {&cb1_1, u"수량"_s},
                                                      {&cb1_2, u"정산구분"_s},
                                                      {&cb1_4, u"배송비"_s}};
    QList<Item> fixedRow{u"고정:"_s};
    for (const auto &[box, text] : fixes) {
        *box = new QCheckBox(text, fixed);
        fixedRow << *box;
    }
    // The names can be set only after the loop, which is what gives these pointers their boxes.
    CB1->setObjectName(u"CB1"_s);
    cb1_1->setObjectName(u"cb1_1"_s);
    cb1_2->setObjectName(u"cb1_2"_s);
    cb1_3->setObjectName(u"cb1_3"_s);
    cb1_4->setObjectName(u"cb1_4"_s);
    fixedRow << Stretch{};
    Group(fixed, Row(fixedRow).margins(0));
    MR->addWidget(fixed, QString(), 1);

    MR->nextRow();
    declareHiddenFields();

    declareList(true);
    connect(grd, &TktGrid::OnRowChanged, this, [this] { grdRowChanged(); });

    body()->addWidget(SA);
    body()->addWidget(MR);
    body()->addWidget(DG, 1);

    connectEntryHandlers();
    connect(DUNCDE_MR, &TkcEdit::OnExit, this, [this] { DUNCDE_MRExit(); });
    connect(NEWCDE_MR, &TkcEdit::OnExit, this, [this] { NEWCDE_MRExit(); });
    connect(MODTEL_MR, &TkcEdit::OnExit, this, [this] { MODTEL_MRExit(); });
    connect(CUSCDE_MR, &TkcPopEdit::OnChange, this, [this] { CUSCDE_MRChange(); });
    // Ticking the box locks the number edit and unticking releases it; checkBeforeWrite relies on
    // this when it unticks the box and then moves the focus to the number.
    connect(CB2, &QCheckBox::toggled, this, [this](bool on) { DUNCDE_MR->setEnabled(!on); });
}

bool TfLE5138::wf_SongJangNumber_Chk(const QString &number)
{
    return checkDigitOk(number);
}

void TfLE5138::setNewcdeVisible(bool visible)
{
    NEWCDE_MR->setVisible(visible);
    if (klNEWCDE)
        klNEWCDE->setVisible(visible);
}

// Adapts the form to the user's department. Both 601 and 401 lose the delete button; 601 also
// loses the waybill kind choice, which Save then takes as index 0. A 401 user is tied to their own
// code as the agency and does not see the original waybill number. Other departments keep the
// buttons declared in the constructor.
void TfLE5138::wf_InitForm()
{
    initCommon();
    GIPDAT_MR->setEnabled(false);
    LB_giisaa->setText(u"대리점"_s);
    if (gDPTCDE == u"601"_s) {
        CA->setVisibleButtons(TButtonSet{FindB, NewB, SaveB, CancelB, CloseB});
        RG_GUBUN->setVisible(false);
    } else if (gDPTCDE == u"401"_s) {
        setGubunIndex(0);
        CA->setVisibleButtons(TButtonSet{FindB, NewB, SaveB, CancelB, PrintB, CloseB});
        setNewcdeVisible(false);
        SABUNN_SA->setText(gSABUNN);
        KORNME_SA->setText(gKORNME);
        SABUNN_SA->setEnabled(false);
    }
    CA->SetCurStateMode(smBrowse);
}

// HANCDE "2" is index 1 and any other text, empty included, is index 0. wf_Save_CA makes the
// reverse translation, so the two must be changed together.
void TfLE5138::showGubunOfRow()
{
    setGubunIndex(HANCDE_MR->text() == u"2"_s ? 1 : 0);
}

// Follows the user's own moves in the grid only. Without the focus check, rows changed by code
// would also reset the kind; wf_Display sets it itself after loading.
void TfLE5138::grdRowChanged()
{
    if (grd->hasFocus() && grd->RecordCount() > 0)
        showGubunOfRow();
}

// Lists waybills whose first eleven digits fall in a range of the agency. For 1234567890123 the
// compared part is 12345678901, so a range from 12345678900 to 12345678999 includes it.
void TfLE5138::wf_Display()
{
    if (!searchDatesGiven(SNDNME_MR))
        return;
    // A waybill in two ranges of the agency is listed once.
    QString sql =
        listSelect() +
        u"WHERE A.ADDDAT BETWEEN :FROM AND :TO AND EXISTS (SELECT 1 FROM J126 K WHERE K.SABUNN = :SABUNN "
        u"AND K.FRMSLN <= SUBSTRING(A.DUNCDE, 1, 11) AND K.TOOSLN >= SUBSTRING(A.DUNCDE, 1, 11)) "_s;
    // Ticked, the list holds just the rows with the placeholder customer '미등록', whatever their
    // ADMCHH; unticked, it leaves them out and takes ADMCHH 993 and 999. checkBeforeWrite refuses
    // that placeholder, so such a row needs a real customer before it can be saved.
    sql += CB_M->isChecked() ? u"AND A.CUSCDE = '미등록' "_s
                             : u"AND A.ADMCHH IN (993, 999) AND A.CUSCDE <> '미등록' "_s;
    // A negative result ends the search without a further message here; zero is a search that ran
    // and found nothing.
    const int rows = loadList(sql);
    if (rows < 0)
        return;
    if (rows == 0) {
        info(u"조회된 자료가 없습니다."_s);
        return;
    }
    (CB2->isChecked() ? static_cast<QWidget *>(SNDNME_MR) : DUNCDE_MR)->setFocus();
    showGubunOfRow();
}

// Starts a new waybill, carrying over the values ticked as fixed. Without an agency the area is
// still cleared, but the form does not enter insert mode.
void TfLE5138::wf_New_CA()
{
    setGubunIndex(-1);
    // Must come before clearData, which would wipe the values to be carried over.
    const Kept kept = keptValues();
    MR->clearData();
    if (SABUNN_SA->text().isEmpty()) {
        info(u"대리점을 입력하여 주세요.."_s, SABUNN_SA);
        gSkipKeyMove = false;
        return;
    }
    setGubunIndex(0);
    setNewcdeVisible(false);
    CA->SetCurStateMode(smInsert);
    ADDDAT_MR->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    restoreParties(kept);
    // With the customer fixed but not the sender, the customer's name serves as the sender's name.
    // When the sender is fixed too, restoreParties has already put the kept name there.
    if (!cb1_3->isChecked() && CB1->isChecked())
        SNDNME_MR->setText(kept.cusnme);
    // Quantity falls back to 1 and the fee to 0 when they are not fixed.
    ORDQTY_MR->setValue(cb1_1->isChecked() ? kept.qty : 1);
    if (cb1_2->isChecked()) {
        WIPGBN_MR->setText(kept.wipgbn);
        WIPGBNDSC_MR->setText(kept.wipgbnName);
    }
    ITMAMT_MR->setValue(cb1_4->isChecked() ? kept.fee : 0);
    DUNCDE_MR->setFocus();
}

// The order matters: keptValues stores the texts in it and restoreParties puts them back by
// position.
QList<TkcCustomEdit *> TfLE5138::senderEdits() const
{
    return {SNDNME_MR, SNDZIP_MR, SNDAD1_MR, SNDADD_MR, SNDTEL_MR, SNDMOD_MR};
}

// Copies the values whether or not they are ticked as fixed; the callers and restoreParties look
// at the boxes when putting them back.
TfLE5138::Kept TfLE5138::keptValues() const
{
    Kept kept{.cuscde = CUSCDE_MR->text(),
              .cusnme = CUSNME_MR->text(),
              .qty = ORDQTY_MR->Value(),
              .fee = ITMAMT_MR->Value(),
              .wipgbn = WIPGBN_MR->text(),
              .wipgbnName = WIPGBNDSC_MR->text()};
    for (TkcCustomEdit *e : senderEdits())
        kept.sender << e->text();
    return kept;
}

// Restores customer and sender only. Quantity, fare class and fee stay with the callers because
// their fallback differs: a new waybill gets defaults, while a loaded one keeps its stored values.
void TfLE5138::restoreParties(const Kept &kept)
{
    if (CB1->isChecked()) {
        CUSCDE_MR->setText(kept.cuscde);
        CUSNME_MR->setText(kept.cusnme);
    }
    if (!cb1_3->isChecked())
        return;
    const QList<TkcCustomEdit *> edits = senderEdits();
    // Relies on kept.sender holding one text for each edit, as keptValues builds it; a shorter
    // list would be read past its end.
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(kept.sender.at(i));
}

// Turns an entry into a correction when the typed number is already stored. If the user agrees,
// the stored row is loaded, fixed values are laid over it and the form goes to edit mode; if not,
// the entry is cancelled. An unknown number, or a lookup that cannot be opened, leaves the entry
// as it was.
void TfLE5138::DUNCDE_MRExit()
{
    if (!editing())
        return;
    Busy busy(this);
    if (!busy)
        return;
    const QString number = DUNCDE_MR->text();
    if (number.contains(u'-')) {
        info(u"송장번호에  - 를 빼주세요.."_s, DUNCDE_MR);
        return;
    }
    if (number.isEmpty())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(listSelect() + u"WHERE A.DUNCDE = :DUNCDE"_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open() || q.IsEmpty())
        return;
    if (!ask(u"기존의 입력된 자료가 존재 합니다 ..?\r수정 입력을 하시겠습니까."_s, u"수정"_s)) {
        wf_Cancel_CA();
        return;
    }
    // Taken before MoveToWorkR replaces the contents of MR with the stored row.
    const Kept kept = keptValues();
    grd->SelectFromDB2(&q);
    grd->MoveToWorkR(1);
    restoreParties(kept);
    if (cb1_1->isChecked())
        ORDQTY_MR->setValue(kept.qty);
    if (cb1_4->isChecked())
        ITMAMT_MR->setValue(kept.fee);
    if (cb1_2->isChecked()) {
        // The remembered fare class is what is written; the edits show the loaded one.
        WIPGBN_MR->SetPriviousValue(WIPGBN_MR->text());
        // The previous value has to be recorded from the loaded text before this line replaces it;
        // that way a fixed class differing from the stored one shows up as a change.
        WIPGBN_MR->setText(kept.wipgbn);
        WIPGBNDSC_MR->setText(kept.wipgbnName);
    }
    // ADMSER is set here because Save sets it only for inserts, and this row will be saved as an
    // update.
    ADMCHH_MR->setValue(993);
    ADMSER_MR->setValue(1);
    PIKCHK_MR->setText(u"1"_s);
    CA->SetCurStateMode(smEdit);
    showGubunOfRow();
    if (cb1_3->isChecked())
        MODTEL_MR->setFocus();
}

// Fills in the sender's name once the customer code has its full seven characters. A name already
// present is never overwritten; a code not found, or a failed read, leaves the name empty.
void TfLE5138::CUSCDE_MRChange()
{
    if (!editing() || CUSCDE_MR->text().size() != 7 || !SNDNME_MR->text().isEmpty())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CUSNME FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    SNDNME_MR->setText(q.Open() && !q.IsEmpty() ? q.FieldByName(u"CUSNME"_s).AsString() : QString());
}

// Takes over data from the original waybill. An empty number finds no row because the query
// excludes it, and priorCollected decides whether the found row may be used.
void TfLE5138::NEWCDE_MRExit()
{
    Busy busy(this);
    if (!busy)
        return;
    const QString prior = NEWCDE_MR->text();
    TXDataset q(fKDM->db);
    q.setSQL(
        u"SELECT A.MEMNME, A.OWNZIP, A.OWNAD1, A.OWNAD2, A.OWNTEL, A.MODTEL, A.INNEND, A.SNDNME, A.SNDZIP, "
        u"A.SNDAD1, A.SNDTEL, A.SNDMOD, A.ITMLST, A.NEWCDE, B.CUSCDE, B.CUSNME, B.CUSZIP, B.CUSADD, B.CUSTEL "
        u"FROM L111 A LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) WHERE A.DUNCDE = :DUNCDE AND A.DUNCDE <> ''"_s);
    q.setParam(u"DUNCDE"_s, prior);
    if (!q.Open() || !priorCollected(q, prior, NEWCDE_MR))
        return;
    const auto field = [&](const QString &name) { return q.FieldByName(name).AsString(); };
    // An original is refused only if the follow-up it names still exists as a waybill; a number
    // left over from a removed one does not block it. writeWaybill checks the follow-up again
    // under its hold.
    if (!field(u"NEWCDE"_s).isEmpty()) {
        TXDataset follow(fKDM->db);
        follow.setSQL(u"SELECT 1 FROM L111 WHERE DUNCDE = :DUNCDE"_s);
        follow.setParam(u"DUNCDE"_s, field(u"NEWCDE"_s));
        if (follow.Open() && !follow.IsEmpty()) {
            MR->clearData();
            CA->SetCurStateMode(smBrowse);
            info(u"이미 처리된 송장입니다.."_s, NEWCDE_MR);
            return;
        }
    }
    CUSCDE_MR->setText(field(u"CUSCDE"_s));
    CUSNME_MR->setText(field(u"CUSNME"_s));
    // For index 1 the parties are copied as they stand, receiver to receiver and sender to sender.
    // For index 0 only the customer is taken over.
    if (gubunIndex() == 1) {
        MEMNME_MR->setText(field(u"MEMNME"_s));
        OWNZIP_MR->setText(field(u"OWNZIP"_s));
        OWNAD1_MR->setText(field(u"OWNAD1"_s));
        OWNAD2_MR->setText(field(u"OWNAD2"_s));
        OWNTEL_MR->setText(field(u"OWNTEL"_s));
        MODTEL_MR->setText(field(u"MODTEL"_s));
        ITMLST_MR->setText(field(u"ITMLST"_s));
        // The customer's own details stand in for the sender only if name, address and telephone
        // are all blank; one of them filled is enough to keep the original's sender.
        if (field(u"SNDNME"_s).isEmpty() && field(u"SNDAD1"_s).isEmpty() && field(u"SNDTEL"_s).isEmpty()) {
            SNDNME_MR->setText(field(u"CUSNME"_s));
            SNDZIP_MR->setText(field(u"CUSZIP"_s));
            SNDAD1_MR->setText(field(u"CUSADD"_s));
            SNDTEL_MR->setText(field(u"CUSTEL"_s));
        } else {
            SNDNME_MR->setText(field(u"SNDNME"_s));
            SNDZIP_MR->setText(field(u"SNDZIP"_s));
            SNDAD1_MR->setText(field(u"SNDAD1"_s));
            SNDTEL_MR->setText(field(u"SNDTEL"_s));
            SNDMOD_MR->setText(field(u"SNDMOD"_s));
        }
    }
    DUNCDE_MR->setFocus();
}

// Offers recent receivers of the same customer with the typed mobile number, to save retyping the
// address. It runs for index 0, or where the kind choice is hidden.
void TfLE5138::MODTEL_MRExit()
{
    if ((!RG_GUBUN->isHidden() && gubunIndex() != 0) || CUSCDE_MR->text().isEmpty() ||
        MODTEL_MR->text().isEmpty())
        return;
    // One receiver field already filled stops the lookup, so a choice from the list cannot
    // overwrite typed data.
    if (!OWNZIP_MR->text().isEmpty() || !OWNAD1_MR->text().isEmpty() || !MEMNME_MR->text().isEmpty() ||
        !OWNTEL_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    TXDataset qry(fKDM->db);
    qry.setSQL(
        u"SELECT OWNZIP, MEMNME, OWNAD1, OWNAD2, OWNTEL, MODTEL, MAX(ADDDAT) AS ADDDAT, MAX(DUNCDE) AS "
        u"DUNCDE "
        u"FROM L111 WHERE ADDDAT > :SINCE AND CUSCDE = :CUSCDE AND (MODTEL = :MODTEL OR MODTEL = :DIGITS) "
        u"AND PIKCHK = '1' GROUP BY CONCAT(OWNADD, OWNAD2) ORDER BY ADDDAT DESC LIMIT 10"_s);
    qry.setParam(u"SINCE"_s, gf_AddDays(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s), -30));
    qry.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    qry.setParam(u"MODTEL"_s, MODTEL_MR->text());
    // Finds numbers stored without hyphens as well: a typed 12-34 matches both 12-34 and 1234.
    // Typed without hyphens, it matches just the plain form.
    qry.setParam(u"DIGITS"_s, QString(MODTEL_MR->text()).remove(u'-'));
    if (!qry.Open()) {
        qCDebug(lcWaybills) << "recent receivers not read";
        return;
    }
    if (qry.IsEmpty())
        return;
    auto *popup = new TfLE5138W(this);
    // The popup gets a pointer to the local query, which stays alive until after ShowModal has
    // returned.
    popup->wf_display(&qry);
    if (popup->ShowModal() == mrOk) {
        const TfLE5138W::Receiver r = popup->chosen();
        MEMNME_MR->setText(r.name);
        OWNZIP_MR->setText(r.zip);
        OWNAD1_MR->setText(r.address1);
        OWNAD2_MR->setText(r.address2);
        OWNTEL_MR->setText(r.telephone);
        MODTEL_MR->setText(r.mobile);
    }
}

// Returns false at the first refusal, before anything is written to the database. It is more than
// a test: it can untick the automatic number box, and joinAddresses and refineReceiver work on the
// area before its final validation.
bool TfLE5138::checkBeforeWrite(bool inserting)
{
    // The closing month.
    if (monthClosed(SNDNME_MR))
        return false;
    if (CUSCDE_MR->text() == u"미등록"_s) {
        info(u"거래처를 수정하여 주세요 ."_s, CUSCDE_MR);
        return false;
    }
    const QString number = DUNCDE_MR->text();
    if (number.isEmpty()) {
        // There are no automatic manual numbers: every one is printed on its waybill.
        info(CB2->isChecked() ? u"수기 송장번호는 자동생성할 수 없습니다. 송장번호를 입력하여 주세요."_s
                              : u"송장번호를 입력하여 주세요 ."_s,
             DUNCDE_MR);
        // Unticking comes first because it enables the number edit through the toggled connection;
        // a disabled edit could not take the focus.
        if (CB2->isChecked()) {
            CB2->setChecked(false);
            DUNCDE_MR->setFocus();
        }
        return false;
    }
    if (!wf_SongJangNumber_Chk(number)) {
        info(u"송장번호를 잘못 입력 하였습니다."_s, DUNCDE_MR);
        return false;
    }
    // The agency's ranges in use; an agency without any is not limited.
    TXDataset ranges(fKDM->db);
    ranges.setSQL(u"SELECT SABUNN, FRMSLN, TOOSLN FROM J126 WHERE SABUNN = :SABUNN AND ENDCHK = '사'"_s);
    ranges.setParam(u"SABUNN"_s, SABUNN_SA->text());
    if (!ranges.Open()) {
        info(kSaveFailed, SNDNME_MR);
        return false;
    }
    if (!ranges.IsEmpty()) {
        // Ranges are compared without the last digits of a thirteen-digit number. Eleven digits do
        // not fit in 32 bits, hence the 64-bit value.
        const qint64 leading = number.left(11).toLongLong();
        bool inside = false;
        for (ranges.First(); !ranges.Eof() && !inside; ranges.Next())
            inside = ranges.FieldByName(u"FRMSLN"_s).AsInteger() <= leading &&
                     leading <= ranges.FieldByName(u"TOOSLN"_s).AsInteger();
        if (!inside) {
            info(u"할당되신 수기 송장 권역대가 아닙니다."_s, DUNCDE_MR);
            return false;
        }
    }
    if (!NEWCDE_MR->text().isEmpty()) {
        TXDataset prior(fKDM->db);
        prior.setSQL(u"SELECT 1 FROM L111 WHERE DUNCDE = :DUNCDE"_s);
        prior.setParam(u"DUNCDE"_s, NEWCDE_MR->text());
        if (!prior.Open()) {
            info(kSaveFailed, SNDNME_MR);
            return false;
        }
        if (prior.IsEmpty()) {
            info(u"존재하지 않은 원송장번호 입니다."_s, NEWCDE_MR);
            return false;
        }
    }
    if (!feeAccepted())
        return false;
    joinAddresses();

    // The courier found for the customer is passed on to refineReceiver, so this lookup has to
    // succeed first.
    QString takcde;
    if (!customerCourier(&takcde)) {
        info(kSaveFailed, SNDNME_MR);
        return false;
    }
    if (!refineReceiver(takcde))
        return false;
    // Placed after the address and receiver steps so that it judges the fields as they will be
    // written.
    if (!MR->ChkTransValidation()) {
        SNDNME_MR->setFocus();
        return false;
    }
    // Checked early for new waybills only. A changed number on an existing row is checked in
    // writeWaybill, under the same hold as the renaming.
    if (inserting && MR->ChkDuplication()) {
        refuseTakenNumber();
        return false;
    }
    return true;
}

// Writes the waybill, its link to the original and any change of number as one unit. For the two
// refusals it sets refused and returns a failure with empty text, so the caller must look at
// refused before the error. Each early return leaves before the commit at the end.
platform::Result<> TfLE5138::writeWaybill(bool inserting, Refused *refused)
{
    TRemoteDBDatabase *db = fKDM->db;
    // The serial is read and its row written while no other client takes one.
    WriteHold hold;
    platform::Result<> done = beginWrite(hold, inserting);
    if (done && inserting)
        done = takeSerial();
    if (!done)
        return done;
    const QString prior = NEWCDE_MR->text();
    const QString number = DUNCDE_MR->text();
    // The number the row was loaded with; if it differs from the edit during an update, the
    // waybill is being renumbered.
    const QString before = DUNCDE_MR->GetPriviousValue();
    if (!prior.isEmpty()) {
        // The prior's follow-up is this waybill, or one another window made meanwhile.
        const platform::Result<QString> follow = followUpOf(prior);
        if (!follow)
            return platform::failureOf(follow);
        // The old number is accepted too: when a linked waybill is renumbered, its original still
        // names it by that number until the update below.
        if (!follow->isEmpty() && *follow != number && *follow != before) {
            *refused = Refused::PriorHasFollowUp;
            return platform::failure({});
        }
        done = exec(db, u"UPDATE L111 SET NEWCDE = :NEWCDE WHERE DUNCDE = :DUNCDE"_s,
                    {{u"NEWCDE"_s, number}, {u"DUNCDE"_s, prior}});
        if (!done)
            return done;
    }
    // A new number keeps the row's columns the area does not hold, and every row of the waybill;
    // another waybill's number is refused.
    if (!inserting && !before.isEmpty() && before != number) {
        const platform::Result<NumberUse> use = numberInUse(db, number);
        if (!use)
            return platform::failureOf(use);
        if (*use == NumberUse::Taken) {
            *refused = Refused::NumberTaken;
            return platform::failure({});
        }
        // Renaming comes before updateMaster and the link update, since the latter looks for the
        // row under the new number. With old number A and new number B, A becomes B, its companion
        // rows follow, and then B is updated. ADDDAT can serve as part of the key because Save
        // refuses a changed receipt date.
        done = exec(db, u"UPDATE L111 SET DUNCDE = :NEW WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD"_s,
                    {{u"NEW"_s, number}, {u"OLD"_s, before}, {u"ADDDAT"_s, ADDDAT_MR->valueText()}});
        if (done)
            done = moveCompanions(db, ADDDAT_MR->valueText(), before, number);
        if (!done)
            return done;
    }
    done = inserting ? exec(db, MR->MakeTransSQL(tmInsert)) : updateMaster();
    // NEWCDE is declared with ttNone, so it needs a statement of its own. The link is thereby kept
    // in both rows: the original names this waybill and this one names the original. An unchanged
    // value is not written.
    if (done && prior != NEWCDE_MR->GetPriviousValue())
        done = exec(db, u"UPDATE L111 SET NEWCDE = :NEWCDE WHERE ADDDAT = :ADDDAT AND DUNCDE = :DUNCDE"_s,
                    {{u"NEWCDE"_s, prior}, {u"ADDDAT"_s, ADDDAT_MR->valueText()}, {u"DUNCDE"_s, number}});
    if (!done)
        return done;
    return commitWithProgress(*hold.tx);
}

// Settles the derived fields, runs the checks, writes, and only then brings the grid up to date.
// In browse mode there is nothing to save and it returns.
void TfLE5138::wf_Save_CA()
{
    Busy busy(this);
    if (!busy)
        return;
    if (!wf_Input_Chk())
        return;
    if (inBrowse())
        return;
    // Has to precede the test for a missing choice below, or users who cannot see the choice would
    // be asked to make it.
    if (gDPTCDE == u"401"_s || RG_GUBUN->isHidden())
        setGubunIndex(0);
    const bool inserting = CA->GetCurStateMode() == smInsert;
    if (!inserting) {
        // The receipt date is part of the key used in the update statements, so a changed one
        // cancels the edit instead of being written.
        if (ADDDAT_MR->valueText() != ADDDAT_MR->GetPriviousValue()) {
            ShowMessageDlg(u"접수일자는 수정 불가 입니다."_s, dkInformation, {dlgYes}, this, u"수정 불가"_s);
            wf_Cancel_CA();
            SNDNME_MR->setFocus();
            return;
        }
        if (!ask(
                u"기존의 입력된 자료를 수정하시겠습니까 ..?\r새로운 주문을 입력하시려면 신규(F3) 버튼을 선택하여 주세요."_s,
                u"수정"_s)) {
            wf_Cancel_CA();
            return;
        }
    }
    if (gubunIndex() < 0) {
        ShowMessageDlg(u"송장구분을 선택하세요"_s, dkInformation, {dlgYes}, this, u"송장구분"_s);
        RG_GUBUN->setFocus();
        return;
    }
    HANCDE_MR->setText(gubunIndex() == 1 ? u"2"_s : QString());
    PIKCHK_MR->setText(u"1"_s);
    ADMCHH_MR->setValue(993);
    // An existing row keeps its ADMSER when it is corrected.
    if (inserting)
        ADMSER_MR->setValue(1);
    if (!checkBeforeWrite(inserting))
        return;
    if (ORDQTY_MR->Value() <= 0)
        ORDQTY_MR->setValue(1);
    stampEntry();
    if (gUserClass != u"거래처"_s)
        reloadCourierSettings(CUSCDE_MR->text());
    // A corrected waybill that already has a sorting class keeps it; a new one has it set afresh.
    if (inserting || BUNRUU_MR->text().isEmpty())
        setSortingClass();
    Refused refused = Refused::No;
    if (const platform::Result<> written = writeWaybill(inserting, &refused); !written) {
        if (refused == Refused::NumberTaken) {
            refuseTakenNumber();
            return;
        }
        if (refused == Refused::PriorHasFollowUp) {
            info(u"이미 처리된 송장입니다.."_s, NEWCDE_MR);
            return;
        }
        qCDebug(lcWaybills).noquote() << "manual waybill not saved:" << written.error();
        info(saveFailureText(written.error(), u"데이타 저장중 오류가 발생하였습니다."_s), SNDNME_MR);
        return;
    }
    // Reached only after a successful write, so a refused or failed save leaves the list as it was
    // and the typed values in the area.
    grd->GridByDataAdd(MR);
    keepSaved();
    // Both cases end in browse mode, so the next waybill has to be started with New; after an
    // insert the focus also goes to the sender's name.
    if (inserting) {
        SNDNME_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    } else {
        CA->SetCurStateMode(smBrowse);
    }
}

// Deletes the waybill shown in MR after confirmation, then shows a neighbouring row. It acts only
// when the current area is the entry area or the list.
void TfLE5138::wf_Delete_CA()
{
    const TAreaMode am = CA->GetCurAreaMode();
    if (am != amMR && am != amDG)
        return;
    const QString number = DUNCDE_MR->text();
    if (number.isEmpty())
        return;
    // Customer users are held to waybills from today on; the comparison is of texts, which gives
    // date order for year-first digits.
    if (gUserClass == u"거래처"_s && ADDDAT_MR->valueText() < gToday) {
        info(u"이전 날짜의 자료는 삭제하실 수 없습니다."_s, SNDNME_MR);
        return;
    }
    if (!ask(u"자료를 삭제 하시겠습니까..?"_s, u"삭제"_s))
        return;
    // The companion rows and the waybill go together or not at all.
    if (const platform::Result<> done = deleteWithCompanions(); !done) {
        qCDebug(lcWaybills).noquote() << "manual waybill not deleted:" << done.error();
        info(kSaveFailed, SNDNME_MR);
        return;
    }
    // Cleared only after the delete has succeeded; on failure the waybill stays on screen.
    MR->clearData();
    const int row = grd->CurrentDataRow();
    if (grd->RecordCount() <= 1) {
        grd->ClearAll();
        ADDDAT_SA->setFocus();
    } else {
        // The current row counts from 1, the text array from 0. Deleting row 3 removes index 2 and
        // then shows row 2; deleting row 1 removes index 0 and shows row 1, the former second row.
        grd->DeleteRowTextArray(row - 1);
        grd->SelectFromSelf();
        const int shown = qMax(1, row - 1);
        grd->gotoRow(shown);
        // Loads the row now shown into MR, which was emptied above, so that area and list agree
        // again.
        grd->MoveToWorkR(shown);
    }
    CA->SetCurStateMode(smBrowse);
}
