/*
 * Takes a waybill number from DUNCDE_SA, gives it a reception row in G333 when it has none, and
 * shows that row read-only in MR. Enter in the field and the New button run wf_save_chk and then
 * wf_Display, while Find runs only wf_Display. The tracking::AccidentReception methods reach the
 * same steps from outside. DUNCDE_SA is the shared state: wf_Display takes its number from there,
 * not from the argument of wf_save_chk.
 */
#include "tfge3330.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tracking/trackingscope.h"
#include "tracking/trackingtext.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The bool exists only so that add() runs during static initialisation, which registers the class
// under its name.
static const bool registered = framework::formclasses::add<TfGE3330>(u"TfGE3330"_s);

namespace {

// MySQL's error number for a row that breaks a unique key; wf_save_chk counts it as success.
constexpr int kDuplicateKey = 1062;

// The customer of the number: its waybill's, else its reception's.
const QString kOwnerSql =
    u"SELECT X.DUNCDE FROM (SELECT A.DUNCDE, A.CUSCDE FROM L111 A WHERE A.DUNCDE = :DUNCDE "
    u"UNION ALL SELECT G.DUNCDE, G.CUSCDE FROM G333 G WHERE G.DUNCDE = :DUNCDE) X "
    u"LEFT OUTER JOIN L003 H ON (X.CUSCDE = H.CUSCDE) WHERE 1 = 1 "_s;

} // namespace

TfGE3330::TfGE3330() : TSuperForm(u"GE3330"_s, u"사고접수"_s)
{
    CA = addNavigator({FindB, NewB, CloseB});
    CA->SetBtnCaption(NewB, u"접수"_s);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"G333"_s});
    DUNCDE_SA = SA->addEdit({.FieldName = u"DUNCDE"_s,
                             .Title = u"운송장번호"_s,
                             .TransactionType = ttNone,
                             .FieldType = ftPrimaryKey,
                             .IsModeChange = false,
                             .Length = 20},
                            {.chars = 16});
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"G333"_s});
    MR->setFieldColumns(2);
    // Takes the attributes by value, so each field's temporary can be altered and handed on to
    // addEdit.
    const auto shown = [](TkcEditAttr attr) {
        attr.TransactionType = ttNone;
        attr.IsModeChange = false;
        return attr;
    };
    DUNCDE_MR = MR->addEdit(shown({.FieldName = u"DUNCDE"_s, .Title = u"운송장번호"_s}), {.chars = 16});
    ADDDAT_MR = MR->addCalEdit({.FieldName = u"ADDDAT"_s,
                                .Title = u"접수일자"_s,
                                .TransactionType = ttNone,
                                .IsModeChange = false,
                                .DataType = dttDate});
    KORNME_MR = MR->addEdit(shown({.FieldName = u"KORNME"_s, .Title = u"접수자"_s}), {.chars = 16});
    MR->nextRow();
    CUSCDE_MR = MR->addEdit(shown({.FieldName = u"CUSCDE"_s, .Title = u"거래처"_s}), {.chars = 10});
    CUSNME_MR = MR->addEdit(shown({.FieldName = u"CUSNME"_s, .Title = u"거래처명"_s}), {.chars = 20});
    GIPJUM_MR = MR->addEdit(shown({.FieldName = u"GIPJUM"_s, .Title = u"집하점"_s}), {.chars = 10});
    GIPJUMNME_MR = MR->addEdit(shown({.FieldName = u"GIPJUMNME"_s, .Title = u"집하점명"_s}), {.chars = 20});
    PUMRMK_MR = MR->addEdit(shown({.FieldName = u"PUMRMK"_s, .Title = u"품목"_s}), {.span = 2, .chars = 40});
    // The braced list needs one pointer type, so ADDDAT_MR, a TkcCalEdit, is set apart below.
    for (TkcEdit *e : {DUNCDE_MR, KORNME_MR, CUSCDE_MR, CUSNME_MR, GIPJUM_MR, GIPJUMNME_MR, PUMRMK_MR})
        e->setReadOnly(true);
    ADDDAT_MR->setReadOnly(true);

    body()->addWidget(SA);
    body()->addWidget(MR, 1);
}

// Also undoes the edit mode that showForEdit leaves on the navigator.
void TfGE3330::wf_InitForm()
{
    SA->clearData();
    MR->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    // With the focus here, a typed number and Enter go straight to the reception through
    // FormKeyDown.
    DUNCDE_SA->setFocus();
}

QString TfGE3330::number() const
{
    return tracking::waybillNumber(DUNCDE_SA->text());
}

void TfGE3330::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
    if (DUNCDE_SA->hasFocus() && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        // Key is a reference, so the caller sees 0 for a key already used here.
        Key = 0;
        wf_New_CA();
        return;
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

// Only reads: a number without a reception stays without one, unlike in wf_New_CA.
void TfGE3330::wf_Find_CA()
{
    wf_Display();
}

void TfGE3330::wf_New_CA()
{
    if (number().isEmpty()) {
        DUNCDE_SA->setFocus();
        return;
    }
    // The result is not needed: wf_Display empties MR and reads again under the user's scope, so
    // after a refusal the previous waybill does not stay on screen.
    wf_save_chk(number());
    wf_Display();
}

bool TfGE3330::wf_save_chk(const QString &aDuncde)
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    const QString duncde = tracking::waybillNumber(aDuncde);
    // Returns false so that each check can end with "return fail(...)".
    const auto fail = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
        DUNCDE_SA->setFocus();
        return false;
    };
    TXDataset q(fKDM->db);
    // One row proves the number is known. A number in both L111 and G333 would give two, and one
    // found only in G333 passes as well.
    q.setSQL(kOwnerSql + u"LIMIT 1"_s);
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open())
        return fail(q.lastError());
    if (q.IsEmpty())
        return fail(u"존재하지 않는 운송장번호 입니다.  "_s);
    // Whom the tracking screen would not show the waybill may not receive it.
    const tracking::Scope scope = tracking::userScope();
    // An empty scope means no restriction, so the first query was enough. Asking separately lets
    // the messages tell an unknown number from a forbidden one. The fragment follows a complete
    // WHERE here and in wf_Display, and H (L003) is the one outer alias both queries have, so keep
    // it in step.
    if (!scope.sql.isEmpty()) {
        q.setSQL(kOwnerSql + scope.sql + u" LIMIT 1"_s);
        q.setParams(scope.params);
        if (!q.Open())
            return fail(q.lastError());
        if (q.IsEmpty())
            return fail(u"해당 송장번호의 사용권한이 없습니다."_s);
    }
    // The NOT EXISTS makes this insert nothing, without an error, when the number already has a
    // reception. A customer that is missing or NULL in L111 is stored as ''.
    TXDataset insert(fKDM->db);
    insert.setSQL(
        u"INSERT INTO G333 (DUNCDE, ADDDAT, KORNME, CUSCDE) "
        u"SELECT :DUNCDE, :ADDDAT, :KORNME, IFNULL((SELECT A.CUSCDE FROM L111 A WHERE A.DUNCDE = :DUNCDE "
        u"LIMIT 1), '') FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM G333 WHERE DUNCDE = :DUNCDE)"_s);
    insert.setParam(u"DUNCDE"_s, duncde);
    insert.setParam(u"ADDDAT"_s, fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    insert.setParam(u"KORNME"_s, gUSERNM);
    // Another user who received it meanwhile made the same row.
    if (!insert.ExecSQL() && insert.lastErrorCode() != kDuplicateKey)
        return fail(insert.lastError());
    // Reached alike for a new row, an existing one and one inserted by somebody else in between.
    return true;
}

void TfGE3330::setWaybill(const QString &duncde)
{
    DUNCDE_SA->setText(duncde);
}

// Works on the number in DUNCDE_SA, so setWaybill has to come first.
void TfGE3330::showForEdit()
{
    wf_Display();
    CA->SetCurStateMode(smEdit);
}

void TfGE3330::wf_Display()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // Cleared before the early returns, so an empty number or a failed query leaves a blank panel.
    MR->clearData();
    const QString duncde = number();
    if (duncde.isEmpty())
        return;
    // Find comes here without wf_save_chk, so the user's scope has to be applied again.
    const tracking::Scope scope = tracking::userScope();
    TXDataset q(fKDM->db);
    // The outer joins keep a reception whose customer or GIPJUM has no match. L.KORNME is renamed
    // because G.KORNME is selected too and the names match the FieldNames of MR.
    q.setSQL(
        u"SELECT G.DUNCDE, G.ADDDAT, G.KORNME, G.CUSCDE, H.CUSNME, G.GIPJUM, L.KORNME AS GIPJUMNME, G.PUMRMK "
        u"FROM G333 G LEFT OUTER JOIN L003 H ON (G.CUSCDE = H.CUSCDE) "
        u"LEFT OUTER JOIN L101 L ON (G.GIPJUM = L.SABUNN) WHERE G.DUNCDE = :DUNCDE"_s +
        scope.sql);
    q.setParams(scope.params);
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    MR->RefreshSelectData(&q);
}
