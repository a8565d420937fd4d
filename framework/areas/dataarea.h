#pragma once

#include "areafield.h"
#include "tkcareaattr.h"
#include "tkccaleditattr.h"
#include "tkceditattr.h"
#include "tkcnumeditattr.h"
#include "tkcpopeditattr.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QGridLayout;
class QLayout;
class QWidget;
class TkcCalEdit;
class TkcCustomEdit;
class TkcEdit;
class TkcLabel;
class TkcNavigator;
class TkcNumEdit;
class TkcPopEdit;
class TRemoteDBDatabase;
class TXDataset;

// The area's key edits in child order.
using TkcObjectList = QList<TkcCustomEdit *>;

namespace framework::layout {
class Layout;
}

namespace framework::areas {

enum class AreaKind : quint8 { Panel, ScrollBox, GroupBox };

// How an edit added with the area's add functions is laid out.
struct FieldPlace
{
    int span = 1;       // field cells the edit takes in its row
    int maxLength = -1; // characters the user may type; -1: the attribute's Length, 0: no limit
    int chars = 0;      // width in characters; 0: from the length
    QString mask;       // edit mask of code and date edits ("###-###;0;_")
    QString name;       // object name; empty: field name + "_" + the area's name
    // false: made and declared only, without a caption label, for a layout of
    // the area's (layFields, addWidget of a layout) to place with its caption.
    bool inGrid = true;
};

// The value of the key edit of that field among keys (field names compare
// exactly); empty when none is.
QString keyValueOf(const TkcObjectList &keys, const QString &fieldName);

// A code edit with the edit that shows its name.
struct CodeField
{
    TkcPopEdit *code = nullptr;
    TkcEdit *name = nullptr;
};

// What a data area is, whatever widget it is drawn as (TkcPanel, TkcScrollBox,
// TkcGroupBox): the table of its edits, its keys and master, its statements,
// its checks before a save and its saving, all in step with the screen's
// command bar. The area's edits are the area edits that are direct children
// of its contents widget, in child order.
class DataArea
{
public:
    virtual ~DataArea();

    // The area behind a widget (or null).
    static DataArea *of(const QObject *widget);
    AreaKind areaKind() const { return m_kind; }
    QWidget *areaWidget() const { return m_self; }
    // Where the edits live: the area itself, or a scroll box's contents.
    virtual QWidget *contents() const { return m_self; }

    // ---- Set-up ----
    // Takes a copy of the attribute, builds the key list; true.
    bool init(const TkcAreaAttr &AreaAttr);
    virtual bool chkInit(const TkcAreaAttr &AreaAttr);
    void setAreaAttr(const TkcAreaAttr &AreaAttr);
    const TkcAreaAttr &getAreaAttr() const { return FAreaAttr; }

    void SetAreaType(TAreaType at) { FAreaType = at; }
    TAreaType GetAreaType() const { return FAreaType; }
    void SetNavigator(TkcNavigator *navi);
    TkcNavigator *GetNavigator() const;
    void SetAreaModeIndex(int idx) { FAreaModeIndex = idx; }
    int GetAreaModeIndex() const { return FAreaModeIndex; }
    void SetTableName(const QString &str) { FTableName = str; }
    QString GetTableName() const { return FTableName; }
    void SetMasterArea(QWidget *Area) { FMasterArea = Area; }
    QWidget *GetMasterArea() const { return FMasterArea; }
    void SetDetailArea(QWidget *Area) { FDetailArea = Area; }
    QWidget *GetDetailArea() const { return FDetailArea; }
    int GetRecordCount() const { return FRecordCount; }
    void SetRecordCount(int cnt) { FRecordCount = cnt; }
    int RecordCount() const { return FRecordCount; }

    // ---- Modes, shared with the command bar ----
    void SetAreaMode(TAreaMode am);
    // The bar's current area mode (copied into the area first).
    TAreaMode GetAreaMode();
    void SetCurStateMode(TStateMode sm);
    TStateMode GetCurStateMode();

    // ---- Keys ----
    TkcObjectList GetPrimaryObjectList();
    QStringList GetPrimaryFieldList();
    TkcCustomEdit *GetFirstPrimaryObject();
    TkcCustomEdit *GetLastPrimaryObject();
    void ConstructPrimaryObjectList();
    void ConstructPrimaryFieldList();
    void ConstructFirstPrimaryObject();
    void ConstructLastPrimaryObject();
    // The master's key edits (a detail area's); read from the master each time.
    TkcObjectList GetMasterPrimaryObject() const;
    QStringList GetMasterPrimaryField() const;
    // Text of the master's key edit of that field, or empty.
    QString GetMasterKeyValue(const QString &strFieldName) const;
    bool GetPrimaryKeyChange();

    // ---- From the edits ----
    // A key edit changed: outside the search area, browse becomes edit.
    bool SetAreaModeChange(QWidget *acomp);
    bool Dirty() const { return FDirty; }
    void SetDirty(bool Value);
    void ClearDirty() { SetDirty(false); }
    // SetDirty(true), and browse becomes edit.
    void markDirty();
    bool FDeleBool = false; // true while clearData runs
    bool FActivated = false;

    // ---- Records without SQL ----
    void clearData();
    void clearData_ExtraPrimary();
    void PriviousValueChange();
    TkcCustomEdit *FindChildByFieldName(const QString &strFieldName) const;
    bool NewRecord();
    bool CancelRecord();
    QList<TkcCustomEdit *> areaEdits() const;
    QList<AreaField> areaFields() const;
    // Fields a save fills with who or when it saved: an update writes them
    // along with a changed value, never guarded by their value as read (two
    // users' saves of different values would clash on them otherwise).
    void setStampFields(const QStringList &fields) { m_stampFields = fields; }

    // ---- Statements and saving ----
    QString MakeTransSQL(TTransactionMode tmMode) const;
    // The UPDATE that moves the loaded row to the key now typed, found by the
    // key it was loaded with: the columns the area does not show stay.
    QString MakeKeyChangeSQL() const;
    // Commands: true when they ran; tmDupCheck: true when a row exists;
    // tmSelect runs nothing. No message; the reason is in lastError().
    bool RunSQL(const QString &strSQL, TTransactionMode tmMode);
    // tmSelect and tmDupCheck: the open dataset, the caller's; else null.
    std::unique_ptr<TXDataset> RunSelect(const QString &strSQL, TTransactionMode tmMode);
    std::unique_ptr<TXDataset> ExecSelect(TTransactionMode tmMode);
    // Loads the area from strSQL (the generated select when empty); rows read.
    int SelectFromDB(const QString &strSQL);
    int RefreshSelectData(TXDataset *qry);
    int RefreshSelectData_along(TXDataset *qry);
    // Before a save: false after a warning, with the focus on the failing edit.
    bool ChkTransValidation();
    bool ChkDuplication();
    bool ExecTransaction(TTransactionMode tmMode);
    bool ExecTransaction_New(TTransactionMode tmMode);
    bool InsertRecord();
    bool UpdateRecord();
    // Deletes the area's row by the key it was loaded with; the last row of a
    // detail area takes its master's row along (both or neither).
    bool DeleteRecord();

    // The save command of an entry screen, as every screen gives it: nothing
    // in browse state; else the checks (their warning shown), then the insert
    // (insert state) or the update (edit state; a changed key moves the row).
    // Saved: the bar is in browse state and the area clean. Failed: the
    // statement failed (lastError(), no message shown).
    enum class SaveResult { NothingToSave, Refused, Failed, Saved };
    SaveResult SaveRecord();
    QString lastError() const { return m_lastError; }

    TRemoteDBDatabase *database() const;
    QObject *databaseObject() const;

    // ---- Declaring the area's fields ----
    // Each creates the edit (with its caption label from the title) in the
    // next cell of the area's field grid, binds the attribute and returns the
    // edit. Init refusing the attribute is a programmer error: asserted, and
    // the edit is still returned. Names: field name + "_" + the area's name.
    TkcEdit *addEdit(TkcEditAttr attr, const FieldPlace &place = {});
    TkcNumEdit *addNumEdit(TkcNumEditAttr attr, const FieldPlace &place = {});
    TkcCalEdit *addCalEdit(TkcCalEditAttr attr, const FieldPlace &place = {});
    TkcPopEdit *addPopEdit(TkcPopEditAttr attr, const FieldPlace &place = {});
    // A code edit and its name edit under one label: the name edit is the code
    // edit's ChkReturnControl, shown only (ttNone, ftForeignKeyName, disabled
    // for typing) unless nameAttr says otherwise.
    CodeField addCodeEdit(TkcPopEditAttr codeAttr, TkcEditAttr nameAttr, const FieldPlace &place = {});
    // Puts any widget into the next cell, with an optional caption label; the label or null.
    TkcLabel *addWidget(QWidget *widget, const QString &caption = QString(), int span = 1);
    // Puts controls laid out together (framework/layoutbuilder.h) into the next cell: a row of buttons.
    TkcLabel *addWidget(const framework::layout::Layout &cell, const QString &caption = QString(),
                        int span = 1);
    // Lays the field grid out row by row (a Grid or Form of the edits made with
    // inGrid false): captions given as text become the area's labels.
    void layFields(const framework::layout::Layout &fields);
    // The next field starts a new row.
    void nextRow();
    // Field cells per row (each a label and an edit); 1 at the start.
    void setFieldColumns(int columns);
    QGridLayout *fieldLayout();

protected:
    DataArea(QWidget *self, AreaKind kind);
    virtual void emitDirtyChange(bool dirty) = 0;
    virtual void emitEnter() = 0;
    virtual void emitExit() = 0;
    // The area gained or lost the focus (from the application's focus changes).
    void focusMoved(QWidget *old, QWidget *now);
    void DoEnter();
    void DoExit();

private:
    QStringList m_stampFields;
    TRemoteDBDatabase *connectedDatabase();
    bool runStatement(const QString &sql, TTransactionMode mode, qint64 *affected = nullptr);
    bool runInTransaction(const std::function<bool()> &work);
    // The delete of the area's row (the record count follows) and the duplicate check (its message
    // shown), as both transaction paths run them.
    bool runDelete();
    bool runDupCheck();
    // The update of the changed values; a guard that found no row is a conflict (lastError()).
    bool runUpdate();
    bool refuseConflict();
    bool storedUnderPreviousKey();
    // The values count as saved once the connection's transaction, if any, commits.
    void valuesSaved();
    void showWarning(const QString &text, const QString &caption) const;
    QWidget *ownerForm() const;
    std::function<QWidget *(const QString &)> captionMaker() const;
    TkcLabel *placeField(QWidget *edit, const QString &caption, int span, QLayout *cell = nullptr);
    void sizeEdit(TkcCustomEdit *edit, int maxLength, int chars);
    // The add functions' common steps: the edit made, named, masked (mask edits), placed with its
    // label, sized and declared.
    template <typename Edit, typename Attr>
    Edit *addAreaEdit(Attr attr, const FieldPlace &place, int maxLength, int chars);
    QString fieldObjectName(const QString &fieldName, const QString &given) const;

    QWidget *m_self;
    AreaKind m_kind;
    bool FDirty = false;
    TkcAreaAttr FAreaAttr;
    TAreaMode FAreaMode = amSA;
    TStateMode FCurStateMode = smBrowse;
    QPointer<TkcNavigator> FNavigator;
    TAreaType FAreaType = atWorkROnly;
    int FAreaModeIndex = 0;
    QString FTableName;
    QPointer<QWidget> FMasterArea;
    QPointer<QWidget> FDetailArea;
    TkcObjectList FPrimaryObjectList;
    QStringList FPrimaryFieldList;
    TkcCustomEdit *FFirstPrimaryObject = nullptr;
    TkcCustomEdit *FLastPrimaryObject = nullptr;
    int FRecordCount = 0;
    QString m_lastError;
    bool m_inside = false; // the focus is in the area
    QMetaObject::Connection m_focusWatch;
    // Field grid.
    QGridLayout *m_grid = nullptr;
    int m_columns = 1;
    int m_row = 0;
    int m_cell = 0;
};

} // namespace framework::areas
