#include "tfge5021.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "listcolumns.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfGE5021>(u"TfGE5021"_s);

namespace {

const QString kAgencyQuery =
    u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101 WHERE (ENDDAT = '' AND DPTCDE = '601') "_s;

TkcGridColAttr price(const QString &field, const QString &title)
{
    return {.Title = title,
            .Width = 80,
            .Align = alCenter,
            .ReadOnly = true,
            .InputType = itNone,
            .FieldName = field,
            .DataType = dttNumeric,
            .MaskDefsPicture = u"#,##0"_s};
}

} // namespace

TfGE5021::TfGE5021() : TSuperForm(u"GE5021"_s, u"지사별사업자정보등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"G102"_s});
    const auto agency =
        SA->addCodeEdit({.FieldName = u"SABUNN"_s,
                         .Title = u"사원"_s,
                         .TransactionType = ttNone,
                         .FieldType = ftPrimaryKey,
                         .IsModeChange = false,
                         .Length = 1,
                         .Query = kAgencyQuery,
                         .JoinTable = u"L101"_s,
                         .JoinField = u"SABUNN"_s},
                        {.FieldName = u"SABUNNDSC"_s, .Length = 10}, {.maxLength = 16, .chars = 10});
    SABUNN_SA = agency.code;
    SABUNNDSC_SA = agency.name;
    body()->addWidget(SA);

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init(
        {.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 2, .Navigator = CA, .TableName = u"G102"_s});
    MR->setFieldColumns(3);
    const auto mrAgency =
        MR->addCodeEdit({.FieldName = u"SABUNN"_s,
                         .Title = u"사원"_s,
                         .FieldType = ftPrimaryKey,
                         .Length = 1,
                         .Query = kAgencyQuery,
                         .JoinTable = u"L101"_s,
                         .JoinField = u"SABUNN"_s,
                         .IsChkValidation = true},
                        {.FieldName = u"SABUNNDSC"_s, .Length = 10}, {.maxLength = 16, .chars = 10});
    SABUNN_MR = mrAgency.code;
    SABUNNDSC_MR = mrAgency.name;
    const auto edit = [this](const QString &field, const QString &title, int length, int typed,
                             framework::areas::FieldPlace place = {}) {
        place.maxLength = typed;
        return MR->addEdit({.FieldName = field, .Title = title, .Length = length}, place);
    };
    CUSNME_MR = edit(u"CUSNME"_s, u"사업자명"_s, 30, 25);
    CUSNUM_MR = edit(u"CUSNUM"_s, u"사업자번호"_s, 12, 25);
    OWNNME_MR = edit(u"OWNNME"_s, u"대표자명"_s, 12, 12);
    JUMINN_MR = edit(u"JUMINN"_s, u"주민번호"_s, 12, 25);
    EUBTAE_MR = edit(u"EUBTAE"_s, u"업태"_s, 20, 20);
    JONMOK_MR = edit(u"JONMOK"_s, u"종목"_s, 20, 20);
    // Its button opens the zip search of the customers' screens.
    CUSZIP_MR = MR->addPopEdit({.FieldName = u"CUSZIP"_s,
                                .Title = u"우편번호"_s,
                                .Length = 1,
                                .PopupType = ptNone,
                                .IsChkValidation = false},
                               {.maxLength = 7, .chars = 7});
    CUSADD_MR = edit(u"CUSADD"_s, u"사업장주소"_s, 70, 54, {.span = 2, .chars = 40});
    CUSAD1_MR = edit(u"CUSAD1"_s, u"상세주소"_s, 54, 54, {.span = 3, .chars = 40});
    CUSTEL_MR = edit(u"CUSTEL"_s, u"사업장전화"_s, 16, 16);
    MODTEL_MR = edit(u"MODTEL"_s, u"핸드폰번호"_s, 16, 16);
    SAAGBN_MR = edit(u"SAAGBN"_s, u"사업자유무"_s, 1, 54);
    OPNDAT_MR = MR->addCalEdit({.FieldName = u"OPNDAT"_s, .Title = u"계약시작일"_s}, {.maxLength = 10});
    ENDDAT_MR =
        MR->addCalEdit({.FieldName = u"ENDDAT"_s, .Title = u"계약종료일"_s, .Length = 1}, {.maxLength = 10});
    MR->nextRow();
    const auto unitPrice = [this](const QString &field, const QString &title) {
        TkcNumEdit *e = MR->addNumEdit({.FieldName = field, .Title = title, .Length = 9}, {.maxLength = 9});
        e->setDigFormatStyle(4); // "#,##0"
        return e;
    };
    IKKDAN_MR = unitPrice(u"IKKDAN"_s, u"익배단가"_s);
    DANDAN_MR = unitPrice(u"DANDAN"_s, u"당배단가"_s);
    YAADAN_MR = unitPrice(u"YAADAN"_s, u"야간당배"_s);
    BANDAN_MR = unitPrice(u"BANDAN"_s, u"반송단가"_s);
    REMARK_MR = edit(u"REMARK"_s, u"비고"_s, 200, 16, {.span = 2});
    body()->addWidget(MR);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add(shell::listColumn(u"SABUNN"_s, u"사원코드"_s, 80));
    cols.add(shell::listColumn(u"SABUNNDSC"_s, u"사원명"_s, 80));
    cols.add(shell::listColumn(u"CUSNME"_s, u"사업자명"_s, 100));
    cols.add(shell::listColumn(u"CUSNUM"_s, u"사업자번호"_s, 100));
    cols.add(shell::listColumn(u"OWNNME"_s, u"대표자성명"_s, 80));
    cols.add(shell::listColumn(u"JUMINN"_s, u"주민번호"_s, 100));
    cols.add(shell::listColumn(u"EUBTAE"_s, u"업   태"_s, 100));
    cols.add(shell::listColumn(u"JONMOK"_s, u"종   목"_s, 100));
    cols.add(shell::listColumn(u"CUSADD"_s, u"거래처주소"_s, 150, true, alCenter));
    cols.add(shell::listColumn(u"CUSAD1"_s, u"상세주소"_s, 100, true, alCenter));
    cols.add(shell::listColumn(u"CUSTEL"_s, u"거래처전화"_s, 100, true, alCenter));
    cols.add(shell::listColumn(u"MODTEL"_s, u"핸드폰번호"_s, 100, true, alCenter));
    cols.add(shell::listColumn(u"CUSZIP"_s, u"우편번호"_s, 80, true, alCenter));
    cols.add(shell::listColumn(u"OPNDAT"_s, u"개업일자"_s, 80, true, alCenter));
    TkcGridColAttr end = shell::listColumn(u"ENDDAT"_s, u"종료일자"_s, 100, true, alCenter);
    end.Visible = false;
    cols.add(end);
    cols.add(shell::listColumn(u"REMARK"_s, u"비고"_s, 200, true, alCenter));
    cols.add(shell::listColumn(u"SAAGBN"_s, u"사어바유무"_s, 40, true, alCenter));
    cols.add(price(u"IKKDAN"_s, u"익배단가"_s));
    cols.add(price(u"DANDAN"_s, u"당배단가"_s));
    cols.add(price(u"YAADAN"_s, u"야간당배단가"_s));
    cols.add(price(u"BANDAN"_s, u"반송단가"_s));
    // The agency's own phone as listed: what its update is guarded by.
    cols.add(shell::listColumn(u"EMPTEL"_s, u"EMPTEL"_s, 0, false));
    framework::grid::addGridArea(DG, grd, this,
                                 {.modeIndex = 3,
                                  .navigator = CA,
                                  .table = u"G102"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
    body()->addWidget(DG, 1);

    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });
    connect(SA, &TkcPanel::OnEnter, this, &TfGE5021::SAEnter);
    connect(SA, &TkcPanel::OnExit, this, &TfGE5021::SAExit);
    connect(grd, &TktGrid::OnEnter, this, [this] {
        if (CA->GetCurStateMode() == smBrowse)
            CA->SetCurAreaMode(amDG);
    });
    connect(CUSZIP_MR, &TkcPopEdit::PopBtnclick, this, &TfGE5021::CUSZIP_MRPopBtnclick);
    resize(800, 750);
}

void TfGE5021::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Enter lays a phone number out with "-", then moves on.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        for (TkcEdit *phone : {CUSTEL_MR, MODTEL_MR}) {
            if (!phone->hasFocus())
                continue;
            if (const std::optional<QString> laid = gf_TelFormat(phone->text()))
                phone->setText(*laid);
        }
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

void TfGE5021::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    wf_Display();
}

void TfGE5021::wf_Find_CA()
{
    if (CA->GetCurAreaMode() == amSA)
        wf_Display();
}

void TfGE5021::wf_Display()
{
    m_justListed = true;
    if (CA->GetCurAreaMode() != amSA)
        return;
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT 0 as COLCNT, A.SABUNN, A.KORNME AS SABUNNDSC,        B.CUSNME, B. CUSNUM, B.OWNNME, "
        u"B.JUMINN, "
        u"             B.EUBTAE, B.JONMOK, B.CUSADD, B.CUSAD1,               B.CUSTEL, B.MODTEL, B.CUSZIP, "
        u"B.OPNDAT,               B.ENDDAT, B.REMARK, B.SAAGBN, B.IKKDAN, B.YAADAN, B.DANDAN, B.BANDAN,      "
        u"A.SABTEL AS EMPTEL "
        u"        FROM L101 A                                           LEFT OUTER JOIN G102 B ON(A.SABUNN = "
        u"B.SABUNN)        WHERE A.SABUNN LIKE :SABUNN  AND A.DPTCDE = '601'        ORDER BY A.SABUNN        "
        u"  "
        u"                          "_s);
    q.setParam(u"SABUNN"_s, QString(SABUNN_SA->text() + u'%'));
    if (!q.Open()) {
        shell::showSaveFailed(this, "agency business data:", q.lastError());
        return;
    }
    MR->clearData();
    if (grd->SelectFromDB2(&q) > 0) {
        grd->MoveToWorkR(1);
        // The agency of a listed row stays; its data is typed.
        SABUNN_MR->setEnabled(false);
        CUSNUM_MR->setFocus();
    } else {
        wf_New_CA();
    }
}

void TfGE5021::SAExit()
{
    // The list follows the search field, once per change of the field.
    const TStateMode state = CA->GetCurStateMode();
    if (state != smEdit && state != smInsert && !m_justListed)
        wf_Find_CA();
    m_justListed = false;
}

void TfGE5021::SAEnter()
{
    const TStateMode state = CA->GetCurStateMode();
    if (state == smEdit || state == smInsert)
        wf_Save_CA();
    if (CA->GetCurStateMode() == smBrowse)
        CA->SetCurAreaMode(amSA);
}

void TfGE5021::wf_New_CA()
{
    MR->clearData();
    MR->NewRecord();
    SABUNN_MR->setEnabled(true);
    CA->SetCurAreaMode(amMR);
    gSkipKeyMove = true;
    SABUNN_MR->setFocus();
}

void TfGE5021::wf_Cancel_CA()
{
    const TAreaMode area = CA->GetCurAreaMode();
    const TStateMode state = CA->GetCurStateMode();
    if (area == amMR && (state == smEdit || state == smInsert)) {
        MR->CancelRecord();
        if (state == smInsert)
            SABUNN_MR->setEnabled(false);
        CA->SetCurStateMode(smBrowse);
        if (!SABUNN_MR->text().trimmed().isEmpty())
            CUSNUM_MR->setFocus();
        else
            SABUNN_SA->setFocus();
        if (grd->RecordCount() > 0)
            grd->MoveToWorkR(qMax(1, grd->CurrentDataRow()));
    } else if (area == amMR) {
        SABUNN_SA->setFocus();
    } else if (area == amDG) {
        CUSNUM_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

bool TfGE5021::rowExists(bool &ok)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"select * from G102 where SABUNN = :SABUNN "_s);
    q.setParam(u"SABUNN"_s, SABUNN_MR->text());
    ok = q.Open();
    return ok && !q.IsEmpty();
}

void TfGE5021::wf_Save_CA()
{
    TStateMode state = CA->GetCurStateMode();
    if (state == smBrowse)
        return;
    CUSZIP_MR->setText(gf_DelString(CUSZIP_MR->text(), u"-"_s));
    bool ok = false;
    const bool exists = rowExists(ok);
    if (!ok)
        return shell::showSaveFailed(this, "agency business data:", u"business data check"_s);
    // An agency listed without business data gets its row now.
    const bool listed = state == smEdit;
    if (state == smEdit && !exists) {
        CA->SetCurStateMode(smInsert);
        state = smInsert;
    }
    if (state == smInsert && exists && !listed) {
        shell::showInfo(this, u"사원코드가 중복되었습니다 다시 입력 하세요"_s);
        SABUNN_MR->setFocus();
        return;
    }
    if (!write(state == smInsert))
        return;
    if (state == smInsert && !listed)
        wf_New_CA();
}

bool TfGE5021::write(bool insert)
{
    if (!MR->ChkTransValidation())
        return false;
    // The business data and the agency's phone: both or neither.
    // The phone goes to the agency's row when it is entered or changed here,
    // guarded by the agency's phone as listed: saving other data keeps a phone
    // the employee master changed since.
    const QString code = SABUNN_MR->text();
    const int telCol = grd->FindCi(u"EMPTEL"_s);
    const int listedRow = grd->GetFindRow(grd->FindCi(u"SABUNN"_s), code);
    sql::RowChange phone(u"L101"_s);
    phone.key(u"SABUNN"_s, code);
    if (CUSTEL_MR->valueDiffersFromPrevious()) {
        if (listedRow > 0)
            phone.set(u"SABTEL"_s, grd->GetCellOfTextArray(telCol, listedRow - 1), CUSTEL_MR->text());
        else
            phone.write(u"SABTEL"_s, CUSTEL_MR->text()); // an agency typed in, never listed
    }
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        shell::showSaveFailed(this, "agency business data:", tx.lastError());
        return false;
    }
    if (!MR->ExecTransaction_New(insert ? tmInsert : tmUpdate)) {
        if (!MR->lastError().isEmpty())
            shell::showSaveFailed(this, "agency business data:", MR->lastError());
        return false;
    }
    if (const sql::RowWrite written = sql::writeRow(fKDM->db, phone); !written) {
        shell::showSaveFailed(this, "agency business data:", written.error);
        return false;
    }
    if (!tx.commit()) {
        shell::showSaveFailed(this, "agency business data:", tx.lastError());
        return false;
    }
    if (phone.changes() && listedRow > 0)
        grd->SetCellOfTextArray(CUSTEL_MR->text(), telCol, listedRow - 1);
    // An agency already listed keeps its one row in the list.
    if (listedRow > 0 && listedRow != grd->CurrentDataRow()) {
        CA->SetCurStateMode(smBrowse);
        CA->SetCurAreaMode(amSA);
        wf_Display();
        const int row = grd->GetFindRow(grd->FindCi(u"SABUNN"_s), code);
        if (grd->gotoRow(row))
            grd->MoveToWorkR(row);
    } else {
        if (listedRow > 0)
            CA->SetCurStateMode(smEdit);
        grd->GridByDataAdd(MR);
    }
    CA->SetCurStateMode(smBrowse);
    MR->ClearDirty();
    SABUNN_MR->setEnabled(false);
    return true;
}

void TfGE5021::wf_Delete_CA()
{
    if (!shell::recordDeleteConfirmed(CA, this))
        return;
    if (!MR->DeleteRecord())
        return shell::showSaveFailed(this, "agency business data:", MR->lastError());
    CA->SetCurAreaMode(amSA);
    wf_Display();
}

void TfGE5021::CUSZIP_MRPopBtnclick()
{
    framework::ZipSearchRequest request;
    request.owner = this;
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    if (!found)
        return;
    CUSZIP_MR->setText(found->zip);
    CUSADD_MR->setText(gf_DelBracket(found->address));
    CUSAD1_MR->setText(found->detail);
    CUSAD1_MR->setFocus();
}
