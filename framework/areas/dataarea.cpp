/*
 * Gives a widget the behaviour of a data area: its edits are found among the direct children of
 * contents(), described as fields, and turned into statements that run on the navigator's
 * database. SelectFromDB fills the edits by column name; SaveRecord checks them, inserts or
 * updates, and lets the written values become the previous ones once committed. The state mode
 * steers this: browse has nothing to save, insert writes a new row, edit updates one. Previous
 * values are the baseline for cancelling and for noticing a changed key. A detail area also reads
 * its master's keys and may delete the master's row with its own last one.
 */
#include "dataarea.h"

#include "areastatements.h"
#include "areavalidation.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/navigatormodes.h"
#include "framework/tkcnavigator.h"
#include "framework/tsuperform.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tkccaledit.h"
#include "tkcedit.h"
#include "tkclabel.h"
#include "tkcnumedit.h"
#include "tkcpopedit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace framework::areas {

namespace {

// The types for which DoEnter needs a navigator and sets the area's own mode again; an area of
// another type just emits its enter event.
bool isWorkOrGrid(TAreaType t)
{
    return t == atWorkROnly || t == atWorkRWithGrid || t == atGridOnly || t == atGridWithWorkR;
}

// The modes runStatement executes for an affected row count; a duplicate check is opened as a
// query instead.
bool isCommand(TTransactionMode m)
{
    return m == tmInsert || m == tmUpdate || m == tmDelete;
}

// The master kinds a detail area links to.
DataArea *linkedMaster(QWidget *master)
{
    // A null master, a widget that is no data area and an area of another kind all end as null
    // here, so callers need a single test.
    DataArea *m = DataArea::of(master);
    return m && (m->areaKind() == AreaKind::Panel || m->areaKind() == AreaKind::GroupBox) ? m : nullptr;
}

// Position of w in the tab chain of its window, counted from the widget after the window: in
// window, a, b the result is 0 for a and 1 for b. The chain is a ring, so the walk stops on coming
// back to the window; a widget not met on the way gets the chain's length and so sorts last.
int focusChainIndex(QWidget *w)
{
    QWidget *start = w->window();
    int i = 0;
    for (QWidget *p = start->nextInFocusChain(); p && p != start; p = p->nextInFocusChain(), ++i) {
        if (p == w)
            return i;
    }
    return i;
}

} // namespace

DataArea::DataArea(QWidget *self, AreaKind kind) : m_self(self), m_kind(kind)
{
    // With self as context the connection would last as long as the widget's QObject part, which
    // is longer than this object; the handle is kept so that the destructor can end it sooner.
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, self,
                                    [this](QWidget *old, QWidget *now) { focusMoved(old, now); });
}

DataArea::~DataArea()
{
    // The widget outlives this part of the area, and deleting its focused
    // children still moves the focus.
    QObject::disconnect(m_focusWatch);
}

// A cross cast from the QObject side of a widget to its area side; null for a null pointer and for
// an object that is no area.
DataArea *DataArea::of(const QObject *widget)
{
    return dynamic_cast<DataArea *>(const_cast<QObject *>(widget));
}

// ---- Set-up ----

bool DataArea::init(const TkcAreaAttr &AreaAttr)
{
    if (!chkInit(AreaAttr))
        return false;
    setAreaAttr(AreaAttr);
    // The first key edit is picked from the list built here, so these two calls keep this order.
    ConstructPrimaryObjectList();
    ConstructFirstPrimaryObject();
    return true;
}

bool DataArea::chkInit(const TkcAreaAttr &)
{
    return true;
}

void DataArea::setAreaAttr(const TkcAreaAttr &AreaAttr)
{
    // A navigator set earlier survives attributes that bring none. It has to be settled before
    // SetAreaMode below, which hands the mode to it.
    if (AreaAttr.Navigator)
        FNavigator = AreaAttr.Navigator;
    FAreaAttr = AreaAttr;
    SetAreaMode(AreaAttr.AreaMode);
    FAreaType = AreaAttr.AreaType;
    FAreaModeIndex = AreaAttr.AreaModeIndex;
    FTableName = AreaAttr.TableName;
    FMasterArea = AreaAttr.MasterArea;
    // The link is made from both ends: the detail keeps FMasterArea, and the master is told its
    // detail here.
    if (DataArea *master = linkedMaster(FMasterArea))
        master->SetDetailArea(m_self);
}

void DataArea::SetNavigator(TkcNavigator *navi)
{
    FNavigator = navi;
}

TkcNavigator *DataArea::GetNavigator() const
{
    return FNavigator;
}

TRemoteDBDatabase *DataArea::database() const
{
    // Null without a navigator, and also when the navigator's data source is of another class.
    return qobject_cast<TRemoteDBDatabase *>(databaseObject());
}

QObject *DataArea::databaseObject() const
{
    return FNavigator ? FNavigator->DataSource() : nullptr;
}

// ---- Modes ----

void DataArea::SetAreaMode(TAreaMode am)
{
    setNavigatorMode(FNavigator, FAreaMode, am);
}

TAreaMode DataArea::GetAreaMode()
{
    // FAreaMode itself is passed along and may be overwritten by the read, which is why this
    // getter is not const.
    return navigatorMode(FNavigator, FAreaMode);
}

void DataArea::SetCurStateMode(TStateMode sm)
{
    setNavigatorMode(FNavigator, FCurStateMode, sm);
}

TStateMode DataArea::GetCurStateMode()
{
    return navigatorMode(FNavigator, FCurStateMode);
}

// ---- Edits and keys ----

QList<TkcCustomEdit *> DataArea::areaEdits() const
{
    // Only direct children of contents() are looked at, so an edit inside a further container
    // takes no part in loading, checking or saving. An edit without an attribute has no field to
    // describe and is left out as well.
    QList<TkcCustomEdit *> edits;
    const QObjectList &children = contents()->children();
    for (QObject *child : children) {
        auto *edit = qobject_cast<TkcCustomEdit *>(child);
        if (edit && edit->hasAttribute())
            edits << edit;
    }
    return edits;
}

QList<AreaField> DataArea::areaFields() const
{
    QList<AreaField> fields;
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits) {
        fields << e->areaField();
        // Whether a field is a stamp is decided by the area's m_stampFields, so the flag in the
        // edit's own description is overwritten in this copy.
        fields.last().stamp = m_stampFields.contains(fields.last().fieldName);
    }
    return fields;
}

void DataArea::ConstructPrimaryObjectList()
{
    FPrimaryObjectList.clear();
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits) {
        if (e->areaField().isKey())
            FPrimaryObjectList << e;
    }
}

void DataArea::ConstructPrimaryFieldList()
{
    if (FPrimaryObjectList.isEmpty())
        return;
    FPrimaryFieldList.clear();
    for (TkcCustomEdit *e : std::as_const(FPrimaryObjectList))
        FPrimaryFieldList << e->areaField().fieldName;
}

namespace {

// The key edit with the lowest (or highest) tab order; on a tie the later one.
TkcCustomEdit *byTabOrder(const TkcObjectList &keys, bool highest)
{
    TkcCustomEdit *found = nullptr;
    int best = 0;
    for (TkcCustomEdit *e : keys) {
        const int order = focusChainIndex(e);
        // The first edit is taken whatever its order, so the initial 0 in best never competes.
        // With orders 3, 7, 7 the highest search ends on the second 7, because >= lets an equal
        // one replace it.
        if (!found || (highest ? order >= best : order <= best)) {
            found = e;
            best = order;
        }
    }
    return found;
}

} // namespace

void DataArea::ConstructFirstPrimaryObject()
{
    FFirstPrimaryObject = byTabOrder(FPrimaryObjectList, false);
}

void DataArea::ConstructLastPrimaryObject()
{
    FLastPrimaryObject = byTabOrder(FPrimaryObjectList, true);
}

// Edits may be added after init, so the key list is built anew on every use.
TkcObjectList DataArea::GetPrimaryObjectList()
{
    ConstructPrimaryObjectList();
    return FPrimaryObjectList;
}

QStringList DataArea::GetPrimaryFieldList()
{
    ConstructPrimaryObjectList();
    ConstructPrimaryFieldList();
    return FPrimaryFieldList;
}

// Both steps are repeated on each call, so a tab order changed since init counts too.
TkcCustomEdit *DataArea::GetFirstPrimaryObject()
{
    ConstructPrimaryObjectList();
    ConstructFirstPrimaryObject();
    return FFirstPrimaryObject;
}

TkcCustomEdit *DataArea::GetLastPrimaryObject()
{
    ConstructPrimaryObjectList();
    ConstructLastPrimaryObject();
    return FLastPrimaryObject;
}

TkcObjectList DataArea::GetMasterPrimaryObject() const
{
    // A group box takes no keys from its master and gets an empty list, although CancelRecord and
    // DeleteRecord do act on that master.
    DataArea *master = m_kind == AreaKind::GroupBox ? nullptr : linkedMaster(FMasterArea);
    return master ? master->GetPrimaryObjectList() : TkcObjectList();
}

QStringList DataArea::GetMasterPrimaryField() const
{
    DataArea *master = m_kind == AreaKind::GroupBox ? nullptr : linkedMaster(FMasterArea);
    return master ? master->GetPrimaryFieldList() : QStringList();
}

// The first edit with exactly this field name wins. No match gives a null string, which a caller
// testing isEmpty() cannot tell from an empty key.
QString keyValueOf(const TkcObjectList &keys, const QString &fieldName)
{
    for (TkcCustomEdit *e : keys) {
        if (e->areaField().fieldName == fieldName)
            return e->valueText();
    }
    return QString();
}

QString DataArea::GetMasterKeyValue(const QString &strFieldName) const
{
    return keyValueOf(GetMasterPrimaryObject(), strFieldName);
}

// One differing key edit is enough. ExecTransaction_New relies on this to choose between moving
// the row to a new key and a plain update, so the previous values must not be renewed before that
// choice.
bool DataArea::GetPrimaryKeyChange()
{
    const TkcObjectList keys = GetPrimaryObjectList();
    for (TkcCustomEdit *e : keys) {
        if (e->valueDiffersFromPrevious())
            return true;
    }
    return false;
}

// The result is always true and says nothing about whether the mode changed. Only a browsing area
// whose key differs goes to edit, and not when it was declared amSA.
bool DataArea::SetAreaModeChange(QWidget *)
{
    if (FAreaAttr.AreaMode != amSA && GetPrimaryKeyChange() && GetCurStateMode() == smBrowse)
        SetCurStateMode(smEdit);
    return true;
}

void DataArea::SetDirty(bool Value)
{
    FDirty = Value;
    emitDirtyChange(Value);
}

void DataArea::markDirty()
{
    SetDirty(true);
    // Only browse moves on to edit. An area in insert must stay there, or SaveRecord would update
    // a row that does not exist yet.
    if (GetCurStateMode() == smBrowse)
        SetCurStateMode(smEdit);
}

// ---- Records without SQL ----

void DataArea::clearData()
{
    // FDeleBool is up just while the edits are being cleared; a return added inside the loop would
    // leave it set.
    FDeleBool = true;
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits) {
        auto *num = qobject_cast<TkcNumEdit *>(e);
        // In a group box a number edit goes to empty text; in the other kinds it is cleared like
        // the rest.
        if (num && m_kind == AreaKind::GroupBox)
            num->clearToEmptyText();
        else
            e->clearValue();
    }
    FDeleBool = false;
}

void DataArea::clearData_ExtraPrimary()
{
    FDeleBool = true;
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits) {
        if (e->areaField().fieldType == ftPrimaryKey)
            continue;
        if (auto *plain = qobject_cast<TkcEdit *>(e)) {
            const bool clearCheck = plain->GetAttribute()->IsValueClearCheck;
            // The flag works in opposite directions: a Panel clears a TkcEdit only when
            // IsValueClearCheck is set, the other kinds only when it is not. Edits that are no
            // TkcEdit are cleared regardless, primary keys never.
            if (m_kind == AreaKind::Panel ? !clearCheck : clearCheck)
                continue;
        }
        e->clearValue();
    }
    FDeleBool = false;
}

// Makes the present values the baseline, so that CancelRecord returns to them and
// GetPrimaryKeyChange measures from them.
void DataArea::PriviousValueChange()
{
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits)
        e->takeValueAsPrevious();
}

// The comparison is exact, case included, and the first match wins. fillEdits passes column names
// of the result, so a column reaches an edit only if both are spelled alike.
TkcCustomEdit *DataArea::FindChildByFieldName(const QString &strFieldName) const
{
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits) {
        if (e->areaField().fieldName == strFieldName)
            return e;
    }
    return nullptr;
}

bool DataArea::NewRecord()
{
    clearData();
    m_self->setEnabled(true);
    FRecordCount = 0;
    const TkcObjectList keys = GetPrimaryObjectList();
    // The key edits are opened only when coming from browse; in edit or insert they keep the state
    // they have.
    if (GetCurStateMode() == smBrowse) {
        for (TkcCustomEdit *e : keys)
            e->setEnabled(true);
    }
    if (m_kind == AreaKind::GroupBox) {
        if (TkcCustomEdit *first = GetFirstPrimaryObject())
            first->setFocus(Qt::OtherFocusReason);
    } else {
        const QList<TkcCustomEdit *> edits = areaEdits();
        for (TkcCustomEdit *e : edits) {
            const AreaField f = e->areaField();
            // A detail row starts with its master's key already filled in. This has to follow
            // clearData(), which would wipe it again.
            if (f.fieldType == ftMasterForeignKey)
                e->setText(GetMasterKeyValue(f.fieldName));
        }
    }
    // Set last, because the test for browse above must still see the state from before the new
    // record.
    SetCurStateMode(smInsert);
    return true;
}

// The edits return to their previous values in any state; only an open edit or insert also goes
// back to browse and enables the master again.
bool DataArea::CancelRecord()
{
    const QList<TkcCustomEdit *> edits = areaEdits();
    for (TkcCustomEdit *e : edits)
        e->restorePrevious();
    const TStateMode state = GetCurStateMode();
    if (state == smEdit || state == smInsert) {
        SetCurStateMode(smBrowse);
        if (DataArea *master = linkedMaster(FMasterArea))
            master->areaWidget()->setEnabled(true);
    }
    return true;
}

// ---- Statements ----

QString DataArea::MakeTransSQL(TTransactionMode tmMode) const
{
    return makeTransSql(tmMode, FTableName, areaFields());
}

// The update with its condition on the previous key values, so that the row is found under its old
// key while the new one is written.
QString DataArea::MakeKeyChangeSQL() const
{
    return makeTransSql(tmUpdate, FTableName, areaFields(), KeyValues::Previous);
}

// Connects on first use. Null means failure with the reason already in m_lastError, so callers can
// simply return.
TRemoteDBDatabase *DataArea::connectedDatabase()
{
    TRemoteDBDatabase *db = database();
    // The screen gives its command bar the data module's connection.
    PARVEX_CHECK(db, m_lastError = u"데이터베이스가 지정되지 않았습니다."_s; return nullptr);
    if (!db->Connected() && !db->Connect()) {
        m_lastError = db->lastErrorText();
        qCDebug(lcAreas).noquote() << m_self->objectName() << "cannot connect:" << m_lastError;
        return nullptr;
    }
    return db;
}

// What true means depends on the mode. A command is true once it has run, even if it touched no
// row, which is what affected is for; a duplicate check is true when a row was found; tmSelect is
// true without running sql.
bool DataArea::runStatement(const QString &sql, TTransactionMode mode, qint64 *affected)
{
    // Cleared before anything can fail: SaveRecord tells a refusal from a failure by whether this
    // text is empty.
    m_lastError.clear();
    TRemoteDBDatabase *db = connectedDatabase();
    if (!db)
        return false;
    if (mode == tmSelect)
        return true;
    TXDataset ds(db);
    ds.setSQL(sql);
    if (isCommand(mode)) {
        if (ds.ExecSQL()) {
            if (affected)
                *affected = ds.RowsAffected();
            return true;
        }
    } else if (ds.Open()) {
        // False here means no row, with m_lastError still empty; a query that fails goes on to the
        // lines below.
        return !ds.IsEmpty();
    }
    // The statement holds what was typed: the log names the table and the mode only. The
    // failure was logged where it failed; this says which area ran it.
    m_lastError = ds.lastError();
    qCDebug(lcAreas).noquote() << m_self->objectName() << FTableName << enumName(mode)
                               << "failed:" << m_lastError;
    return false;
}

bool DataArea::RunSQL(const QString &strSQL, TTransactionMode tmMode)
{
    return runStatement(strSQL, tmMode);
}

// Null stands for a failure or for a mode that reads nothing. A query without rows still gives a
// dataset, so callers test IsEmpty() separately. The caller owns the result.
std::unique_ptr<TXDataset> DataArea::RunSelect(const QString &strSQL, TTransactionMode tmMode)
{
    m_lastError.clear();
    if (tmMode != tmSelect && tmMode != tmDupCheck)
        return nullptr;
    TRemoteDBDatabase *db = connectedDatabase();
    if (!db)
        return nullptr;
    auto ds = std::make_unique<TXDataset>(db);
    ds->setSQL(strSQL);
    if (!ds->Open()) {
        m_lastError = ds->lastError();
        qCDebug(lcAreas).noquote() << m_self->objectName() << FTableName << "select failed:" << m_lastError;
        return nullptr;
    }
    return ds;
}

std::unique_ptr<TXDataset> DataArea::ExecSelect(TTransactionMode tmMode)
{
    if (tmMode != tmSelect && tmMode != tmDupCheck)
        return nullptr;
    return RunSelect(MakeTransSQL(tmMode), tmMode);
}

int DataArea::SelectFromDB(const QString &strSQL)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A statement passed in replaces the area's own select, which is built from its fields.
    std::unique_ptr<TXDataset> ds = strSQL.isEmpty() ? ExecSelect(tmSelect) : RunSelect(strSQL, tmSelect);
    // ds is null after a failure and then counts as 0 rows, so m_lastError is what tells a failed
    // select from an empty one. The area goes to browse either way.
    const int rows = RefreshSelectData(ds.get());
    SetCurStateMode(smBrowse);
    QApplication::restoreOverrideCursor();
    return rows;
}

namespace {

// Puts the result into the edits by column name and skips columns that have no edit. A null qry
// leaves recordCount alone, while a result without rows sets it to 0; in both cases the edits keep
// their contents.
int fillEdits(DataArea &area, TXDataset *qry, bool asPrevious, int &recordCount)
{
    if (!qry)
        return 0;
    recordCount = qry->RecordCount();
    if (recordCount == 0)
        return 0;
    // Each row is written into the same edits, so after a result of three rows they show the
    // third.
    for (qry->First(); !qry->Eof(); qry->Next()) {
        for (int i = 0; i < qry->FieldCount(); ++i) {
            TkcCustomEdit *edit = area.FindChildByFieldName(qry->FieldNameAt(i));
            if (!edit)
                continue;
            QString value = qry->Fields(i).AsString();
            // A calendar edit is loaded without hyphens: YYYY-MM-DD goes in as YYYYMMDD.
            if (qobject_cast<TkcCalEdit *>(edit))
                value.remove(u'-');
            edit->loadValue(value, asPrevious);
        }
    }
    return recordCount;
}

} // namespace

int DataArea::RefreshSelectData(TXDataset *qry)
{
    return fillEdits(*this, qry, true, FRecordCount);
}

// Differs from RefreshSelectData only in not asking the edits to take the loaded values as
// previous ones.
int DataArea::RefreshSelectData_along(TXDataset *qry)
{
    return fillEdits(*this, qry, false, FRecordCount);
}

// ---- Checks and saving ----

QWidget *DataArea::ownerForm() const
{
    // The search starts at the area itself and ends at the nearest TSuperForm or, failing that, at
    // the first widget that is a window.
    for (QWidget *p = m_self; p; p = p->parentWidget()) {
        if (qobject_cast<TSuperForm *>(p) || p->isWindow())
            return p;
    }
    return m_self->window();
}

void DataArea::showWarning(const QString &text, const QString &caption) const
{
    ShowMessageDlg(text, dkWarning, {dlgOK}, ownerForm(), caption);
}

bool DataArea::ChkTransValidation()
{
    const QList<TkcCustomEdit *> edits = areaEdits();
    QList<AreaField> fields;
    for (TkcCustomEdit *e : edits)
        fields << e->areaField();
    const bool editState = GetCurStateMode() == smEdit;
    // checkFields knows the fields by index only, so edits and fields must stay parallel: a
    // failure in field 2 is asked of, and focused as, edits.at(2). The duplicate check is passed
    // as a function, so its query runs only if checkFields calls it.
    const auto failure = checkFields(
        fields, editState, [&](int i) { return edits.at(i)->ChkValidation(); },
        [&] { return ChkDuplication(); });
    if (!failure)
        return true;
    showWarning(failure->text, failure->caption);
    edits.at(failure->field)->setFocus(Qt::OtherFocusReason);
    return false;
}

bool DataArea::ChkDuplication()
{
    const std::unique_ptr<TXDataset> ds = ExecSelect(tmDupCheck);
    return ds && !ds->IsEmpty();
}

// work reports failure by returning false, and the m_lastError it left is kept; only a failed
// begin or commit puts the transaction's own error there.
bool DataArea::runInTransaction(const std::function<bool()> &work)
{
    TRemoteDBDatabase *db = connectedDatabase();
    if (!db)
        return false;
    KdmTransaction tx(db);
    if (!tx) {
        m_lastError = tx.lastError();
        return false;
    }
    if (!work())
        return false; // rolled back by tx
    if (tx.commit())
        return true;
    m_lastError = tx.lastError();
    return false;
}

bool DataArea::runDelete()
{
    if (!runStatement(MakeTransSQL(tmDelete), tmDelete))
        return false;
    // DeleteRecord reads this count right after the delete to see whether the last detail row is
    // gone; it never drops below 0 here.
    if (FRecordCount > 0)
        --FRecordCount;
    return true;
}

// True means that a duplicate was found and the user told. False covers both no duplicate and a
// failed query, which differ in m_lastError.
bool DataArea::runDupCheck()
{
    if (!runStatement(MakeTransSQL(tmDupCheck), tmDupCheck))
        return false;
    showWarning(kDuplicateRowText, kDuplicateRowCaption);
    return true;
}

bool DataArea::ExecTransaction(TTransactionMode tmMode)
{
    switch (tmMode) {
    case tmInsert:
        if (!runStatement(MakeTransSQL(tmInsert), tmInsert))
            return false;
        // A group box goes from 0 to 1 and stays there however often it inserts; the other kinds
        // count each insert.
        if (m_kind != AreaKind::GroupBox || FRecordCount == 0)
            ++FRecordCount;
        return true;
    case tmUpdate:
        return runUpdate();
    case tmDelete:
        return runDelete();
    case tmDupCheck:
        // Only a Panel runs the check; for the other kinds true comes back without a query, so it
        // does not mean that a duplicate exists.
        if (m_kind != AreaKind::Panel)
            return true;
        return runDupCheck();
    case tmSelect:
        return true;
    }
    return false;
}

// The route SaveRecord takes. Unlike ExecTransaction it looks for a duplicate before inserting,
// follows a changed key and lets the written values become the previous ones.
bool DataArea::ExecTransaction_New(TTransactionMode tmMode)
{
    switch (tmMode) {
    case tmInsert:
        // The user has been told by the time this returns, and m_lastError is empty after a query
        // that ran, so SaveRecord answers Refused and not Failed.
        if (ChkDuplication()) {
            showWarning(kDuplicateRowText, kDuplicateRowCaption);
            return false;
        }
        if (!runStatement(MakeTransSQL(tmInsert), tmInsert))
            return false;
        valuesSaved();
        ++FRecordCount;
        return true;
    case tmUpdate:
        if (GetPrimaryKeyChange()) {
            // The row moves to its new key in place, as a grid row does: a
            // delete and insert would reset every column the area does not show.
            qint64 moved = 0;
            if (!runStatement(MakeKeyChangeSQL(), tmUpdate, &moved))
                return false;
            if (moved == 0) {
                // Changed by another user since it was read: refused. Gone under
                // its former key meanwhile: written anew under the new one.
                if (storedUnderPreviousKey())
                    return refuseConflict();
                if (!runStatement(MakeTransSQL(tmInsert), tmInsert))
                    return false;
            }
        } else if (!runUpdate()) {
            return false;
        }
        valuesSaved();
        return true;
    case tmDelete:
        return runDelete();
    case tmDupCheck:
        return runDupCheck();
    case tmSelect:
        return true;
    }
    return false;
}

bool DataArea::runUpdate()
{
    const QString sql = MakeTransSQL(tmUpdate);
    if (sql.isEmpty())
        return true; // nothing changed
    qint64 found = 0;
    if (!runStatement(sql, tmUpdate, &found))
        return false;
    // The statement ran but matched no row, so the stored row no longer fits the update's
    // condition; that is treated as a conflict, not as success.
    return found > 0 || refuseConflict();
}

// Returns false in every case so that callers can return it directly. The text must be set here
// because the statement before it ran without an error and left m_lastError empty.
bool DataArea::refuseConflict()
{
    m_lastError = sql::conflictText();
    qCInfo(lcAreas).noquote() << m_self->objectName() << FTableName
                              << "update refused: changed by another user";
    return false;
}

bool DataArea::storedUnderPreviousKey()
{
    const std::unique_ptr<TXDataset> ds = RunSelect(
        u"SELECT 1 FROM "_s + FTableName + u" WHERE "_s + previousKeyCondition(areaFields()), tmSelect);
    // A query that fails counts as still stored: the caller then refuses the save instead of
    // inserting a row on a guess.
    return !ds || !ds->IsEmpty();
}

void DataArea::valuesSaved()
{
    // What was written counts as saved once it is committed: after a rollback
    // a retry still sees the values as changed and writes them.
    TRemoteDBDatabase *db = database();
    // Without a database there is no commit to wait for, so the values are taken at once.
    if (!db) {
        PriviousValueChange();
        return;
    }
    // The commit may come after the widget is gone. The QPointer is null by then, which keeps the
    // function from touching this, a part of that widget.
    db->afterCommit(m_self, [self = QPointer<QWidget>(m_self), this] {
        if (self)
            PriviousValueChange();
    });
}

// The plain route: no field checks, no duplicate check, and the previous values stay as they were.
// SaveRecord is the one that does all three.
bool DataArea::InsertRecord()
{
    if (!ExecTransaction(tmInsert))
        return false;
    SetCurStateMode(smBrowse);
    return true;
}

bool DataArea::UpdateRecord()
{
    if (!ExecTransaction(tmUpdate))
        return false;
    SetCurStateMode(smBrowse);
    return true;
}

DataArea::SaveResult DataArea::SaveRecord()
{
    // Read once at the start, as it picks both the early return and the statement below.
    const TStateMode state = GetCurStateMode();
    if (state == smBrowse)
        return SaveResult::NothingToSave;
    if (!ChkTransValidation())
        return SaveResult::Refused;
    // An empty m_lastError means that the user was already shown a warning; otherwise the caller
    // has an error to report. The state stays insert or edit, so a retry takes the same path.
    if (!ExecTransaction_New(state == smInsert ? tmInsert : tmUpdate))
        return m_lastError.isEmpty() ? SaveResult::Refused : SaveResult::Failed;
    SetCurStateMode(smBrowse);
    ClearDirty();
    return SaveResult::Saved;
}

bool DataArea::DeleteRecord()
{
    DataArea *master = linkedMaster(FMasterArea);
    // Kept because ExecTransaction lowers FRecordCount at once, while the commit can still fail.
    const int countBefore = FRecordCount;
    bool masterDeleted = false;
    // With a count of 2 the plain delete below runs and the master stays. With 1 the delete brings
    // the count to 0 and the master's row goes in the same transaction.
    if (master && FRecordCount <= 1) {
        // The last detail row takes its master along: both rows or neither.
        const bool ok = runInTransaction([&] {
            if (!ExecTransaction(tmDelete))
                return false;
            if (FRecordCount > 0)
                return true;
            // The transaction is opened on this area's database, so it covers the master's row
            // only if the master uses the same connection.
            masterDeleted = master->ExecTransaction(tmDelete);
            if (!masterDeleted)
                m_lastError = master->lastError();
            return masterDeleted;
        });
        if (!ok) {
            // The rollback brings back rows, not counters, so the count is restored by hand.
            FRecordCount = countBefore;
            if (masterDeleted)
                ++master->FRecordCount;
            return false;
        }
    } else if (!ExecTransaction(tmDelete)) {
        return false;
    }
    if (!masterDeleted)
        return true;
    // Taken before the clearing and the change of state below, and given to this area after them.
    const TAreaMode mode = master->GetAreaMode();
    master->clearData();
    SetCurStateMode(smBrowse);
    SetAreaMode(mode);
    master->areaWidget()->setEnabled(true);
    if (TkcCustomEdit *first = master->GetFirstPrimaryObject())
        first->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- Focus ----

void DataArea::focusMoved(QWidget *, QWidget *now)
{
    // A dialog or popup over the screen leaves the area as it is.
    if (!now || now->window() != m_self->window())
        return;
    const bool inside = m_self->isAncestorOf(now);
    // m_inside turns focus changes into single enter and exit events: moving from one edit of the
    // area to another gives neither. isAncestorOf() is false for the area widget itself, so focus
    // on the bare area counts as outside.
    if (inside && !m_inside) {
        m_inside = true;
        DoEnter();
    } else if (!inside && m_inside) {
        m_inside = false;
        DoExit();
    }
}

void DataArea::DoEnter()
{
    if (isWorkOrGrid(FAreaType)) {
        // Without a navigator a work or grid area emits no enter event either.
        if (!FNavigator)
            return;
        FActivated = true;
        // The area's own mode; GetAreaMode() may have copied another area's into FAreaMode.
        SetAreaMode(FAreaAttr.AreaMode);
        if (m_kind == AreaKind::GroupBox)
            SetCurStateMode(smBrowse);
    }
    emitEnter();
}

void DataArea::DoExit()
{
    FActivated = false;
    emitExit();
}

// ---- Declaring the fields ----

QGridLayout *DataArea::fieldLayout()
{
    // Built on first use and then kept, so an area that places no fields never gets this layout.
    if (m_grid)
        return m_grid;
    QWidget *host = contents();
    // An area with a layout of its own places its controls itself.
    PARVEX_CHECK(!host->layout(), m_grid = new QGridLayout; return m_grid);
    // The field grid at the top left; what is left over stays empty.
    auto *outer = new QVBoxLayout(host);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *row = new QHBoxLayout;
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(4);
    row->addLayout(m_grid);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    return m_grid;
}

void DataArea::setFieldColumns(int columns)
{
    // At least 1, since placeField bounds the span between 1 and this number.
    m_columns = qMax(1, columns);
}

void DataArea::nextRow()
{
    // Does nothing at the start of a row, so calling it after a row has just filled up leaves no
    // blank line.
    if (m_cell == 0)
        return;
    ++m_row;
    m_cell = 0;
}

// Puts one field into the next free cell and returns its label, or null without a caption. The
// label has no text yet: addWidget sets it, and the add functions for edits hand it on as
// LabelControl.
TkcLabel *DataArea::placeField(QWidget *edit, const QString &caption, int span, QLayout *cell)
{
    QGridLayout *grid = fieldLayout();
    span = qBound(1, span, m_columns);
    // A field is never split over two rows: with 3 columns and cell 2 next, a span of 2 would need
    // 4, so it starts a new row.
    if (m_cell > 0 && m_cell + span > m_columns)
        nextRow();
    // A cell takes two grid columns, label and edit. Cell 1 thus starts at grid column 2, and with
    // a span of 2 its edit covers 3 columns: its own and both of the next cell.
    const int column = m_cell * 2;
    TkcLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new TkcLabel(contents());
        grid->addWidget(label, m_row, column);
    }
    if (cell)
        grid->addLayout(cell, m_row, column + 1, 1, 2 * span - 1);
    else
        grid->addWidget(edit, m_row, column + 1, 1, 2 * span - 1);
    m_cell += span;
    if (m_cell >= m_columns)
        nextRow();
    return label;
}

// A limit of 0 or less leaves the edit's length alone. The width falls back to the limit, then to
// 10, and is kept between 4 and 40: a limit of 60 without chars gives 40, a limit of 2 gives 4.
void DataArea::sizeEdit(TkcCustomEdit *edit, int maxLength, int chars)
{
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (chars <= 0)
        chars = maxLength > 0 ? maxLength : 10;
    edit->setWidthInChars(qBound(4, chars, 40));
}

// Field CODE in an area named panel becomes CODE_panel, so the area needs its object name before
// fields are added.
QString DataArea::fieldObjectName(const QString &fieldName, const QString &given) const
{
    return given.isEmpty() ? fieldName + u'_' + m_self->objectName() : given;
}

namespace {

// The caller's check of an edit's Init; a refused declaration is a programmer error.
void checkInit(bool ok, const QString &name)
{
    PARVEX_CHECK(ok, qCCritical(lcAreas).noquote() << "the declaration of" << name << "was refused");
}

} // namespace

// The steps all add functions but addCodeEdit share. Init comes last because attr must carry its
// label and parent area by then; attr is taken by value, so the caller's copy stays as it was.
template <typename Edit, typename Attr>
Edit *DataArea::addAreaEdit(Attr attr, const FieldPlace &place, int maxLength, int chars)
{
    auto *edit = new Edit(contents());
    edit->setObjectName(fieldObjectName(attr.FieldName, place.name));
    // Decided at compile time, as only edits derived from TkcCustomMaskEdit are sure to have
    // setEditMask; for other edits a mask in place is ignored.
    if constexpr (std::is_base_of_v<TkcCustomMaskEdit, Edit>) {
        if (!place.mask.isEmpty())
            edit->setEditMask(place.mask);
    }
    // An edit kept out of the grid is still a child of contents(), so it loads and saves like the
    // others, but it gets no position or label here.
    if (place.inGrid)
        attr.LabelControl = placeField(edit, attr.Title, place.span);
    attr.ParentArea = m_self;
    sizeEdit(edit, maxLength, chars);
    checkInit(edit->Init(attr), edit->objectName());
    return edit;
}

TkcEdit *DataArea::addEdit(TkcEditAttr attr, const FieldPlace &place)
{
    // A negative maxLength means the attribute's Length, while 0 means no limit, since sizeEdit
    // skips it.
    return addAreaEdit<TkcEdit>(attr, place, place.maxLength < 0 ? attr.Length : place.maxLength,
                                place.chars);
}

TkcNumEdit *DataArea::addNumEdit(TkcNumEditAttr attr, const FieldPlace &place)
{
    // Here a negative maxLength means no limit; the attribute's length is not consulted.
    return addAreaEdit<TkcNumEdit>(attr, place, place.maxLength < 0 ? 0 : place.maxLength,
                                   place.chars > 0 ? place.chars : 12);
}

TkcCalEdit *DataArea::addCalEdit(TkcCalEditAttr attr, const FieldPlace &place)
{
    // place.maxLength has no effect on a calendar edit; only its width can be chosen.
    return addAreaEdit<TkcCalEdit>(attr, place, 0, place.chars > 0 ? place.chars : 10);
}

TkcPopEdit *DataArea::addPopEdit(TkcPopEditAttr attr, const FieldPlace &place)
{
    return addAreaEdit<TkcPopEdit>(attr, place, place.maxLength < 0 ? int(attr.Length) : place.maxLength,
                                   place.chars);
}

// Builds a code edit and the edit for its name as one field. Both share a cell and the code's
// label; a name, mask or length given in place goes to the code edit alone.
CodeField DataArea::addCodeEdit(TkcPopEditAttr codeAttr, TkcEditAttr nameAttr, const FieldPlace &place)
{
    CodeField field;
    field.code = new TkcPopEdit(contents());
    field.code->setObjectName(fieldObjectName(codeAttr.FieldName, place.name));
    if (!place.mask.isEmpty())
        field.code->setEditMask(place.mask);
    field.name = new TkcEdit(contents());
    field.name->setObjectName(fieldObjectName(nameAttr.FieldName, QString()));
    auto *cell = new QHBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(field.code);
    cell->addWidget(field.name, 1);
    codeAttr.LabelControl = placeField(nullptr, codeAttr.Title, place.span, cell);
    codeAttr.ParentArea = m_self;
    // Ties the name edit to the code edit as its return control. It is set before the code's Init,
    // which gets the attribute as it stands then.
    codeAttr.ChkReturnControl = field.name;
    sizeEdit(field.code, place.maxLength < 0 ? int(codeAttr.Length) : place.maxLength, place.chars);

    // The name is shown, never typed or written.
    nameAttr.TransactionType = ttNone;
    nameAttr.FieldType = ftForeignKeyName;
    nameAttr.IsModeChange = false;
    nameAttr.ParentArea = m_self;
    // The caption belongs to the code edit, so a label passed in for the name is dropped.
    nameAttr.LabelControl = nullptr;
    sizeEdit(field.name, 0, nameAttr.Length > 0 ? nameAttr.Length : 16);
    // The name a code looks up shows whole however narrow the row gets, at
    // six Hangul syllables (staff, agency and customer names).
    field.name->setMinimumWidth(field.name->fontMetrics().horizontalAdvance(u"가나다라마바"_s) + 12);
    checkInit(field.name->Init(nameAttr), field.name->objectName());
    field.name->setReadOnly(true);
    field.name->setFocusPolicy(Qt::NoFocus);
    checkInit(field.code->Init(codeAttr), field.code->objectName());
    return field;
}

TkcLabel *DataArea::addWidget(QWidget *widget, const QString &caption, int span)
{
    // The grid lies on contents(), so what it places has to be a child of that widget.
    if (widget->parentWidget() != contents())
        widget->setParent(contents());
    TkcLabel *label = placeField(widget, caption, span);
    if (label)
        label->setText(caption);
    return label;
}

std::function<QWidget *(const QString &)> DataArea::captionMaker() const
{
    // The pointer to contents() is copied into the function, which therefore does not need this
    // object but must not be called after that widget is gone.
    return [host = contents()](const QString &caption) { return new TkcLabel(caption, host); };
}

TkcLabel *DataArea::addWidget(const framework::layout::Layout &cell, const QString &caption, int span)
{
    TkcLabel *label = placeField(nullptr, caption, span, cell.create(captionMaker()));
    if (label)
        label->setText(caption);
    return label;
}

// Adds a ready layout to the field grid without going through placeField, so the current row and
// cell play no part in where its fields land.
void DataArea::layFields(const framework::layout::Layout &fields)
{
    QGridLayout *grid = fieldLayout();
    fields.addTo(grid, captionMaker());
    // Fields added after it start below.
    m_row = grid->rowCount();
    // Starting at cell 0 goes with the row set above: rowCount() is one past the last row, so
    // after rows 0 to 4 the next field opens row 5.
    m_cell = 0;
}

} // namespace framework::areas
