/*
 * Lists the return requests of one representative agency and saves an edited row when the cursor
 * leaves it. The constructor builds the search fields and the grid, with hidden as-read columns
 * that later guard the updates. wf_Display checks the fields and opens the list; openPrefilled
 * fills the same fields and runs the same search. grdEndRowEdit compares the row with its values
 * at the start of the edit, picks a write mode and runs moveScan and writeProgress inside one
 * writeRow call, so the scan, progress and waybill tables change together.
 */
#include "tfte5017.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QAbstractButton>
#include <QButtonGroup>

using namespace Qt::StringLiterals;

// Runs while the program loads and registers the class under its name, by which other screens open
// it. The variable is there to make the call happen.
static const bool registered = framework::formclasses::add<TfTE5017>(u"TfTE5017"_s);

namespace {

const QString kNoStaff = QStringLiteral("(미)집하사원을 입력하세요.");

} // namespace

TfTE5017::TfTE5017() : CompletionForm(u"TE5017"_s, u"반품완료등록"_s)
{
    setAgencyField(AgencyField::Disabled);
    addDates(u"반품접수일자"_s);
    addAgency();
    addStaff(u"집하사원"_s);
    // The position in this list is the button number: wf_Display tests for 1 (not picked up), and
    // openPrefilled is given the same number. Reordering the two would turn the filter round.
    addChoice(u"구분"_s, {u"전체"_s, u"미집하"_s});

    TkcGridColAttrs cols;
    addKeys(cols);
    addShown(cols, u"YEADAT"_s, u"접수일자"_s, 80);
    addShown(cols, u"SNDNME"_s, u"송화인명"_s, 80);
    addShown(cols, u"SNDADD"_s, u"송화인주소"_s, 150);
    addCode(cols, {.field = u"GIPSAB"_s,
                   .title = u"(미)집하사원"_s,
                   .width = 80,
                   .query = gridStaffQuery(isAgencyUser() ? gSABUNN : QString()),
                   .joinTable = u"V101"_s,
                   .nameTitle = u"(미)집하사원명"_s,
                   .nameWidth = 80,
                   .nameField = u"KORNME"_s});
    addDate(cols, u"GIPDAT"_s, u"집화일자"_s);
    addCode(cols, {.field = u"MIGGBN"_s,
                   .title = u"미집하코드"_s,
                   .width = 50,
                   .query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-030' "_s,
                   .group = u"C-030"_s,
                   .nameTitle = u"구분명"_s});
    addDate(cols, u"MIGDAT"_s, u"미집하일자"_s);
    addTyped(cols, u"REMAR2"_s, u"비고"_s, 150, 200);
    cols.add({.Title = u"입력시간"_s,
              .Visible = false,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"MIGDTM"_s,
              .TransactionType = ttNone});
    // The progress row's employee as stored (the list shows the dispatch one
    // until a pickup employee is set), the asked agency, and the waybill row
    // (when there is one) with its pickup date: a save is guarded by each
    // table's own values as read.
    for (const QString &kept : {u"GIPSAB_L222"_s, u"YEADAE"_s, u"DUNCDE_L111"_s, u"GIPDAT_L111"_s})
        addAsRead(cols, kept);
    addGrid(cols, u"GIPSAB"_s);
    connect(grd, &TktGrid::OnCellEdit, this,
            [this](QObject *, int ACol, int ARow, bool) { grdCellEdit(ACol, ARow); });
}

// Fills the fields instead of handing the values on, so wf_Display applies its own date, range and
// agency checks to a call from another screen too. An rg1Item without a button leaves the choice
// as it was.
void TfTE5017::openPrefilled(const QString &from, const QString &to, const QString &agency,
                             const QString &agencyName, int rg1Item)
{
    prepare();
    FRMDAT_SA->setText(from);
    TOODAT_SA->setText(to);
    DAESAB_SA->setText(agency);
    DAESABDSC_SA->setText(agencyName);
    if (QAbstractButton *item = rg1->button(rg1Item))
        item->setChecked(true);
    wf_Display();
}

void TfTE5017::wf_Display()
{
    const QString from = FRMDAT_SA->valueText();
    if (from.isEmpty()) {
        notice(u"조회일자를 입력하여 주세요"_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Dates are YYYYMMDD texts, so comparing them as texts compares the days. An empty or earlier
    // end date becomes the start date, which makes it a search of one day.
    if (from > TOODAT_SA->valueText() || TOODAT_SA->valueText().isEmpty())
        TOODAT_SA->setText(from);
    const std::optional<double> days = gf_DaysBetween(TOODAT_SA->valueText(), from);
    // No value means that one of the texts is not a date. 31 days still pass: 20240101 to 20240201
    // is 31 and is searched, to 20240202 is 32 and is refused.
    if (!days || *days > 31) {
        notice(days ? u"조회 기간이 1개월을 넘을 수 없습니다."_s : u"조회일자를 입력하여 주세요"_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (DAESAB_SA->text().trimmed().isEmpty()) {
        notice(u"대표대리점을 입력하여 주세요"_s);
        DAESAB_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    QHash<QString, QVariant> params{{u"FRMDAT"_s, from},
                                    {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)},
                                    {u"DAESAB"_s, DAESAB_SA->text().trimmed()}};
    QString where = u"A.YEADAT BETWEEN :FRMDAT AND :TOODAT "_s;
    if (!SABUNN_SA->text().trimmed().isEmpty()) {
        where += u" AND A.GIPSAB = :SABUNN "_s;
        params.insert(u"SABUNN"_s, SABUNN_SA->text().trimmed());
    }
    where += u" AND A.YEADAE = :DAESAB "_s;
    if (rg1->checkedId() == 1)
        where += u" AND A.GIPDAT = ''  "_s;
    // Shared by the list and its count. The conditions above name columns of A alone, so the count
    // can do without the staff and code joins; a condition on one of those would have to bring its
    // join in here.
    const QString from_ =
        u"FROM L222 A LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "_s;
    // The employee and the name must fall back together. With GIPSAB empty and GICSAB 1002 the row
    // shows 1002 and the name from H, while GIPSAB_L222 stays empty, the stored value a save has
    // to compare with.
    openList(
        u"SELECT 0 AS COLCNT, A.YEADAT, IF(A.GIPSAB <> '', A.GIPSAB, A.GICSAB) AS GIPSAB, A.MIGDTM, "
        u"A.MIGGBN, A.MIGDAT, A.DUNCDE, A.REMAR2, A.GIPDAT, B.SNDADD, B.SNDTEL, B.SNDMOD, A.ADDDAT, "
        u"B.CUSCDE, B.SNDNME, IF(A.GIPSAB <> '', C.KORNME, H.KORNME) AS KORNME, G.CDENME AS MIGGBNDSC, "
        u"A.GIPSAB AS GIPSAB_L222, A.YEADAE, B.DUNCDE AS DUNCDE_L111, B.GIPDAT AS GIPDAT_L111 "_s +
            from_ +
            // Staff of the pickup agency, or of the one asked before anyone picked up.
            framework::sqljoins::staff(u"C"_s, u"IF(A.GIPDAE <> '', A.GIPDAE, A.YEADAE)"_s, u"A.GIPSAB"_s) +
            framework::sqljoins::staff(u"H"_s, u"A.YEADAE"_s, u"A.GICSAB"_s) +
            u"LEFT OUTER JOIN J104 G ON (G.JOBCDE = 'C-030' AND A.MIGGBN = G.CDEKEY) WHERE "_s + where +
            u" ORDER BY A.ADDDAT, A.DUNCDE "_s,
        u"SELECT Count(*) as ALLCNT "_s + from_ + u"WHERE "_s + where, params);
}

// Acts when the employee cell has been emptied. On a row that was already picked up, the emptied
// date then meets the check in grdEndRowEdit, which puts the date back and refuses the save.
void TfTE5017::grdCellEdit(int ACol, int ARow)
{
    // No pickup employee, no pickup date.
    if (ACol == grd->FindCi(u"GIPSAB"_s) && cell(u"GIPSAB"_s, ARow).isEmpty())
        put(u"GIPDAT"_s, ARow, QString());
}

// Finds the scan with the highest DUNSLN for the waybill and code, then updates that one row by
// its key. A waybill without such a scan counts as success, so the rest of the save goes on; a
// database error is returned and stops it.
platform::Result<> TfTE5017::moveScan(int DataRow, const QString &jngnum, const QString &column,
                                      const QString &value)
{
    // The latest scan of the kind follows the row's pickup: not a value the
    // list shows, it moves with the progress row's guarded update.
    TXDataset chk_qry(fKDM->db);
    chk_qry.setSQL(u"SELECT DUNSLN FROM L117 WHERE DUNCDE = :DUNCDE AND JNGNUM = :JNGNUM "
                   u"ORDER BY DUNSLN DESC LIMIT 1"_s);
    chk_qry.setParam(u"DUNCDE"_s, cell(u"DUNCDE"_s, DataRow));
    chk_qry.setParam(u"JNGNUM"_s, jngnum);
    if (!chk_qry.Open())
        return platform::failure(chk_qry.lastError());
    if (chk_qry.IsEmpty())
        return {};
    // column is one of this screen's own names, never typed.
    TXDataset inc_qry(fKDM->db);
    // A column name cannot be a bound parameter, so it is joined into the text, while the value
    // and the keys are bound.
    inc_qry.setSQL(u"UPDATE L117 SET "_s + column +
                   u" = :VALUE WHERE DUNCDE = :DUNCDE AND DUNSLN = :DUNSLN"_s);
    inc_qry.setParam(u"VALUE"_s, value);
    inc_qry.setParam(u"DUNCDE"_s, cell(u"DUNCDE"_s, DataRow));
    inc_qry.setParam(u"DUNSLN"_s, chk_qry.FieldByName(u"DUNSLN"_s).AsInteger());
    if (!inc_qry.ExecSQL())
        return platform::failure(inc_qry.lastError());
    return {};
}

// Which columns are written depends on the mode. Mode 1 covers the employee, pickup date, remark
// and pickup agency; mode 16 the employee, reason, reason date and remark; an empty mode both
// dates, the reason and the remark, with the employee when it changed. Called from inside
// writeRow, after the scans have moved.
platform::Result<> TfTE5017::writeProgress(int DataRow, const QString &mode, bool staffChanged,
                                           bool dateChanged)
{
    sql::RowChange progress(u"L222"_s);
    sql::RowChange waybill(u"L111"_s);
    for (sql::RowChange *row : {&progress, &waybill})
        row->key(u"ADDDAT"_s, cell(u"ADDDAT"_s, DataRow)).key(u"DUNCDE"_s, cell(u"DUNCDE"_s, DataRow));
    // For these columns the list shows the stored value itself, so one name serves as both the
    // target and the as-read column. The employee and the waybill's pickup date need a separate
    // as-read name.
    const auto set = [&](const QString &column) {
        setColumn(progress, DataRow, column, column, cell(column, DataRow));
    };
    // The employee shown is the dispatch one until a pickup employee is set:
    // a new pickup or reason stores it.
    if (mode == u"16"_s || mode == u"1"_s || staffChanged)
        setColumn(progress, DataRow, u"GIPSAB"_s, u"GIPSAB_L222"_s, cell(u"GIPSAB"_s, DataRow));
    if (mode != u"16"_s)
        set(u"GIPDAT"_s);
    if (mode != u"1"_s) {
        set(u"MIGDAT"_s);
        set(u"MIGGBN"_s);
    }
    set(u"REMAR2"_s);
    if (mode == u"1"_s) {
        // Picked up by the agency that was asked, whose staff the column offers.
        progress.stampExpression(u"GIPDAE"_s, u"YEADAE"_s);
    }
    // The waybill row keeps the pickup too: the rate, statement and tracking
    // screens read it there, its pickup agency in GIPSAB.
    const bool listed = !atStart(u"DUNCDE_L111"_s).isEmpty();
    // DUNCDE_L111 comes from the outer join and is empty when there is no waybill row, so nothing
    // is set on it then. A moved date reaches the waybill row too, but the agency and INNEND are
    // stamped for a new pickup alone.
    if (listed && (mode == u"1"_s || (mode.isEmpty() && dateChanged))) {
        setColumn(waybill, DataRow, u"GIPDAT"_s, u"GIPDAT_L111"_s, cell(u"GIPDAT"_s, DataRow));
        if (mode == u"1"_s)
            waybill.stamp(u"GIPSAB"_s, cell(u"YEADAE"_s, DataRow)).stamp(u"INNEND"_s, u"Y"_s);
    }
    // A failed progress update returns here, before the waybill row is touched.
    if (platform::Result<> written = write(progress); !written)
        return written;
    return write(waybill);
}

// Runs its checks before writing anything: closed day, server time and cell validation, then
// pickup, then reason. A refusal sets Cancel, which keeps the cursor on the row. The comparisons
// use atStart, the values from before the edit.
void TfTE5017::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    const QString pickup = cell(u"GIPDAT"_s, DataRow);
    if (!pickup.isEmpty() && closedFor(pickup)) {
        Cancel = true;
        return;
    }
    const QString stamp = serverStamp();
    if (stamp.isEmpty() || !grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    const bool noStaff = cell(u"GIPSAB"_s, DataRow).isEmpty();
    QString mode;
    bool moveDate = false;
    // The date before and after the edit decides the case. Empty to 20240105 is a new pickup (mode
    // 1); 20240105 to 20240106 keeps the mode empty and sets moveDate; 20240105 to empty is put
    // back and refused; empty on both sides goes straight on to the reason.
    if (!pickup.isEmpty() && atStart(u"GIPDAT"_s).isEmpty()) {
        mode = u"1"_s;
        if (noStaff)
            return refuse(kNoStaff, Cancel, u"GIPSAB"_s, DataRow);
    } else if (!pickup.isEmpty()) {
        // Only a changed date moves the scan; a later edit of the row leaves it.
        moveDate = pickup != atStart(u"GIPDAT"_s);
    } else if (!atStart(u"GIPDAT"_s).isEmpty()) {
        restore(u"GIPDAT"_s, DataRow);
        return refuse(u"집하완료 처리건은 삭제할 수 없습니다."_s, Cancel);
    }
    // Compares with the employee shown at the start, not with the stored one, so a dispatch
    // employee left untouched is no change and moves no scan.
    const bool moveStaff = cell(u"GIPSAB"_s, DataRow) != atStart(u"GIPSAB"_s);

    const QString reason = cell(u"MIGGBN"_s, DataRow);
    const QString reasonAtStart = atStart(u"MIGGBN"_s);
    // A reason can be exchanged for another but not taken away once it is stored.
    if (reason.isEmpty() && !reasonAtStart.isEmpty()) {
        restore(u"MIGGBN"_s, DataRow);
        return refuse(u"미집하 처리건은 삭제할 수 없습니다."_s, Cancel);
    }
    if (!reason.isEmpty() && reasonAtStart.isEmpty()) {
        // A first reason entered without a date gets the server's day, the first eight characters
        // of the stamp; a date typed by the user is kept.
        if (cell(u"MIGDAT"_s, DataRow).isEmpty())
            put(u"MIGDAT"_s, DataRow, stamp.left(8));
        mode = u"16"_s;
    } else if (!reason.isEmpty() &&
               (reason != reasonAtStart || cell(u"MIGDAT"_s, DataRow) != atStart(u"MIGDAT"_s))) {
        mode = u"16"_s;
    }
    if (mode == u"16"_s && noStaff)
        return refuse(kNoStaff, Cancel, u"GIPSAB"_s, DataRow);

    // The scan moves and the progress row together, or none of them.
    const bool written = writeRow(
        DataRow, u"GIPSAB"_s,
        [&]() -> platform::Result<> {
            if (moveDate) {
                if (platform::Result<> moved = moveScan(DataRow, u"11"_s, u"JNGDAT"_s, pickup); !moved)
                    return moved;
            }
            if (moveStaff) {
                // A picked up row moves its scan of code 11, a row without a pickup date the one
                // of code 12. This step does not depend on the date step, so one edit can move
                // both values.
                const QString jngnum = pickup.isEmpty() ? u"12"_s : u"11"_s;
                if (platform::Result<> moved =
                        moveScan(DataRow, jngnum, u"POSTSA"_s, cell(u"GIPSAB"_s, DataRow));
                    !moved)
                    return moved;
            }
            return writeProgress(DataRow, mode, moveStaff, moveDate);
        },
        Cancel);
    // The row leaves its edit state only after a successful write; otherwise the edit stays open
    // with what was typed.
    if (written)
        grd->SetCurStateMode(smBrowse);
}
