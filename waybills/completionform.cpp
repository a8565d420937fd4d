/*
 * Builds the common frame of the completion screens and gives them the steps for saving a grid
 * row. The constructor makes the navigator and the first search tab; the search fields and then
 * the grid are added through the helpers, and openList() fills the list. Leaving an edited row or
 * saving it leads to the screen's grdEndRowEdit(), for which writeRow() supplies the transaction
 * and setColumn() the guarded columns. The values from the start of the edit serve as the guard,
 * and the grid takes over the new ones only after the commit.
 */
#include "completionform.h"

#include "closingmonth.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tracking/inquiryfields.h"
#include "tracking/pagedlistbar.h"

#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace waybills {

namespace {
const QString kNotFound = QStringLiteral("검색된 데이타가 없습니다....");
} // namespace

CompletionForm::CompletionForm(const QString &id, const QString &title) : TSuperForm(id, title)
{
    CA = addNavigator({FindB, SaveB, CancelB, CloseB});
    CA->setDataSource(fKDM->db);

    PC = new QTabWidget(this);
    PC->setObjectName(u"PC"_s);
    // CA and PC must exist by now: the panel is tied to the one and its tab is added to the other.
    SA = addSearchTab(u"TS1"_s, u"상세조회"_s, u"SA"_s, &TS1);
    SA->setFieldColumns(3);
    body()->addWidget(PC);
}

TkcPanel *CompletionForm::addSearchTab(const QString &tabName, const QString &caption,
                                       const QString &panelName, QWidget **tab)
{
    *tab = new QWidget(PC);
    (*tab)->setObjectName(tabName);
    // A search panel: its placeholder table is never written.
    auto *panel = new TkcPanel(*tab);
    panel->setObjectName(panelName);
    panel->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"A102"_s});
    Column{panel, Stretch{}}.margins(2).attachTo(*tab);
    PC->addTab(*tab, caption);
    // While the search area is the current one, wf_Save_CA() returns without saving.
    connect(panel, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    return panel;
}

void CompletionForm::addKeys(TkcGridColAttrs &cols)
{
    cols.add(shell::rowNumberColumn());
    // Hidden, yet declared a key: the receipt date and the waybill number together identify the
    // row.
    cols.add({.Title = u"인수일자"_s,
              .Visible = false,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"ADDDAT"_s,
              .TransactionType = ttNone,
              .FieldType = ftPrimaryKey});
    cols.add({.Title = u"송장번호"_s,
              .Width = 90,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"DUNCDE"_s,
              .TransactionType = ttNone,
              .FieldType = ftPrimaryKey});
}

bool CompletionForm::isAgencyUser()
{
    return gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s;
}

// An agency employee's login carries the agency in gSABUNN: both kinds are
// offered the staff of that agency.
QString CompletionForm::searchStaffQuery()
{
    // The employee number is SABUN1 in G101 but SABUNN in V101. addStaff() picks its join table by
    // the same test, so the two must change together.
    if (isAgencyUser())
        return sqlFormat(
            u"select SABUN1[사번], KORNME[사원명] from G101 WHERE SABUNN = %s AND ENDDAT = '' "_s, {gSABUNN});
    return u"select SABUNN[사번], KORNME[사원명] from V101 WHERE ENDDAT = '' "_s;
}

QString CompletionForm::gridStaffQuery(const QString &agency)
{
    // Without an agency the condition is dropped; comparing DAESAB with '' would list only staff
    // whose agency is empty.
    if (agency.isEmpty())
        return u"select SABUNN[사번], KORNME[사원명] from V101 WHERE ENDDAT = '' "_s;
    return sqlFormat(u"select SABUNN[사번], KORNME[사원명] from V101 WHERE DAESAB = %s AND ENDDAT = '' "_s,
                     {agency});
}

void CompletionForm::addShown(TkcGridColAttrs &cols, const QString &field, const QString &title, int width,
                              bool visible)
{
    cols.add({.Title = title,
              .Width = width,
              .Visible = visible,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = field,
              .TransactionType = ttNone});
}

void CompletionForm::addCode(TkcGridColAttrs &cols, const CodeColumn &c)
{
    // A group makes this a J104 lookup, joined by JOBCDE with the group as criterion. Without one
    // the join goes by KORNME, so the caller must also name another joinTable than the default
    // J104.
    const bool j104 = !c.group.isEmpty();
    cols.add({.Title = c.title,
              .Width = c.width,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = c.field,
              .TransactionType = ttNone,
              .FieldType = ftForeignKey,
              .Length = 16,
              .Query = c.query,
              .JoinTable = c.joinTable,
              .JoinField = j104 ? u"JOBCDE"_s : u"KORNME"_s,
              .JoinCritiriaValue = c.group,
              .IsChkValidation = true});
    // By default field "SABUNN" gets the name column "SABUNNDSC", which is also where restore()
    // looks; a different nameField is outside its reach.
    cols.add({.Title = c.nameTitle,
              .Width = c.nameWidth,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = c.nameField.isEmpty() ? c.field + u"DSC"_s : c.nameField,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
}

void CompletionForm::addTyped(TkcGridColAttrs &cols, const QString &field, const QString &title, int width,
                              int length)
{
    cols.add({.Title = title,
              .Width = width,
              .FieldName = field,
              .TransactionType = ttNone,
              .Length = double(length)});
}

void CompletionForm::addDate(TkcGridColAttrs &cols, const QString &field, const QString &title)
{
    cols.add({.Title = title,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = field,
              .TransactionType = ttNone,
              .DataType = dttDate,
              .Length = 10});
}

void CompletionForm::addAsRead(TkcGridColAttrs &cols, const QString &field)
{
    // The column is not shown, but its value is still part of the row's text array, where asRead()
    // finds it.
    cols.add({.Title = field,
              .Visible = false,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = field,
              .TransactionType = ttNone});
}

// Needed before the form's first show or prepare(): wf_InitForm() hides or holds this field, and
// the grid's enter handler reads its text.
void CompletionForm::addAgency()
{
    const auto agency = addAgencyField(SA);
    DAESAB_SA = agency.code;
    DAESABDSC_SA = agency.name;
}

void CompletionForm::addDates(const QString &caption, QWidget *leading)
{
    const DateRange range = addDateRange(SA, caption, leading);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
}

void CompletionForm::addStaff(const QString &caption, QWidget *trailing)
{
    const auto staff =
        addCodeField(SA, u"SABUNN"_s, caption, searchStaffQuery(), isAgencyUser() ? u"G101"_s : u"V101"_s,
                     u"KORNME"_s, 16, {.nameField = u"KORNME"_s});
    SABUNN_SA = staff.code;
    KORNME_SA = staff.name;
    if (trailing)
        SA->addWidget(trailing);
}

void CompletionForm::addChoice(const QString &caption, const QStringList &items)
{
    auto *box = new QWidget(SA);
    box->setObjectName(u"rg1"_s);
    rg1 = new QButtonGroup(box);
    QList<Item> row;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), box);
        b->setObjectName(u"rg1_%1"_s.arg(i));
        // The id is the position in items, so the group's checkedId() gives the index of the
        // choice.
        rg1->addButton(b, i);
        row << b;
    }
    Group(box, Row(row).margins(0));
    // The first choice is the default, so items must hold at least one caption.
    rg1->button(0)->setChecked(true);
    SA->addWidget(box, caption);
}

void CompletionForm::addGrid(const TkcGridColAttrs &cols, const QString &staffField)
{
    // Kept as a member because the enter handler below needs it long after this call has returned.
    m_staffField = staffField;
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"L111"_s,
         .grid = {.GridType = gtEditOnly, .EntryType = etInARec},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    // The staff popup is rebuilt at each entry because the agency in the search may have changed
    // since the last one. For agency users it keeps the query its column was built with. The
    // attributes are addressed one higher than FindCi() counts.
    connect(grd, &TktGrid::OnEnter, this, [this] {
        CA->SetCurAreaMode(amDG);
        if (isAgencyUser())
            return;
        if (TkcGridColAttr *staff = grd->getGridColAttr(grd->FindCi(m_staffField) + 1))
            staff->Query = gridStaffQuery(DAESAB_SA->text().trimmed());
    });
    // Leaving the grid saves a row still being edited or inserted; in other states there is
    // nothing pending. wf_Save_CA() still checks that the grid is the navigator's current area.
    connect(grd, &TktGrid::OnExit, this, [this] {
        const TStateMode state = grd->GetCurStateMode();
        if (state == smEdit || state == smInsert)
            wf_Save_CA();
    });
    // The bar exists only from here on, so openList() must not be called before addGrid().
    const PagedListBar::List list = PagedListBar::addBelow(this, body(), DG, grd);
    pager = list.pager;
    bar = list.bar;
    resize(900, 700);
}

void CompletionForm::FormShow(QObject *)
{
    // After prepare(), or on a later show, the flag is set and the search fields keep their
    // contents.
    if (!m_initialised)
        wf_InitForm();
}

void CompletionForm::prepare()
{
    if (!m_initialised)
        wf_InitForm();
}

void CompletionForm::wf_InitForm()
{
    // The flag is tested by the callers, not here: a direct call runs the whole setup again.
    m_initialised = true;
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    const framework::areas::CodeField agency{DAESAB_SA, DAESABDSC_SA};
    if (m_agencyField == AgencyField::Hidden)
        hideOwnAgency(SA, agency);
    else if (holdToOwnAgency(agency)) {
        // The caption goes only when the field was really held to the user's own agency; for other
        // users both stay.
        if (QWidget *caption = captionOf(SA, DAESAB_SA))
            caption->hide();
    }
}

void CompletionForm::wf_Save_CA()
{
    if (CA->GetCurAreaMode() != amDG)
        return;
    // The column passed is one below CurrentDataCol() but never negative: 3 gives 2, and 0 stays
    // 0. The row goes through the same handler as when the cursor leaves it.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void CompletionForm::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
    CA->SetCurStateMode(smBrowse);
}

void CompletionForm::openList(const QString &list, const QString &count,
                              const QHash<QString, QVariant> &params)
{
    bar->open(list, params, count, kNotFound);
}

void CompletionForm::openList(const std::function<QString(int offset, int size)> &page, const QString &count,
                              const QHash<QString, QVariant> &params)
{
    bar->open(page, params, count, kNotFound);
}

QString CompletionForm::cell(const QString &field, int DataRow) const
{
    // DataRow counts from 1 and the text array from 0, so data row 1 is array row 0. This is the
    // value as it stands now, unlike atStart().
    return grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1).toString().trimmed();
}

QString CompletionForm::atStart(const QString &field) const
{
    return asRead(field).trimmed();
}

QString CompletionForm::asRead(const QString &field) const
{
    const int col = grd->FindCi(field);
    const std::vector<QVariant> &before = grd->CurrentTextArray();
    // A field without a column, or one beyond the stored values, gives an empty string.
    return col >= 0 && col < int(before.size()) ? before[size_t(col)].toString() : QString();
}

bool CompletionForm::setColumn(sql::RowChange &change, int DataRow, const QString &column,
                               const QString &readField, const QString &now)
{
    const QString before = asRead(readField);
    // Only the old value is trimmed here, so now must come in trimmed, as cell() returns it. A
    // stored "A1 " against "A1" is then no change.
    const bool changed = before.trimmed() != now;
    // The old value goes in untrimmed, since the guard must match what is stored; an unchanged
    // column is passed with the same text on both sides.
    change.set(column, before, changed ? now : before);
    // Deferred to the commit, so that after a failed save the grid's copy still holds what the
    // database holds. The captures are copies because the caller's references may have ended by
    // then.
    if (changed)
        fKDM->db->afterCommit(this, [this, DataRow, readField, now] { put(readField, DataRow, now); });
    return changed;
}

// Has no transaction of its own: when the statements given to writeRow() return its failure, the
// commit there is not reached.
platform::Result<> CompletionForm::write(const sql::RowChange &change)
{
    const sql::RowWrite written = sql::writeRow(fKDM->db, change);
    if (!written)
        return platform::failure(written.error);
    return {};
}

void CompletionForm::put(const QString &field, int DataRow, const QString &value)
{
    // Two places are written: the text array that cell() reads, and the grid's cell, whose column
    // counts one higher. The field must be a column of the grid, as it is not tested here.
    const int col = grd->FindCi(field);
    grd->SetCellOfTextArray(value, col, DataRow - 1);
    grd->setCell(col + 1, DataRow, value);
}

void CompletionForm::restore(const QString &codeField, int DataRow)
{
    put(codeField, DataRow, atStart(codeField));
    const QString nameField = codeField + u"DSC"_s;
    // A code may stand in the list without such a name column, and put() does not check for it.
    if (grd->FindCi(nameField) >= 0)
        put(nameField, DataRow, atStart(nameField));
}

void CompletionForm::notice(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void CompletionForm::refuse(const QString &text, bool &Cancel, const QString &field, int DataRow)
{
    Cancel = true;
    notice(text);
    // With the default empty field the cursor stays where it is.
    if (!field.isEmpty())
        grd->goCell(grd->FindCi(field), DataRow);
}

QString CompletionForm::serverStamp()
{
    const QString stamp = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD HHNN"_s);
    // Eight characters are the date part: "20240331 0915" passes, a shorter reply does not.
    // Callers must stop on the empty string.
    if (stamp.size() < 8)
        notice(u"서버 시간을 읽지 못했습니다. 다시 저장하여 주세요."_s);
    return stamp.size() < 8 ? QString() : stamp;
}

bool CompletionForm::closedFor(const QString &date)
{
    // Read anew on each call, so a month closed while the screen is open counts at the next save.
    ClosingMonth closing;
    if (!closing.load(fKDM->db)) {
        notice(u"마감일자를 확인하지 못했습니다. 다시 저장하여 주세요."_s);
        return true;
    }
    // "2024-03-31" becomes "20240331", the form closes() compares. With the hyphens left in,
    // "2024-12-31" would count as closed for month "202403", because "-" sorts before the digits.
    if (!closing.closes(QString(date).remove(u'-')))
        return false;
    notice(u"마감일자 이전으로는 작업하실 수 없습니다.."_s);
    return true;
}

bool CompletionForm::writeRow(int DataRow, const QString &failField,
                              const std::function<platform::Result<>()> &statements, bool &Cancel)
{
    // Taken before the statements run, so that a failure can put the grid back to them and the row
    // stays in edit.
    const int count = grd->RecordCount();
    const TStateMode state = grd->GetCurStateMode();
    KdmTransaction tx(fKDM->db);
    // The statements run only when the transaction began, and the commit only when they succeeded.
    // The first failure is thus the one reported, and the updates queued by setColumn() wait for
    // the commit.
    platform::Result<> written = tx ? statements() : platform::failure(tx.lastError());
    if (written && !tx.commit())
        written = platform::failure(tx.lastError());
    if (!written) {
        // A failed statement was logged where it failed; this says which screen's row.
        qCDebug(lcWaybills).noquote() << windowTitle() << "row not saved:" << written.error();
        // The grid counts and states as it did before the statements.
        grd->SetRecordCount(count);
        grd->SetCurStateMode(state);
        refuse(saveFailureText(written.error(), u"데이타가 저장이 안되었습니다"_s), Cancel, failField,
               DataRow);
    }
    return bool(written);
}

} // namespace waybills
