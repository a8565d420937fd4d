/*
 * Keeps the staff rows of table G101 through a search area, a record form and a list. The
 * navigator CA ties them together: its area and state modes decide what an action does. wf_Display
 * fills the list and showRow carries a row into the form. wf_New_CA prepares a record with a new
 * id and serial, and wf_Save_CA runs the checks before write() stores everything in one
 * transaction. The previous values of the key edits hold the key as loaded, which finds the row
 * even after its agency was changed in the form. Agency users are held to their own agency.
 */
#include "tfge5010.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "listcolumns.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/serialnumber.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "prefixednumber.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfGE5010>(u"TfGE5010"_s);

namespace {

constexpr int kLongestName = 40;
// Serves as the edit's maximum length and as the exact length wf_Save_CA demands.
constexpr int kPasswordLength = 7;

// Describes a two-character code edit on J104. The group goes into both the pop-up's query and the
// join criterion, so the list offered and the code's check stay within one group. The query is
// kept as plain text without parameters, hence the quoting.
TkcPopEditAttr codeOf(const QString &field, const QString &title, const QString &group)
{
    return {.FieldName = field,
            .Title = title,
            .Length = 2,
            .Query = u"Select CDEKEY[직 급], CDENME[직급명] from J104 WHERE JOBCDE = "_s + sqlQuote(group) +
                     u" "_s,
            .JoinTable = u"J104"_s,
            .JoinField = u"JOBCDE"_s,
            .JoinCritiriaValue = group,
            .IsChkValidation = true};
}

} // namespace

bool TfGE5010::agencySide() const
{
    return gUserClass == u"대리점"_s || gUserClass == u"집하점"_s || gAgencyEmployee == u"대리점사원"_s;
}

TfGE5010::TfGE5010() : TSuperForm(u"GE5010"_s, u"지사사원마스터입력"_s)
{
    // The order of building matters: the search area, the form and the grid are each given the
    // navigator, and the grid is linked to MR, so CA comes first and MR before the grid.
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"G101"_s, 2);
    const auto agency = SA->addCodeEdit(
        {.FieldName = u"SABUNN"_s,
         .Title = u"부서코드"_s,
         .TransactionType = ttNone,
         .FieldType = ftPrimaryKey,
         .IsModeChange = false,
         .Length = 1,
         .Query = u"Select SABUNN[코드], KORNME[코드명] from G101 WHERE SABTEL = '1' "_s,
         .JoinTable = u"G101"_s,
         .JoinField = u"GIINME"_s},
        {.FieldName = u"KORNME"_s, .Length = 10}, {.maxLength = 20, .chars = 10, .name = u"GIISAA_SA"_s});
    GIISAA_SA = agency.code;
    GIINME_SA = agency.name;
    GIINME_SA->setObjectName(u"GIINME_SA"_s);
    KORNME_SA = SA->addEdit({.FieldName = u"KORNME"_s,
                             .Title = u"유저명"_s,
                             .TransactionType = ttNone,
                             .FieldType = ftPrimaryKey,
                             .IsModeChange = false,
                             .Length = 20},
                            {.maxLength = 20});
    body()->addWidget(SA);

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init(
        {.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 2, .Navigator = CA, .TableName = u"G101"_s});
    MR->setFieldColumns(3);
    // The form's pop-up offers the same agencies as the search area's, except to agency users, who
    // get the row of their own agency only.
    const QString agencyQuery =
        agencySide()
            ? sqlFormat(
                  u"Select SABUNN[대리점코드], KORNME[대리점명] from G101 WHERE SABTEL = '1' AND SABUNN=%s  "_s,
                  {gSABUNN})
            : u"Select SABUNN[대리점코드], KORNME[대리점명] from G101 WHERE SABTEL = '1' "_s;
    const auto mrAgency = MR->addCodeEdit({.FieldName = u"SABUNN"_s,
                                           .Title = u"대리점코드"_s,
                                           .FieldType = ftPrimaryKey,
                                           .Length = 14,
                                           .Query = agencyQuery,
                                           .JoinTable = u"G101"_s,
                                           .JoinField = u"GIINME"_s,
                                           .IsChkPilsoo = true,
                                           .IsChkValidation = true},
                                          {.FieldName = u"GIINME"_s, .Title = u"대리점명"_s, .Length = 13},
                                          {.maxLength = 20, .chars = 10});
    SABUNN_MR = mrAgency.code;
    GIINME_MR = mrAgency.name;
    SABUN1_MR = MR->addEdit({.FieldName = u"SABUN1"_s,
                             .Title = u"대리점사번"_s,
                             .FieldType = ftPrimaryKey,
                             .Length = 8,
                             .IsChkPilsoo = true},
                            {.maxLength = 13});
    KORNME_MR =
        MR->addEdit({.FieldName = u"KORNME"_s, .Title = u"사원명"_s, .Length = 40}, {.maxLength = 50});
    SABTEL_MR = MR->addEdit({.FieldName = u"SABTEL"_s,
                             .Title = u"스캔폰번호"_s,
                             .Length = 14,
                             .IsChkPilsoo = true,
                             .IsChkValidation = true},
                            {.maxLength = 54});
    MODTEL_MR =
        MR->addEdit({.FieldName = u"MODTEL"_s, .Title = u"모바일"_s, .Length = 12, .IsChkPilsoo = true},
                    {.maxLength = 54});
    SABJUU_MR = MR->addEdit({.FieldName = u"SABJUU"_s,
                             .Title = u"비밀번호"_s,
                             .Length = 7,
                             .IsChkPilsoo = true,
                             .IsChkValidation = true},
                            {.maxLength = kPasswordLength});
    SABJUU_MR->setEchoMode(QLineEdit::Password);
    const auto rank =
        MR->addCodeEdit(codeOf(u"JIKGUP"_s, u"직급코드"_s, u"I-011"_s),
                        {.FieldName = u"JIKNME"_s, .Title = u"직급명"_s, .Length = 13}, {.maxLength = 2});
    JIKGUP_MR = rank.code;
    JIKNME_MR = rank.name;
    const auto vehicle =
        MR->addCodeEdit(codeOf(u"CHAGII"_s, u"차량코드"_s, u"G-112"_s),
                        {.FieldName = u"CHAGIIDSC"_s, .Title = u"차량명"_s, .Length = 13}, {.maxLength = 2});
    CHAGII_MR = vehicle.code;
    CHAGIIDSC_MR = vehicle.name;
    const auto device = MR->addCodeEdit(codeOf(u"JUNGII"_s, u"전송기코드"_s, u"G-111"_s),
                                        {.FieldName = u"JUNGIIDSC"_s, .Title = u"전송기명"_s, .Length = 13},
                                        {.maxLength = 2});
    JUNGII_MR = device.code;
    JUNGIIDSC_MR = device.name;
    STRDAT_MR = MR->addCalEdit({.FieldName = u"STRDAT"_s, .Title = u"입사일자"_s}, {.maxLength = 10});
    ENDDAT_MR = MR->addCalEdit({.FieldName = u"ENDDAT"_s, .Title = u"종료일자"_s}, {.maxLength = 10});
    // The box is not a field of the record. wf_Save_CA copies it into the hidden SMUSES_MR, and
    // tickFromRow sets it from the list.
    smchk = new QCheckBox(u"(체크시 사용)"_s, MR);
    smchk->setObjectName(u"smchk"_s);
    MR->addWidget(smchk, u"스마트폰사용유무"_s);
    MR->nextRow();
    SABADD_MR = MR->addEdit({.FieldName = u"SABADD"_s, .Title = u" 주소"_s, .Length = 200},
                            {.span = 3, .maxLength = 54, .chars = 40});
    // Set by the check box and by the save; never typed.
    SMUSES_MR = MR->addEdit({.FieldName = u"SMUSES"_s,
                             .Title = u"스마트폰사용유무"_s,
                             .Visible = false,
                             .Length = 8,
                             .IsChkPilsoo = true});
    ENTTME_MR = MR->addEdit({.FieldName = u"ENTTME"_s, .Title = u" 시간"_s, .Visible = false, .Length = 70});
    // The label is a control of its own, so it is hidden separately; an edit may also have none.
    for (TkcEdit *hidden : {SMUSES_MR, ENTTME_MR}) {
        if (TkcLabel *label = hidden->GetAttribute()->LabelControl)
            label->hide();
    }
    body()->addWidget(MR);

    // Goes by the user class alone, unlike agencySide(), and affects just the two agency columns.
    const bool headOffice = gUserClass != u"대리점"_s && gUserClass != u"집하점"_s;
    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add(shell::listColumn(u"SABUNN"_s, u"대표코드"_s, 70, headOffice));
    cols.add(shell::listColumn(u"GIINME"_s, u"대리점"_s, 90, headOffice));
    cols.add(shell::listColumn(u"SABUN1"_s, u"대리점사번"_s, 70));
    cols.add(shell::listColumn(u"KORNME"_s, u"사원명"_s, 90));
    cols.add(shell::listColumn(u"SABTEL"_s, u"휴대폰번호"_s, 90));
    cols.add(shell::listColumn(u"CHAGII"_s, u"차량코드"_s, 60, false, alCenter));
    cols.add(shell::listColumn(u"CHAGIIDSC"_s, u"차량정보"_s, 150));
    cols.add(shell::listColumn(u"JUNGII"_s, u"전송기기"_s, 60, false, alCenter));
    cols.add(shell::listColumn(u"JUNGIIDSC"_s, u"전송기기"_s, 60, true, alCenter));
    cols.add(shell::listColumn(u"JIKGUP"_s, u"직 급"_s, 40));
    cols.add(shell::listColumn(u"JIKNME"_s, u"직급명"_s, 80));
    cols.add(shell::listColumn(u"MODTEL"_s, u"휴대폰번호2"_s, 90, true, alCenter));
    cols.add(shell::listColumn(u"SABJUU"_s, u"비밀번호"_s, 90, false, alCenter));
    cols.add(shell::listColumn(u"SABZIP"_s, u"우편번호"_s, 60, true, alCenter));
    cols.add(shell::listColumn(u"SABADD"_s, u"배송권역"_s, 150, true, alCenter));
    cols.add(shell::listColumn(u"STRDAT"_s, u"입사일자"_s, 70, true, alCenter));
    cols.add(shell::listColumn(u"ENDDAT"_s, u"퇴사일자"_s, 70, true, alCenter));
    cols.add(shell::listColumn(u"ENTTME"_s, u"입력시간"_s, 70, false, alCenter));
    cols.add(shell::listColumn(u"SMUSES"_s, u"SM사용유무"_s, 50, true, alCenter));
    framework::grid::addGridArea(DG, grd, this,
                                 {.modeIndex = 3,
                                  .navigator = CA,
                                  .table = u"G101"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
    body()->addWidget(DG, 1);

    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });
    // The list becomes the current area only while browsing. During an insert or edit the area
    // must stay on the form, because wf_Cancel_CA drops the unsaved record only when it finds the
    // form as the area.
    connect(grd, &TktGrid::OnEnter, this, [this] {
        if (CA->GetCurStateMode() == smBrowse)
            CA->SetCurAreaMode(amDG);
    });
    // Row numbers here start at 1. The tick follows the list's cursor only while the list is the
    // current area, so a row change made while the form is in use leaves the box alone.
    connect(grd, &TktGrid::OnRowChanged, this, [this](QObject *, int, int newRow) {
        if (grd->RecordCount() > 0 && newRow >= 1 && CA->GetCurAreaMode() == amDG)
            tickFromRow(newRow);
    });
    connect(smchk, &QCheckBox::clicked, this, &TfGE5010::smchkClick);
    resize(900, 750);
}

// dataRow counts from 1 and the text array from 0, so row 1 is read at index 0. Whatever is not
// "Y", an empty cell included, clears the box. setChecked does not emit clicked, so loading a row
// never runs smchkClick and does not start an edit.
void TfGE5010::tickFromRow(int dataRow)
{
    smchk->setChecked(grd->GetCellOfTextArray(grd->FindCi(u"SMUSES"_s), dataRow - 1).toString() == u"Y"_s);
}

// Makes a row of the list the current record: cursor, form and tick box, in that order. A row
// outside 1 to RecordCount is ignored, which covers the empty list. The tick is set here because
// the OnRowChanged handler does so only while the list is the current area.
void TfGE5010::showRow(int dataRow)
{
    if (dataRow < 1 || dataRow > grd->RecordCount())
        return;
    grd->gotoRow(dataRow);
    grd->MoveToWorkR(dataRow);
    tickFromRow(dataRow);
}

void TfGE5010::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    GIINME_MR->setVisible(false);
    // wf_Display filters by the text of GIISAA_SA. Loading the user's agency there and disabling
    // the edit is therefore what limits the list, and wf_New_CA takes the agency of a new record
    // from the same edit.
    if (!agencySide()) {
        GIISAA_SA->setEnabled(true);
    } else {
        // The own agency only, and nothing is deleted.
        GIISAA_SA->loadValue(gSABUNN, true);
        GIINME_SA->loadValue(gKORNME, true);
        GIISAA_SA->setEnabled(false);
        SABUNN_MR->setEnabled(false);
        GIINME_MR->setVisible(true);
        // The set leaves out the delete button; wf_Delete_CA refuses agency users as well.
        CA->setVisibleButtons({FindB, NewB, SaveB, CancelB, CloseB});
    }
    // The staff id is part of the key and comes from nextStaffId, so nobody types it.
    SABUN1_MR->setEnabled(false);
}

void TfGE5010::wf_Find_CA()
{
    KORNME_SA->setFocus();
    wf_Display();
}

// Reads the list anew and shows its first row. The fixed conditions leave out ids that begin with
// "2" and staff with an end date, so a row saved with an end date is gone after the next search.
// The outer joins keep staff whose codes have no entry in the code tables.
void TfGE5010::wf_Display()
{
    QString sql =
        u" SELECT 0 as COLCNT,A.* ,  B.CDENME AS JIKNME, C.KORNME AS GIINME,                   D.CDENME AS "
        u"CHAGIIDSC, E.CDENME AS JUNGIIDSC,                           substring(A.SABJUU,1,6) AS JUMIN1,     "
        u"     "
        u"                            substring(A.SABJUU,7,7) AS JUMIN2                            FROM G101 "
        u"as A "
        u"                                                          LEFT OUTER JOIN J104 B ON ('I-011' = "
        u"B.JOBCDE "
        u"AND A.JIKGUP = B.CDEKEY)   LEFT OUTER JOIN J104 D ON ('G-112' = D.JOBCDE AND A.CHAGII = D.CDEKEY)  "
        u" LEFT "
        u"OUTER JOIN J104 E ON ('G-111' = E.JOBCDE AND A.JUNGII = E.CDEKEY)   LEFT OUTER JOIN L101 C ON "
        u"(A.SABUNN = "
        u"C.SABUNN)                          WHERE SUBSTRING(A.SABUN1,1,1) <> '2'  AND A.ENDDAT = ''                 "_s;
    TXDataset q(fKDM->db);
    // Each filter adds its condition and its parameter together, so the text never names a
    // parameter without a value. The fixed text already has its WHERE, which is why each condition
    // starts with "and".
    if (!GIISAA_SA->text().isEmpty()) {
        sql += u" and A.SABUNN = :SABUNN  "_s;
        q.setParam(u"SABUNN"_s, GIISAA_SA->text());
    }
    if (!KORNME_SA->text().isEmpty()) {
        sql += u" and A.KORNME like :KORNME  "_s;
        // With the percent signs on both sides, the typed text is found anywhere in the name.
        q.setParam(u"KORNME"_s, QString(u'%' + KORNME_SA->text() + u'%'));
    }
    q.setSQL(sql);
    if (!q.Open()) {
        shell::showSaveFailed(this, "agency staff:", q.lastError());
        return;
    }
    // Cleared only once the query has opened; after a failed one the form and the list stay as
    // they were.
    MR->clearData();
    smchk->setChecked(false);
    if (grd->SelectFromDB2(&q) > 0) {
        showRow(1);
        return;
    }
    GIISAA_SA->setFocus();
    shell::showInfo(this, u"조건에 맞는 자료가 없습니다. "_s);
}

// The result is an index into the text array and counts from 0, while showRow counts from 1. An id
// in the third row gives 2, which the caller shows as row 3.
int TfGE5010::wf_find_SABUN1_row(const QString &id) const
{
    const int col = grd->FindCi(u"SABUN1"_s);
    for (int r = 0; r < grd->RecordCount(); ++r) {
        if (grd->GetCellOfTextArray(col, r).toString() == id)
            return r;
    }
    return 0;
}

// Takes the hyphens out and sets them again by the number of characters left, so a number that is
// already formatted comes out unchanged. Texts that do not have 8 to 12 characters come back
// trimmed, with their own hyphens: the placeholder "A00001" has 6 and passes through as it is.
QString TfGE5010::wf_TelFormat(const QString &text)
{
    // Blanks around the number are no digits of it.
    const QString trimmed = text.trimmed();
    const QString d = gf_DelString(trimmed, u"-"_s);
    // Cuts d into pieces of the given sizes. The sizes of each case must add up to its length, or
    // digits would be lost from the end.
    const auto parts = [&](std::initializer_list<int> sizes) {
        QStringList out;
        int at = 0;
        for (const int n : sizes) {
            out << d.mid(at, n);
            at += n;
        }
        return out.join(u'-');
    };
    switch (d.size()) {
    case 8:
        return parts({4, 4});
    case 9:
        return parts({2, 3, 4});
    case 10:
        // The area code 02 has two digits and the others three: 0212345678 becomes 02-1234-5678,
        // and 0311234567 becomes 031-123-4567.
        return d.startsWith(u"02"_s) ? parts({2, 4, 4}) : parts({3, 3, 4});
    case 11:
        // Numbers that begin with 050 have a prefix of four digits, so eleven digits split as
        // 4-3-4 and not as 3-4-4.
        return d.startsWith(u"050"_s) ? parts({4, 3, 4}) : parts({3, 4, 4});
    case 12:
        return parts({4, 4, 4});
    default:
        return trimmed;
    }
}

// ok turns false when the server's date does not come back with eight characters, or when the
// number lookup reports a failure; the result is usable only with ok true. As the date is the
// server's, the clock of the workstation has no influence on the prefix.
QString TfGE5010::nextStaffId(bool &ok)
{
    // The server year's first digit plus one, then its 3rd and 4th (2025: 325).
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    ok = today.size() == 8;
    if (!ok)
        return {};
    return shell::nextPrefixedNumber(fKDM->db, u"G101"_s, u"SABUN1"_s,
                                     QString::number(today.left(1).toInt() + 1) + today.mid(2, 2), ok);
}

// Starts a new staff record for the agency in the search area, so that agency must be chosen
// first. The id and the serial are fetched now, and the row itself is written only by wf_Save_CA.
void TfGE5010::wf_New_CA()
{
    MR->clearData();
    smchk->setChecked(false);
    if (GIISAA_SA->text().isEmpty()) {
        shell::showInfo(this, u"대리점 조회 코드를 등록해 주세요. "_s);
        return;
    }
    MR->NewRecord();
    SABUNN_MR->setText(GIISAA_SA->text());
    GIINME_MR->setText(GIINME_SA->text());
    SABUN1_MR->setEnabled(false);
    if (agencySide())
        SABUNN_MR->setEnabled(false);
    CA->SetCurAreaMode(amMR);
    gSkipKeyMove = true;
    bool ok = false;
    const QString id = nextStaffId(ok);
    if (!ok) {
        shell::showSaveFailed(this, "agency staff:", u"staff id"_s);
        return;
    }
    // The id can still be taken by another user before this record is saved, which is why
    // wf_Save_CA looks it up again with staffIdTaken.
    SABUN1_MR->setText(id);
    // The staff serial of the number block of code "10".
    m_reservedSerial = fKDM->gm_LastSongJangNumber(u"10"_s, QString(), 1);
    KORNME_MR->setFocus();
    // The start date is proposed from the workstation's local date and can be changed.
    STRDAT_MR->setText(QDate::currentDate().toString(u"yyyyMMdd"_s));
}

// A click on the box has to start the edit by itself, since wf_Save_CA does nothing in the browse
// state. During an insert the state stays as it is.
void TfGE5010::smchkClick()
{
    if (CA->GetCurStateMode() == smBrowse && CA->GetCurAreaMode() == amMR)
        CA->SetCurStateMode(smEdit);
}

// Gives the number after the agency's highest placeholder: "A00041" is read as 00041, becomes 42
// and returns as "A00042"; an agency without one starts at "A00001". The padding to five digits
// keeps text order and number order alike. Reading the highest and writing the next are separate
// steps, so the caller must hold the agency's SerialLock across both.
QString TfGE5010::scanPhonePlaceholder(bool &ok)
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT substring(SABTEL,2,5) as SABTEL FROM G101 WHERE SABUNN = :SABUNN  and  "
             u"substring(SABTEL,1,1)= "
             u"'A'  Order by SABTEL DESC Limit 1 "_s);
    q.setParam(u"SABUNN"_s, SABUNN_MR->text());
    ok = q.Open();
    if (!ok)
        return {};
    if (q.IsEmpty())
        return u"A00001"_s;
    return u"A"_s +
           QString::number(q.FieldByName(u"SABTEL"_s).AsString().toInt() + 1).rightJustified(5, u'0');
}

bool TfGE5010::scanPhoneTaken(bool &ok)
{
    // Unique within the agency the staff member belongs to; the row itself, as
    // it was loaded, does not count.
    TXDataset q(fKDM->db);
    q.setSQL(u"select SABTEL from G101 where SABUNN = :SABUNN AND SABTEL = :SABTEL "
             u"AND NOT (SABUNN = :OWNAGENCY AND SABUN1 = :OWNID)"_s);
    q.setParam(u"SABUNN"_s, SABUNN_MR->text());
    q.setParam(u"SABTEL"_s, SABTEL_MR->text());
    // The previous values are the key as loaded, while the edits' texts may already name another
    // agency.
    q.setParam(u"OWNAGENCY"_s, SABUNN_MR->GetPriviousValue());
    q.setParam(u"OWNID"_s, SABUN1_MR->GetPriviousValue());
    ok = q.Open();
    // A failed query also returns false, so the caller must look at ok before the result.
    // staffIdTaken and loadedRowGone work the same way.
    return ok && !q.IsEmpty();
}

bool TfGE5010::staffIdTaken(bool &ok)
{
    // Other screens name staff by agency and id; an id stays one person's
    // across agencies, the row being saved aside.
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT 1 FROM G101 WHERE SABUN1 = :SABUN1 AND NOT (SABUNN = :OWNAGENCY AND SABUN1 = :OWNID) "_s);
    q.setParam(u"SABUN1"_s, SABUN1_MR->text());
    q.setParam(u"OWNAGENCY"_s, SABUNN_MR->GetPriviousValue());
    q.setParam(u"OWNID"_s, SABUN1_MR->GetPriviousValue());
    ok = q.Open();
    return ok && !q.IsEmpty();
}

// Looks for the row under its loaded key and not under the texts in the form, which may already
// hold the agency it is to move to.
bool TfGE5010::loadedRowGone(bool &ok)
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT 1 FROM G101 WHERE SABUNN = :SABUNN AND SABUN1 = :SABUN1 "_s);
    q.setParam(u"SABUNN"_s, SABUNN_MR->GetPriviousValue());
    q.setParam(u"SABUN1"_s, SABUN1_MR->GetPriviousValue());
    ok = q.Open();
    return ok && q.IsEmpty();
}

// Goes from cheap to costly: the form's values are brought into shape, then the fields are
// checked, then the database, and last comes write(). Each failed check shows its message and
// leaves the state on insert or edit, so the user can correct the record and save again.
void TfGE5010::wf_Save_CA()
{
    const TStateMode state = CA->GetCurStateMode();
    if (state != smInsert && state != smEdit)
        return;
    SMUSES_MR->setText(smchk->isChecked() ? u"Y"_s : u"N"_s);
    MODTEL_MR->setText(wf_TelFormat(MODTEL_MR->text()));
    // Formatted before the checks, because scanPhoneTaken compares texts: the same number with and
    // without hyphens would count as two different phones.
    SABTEL_MR->setText(wf_TelFormat(SABTEL_MR->text()));
    if (KORNME_MR->text().size() > kLongestName) {
        shell::showInfo(this, u"글자크기는 20자를 넘을수 없습니다. "_s);
        KORNME_MR->setFocus();
        return;
    }
    if (KORNME_MR->text().isEmpty()) {
        shell::showInfo(this, u"사원명을 입력하세요 "_s);
        KORNME_MR->setFocus();
        return;
    }
    if (SABJUU_MR->text().size() != kPasswordLength) {
        shell::showInfo(this, u"비번은 7자리 고정입니다. "_s);
        SABJUU_MR->setFocus();
        return;
    }
    bool ok = true;
    if (state == smEdit) {
        // The checks below would take the row, moved meanwhile, for another.
        const bool gone = loadedRowGone(ok);
        // ok is tested before the answer, as a failed query says nothing about the row.
        if (!ok)
            return shell::showSaveFailed(this, "agency staff:", u"staff row check"_s);
        if (gone)
            return shell::showSaveFailed(this, "agency staff:", sql::conflictText());
    }
    // Every save: the agency stays editable, so an edit can move the row.
    const bool idTaken = staffIdTaken(ok);
    if (!ok)
        return shell::showSaveFailed(this, "agency staff:", u"staff id check"_s);
    if (idTaken)
        return shell::showInfo(this, u"   중복된 사번이 발생하였습니다. 전산담당자한테 말씀해 주세요. "_s);
    // The agency's scan phones are checked and written under one hold, so two
    // saves at once never give two staff members the same phone.
    platform::SerialLock phones(fKDM->db, u"G101.SABTEL:"_s + SABUNN_MR->text());
    // The hold lasts as long as the object, to the end of this function, so write() commits under
    // it. It is named after the agency now in the form, which for a move is the one the row goes
    // to.
    if (!phones)
        return shell::showInfo(this, phones.lastError());
    // Stands after the lock because the placeholder is counted up from the agency's stored ones.
    // The check that follows then treats it like a typed number.
    if (state == smInsert && !ENDDAT_MR->valueText().trimmed().isEmpty()) {
        // Staff that already left get a placeholder for the phone.
        SABTEL_MR->setText(scanPhonePlaceholder(ok));
        if (!ok)
            return shell::showSaveFailed(this, "agency staff:", u"scan phone placeholder"_s);
    }
    // An unchanged phone in an unchanged agency needs no query. A change of agency alone does,
    // since someone in the new agency may already have that phone.
    if (SABTEL_MR->text() != SABTEL_MR->GetPriviousValue() ||
        SABUNN_MR->text() != SABUNN_MR->GetPriviousValue()) {
        const bool taken = scanPhoneTaken(ok);
        if (!ok)
            return shell::showSaveFailed(this, "agency staff:", u"scan phone check"_s);
        if (taken) {
            shell::showInfo(this, u"중복된 스캔폰 번호 입니다.."_s);
            SABTEL_MR->setFocus();
            return;
        }
    }
    // Only success is announced here; write() deals with its own failures.
    if (write(state))
        shell::showInfo(this, u"저장 되었습니다. "_s);
}

// Stores the record in one transaction: first the move to another agency if there is one, then the
// form's insert or update, then the serial of a new row and the stamp. The list and the
// navigator's state change only after the commit, so after a failure the record can be saved
// again.
bool TfGE5010::write(TStateMode state)
{
    // A first value for the insert itself; the last UPDATE puts the server's stamp over it in the
    // same transaction.
    if (state == smInsert)
        ENTTME_MR->setText(QDateTime::currentDateTime().toString(u"yyyyMMdd hh:mm:ss"_s));
    // Checked before the transaction opens, so a refused form never starts one.
    if (!MR->ChkTransValidation())
        return false;
    const QString stamp = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDDSS"_s);
    // The row, its serial and its stamp: all of them or none.
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        shell::showSaveFailed(this, "agency staff:", tx.lastError());
        return false;
    }
    TXDataset q(fKDM->db);
    // Another agency: the row moves by its key, keeping what this screen does not
    // hold (the zone, the staff serial); the area's own move would open a
    // transaction of its own inside this one.
    const QString loadedAgency = SABUNN_MR->GetPriviousValue();
    // Until the commit, a failed save is saved again from the row as it was loaded.
    auto keepLoaded = qScopeGuard([this, loadedAgency] { SABUNN_MR->SetPriviousValue(loadedAgency); });
    if (state == smEdit && SABUNN_MR->text() != loadedAgency) {
        // Found under the agency it was read in: moved or deleted by another user first, refused.
        const sql::RowWrite moved =
            sql::writeRow(fKDM->db, sql::RowChange(u"G101"_s)
                                        .key(u"SABUNN"_s, loadedAgency)
                                        .key(u"SABUN1"_s, SABUN1_MR->text())
                                        .set(u"SABUNN"_s, loadedAgency, SABUNN_MR->text()));
        if (!moved) {
            shell::showSaveFailed(this, "agency staff:", moved.error);
            return false;
        }
        // The row already stands under its new key. For a row loaded under agency 1001 and moved
        // to 1002, the previous value becomes 1002 as well, so the form sees no change of key and
        // updates the row in place. On a failure further down, keepLoaded sets it back to 1001.
        SABUNN_MR->SetPriviousValue(SABUNN_MR->text());
    }
    if (!MR->ExecTransaction_New(state == smInsert ? tmInsert : tmUpdate)) {
        if (!MR->lastError().isEmpty())
            shell::showSaveFailed(this, "agency staff:", MR->lastError());
        return false;
    }
    if (state == smInsert) {
        // The serial fetched by wf_New_CA is not a field of the form, so it needs its own UPDATE,
        // which must follow the insert because there is no row before it.
        q.setSQL(u" UPDATE G101 SET SABUN3 = :SABUN3 WHERE SABUNN= :SABUNN AND SABUN1 = :SABUN1 "_s);
        q.setParams({{u"SABUN3"_s, m_reservedSerial},
                     {u"SABUNN"_s, SABUNN_MR->text()},
                     {u"SABUN1"_s, SABUN1_MR->text()}});
        if (!q.ExecSQL()) {
            shell::showSaveFailed(this, "agency staff:", q.lastError());
            return false;
        }
    }
    q.setSQL(u" UPDATE G101 SET ENTTME = :ENTTME   WHERE SABUNN = :SABUNN  AND SABUN1 = :SABUN1  "_s);
    q.setParams({{u"ENTTME"_s, stamp}, {u"SABUNN"_s, SABUNN_MR->text()}, {u"SABUN1"_s, SABUN1_MR->text()}});
    // The commit is tried only when the stamp was written. The message takes the statement's error
    // if there is one, else the transaction's.
    if (!q.ExecSQL() || !tx.commit()) {
        shell::showSaveFailed(this,
                              "agency staff:", q.lastError().isEmpty() ? tx.lastError() : q.lastError());
        return false;
    }
    // From here on the new agency is the loaded key, and the guard must not put the old one back.
    keepLoaded.dismiss();
    ENTTME_MR->setText(stamp);
    // The row is found again by its id and not by its position, which GridByDataAdd may change.
    const QString id = SABUN1_MR->text();
    grd->GridByDataAdd(MR);
    CA->SetCurStateMode(smBrowse);
    MR->ClearDirty();
    showRow(wf_find_SABUN1_row(id) + 1);
    return true;
}

// Steps back by one stage: an unsaved record is dropped and the list's row is loaded again, an
// idle form gives the focus to the search name, and the list gives it to the form.
void TfGE5010::wf_Cancel_CA()
{
    const TAreaMode area = CA->GetCurAreaMode();
    const TStateMode state = CA->GetCurStateMode();
    if (area == amMR && (state == smEdit || state == smInsert)) {
        MR->CancelRecord();
        CA->SetCurStateMode(smBrowse);
        // A current row below 1 would be ignored by showRow, so the first row is taken instead.
        // With an empty list the form stays as CancelRecord left it.
        if (grd->RecordCount() > 0)
            showRow(qMax(1, grd->CurrentDataRow()));
    } else if (area == amMR) {
        KORNME_SA->setFocus();
    } else if (area == amDG) {
        KORNME_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

// Agency users are turned away before the question is asked. After a No, or outside the form and
// the list, nothing happens either.
void TfGE5010::wf_Delete_CA()
{
    if (agencySide() || !shell::recordDeleteConfirmed(CA, this))
        return;
    if (!MR->DeleteRecord())
        return shell::showSaveFailed(this, "agency staff:", MR->lastError());
    // The list is read again from the database, so the deleted row disappears and the first
    // remaining one fills the form.
    CA->SetCurAreaMode(amSA);
    wf_Display();
}
