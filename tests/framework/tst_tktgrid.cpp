// The data grid on real widgets and the real database: loading by data type,
// appended pages and the pager's counts, the text-array operations screens use,
// the declaration checks, and the edit cycle row by row (its events and states,
// what a cell holds when it is left, the entry row's defaults and key limits).

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridmodel.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/tkcnavigator.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Tests that use this column add it first, so its data index is 0 and its displayed column is 1.
// It is read-only and ttNone. Most queries here either lack a COLCNT field or select a plain 0 for
// it, so the numbers the tests expect have to come from the grid.
TkcGridColAttr rowNumber()
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .ReadOnly = true,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .IsPrimarySort = true,
            .DataType = dttNumeric,
            .Length = 3};
}

// Title and field name are the same string, so a test finds the column again by calling FindCi
// with the name it passed here. What is not given keeps the defaults of TkcGridColAttr.
TkcGridColAttr col(const QString &field, TDataType dt = dttCharacter, TFieldType ft = ftGeneral)
{
    return {.Title = field, .FieldName = field, .FieldType = ft, .DataType = dt};
}

// A window with a command bar, an optional master area MR (key MSTCDE) and
// the grid's area DG.
struct Host
{
    // The order matters: the navigator is handed to both panels' init, and MR to DG's init as its
    // master. Without withMaster, MR and MSTCDE stay null and DG is set up with no master area.
    explicit Host(TRemoteDBDatabase *db, bool withMaster = false)
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 400);
        auto *layout = new QVBoxLayout(window.get());
        CA = new TkcNavigator(window.get());
        CA->setDataSource(db);
        layout->addWidget(CA);
        if (withMaster) {
            MR = new TkcPanel(window.get());
            MR->setObjectName(u"MR"_s);
            layout->addWidget(MR);
            MR->init({.AreaMode = amMR, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"TS_GMST"_s});
            MSTCDE = MR->addEdit({.FieldName = u"MSTCDE"_s, .Title = u"코드"_s, .FieldType = ftPrimaryKey});
        }
        DG = new TkcPanel(window.get());
        DG->setObjectName(u"DG"_s);
        // Stretch 1 gives the grid's panel the height that the navigator and the master area leave
        // over.
        layout->addWidget(DG, 1);
        DG->init({.AreaMode = amDG,
                  .AreaType = atGridOnly,
                  .Navigator = CA,
                  .MasterArea = MR,
                  .TableName = u"TS_GDTL"_s});
        grid = new TktGrid(DG);
    }

    // Kept apart from the constructor so that a test can add fields to MR first, and can check the
    // result when the declaration is refused. The defaults describe a grid without a linked work
    // area.
    bool init(TGridType type, const TkcGridColAttrs &cols, TEntryType entry = etInARec,
              QWidget *workArea = nullptr)
    {
        const bool ok =
            grid->init({.ParentArea = DG, .GridType = type, .EntryType = entry, .LinkWorkR = workArea}, cols);
        // The window is shown even when init fails; the result was stored before, so the caller
        // still gets the grid's own answer.
        window->show();
        return ok;
    }

    // Owns the window. The navigator and the panels become its children through the layout, so the
    // raw pointers below must not be deleted or used after the Host is gone.
    std::unique_ptr<QWidget> window;
    TkcNavigator *CA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *MSTCDE = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grid = nullptr;
};

// Records what the grid reports, in order.
struct EventLog
{
    // Two kinds of report are joined in one list: callbacks assigned to the grid, which can refuse
    // through their bool reference, and signals, which only tell. Tests create the log after
    // loading, so the events of the load itself are not in it.
    explicit EventLog(TktGrid *g) : grid(g)
    {
        g->OnStartRowEdit = [this](QObject *, int r, bool &) { add(u"startRow %1"_s.arg(r)); };
        g->OnStartCellEdit = [this](QObject *, int c, int r, bool &) {
            add(u"startCell %1 %2"_s.arg(c).arg(r));
        };
        g->OnEndCellEdit = [this](QObject *, int c, int r, bool &) { add(u"endCell %1 %2"_s.arg(c).arg(r)); };
        // The entry is added before the answer is given, so a refused end of row appears in the
        // log just like an accepted one.
        g->OnEndRowEdit = [this](QObject *, int r, bool &cancel) {
            add(u"endRow %1"_s.arg(r));
            cancel = refuse;
        };
        QObject::connect(g, &TktGrid::OnCellEdit, g,
                         [this](QObject *, int c, int r, bool) { add(u"cell %1 %2"_s.arg(c).arg(r)); });
        QObject::connect(g, &TktGrid::OnRowCountChanged, g,
                         [this](QObject *, int o, int n) { add(u"rowCount %1 %2"_s.arg(o).arg(n)); });
        QObject::connect(g, &TktGrid::OnRowChanged, g,
                         [this](QObject *, int o, int n) { add(u"row %1 %2"_s.arg(o).arg(n)); });
        QObject::connect(g, &TktGrid::OnColChanged, g,
                         [this](QObject *, int o, int n) { add(u"col %1 %2"_s.arg(o).arg(n)); });
    }
    void add(const QString &e) { entries << e; }
    // Empties the list as well, so the next call returns just what happened since this one. Tests
    // also call it without using the result, to drop the events of their preparation.
    QString take()
    {
        const QString all = entries.join(u"; "_s);
        entries.clear();
        return all;
    }

    TktGrid *grid;
    QStringList entries;
    // Stays set once a test turns it on: every later end of row is refused too, not just the
    // first.
    bool refuse = false;
};

} // namespace

// The connection and the tables are set up once and shared; each test builds its own Host and
// loads its own rows. Several tests expect the rows of TS_GLOAD exactly as inserted, so a test
// that changed them in the database would break others.
class tst_TktGrid : public QObject
{
    Q_OBJECT
    std::unique_ptr<TRemoteDBDatabase> db;
    // Records the message boxes so that a test can check their number, caption and text. It is
    // shared by the tests and therefore emptied in cleanup().
    MessageDlgSpy messages;

    // Returns false when the query can't be opened. The dataset belongs to the caller and has to
    // stay alive while the grid loads from it.
    bool open(TXDataset &q, const QString &sql)
    {
        q.setDatabase(db.get());
        q.setSQL(sql);
        return q.Open();
    }
    // The typed-value table: three rows, NULLs in the second.
    TkcGridColAttrs typedColumns(bool withRowNumber = true);

private slots:
    void initTestCase();
    // Qt Test runs this after each test function and each data row, so a check such as
    // messages.count() == 1 sees the messages of its own test only.
    void cleanup() { messages.clear(); }

    void loadsByDataType_data();
    void loadsByDataType();
    void entryGridKeepsItsEntryRow();
    void appendedPages();
    void pagerCountsAndAppendsOnDemand();
    void textArrayOperations();
    void declarationChecks();
    void workAreaFollowsTheRow();
    void editCycle_data();
    void editCycle();
    void leavingACell_data();
    void leavingACell();
    void entryRowKeys_data();
    void entryRowKeys();
    void cancelPutsTheRowBack();
};

// A failure here makes Qt Test skip the test functions, since none of them can work without the
// tables. The test database has to be set up before its address and login are read.
void tst_TktGrid::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    db = std::make_unique<TRemoteDBDatabase>();
    db->setServerUri(TestDatabase::dataUri());
    db->setUserName(TestDatabase::userName());
    db->setPassword(TestDatabase::password());
    db->setClientId(u"tst_tktgrid"_s);
    QVERIFY(
        TestDatabase::exec(u"CREATE TABLE TS_GLOAD (K VARCHAR(10) NOT NULL PRIMARY KEY, S VARCHAR(20) NULL, "
                           u"N DECIMAL(12,2) NULL, D VARCHAR(8) NULL, B VARCHAR(1) NULL, T TEXT NULL)"_s));
    // Each row has its own purpose: the first is fully filled, the second is NULL except for the
    // key and a lower-case flag, the third mixes empty strings with a fraction and a NULL flag.
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GLOAD VALUES ('1','가나',1500,'20240305','Y','긴 글'), "
                               u"('2',NULL,NULL,NULL,'y',NULL), ('3','',0.5,'',NULL,'')"_s));
    QVERIFY(TestDatabase::exec(u"CREATE TABLE TS_GPAGE (K INT NOT NULL PRIMARY KEY, S VARCHAR(10))"_s));
    // seq_1_to_23 is a table of MariaDB's sequence engine. With 23 rows, the pager test's limit of
    // 22 leaves one out, so its count shows that the bound parameter was used.
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GPAGE SELECT seq, CONCAT('R', seq) FROM seq_1_to_23"_s));
}

// With the row number the data indexes are COLCNT 0, K 1, S 2, N 3, D 4, B 5, T 6, X 7, Y 8 and s
// 9. The tests mostly look the columns up by name, so they don't depend on these positions.
TkcGridColAttrs tst_TktGrid::typedColumns(bool withRowNumber)
{
    TkcGridColAttrs cols;
    if (withRowNumber)
        cols.add(rowNumber());
    cols.add(col(u"K"_s, dttCharacter, ftPrimaryKey));
    cols.add(col(u"S"_s));
    cols.add(col(u"N"_s, dttNumeric));
    cols.add(col(u"D"_s, dttDate));
    cols.add(col(u"B"_s, dttBool));
    cols.add(col(u"T"_s, dttText));
    cols.add(col(u"X"_s));             // no such field
    cols.add(col(u"Y"_s, dttNumeric)); // no such field
    cols.add(col(u"s"_s));             // the field's name in another case
    return cols;
}

void tst_TktGrid::loadsByDataType_data()
{
    QTest::addColumn<QString>("field");
    // The row counts from 0, as in the text array; the displayed cell is one further in both
    // directions.
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("cell");

    // The third record, array row 2, gets the number 3 although the query delivers no COLCNT
    // field.
    QTest::newRow("row number") << u"COLCNT"_s << 2 << QVariant(3) << u"3"_s;
    QTest::newRow("text") << u"S"_s << 0 << QVariant(u"가나"_s) << u"가나"_s;
    QTest::newRow("NULL text") << u"S"_s << 1 << QVariant(QString()) << QString();
    QTest::newRow("number") << u"N"_s << 0 << QVariant(1500.0) << u"1500"_s;
    // A numeric column holds a double even for NULL, so code that reads the array needs no check
    // for an invalid value here.
    QTest::newRow("NULL number is 0") << u"N"_s << 1 << QVariant(0.0) << u"0"_s;
    QTest::newRow("fraction") << u"N"_s << 2 << QVariant(0.5) << u"0.5"_s;
    QTest::newRow("date as stored") << u"D"_s << 0 << QVariant(u"20240305"_s) << u"20240305"_s;
    QTest::newRow("flag Y") << u"B"_s << 0 << QVariant(u"Y"_s) << u"Y"_s;
    // On a first load only the capital Y counts as set. Appended pages behave differently, see
    // appendedPages().
    QTest::newRow("flag y is N") << u"B"_s << 1 << QVariant(u"N"_s) << u"N"_s;
    QTest::newRow("NULL flag is N") << u"B"_s << 2 << QVariant(u"N"_s) << u"N"_s;
    QTest::newRow("long text") << u"T"_s << 0 << QVariant(u"긴 글"_s) << u"긴 글"_s;
    QTest::newRow("missing text field") << u"X"_s << 0 << QVariant(QString()) << QString();
    QTest::newRow("missing number field") << u"Y"_s << 0 << QVariant(0.0) << u"0"_s;
    // FindCi tells "s" from "S", so this checks the tenth column and not the filled one. The
    // lookup in the dataset is just as strict, otherwise the cell would show 가나.
    QTest::newRow("name in another case is missing") << u"s"_s << 0 << QVariant(QString()) << QString();
}

void tst_TktGrid::loadsByDataType()
{
    QFETCH(QString, field);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, cell);
    Host h(db.get());
    QVERIFY(h.init(gtInquiry, typedColumns(), etNone));
    TXDataset q;
    QVERIFY(open(q, u"SELECT * FROM TS_GLOAD ORDER BY K"_s));
    QCOMPARE(h.grid->SelectFromDB2(&q), 3);
    QCOMPARE(h.grid->RecordCount(), 3);
    // Three records and the header row.
    QCOMPARE(h.grid->RowCount(), 4);
    const int c = h.grid->FindCi(field);
    QVERIFY(c >= 0);
    const QVariant got = h.grid->GetCellOfTextArray(c, row);
    // The type is compared on its own because QVariant treats numbers of different types as equal:
    // 3 and 3.0 would pass the next check.
    QCOMPARE(got.typeId(), value.typeId());
    QCOMPARE(got, value);
    // Cell() counts columns and rows from 1, the text array from 0, hence the + 1 on both.
    QCOMPARE(h.grid->Cell(c + 1, row + 1), cell);
    QCOMPARE(h.grid->GetCurStateMode(), smBrowse);
    QCOMPARE(h.grid->CurrentDataRow(), 1);
    // Check boxes only in the flag column.
    QCOMPARE(h.grid->gridModel()->hasCheckBox(c, row), field == u"B"_s);
}

// The entry row is counted by some methods and not by others; code that mixes them up is off by
// one.
void tst_TktGrid::entryGridKeepsItsEntryRow()
{
    Host h(db.get());
    QVERIFY(h.init(gtEntry, typedColumns()));
    TXDataset q;
    QVERIFY(open(q, u"SELECT * FROM TS_GLOAD ORDER BY K"_s));
    QCOMPARE(h.grid->SelectFromDB2(&q), 3);
    // Header, three records and the entry row make 5. The text array has no header but does hold
    // the entry row, so it has 4 rows, while RecordCount() stays at the 3 loaded records.
    QCOMPARE(h.grid->RowCount(), 5);
    QCOMPARE(h.grid->RecordCount(), 3);
    QCOMPARE(h.grid->TextArrayRows(), 4);
    QCOMPARE(h.grid->Cell(1, 4), u"▶"_s);
    QCOMPARE(h.grid->CurrentDataCol(), 2); // the first editable column

    TXDataset none;
    // A condition that is never true gives an open dataset without rows. Loading it replaces the
    // three records from before and leaves the header and the entry row.
    QVERIFY(open(none, u"SELECT * FROM TS_GLOAD WHERE 1 = 0"_s));
    QCOMPARE(h.grid->SelectFromDB2(&none), 0);
    QCOMPARE(h.grid->RowCount(), 2);
    QCOMPARE(h.grid->RecordCount(), 0);
    // With no records the cursor has nowhere else to stand, so the entry row shows its number 1 in
    // place of the mark.
    QCOMPARE(h.grid->Cell(1, 1), u"1"_s);
    QCOMPARE(h.grid->currentIndex(), h.grid->gridModel()->index(0, 1)); // its cell to type into
}

void tst_TktGrid::appendedPages()
{
    Host h(db.get());
    QVERIFY(h.init(gtInquiry, typedColumns(), etNone));
    TXDataset first, next, none;
    // The first page holds keys 1 and 2, the second 1, 2 and 3. Two keys come twice on purpose:
    // appending adds the rows as they are and merges nothing, so the total is 5.
    QVERIFY(open(first, u"SELECT * FROM TS_GLOAD WHERE K < '3' ORDER BY K"_s));
    QVERIFY(open(next, u"SELECT * FROM TS_GLOAD ORDER BY K"_s));
    QVERIFY(open(none, u"SELECT * FROM TS_GLOAD WHERE 1 = 0"_s));
    QCOMPARE(h.grid->SelectFromDB2(&first), 2);

    QSignalSpy inserted(h.grid->gridModel(), &QAbstractItemModel::rowsInserted);
    // The return value is neither the 3 new rows nor the 5 records but 6, the row count with the
    // header. When nothing is appended it is 0, although the rows are still there.
    QCOMPARE(h.grid->NextRefreshSelectData(&next), 6);
    QCOMPARE(inserted.count(), 1); // the page arrives as one insertion
    // rowsInserted carries the parent, the first and the last row. Two rows were there, so the
    // three new ones take model rows 2 to 4.
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(inserted.at(0).at(2).toInt(), 4);
    QCOMPARE(h.grid->RecordCount(), 5);
    QCOMPARE(h.grid->TextArrayRows(), 5);
    // An appended flag keeps what it was, only an empty one becomes N.
    const int b = h.grid->FindCi(u"B"_s);
    QCOMPARE(h.grid->GetCellOfTextArray(b, 3), QVariant(u"y"_s));
    QCOMPARE(h.grid->GetCellOfTextArray(b, 4), QVariant(u"N"_s));
    // The appended page starts its numbers at 1 again in the array: row 2 is the third record but
    // holds 1.
    QCOMPARE(h.grid->GetCellOfTextArray(0, 2), QVariant(1)); // the screen renumbers
    QCOMPARE(h.grid->GetCellOfTextArray(h.grid->FindCi(u"N"_s), 3), QVariant(0.0));

    QCOMPARE(h.grid->NextRefreshSelectData(&none), 0);
    QCOMPARE(h.grid->RecordCount(), 5);
    QCOMPARE(h.grid->RowCount(), 6);
}

// 22 rows in pages of 10 arrive as 10, 10 and 2, which covers a full page, a page fetched by
// scrolling and a short last page.
void tst_TktGrid::pagerCountsAndAppendsOnDemand()
{
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(rowNumber());
    cols.add(col(u"K"_s, dttNumeric, ftPrimaryKey));
    cols.add(col(u"S"_s));
    QVERIFY(h.init(gtInquiry, cols, etNone));
    auto *pager = new framework::grid::GridPager(h.grid);
    pager->setPageSize(10);
    // open() returns the total of the whole query, not the rows loaded; only the first page is in
    // the grid afterwards.
    QCOMPARE(pager->open(u"SELECT 0 AS COLCNT, K, S FROM TS_GPAGE WHERE K <= :UPTO ORDER BY K"_s,
                         {{u"UPTO"_s, 22}}),
             22);
    QCOMPARE(pager->loadedRows(), 10);
    QCOMPARE(h.grid->RecordCount(), 10);
    QVERIFY(pager->canFetchMore());

    // Scrolling to the bottom asks for the next page.
    QSignalSpy loaded(pager, &framework::grid::GridPager::pageLoaded);
    h.grid->scrollToBottom();
    // Retried while events are processed, since the page need not be there as soon as
    // scrollToBottom() returns.
    QTRY_COMPARE(pager->loadedRows(), 20);
    QCOMPARE(loaded.count(), 1);
    // Unlike a plain NextRefreshSelectData(), paging continues the row numbers: array row 19 holds
    // 20, not 10.
    QCOMPARE(h.grid->GetCellOfTextArray(0, 19), QVariant(20)); // row numbers go on
    QCOMPARE(h.grid->Cell(3, 20), u"R20"_s);

    QVERIFY(pager->fetchMore());
    QCOMPARE(pager->loadedRows(), 22);
    QCOMPARE(h.grid->RecordCount(), 22);
    QVERIFY(!pager->canFetchMore());
    // At the end a further request returns false and adds nothing, so a caller can loop until it
    // fails.
    QVERIFY(!pager->fetchMore());
    QCOMPARE(h.grid->Cell(1, 22), u"22"_s);

    // A failed count leaves the grid as it was.
    QCOMPARE(pager->open(u"SELECT NOPE FROM TS_GPAGE"_s), -1);
    QVERIFY(!pager->lastError().isEmpty());
    QCOMPARE(h.grid->RecordCount(), 22);
}

// Screens fill a grid by hand in this order: clear, add rows, set cells, then SelectFromSelf() to
// take the array over into the grid.
void tst_TktGrid::textArrayOperations()
{
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(rowNumber());
    cols.add(col(u"K"_s));
    QVERIFY(h.init(gtInquiry, cols, etNone));
    TktGrid *g = h.grid;

    g->ClearAll();
    // After ClearAll() there is no array, so nothing is taken over; the grid still shows the
    // header and one blank row.
    QCOMPARE(g->SelectFromSelf(), 0);
    QCOMPARE(g->RowCount(), 2);
    // The first call gives the array its first row, which matches the blank row already shown.
    // Only the second call makes the grid longer, from 2 to 3.
    g->NewRowTextArray(); // creates the array only
    QCOMPARE(g->TextArrayRows(), 1);
    QCOMPARE(g->RowCount(), 2);
    g->NewRowTextArray();
    QCOMPARE(g->TextArrayRows(), 2);
    QCOMPARE(g->RowCount(), 3);
    for (int r = 0; r < 2; ++r) {
        g->SetCellOfTextArray(r + 1, 0, r);
        g->SetCellOfTextArray(u"K%1"_s.arg(r), 1, r);
    }
    g->SetCellOfTextArray(u"outside"_s, 1, 5); // ignored
    // Still 2: writing to row 5 of a two-row array does not make it grow.
    QCOMPARE(g->SelectFromSelf(), 2);
    QCOMPARE(g->Cell(2, 2), u"K1"_s);

    g->DeleteRowTextArray(0); // the rows below move up, row numbers follow
    QCOMPARE(g->TextArrayRows(), 1);
    QCOMPARE(g->RowCount(), 2);
    // K1 was in the second row and now stands in the first, renumbered from 2 to 1.
    QCOMPARE(g->Cell(2, 1), u"K1"_s);
    QCOMPARE(g->Cell(1, 1), u"1"_s);
    g->DeleteRowTextArray(0); // the only row is emptied
    QCOMPARE(g->TextArrayRows(), 1);
    QCOMPARE(g->RowCount(), 2);
    // The cells of the emptied row are invalid variants, not empty strings or zeros.
    QVERIFY(!g->GetCellOfTextArray(1, 0).isValid());

    g->ClearAllTextArray();
    // 1, where ClearAll() led to 0: ClearAllTextArray() leaves an array with one blank row. A loop
    // that fills the grid after it must add a row only from the second record on.
    QCOMPARE(g->SelectFromSelf(), 1);
    // Column names are matched with their case, and both searches answer -1 when nothing is found.
    QCOMPARE(g->FindCi(u"k"_s), -1);
    QCOMPARE(g->GetFindRow(1, u"nothing"_s), -1);
}

void tst_TktGrid::declarationChecks()
{
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(col(u"K"_s)); // stored 85 wide
    cols.add(col(u"S"_s));
    QVERIFY(h.init(gtInquiry, cols, etNone));
    // An inquiry grid makes every column read-only, the caller's too.
    QVERIFY(cols.itemAt(0)->ReadOnly && cols.itemAt(1)->ReadOnly);
    // getGridColAttr() counts columns from 1, itemAt() and columnWidth() from 0, so this line and
    // the next look at the same column K.
    QCOMPARE(h.grid->getGridColAttr(1)->Width, 90); // the grid's own copy widens the first column again
    QCOMPARE(h.grid->columnWidth(0), 90);
    QVERIFY(!(h.grid->gridModel()->flags(h.grid->gridModel()->index(0, 1)) & Qt::ItemIsEditable));

    Host out(db.get());
    QVERIFY(!out.init(gtEntry, cols, etOutARec)); // no work area linked
    // One message in total, which also shows that the inquiry grid above was accepted without any.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().caption, u"개발자Error"_s);
    QVERIFY(messages.last().text.startsWith(u"GridType=gtEntry이고"_s));

    TktGrid orphan;
    QVERIFY(!orphan.init({.GridType = gtInquiry}, cols));
    QCOMPARE(messages.last().text, u"TkcGridColAttrs의 ParentArea가 Nil입니다."_s);
}

// The work area MR has fields with the same names as the grid columns S and N. The test follows
// the data both ways: from the cursor row into MR, and from a new record in MR into the grid.
void tst_TktGrid::workAreaFollowsTheRow()
{
    Host h(db.get(), /*withMaster=*/true);
    TkcEdit *name = h.MR->addEdit({.FieldName = u"S"_s, .Title = u"이름"_s});
    TkcNumEdit *amount = h.MR->addNumEdit({.FieldName = u"N"_s, .Title = u"금액"_s});
    TkcGridColAttrs cols;
    cols.add(rowNumber());
    cols.add(col(u"K"_s, dttCharacter, ftPrimaryKey));
    cols.add(col(u"S"_s));
    cols.add(col(u"N"_s, dttNumeric));
    QVERIFY(h.init(gtListBox, cols, etOutARec, h.MR));
    TXDataset q;
    QVERIFY(open(q, u"SELECT * FROM TS_GLOAD ORDER BY K"_s));
    QCOMPARE(h.grid->SelectFromDB2(&q), 3);
    // The linked area learns the number of records from the load although its fields are not
    // filled yet.
    QCOMPARE(h.MR->RecordCount(), 3);
    QVERIFY(name->text().isEmpty()); // a load leaves the work area alone

    // The cursor already stands on row 1 after the load, so it has to leave that row first; only
    // coming to a row fills the work area.
    h.grid->goCell(2, 2);
    h.grid->goCell(2, 1); // the row the cursor comes to is shown in the work area
    QCOMPARE(name->text(), u"가나"_s);
    QCOMPARE(amount->Value(), 1500.0);
    QVERIFY(h.grid->gotoRow(3));
    QCOMPARE(h.grid->CurrentDataRow(), 3);
    QVERIFY(name->text().isEmpty());
    QCOMPARE(amount->Value(), 0.5);
    QCOMPARE(h.CA->GetCurStateMode(), smBrowse);
    // There are three rows. A target beyond them returns false and shows a message.
    QVERIFY(!h.grid->gotoRow(9));
    QCOMPARE(messages.last().text, u"BookMark설정값이 올바르지 않습니다"_s);

    // A saved new record of the work area goes into the grid as its last row.
    h.MR->NewRecord();
    name->setText(u"새 행"_s);
    amount->setValue(7);
    // The return value is the new row's number, 4. Its cells come from MR, the amount as the
    // double 7.0, and the row number is continued from 3.
    QCOMPARE(h.grid->GridByDataAdd(h.MR), 4);
    QCOMPARE(h.grid->CurrentDataRow(), 4);
    QCOMPARE(h.grid->Cell(3, 4), u"새 행"_s);
    QCOMPARE(h.grid->GetCellOfTextArray(3, 3), QVariant(7.0));
    QCOMPARE(h.grid->GetCellOfTextArray(0, 3), QVariant(4)); // numbered on
}

// Each step: "goto COL ROW", "type COL ROW TEXT" (as typed into the cell),
// "refuse" (the next end of row is refused), "new", "cancel".
void tst_TktGrid::editCycle_data()
{
    // Steps and log count columns from 0 and rows from 1: column 2 is S, rows 1 to 3 are the
    // records and row 4 is the entry row. The expected rowCount includes the header, so 5 means
    // that no row was added.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowCount");

    // In these logs the numbers after rowCount are the old and new cursor row, the same pair as in
    // the row entry that follows, and not totals.
    const QString first =
        u"col 1 2; rowCount 0 1; row 0 1"_s; // the first move after a load counts from row 0
    QTest::newRow("typing starts the row and the cell once")
        << QStringList{u"goto 2 1"_s, u"type 2 1 A"_s, u"type 2 1 AB"_s}
        << first + u"; startRow 1; startCell 2 1; cell 2 1; cell 2 1"_s << int(smEdit) << 1 << 5;
    // 가나 is what the cell already holds. Without a real change there is no row edit, so the state
    // stays smBrowse and no end of row will be asked for.
    QTest::newRow("the same text starts nothing")
        << QStringList{u"goto 2 1"_s, u"type 2 1 가나"_s} << first << int(smBrowse) << 1 << 5;
    QTest::newRow("leaving the row ends it once")
        << QStringList{u"goto 2 1"_s, u"type 2 1 A"_s, u"goto 2 2"_s}
        << first + u"; startRow 1; startCell 2 1; cell 2 1; endRow 1; rowCount 1 2; row 1 2"_s
        << int(smBrowse) << 2 << 5;
    // Two attempts to leave give two endRow entries but no row entry: the refusal comes before the
    // cursor moves, and the row stays in smEdit.
    QTest::newRow("a refused row keeps the cursor and the edit")
        << QStringList{u"goto 2 1"_s, u"type 2 1 A"_s, u"refuse"_s, u"goto 2 2"_s, u"goto 2 3"_s}
        << first + u"; startRow 1; startCell 2 1; cell 2 1; endRow 1; endRow 1"_s << int(smEdit) << 1 << 5;
    // endCell is reported before the column changes, so a handler still finds the cursor on the
    // cell being left. Column 3 was never typed into and is reported all the same.
    QTest::newRow("another column ends the cell left, changed or not")
        << QStringList{u"goto 2 1"_s, u"type 2 1 A"_s, u"goto 3 1"_s, u"goto 2 1"_s}
        << first + u"; startRow 1; startCell 2 1; cell 2 1; endCell 2 1; col 2 3; endCell 3 1; col 3 2"_s
        << int(smEdit) << 1 << 5;
    QTest::newRow("the entry row becomes a new record")
        << QStringList{u"goto 2 4"_s} << u"col 1 2; rowCount 0 4; row 0 4"_s << int(smInsert) << 4 << 5;
    // The next entry row is added with the first typed text and not when the cursor arrives: 6
    // rows here against 5 in the case before. The log has no entry for the added row.
    QTest::newRow("typing into the entry row adds the next one")
        << QStringList{u"goto 2 3"_s, u"goto 2 4"_s, u"type 2 4 N"_s}
        << u"col 1 2; rowCount 0 3; row 0 3; rowCount 3 4; row 3 4; startRow 4; startCell 2 4; cell 2 4"_s
        << int(smInsert) << 4 << 6;
    // Nothing was typed, so no endRow is asked for and the row simply turns back into the entry
    // row.
    QTest::newRow("leaving the entry row upwards gives it up")
        << QStringList{u"goto 2 3"_s, u"goto 2 4"_s, u"goto 2 3"_s}
        << u"col 1 2; rowCount 0 3; row 0 3; rowCount 3 4; row 3 4; rowCount 4 3; row 4 3"_s << int(smBrowse)
        << 3 << 5;
    QTest::newRow("new record goes to the entry row")
        << QStringList{u"new"_s} << u"rowCount 0 4; row 0 4"_s << int(smInsert) << 4 << 5;
    // Typing had added a further entry row, which made 6. Cancelling takes the new record out
    // again, which leaves 5, and the cursor goes to the last record, row 3.
    QTest::newRow("cancelling a new row drops it")
        << QStringList{u"new"_s, u"type 1 4 N"_s, u"cancel"_s}
        << u"rowCount 0 4; row 0 4; startRow 4; startCell 1 4; cell 1 4; rowCount 4 3; row 4 3"_s
        << int(smBrowse) << 3 << 5;
}

void tst_TktGrid::editCycle()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, log);
    QFETCH(int, state);
    QFETCH(int, row);
    QFETCH(int, rowCount);
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(rowNumber());
    cols.add(col(u"K"_s, dttCharacter, ftPrimaryKey));
    cols.add(col(u"S"_s));
    cols.add(col(u"N"_s, dttNumeric));
    QVERIFY(h.init(gtEntry, cols));
    TXDataset q;
    // The query delivers its fields in the order of the columns; the 0 for COLCNT is a placeholder
    // for the row number.
    QVERIFY(open(q, u"SELECT 0 AS COLCNT, K, S, N FROM TS_GLOAD ORDER BY K"_s));
    QCOMPARE(h.grid->SelectFromDB2(&q), 3);
    EventLog events(h.grid);
    for (const QString &step : steps) {
        // Steps are split at blanks, so a typed text can't contain one. value(3) gives an empty
        // string when the text is left out.
        const QStringList w = step.split(u' ');
        if (w[0] == u"goto"_s) {
            h.grid->goCell(w[1].toInt(), w[2].toInt());
        } else if (w[0] == u"type"_s) {
            h.grid->SetEditText(w[1].toInt(), w[2].toInt(), w.value(3));
        } else if (w[0] == u"refuse"_s) {
            events.refuse = true;
        } else if (w[0] == u"new"_s) {
            h.grid->NewRecord();
        } else if (w[0] == u"cancel"_s) {
            h.grid->CancelRecord();
        }
    }
    QCOMPARE(events.take(), log);
    QCOMPARE(int(h.grid->GetCurStateMode()), state);
    QCOMPARE(h.CA->GetCurStateMode(), TStateMode(state)); // the bar shows it
    QCOMPARE(h.grid->CurrentDataRow(), row);
    QCOMPARE(h.grid->RowCount(), rowCount);
    // The entry row shows its mark until the cursor makes it a record.
    const bool onEntryRow = state == smInsert && row == h.grid->Rows();
    QCOMPARE(h.grid->Cell(1, h.grid->Rows()) == u"▶"_s, !onEntryRow);
}

void tst_TktGrid::leavingACell_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // What the array holds after the cell is left, which can differ from the text shown; a screen
    // that reads the array gets this one.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name"); // the code's name cell afterwards
    QTest::addColumn<bool>("ended");   // OnEndCellEdit fired

    QTest::newRow("a number left empty is 0")
        << u"N"_s << QString() << QVariant(0.0) << u"0"_s << u"한진"_s << true;
    // The cleaned number is stored as a string, not as a double as after a load. The cell goes on
    // showing the text with its separator.
    QTest::newRow("a number loses its separators")
        << u"N"_s << u"1,500"_s << QVariant(u"1500"_s) << u"1,500"_s << u"한진"_s << true;
    // Text that is no number is stored as 0 without a refusal, while the cell still shows what was
    // typed.
    QTest::newRow("no number is 0") << u"N"_s << u"1x"_s << QVariant(0.0) << u"1x"_s << u"한진"_s << true;
    // The stored quote is the full-width character; the cell keeps the plain one.
    QTest::newRow("a double quote is stored wide")
        << u"S"_s << u"12\"A"_s << QVariant(u"12＂A"_s) << u"12\"A"_s << u"한진"_s << true;
    QTest::newRow("a date loses its dashes")
        << u"D"_s << u"2024-03-05"_s << QVariant(u"20240305"_s) << u"2024-03-05"_s << u"한진"_s << true;
    QTest::newRow("clearing a code clears its name, without the event")
        << u"TAKCDE"_s << QString() << QVariant(QString()) << QString() << QString() << false;
}

// There is no row number column here, so K is 0, S 1, N 2, D 3, TAKCDE 4 and TAKNME 5. Each case
// changes one cell of the first record and moves to another column of the same row, so the cell is
// left but the row is not.
void tst_TktGrid::leavingACell()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QFETCH(bool, ended);
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(col(u"K"_s, dttCharacter, ftPrimaryKey));
    cols.add(col(u"S"_s));
    cols.add(col(u"N"_s, dttNumeric));
    cols.add(col(u"D"_s, dttDate));
    cols.add({.Title = u"택배사"_s, .InputType = itPopup, .PopupType = ptDefault, .FieldName = u"TAKCDE"_s});
    cols.add({.Title = u"택배사명"_s, .ReadOnly = true, .FieldName = u"TAKNME"_s, .TransactionType = ttNone});
    QVERIFY(h.init(gtEntry, cols));
    TXDataset q;
    // The constants give each row a code and its name, so that clearing the code has a name to
    // clear.
    QVERIFY(open(q, u"SELECT K, S, N, D, '04' AS TAKCDE, '한진' AS TAKNME FROM TS_GLOAD ORDER BY K"_s));
    h.grid->SelectFromDB2(&q);
    EventLog events(h.grid);
    const int c = h.grid->FindCi(field);
    h.grid->goCell(c, 1);
    // For an empty text a question mark is typed first, so the cell is changed and then cleared as
    // a user would do it.
    h.grid->SetEditText(c, 1, typed.isEmpty() ? u"?"_s : typed); // a change starts the row
    h.grid->SetEditText(c, 1, typed);
    // Drops the events of the typing, so the check below sees only what leaving the cell reports.
    events.take();
    h.grid->goCell(c == 0 ? 1 : 0, 1); // another column of the row
    QCOMPARE(events.take().contains(u"endCell %1 1"_s.arg(c)), ended);
    QCOMPARE(h.grid->GetCellOfTextArray(c, 0), value);
    QCOMPARE(h.grid->Cell(c + 1, 1), cell);
    // Checked for each field: leaving S, N or D must not touch the name, only clearing the code
    // may.
    QCOMPARE(h.grid->Cell(h.grid->FindCi(u"TAKNME"_s) + 1, 1), name);
}

void tst_TktGrid::entryRowKeys_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("next"); // empty: the column is full

    // The key follows the largest one present: 3 and 7 give 8. The gap at 4 is not filled, and the
    // number of rows plays no part.
    QTest::newRow("next after the largest") << 3.0 << QStringList{u"3"_s, u"7"_s} << u"8"_s;
    QTest::newRow("first of an empty detail") << 3.0 << QStringList{} << u"1"_s;
    // Length 2 allows keys up to 99. The next would be 100, so the column is full although it has
    // only two rows.
    QTest::newRow("a full column gives no new row") << 2.0 << QStringList{u"5"_s, u"99"_s} << QString();
}

void tst_TktGrid::entryRowKeys()
{
    QFETCH(double, length);
    QFETCH(QStringList, keys);
    QFETCH(QString, next);
    Host h(db.get(), /*withMaster=*/true);
    // The master's key has to be there before the cursor reaches the entry row, because the new
    // record copies it.
    h.MSTCDE->setText(u"M01"_s);
    TkcGridColAttrs cols;
    cols.add(rowNumber());
    // Hidden, but it still counts as a column: the data indexes are COLCNT 0, MSTCDE 1, DTLSEQ 2
    // and ITMNME 3.
    cols.add(
        {.Title = u"코드"_s, .Visible = false, .FieldName = u"MSTCDE"_s, .FieldType = ftMasterForeignKey});
    cols.add({.Title = u"순번"_s,
              .ReadOnly = true,
              .IsKeyAutoSearch = true,
              .FieldName = u"DTLSEQ"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttNumeric,
              .Length = length});
    cols.add(col(u"ITMNME"_s));
    QVERIFY(h.init(gtEntry, cols));
    TktGrid *g = h.grid;
    // The grid was not told its master directly. It gets the area through DG, and the key name is
    // that of the master's primary key field.
    QCOMPARE(g->GetMasterArea(), h.MR);
    QCOMPARE(g->GetMasterPrimaryField(), QStringList{u"MSTCDE"_s});
    // The screen's rows, then the entry row.
    g->ClearAllTextArray();
    for (int r = 0; r < keys.size(); ++r) {
        // The cleared array already has one row, so the first key uses that one.
        if (r > 0)
            g->NewRowTextArray();
        g->SetCellOfTextArray(r + 1, 0, r);
        g->SetCellOfTextArray(u"M01"_s, 1, r);
        g->SetCellOfTextArray(keys[r].toDouble(), 2, r);
    }
    // One more row for the entry row. With no keys the single blank row serves as the entry row,
    // and another would be one too many.
    if (!keys.isEmpty())
        g->NewRowTextArray();
    g->SelectFromSelf();
    // The array includes the entry row, so the number of real records is set by hand: with the
    // keys 3 and 7 it has 3 rows but 2 records.
    g->SetRecordCount(int(keys.size()));
    const int entry = g->Rows();
    // Puts the cursor on the row above before logging starts, so that the next goCell() really
    // enters the entry row. With no records there is no row above.
    g->goCell(3, entry > 1 ? entry - 1 : entry);
    EventLog events(g);
    g->goCell(3, entry);
    if (entry == 1)
        g->NewRecord(); // already on the entry row
    const QString log = events.take();
    if (next.isEmpty()) {
        // Each move to another row logs a rowCount entry, so its absence shows that the cursor was
        // not let into the entry row.
        QVERIFY2(!log.contains(u"rowCount"_s), qPrintable(log));
        QCOMPARE(g->GetCurStateMode(), smBrowse);
        QCOMPARE(g->Cell(3, entry), u"0"_s); // no key: the defaults stop at the key column
        QVERIFY(g->Cell(2, entry).isEmpty());
        return;
    }
    QCOMPARE(g->GetCurStateMode(), smInsert);
    QCOMPARE(g->Cell(3, entry), next);
    // The generated key is stored as a string, while the keys set above are doubles; code that
    // compares them has to convert.
    QCOMPARE(g->GetCellOfTextArray(2, entry - 1), QVariant(next));
    QCOMPARE(g->GetCellOfTextArray(1, entry - 1), QVariant(u"M01"_s)); // the master's key
    QCOMPARE(g->Cell(1, entry), QString::number(entry));               // its row number

    // The grid numbers the key itself: typing into it starts no row edit.
    g->goCell(2, entry);
    events.take();
    g->SetEditText(2, entry, u"50"_s);
    QVERIFY(!g->isRowEditState());
    QCOMPARE(g->GetCellOfTextArray(2, entry - 1), QVariant(next));
    QVERIFY(!events.take().contains(u"startRow"_s));
    // Entering the entry row again gives the same key.
    g->goCell(3, entry - (entry > 1 ? 1 : 0));
    g->goCell(3, entry);
    QCOMPARE(g->Cell(3, entry), next);
}

// Changes two cells of one row, the key among them, to show that cancelling restores the whole row
// and not just the cell edited last.
void tst_TktGrid::cancelPutsTheRowBack()
{
    Host h(db.get());
    TkcGridColAttrs cols;
    cols.add(col(u"K"_s, dttCharacter, ftPrimaryKey));
    cols.add(col(u"S"_s));
    QVERIFY(h.init(gtEntry, cols));
    TXDataset q;
    QVERIFY(open(q, u"SELECT K, S FROM TS_GLOAD ORDER BY K"_s));
    h.grid->SelectFromDB2(&q);
    h.grid->goCell(1, 1);
    h.grid->SetEditText(1, 1, u"바뀜"_s);
    h.grid->SetEditText(0, 1, u"9"_s);
    QCOMPARE(h.grid->GetCurStateMode(), smEdit);
    QVERIFY(h.grid->CancelRecord());
    QCOMPARE(h.grid->GetCurStateMode(), smBrowse);
    // One cell is checked as shown and the other as stored, since both the display and the array
    // have to return to the loaded values.
    QCOMPARE(h.grid->Cell(2, 1), u"가나"_s);
    QCOMPARE(h.grid->GetCellOfTextArray(0, 0), QVariant(u"1"_s));
    QVERIFY(!h.grid->isRowEditState());
}

// Provides main() with the application object that the widgets need. The test class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_TktGrid)
#include "tst_tktgrid.moc"
