/*
 * Matches the columns of a customer's order workbook to the order fields of a catalogue, for one
 * layout of that customer. The left grid holds the title row (J119), read from the database or
 * from a workbook; the right grid holds the catalogue's fields with their matches (J118); J117 is
 * the layout's header. Customer and layout must be chosen first, since their codes are the key of
 * every read and write of these rows. A match is made by dragging a title onto a field or by
 * automatic matching, and is stored at once, while loaded titles wait for wf_Save_CA. Each display
 * keeps a print of the rows it read, and the title save and the automatic matching compare it
 * under a lock, so that another user's change is noticed before it is overwritten.
 */
#include "tfle1118.h"

#include "customers/automatch.h"
#include "customers/customerfield.h"
#include "customers/layoutkind.h"
#include "customers/logging.h"
#include "customers/tfle1118x.h"
#include "framework/areas/searchcodefield.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/filedialog.h"
#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/keeppainted.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_norlik.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "platform/webget.h"
#include "platform/workbook/workbook.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE1118>(u"TfLE1118"_s);

// The three static members are shared by all open instances of this screen. This one is true only
// while choosing a layout from the popup runs the find.
bool TfLE1118::mLayoutLoading = false;
// Set by readOptions from the customer's MUKGBN and passed to the automatic matching.
bool TfLE1118::mBundleMode = false;
// Column number of the product name's match, counted from 1; 0 means that the field has no place
// yet and sets no limit for other columns.
int TfLE1118::mProductCol = 0;

namespace {

const QString kNoCustomer = u"거래처 코드를 입력하여 주세요."_s;
const QString kNoLayout = u"레이아웃타입을 입력하여 주세요.."_s;
const QString kProgress = u"진행"_s;
const QString kProductName = u"상품명"_s;
const QString kOption = u"상품옵션"_s;
const QString kOption2 = u"상품옵션2"_s;
// The drag of a title: the screen it comes from and the title list's data row.
const QString kTitleMime = u"application/x-parvex-layout-title"_s;
constexpr TColor kHighlight = 0xFFBBFF;
// A title the table does not take: the file's first row is no title row.
const QString kNotATitleRow =
    u"주문서 첫행의 타이틀은 각 칼럼의 제목명이 와야 합니다.  주문서 편집후 다시 작업해 주세요."_s;

// The database refused the value itself (too long, not text of the column's kind).
bool refusedValue(int errorCode)
{
    // MySQL error numbers. writeTitles turns them into the title row message; other errors keep
    // the database's own text.
    return errorCode == 1406 || errorCode == 1366 || errorCode == 1265;
}

// A hidden key column of the matching grid.
TkcGridColAttr keyColumn(const QString &field, const QString &title, int length, TDataType type)
{
    return shell::hiddenKeyColumn(field, title, 60, length, type);
}

// A read-only column of the matching grid, written by the given statements only.
TkcGridColAttr shownColumn(const QString &field, const QString &title, int width, TTransactionType tt,
                           int length)
{
    return {.Title = title,
            .Width = width,
            .ReadOnly = true,
            .FieldName = field,
            .TransactionType = tt,
            .Length = double(length)};
}

// A row of controls in a cell is spaced as the style spaces the controls of a widget's row.
constexpr int kRowSpacing = 6;

QString sqlList(const QStringList &values)
{
    // Builds the inside of an IN list: A and B become two quoted values with a comma between. It
    // needs at least one value, since an empty list would leave IN (), which MySQL rejects as a
    // syntax error.
    QStringList quoted;
    for (const QString &v : values)
        quoted << sqlQuote(v);
    return quoted.join(u',');
}

} // namespace

TfLE1118::TfLE1118() : TSuperForm(u"LE1118"_s, u"주문서매칭마스터 등록"_s)
{
    CA = addNavigator({FindB, SaveB, CancelB, DeleteB, Nick1B, Nick2B, Nick3B, CloseB});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"매칭일괄삭제"_s);
    CA->SetBtnCaption(Nick2B, u"일괄자동매칭"_s);
    CA->SetBtnCaption(Nick3B, u"파일불러오기"_s);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"J117"_s});
    SA->setFieldColumns(4);
    const auto customerField = customers::addCustomerField(SA);
    CUSCDE_SA = customerField.code;
    CUSNME_SA = customerField.name;
    // A typed number shows its layout's name.
    const auto layoutField = addCodeField(
        SA, u"CUSSLN"_s, u"주문서타입"_s, u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE 1 = 0 "_s,
        u"J117"_s, u"CUSSLN"_s, 4, {.nameLength = 30, .place = {.chars = 5}});
    CUSSLN_SA = layoutField.code;
    CUSSLNDSC_SA = layoutField.name;
    CUSSLNDSC_SA->setWidthInChars(20);
    using namespace framework::layout;
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, SA);
        b->setObjectName(name);
        b->setFont(framework::fonts::screen());
        return b;
    };
    BitBtn1 = button(u"BitBtn1"_s, u"레이아웃 추가"_s);
    BitBtn2 = button(u"BitBtn2"_s, u"레이아웃 삭제"_s);
    SA->addWidget(Row{BitBtn1, BitBtn2, Stretch{}}.margins(0).spacing(kRowSpacing), {}, 2);
    SA->nextRow();

    ComboBox2 = new QComboBox(SA);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setFont(framework::fonts::screen());
    ComboBox2->setMinimumContentsLength(24);
    SA->addWidget(ComboBox2, u"업로드 엑셀조건"_s);
    // The field name with _MR added becomes the object name, so SONOUT gives SONOUT_MR.
    const auto optionEdit = [this](const QString &field, const QString &title, int length) {
        return SA->addEdit({.FieldName = field,
                            .Title = title,
                            .TransactionType = ttNone,
                            .IsModeChange = false,
                            .Length = length},
                           {.chars = 6, .name = field + u"_MR"_s});
    };
    // Holds column letters; the automatic matching fills it too and stores the same letters as
    // TYPE01 of the header.
    SONOUT_MR = optionEdit(u"SONOUT"_s, u"송장표시 열"_s, 4);
    ADDWUN_MR = optionEdit(u"ADDWUN"_s, u"추가운임표시 열"_s, 4);
    GUUMSK_MR = optionEdit(u"GUUMSK"_s, u"품목구분자"_s, 20);
    SA->nextRow();
    BitBtn4 = button(u"BitBtn4"_s, u"매칭조건 저장"_s);
    chk_itmList = new QCheckBox(u"상품리스트 가로나열방식 사용"_s, SA);
    chk_itmList->setObjectName(u"chk_itmList"_s);
    chk_itmList->setFont(framework::fonts::screen());
    chk_itmopt = new QCheckBox(u"옵션 개행 사용"_s, SA);
    chk_itmopt->setObjectName(u"chk_itmopt"_s);
    chk_itmopt->setFont(framework::fonts::screen());
    SA->addWidget(Row{BitBtn4, chk_itmList, chk_itmopt, Stretch{}}.margins(0).spacing(kRowSpacing), {}, 2);
    cxButton1 = button(u"cxButton1"_s, u"기본타입등록"_s);
    cxButton2 = button(u"cxButton2"_s, u"기본양식 다운"_s);
    SA->addWidget(Row{cxButton1, cxButton2, Stretch{}}.margins(0).spacing(kRowSpacing), {}, 2);

    connect(BitBtn1, &QPushButton::clicked, this, &TfLE1118::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfLE1118::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfLE1118::BitBtn4Click);
    connect(cxButton1, &QPushButton::clicked, this, &TfLE1118::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TfLE1118::cxButton2Click);
    connect(chk_itmList, &QCheckBox::toggled, this, &TfLE1118::chk_itmListClick);
    connect(chk_itmopt, &QCheckBox::toggled, this, &TfLE1118::chk_itmoptClick);
    // The field starts with a query that finds nothing (1 = 0). The real one is built on each
    // entry, because the customer may have changed since the last time, and the popup must list
    // that customer's layouts only.
    connect(CUSSLN_SA, &TkcPopEdit::OnEnter, this, [this] {
        CUSSLN_SA->GetAttribute()->Query =
            sqlFormat(u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= %S "_s, {customer()});
    });
    // A chosen layout is displayed at once. The flag is reset directly after the find, which runs
    // to its end before it returns.
    connect(CUSSLN_SA, &TkcPopEdit::PopBtnclick, this, [this] {
        if (CUSSLN_SA->text().trimmed().isEmpty())
            return;
        mLayoutLoading = true;
        wf_Find_CA();
        mLayoutLoading = false;
    });
    connect(CUSCDE_SA, &TkcPopEdit::OnEnter, this, [this] { CA->SetCurStateMode(smBrowse); });
    // The visibility test keeps the message away when the focus is lost because the screen itself
    // is hidden.
    connect(CUSCDE_SA, &TkcPopEdit::OnExit, this, [this] {
        if (CUSCDE_SA->text().trimmed().isEmpty() && isVisible()) {
            info(kNoCustomer);
            CUSCDE_SA->setFocus();
        }
    });
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    TkcGridColAttrs titleCols;
    titleCols.add(shell::rowNumberColumn());
    titleCols.add(shell::listColumn(u"CUSCDE"_s, u"거래처코드"_s, 80, false));
    titleCols.add(shell::listColumn(u"CUSSLN"_s, u"판매처코드"_s, 60, false));
    titleCols.add(shell::listColumn(u"EXLSER"_s, u"순번"_s, 40, false));
    titleCols.add(shell::listColumn(u"EXLNME"_s, u"컬럼명"_s, 200));
    titleCols.add(shell::listColumn(u"EXLCDE"_s, u"엑셀열"_s, 60, true, alCenter));
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA, .table = u"J119"_s, .grid = {.GridType = gtInquiry, .EntryType = etNone}},
        titleCols);
    // Qt delivers the mouse and drop events of an item view to its viewport, so the filter must
    // sit there and not on the grid. The same holds for the matching grid below.
    grd->viewport()->installEventFilter(this);

    // The progress frame is in no layout: it floats over the title list, so wf_Save_CA has to
    // place and raise it before it can be seen.
    pnlProgress = new QFrame(DG);
    pnlProgress->setObjectName(u"pnlProgress"_s);
    pnlProgress->setFrameShape(QFrame::Panel);
    pnlProgress->setFrameShadow(QFrame::Raised);
    Gauge1 = new QProgressBar(pnlProgress);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Row{Gauge1}.attachTo(pnlProgress);
    pnlProgress->resize(200, 36);
    pnlProgress->hide();

    TkcGridColAttrs matchCols;
    matchCols.add(shell::rowNumberColumn());
    matchCols.add(keyColumn(u"CUSCDE"_s, u"거래처코드"_s, 13, dttCharacter));
    matchCols.add(keyColumn(u"CUSSLN"_s, u"판매처코드"_s, 4, dttNumeric));
    matchCols.add(keyColumn(u"MATCDE"_s, u"매칭코드"_s, 20, dttCharacter));
    matchCols.add(shownColumn(u"EXLNME1"_s, u"매칭필드"_s, 130, ttNone, 50));
    matchCols.add(shownColumn(u"EXLNME"_s, u"컬럼명"_s, 130, ttSelectOnly, 200));
    TkcGridColAttr letters = shownColumn(u"EXLCDE"_s, u"엑셀열"_s, 40, ttSelectOnly, 4);
    letters.Align = alCenter;
    matchCols.add(letters);
    matchCols.add({.Title = u"제거문자"_s, .Width = 100, .FieldName = u"DELCDE"_s, .Length = 500});
    TkcGridColAttr mark = shownColumn(u"REMAR5"_s, u"특정문자열"_s, 40, ttNone, 10);
    mark.Visible = false;
    matchCols.add(mark);
    matchCols.add(shownColumn(u"REMAR6"_s, u"매칭참고사항"_s, 200, ttNone, 200));
    framework::grid::addGridArea(DG1, grd1, this,
                                 {.name = u"DG1"_s,
                                  .navigator = CA,
                                  .table = u"J118"_s,
                                  .gridName = u"grd1"_s,
                                  .grid = {.GridType = gtEditOnly, .EntryType = etInARec}},
                                 matchCols);
    grd1->setUseCustomGrid(true);
    // DataRow counts from 1 here, so the mark is read from the array row before it. The hidden
    // REMAR5 column exists to carry that mark; only the field name cell of a row marked Y takes
    // the highlight.
    grd1->OnCellLoaded = [this](QObject *, int DataCol, int DataRow, QVariant &Value) {
        if (DataCol == grd1->FindCi(u"EXLNME1"_s) && cell(grd1, u"REMAR5"_s, DataRow - 1) == u"Y"_s)
            Value = QVariant::fromValue(kHighlight);
    };
    grd1->OnEndRowEdit = [this](QObject *, int DataRow, bool &Cancel) { grd1EndRowEdit(DataRow, Cancel); };
    grd1->viewport()->setAcceptDrops(true);
    grd1->viewport()->installEventFilter(this);
    // The area mode must be set on entry, because wf_Cancel_CA drops an edit only in amDG. Without
    // a customer or a complete layout the focus is sent back, as a match would have no key to be
    // stored under.
    connect(grd1, &TktGrid::OnEnter, this, [this] {
        CA->SetCurAreaMode(amDG);
        if (customer().isEmpty()) {
            info(kNoCustomer);
            CUSCDE_SA->setFocus();
        } else if (!layoutChosen()) {
            info(kNoLayout);
            CUSSLN_SA->setFocus();
        }
    });
    // An edit left open is written when the focus leaves. This is the full save, so titles loaded
    // from a workbook that are still waiting are written with it.
    connect(grd1, &TktGrid::OnExit, this, [this] {
        if (grd1->GetCurStateMode() != smBrowse)
            wf_Save_CA();
    });

    body()->addWidget(SA);
    body()->addLayout(Row{stretch(2, DG), stretch(3, DG1)}.create(), 1);
}

// ---- Start and commands ----

void TfLE1118::wf_InitForm()
{
    move(0, 0);
    mLayoutLoading = false;
    mProductCol = 0;
    if (parentWidget())
        parentWidget()->showMaximized();
    SA->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    // A customer user without the right to select is tied to its own code. The hidden field still
    // carries it, since customer() reads the code from there for every statement. Everyone else
    // starts at the customer field.
    if (gUserClass == u"거래처"_s && gCustomerSelect != u"Y"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        CUSCDE_SA->hide();
        CUSNME_SA->hide();
        if (TkcLabel *label = CUSCDE_SA->GetAttribute()->LabelControl)
            label->hide();
        CUSSLN_SA->setFocus();
    } else {
        CUSCDE_SA->setFocus();
    }
    // No layout is chosen yet, so the field names are shown without matches; wf_Display would
    // refuse here.
    wf_First_Display();
    wf_combox2();
}

void TfLE1118::wf_Find_CA()
{
    wf_Display();
    wf_combox2();
}

// Saves in two stages: first the open edit of the matching grid, then the title list in a
// transaction of its own. A refused edit stops the save before the titles are touched. A failure
// with the titles leaves the edit stored.
void TfLE1118::wf_Save_CA()
{
    if (grd1->GetCurStateMode() != smBrowse) {
        bool cancel = false;
        grd1EndRowEdit(grd1->CurrentDataRow(), cancel);
        if (cancel)
            return;
    }
    if (refuseWithoutCustomer() || refuseWithoutLayout())
        return;
    // The title list is written only when a workbook gave it; as read it is stored already.
    if (!m_titlesLoaded) {
        CA->SetCurStateMode(smBrowse);
        return;
    }
    pnlProgress->move(grd->x() + grd->width() / 4, grd->y() + grd->height() / 2);
    Gauge1->setValue(0);
    pnlProgress->show();
    pnlProgress->raise();
    // The transaction has to be open before the rows are compared: the lock taken by
    // layoutRowsAsRead lasts only as long as the transaction does.
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        pnlProgress->hide();
        shell::showSaveFailed(this, "titles not saved:", tx.lastError());
        return;
    }
    if (!layoutRowsAsRead({u"J119"_s})) {
        pnlProgress->hide();
        return;
    }
    platform::Result<> saved = writeTitles();
    if (saved) {
        // The new print is taken before the commit, while the header is still locked, so it
        // describes exactly the rows written here and not a later change by another user. If the
        // commit then fails, the print describes rows that were never stored, and it is dropped
        // below.
        keepLayoutRowsRead({u"J119"_s});
        if (!tx.commit())
            saved = platform::failure(tx.lastError());
    }
    pnlProgress->hide();
    if (!saved) {
        m_rowsRead.remove(rowsKey(u"J119"_s)); // read again at the next display
        showTitlesFailed(saved.error());
        return;
    }
    // Cleared only after the commit, so that titles which could not be saved are still waiting for
    // the next save.
    m_titlesLoaded = false;
    CA->SetCurStateMode(smBrowse);
}

// Reduces a layout's rows to a short text, count and hash, that can be compared later. Three rows
// give "3:" and the hash; no rows give "0:" and the hash of an empty text. An empty result
// therefore means that a statement failed, never that the layout has no rows.
QString TfLE1118::layoutRowsPrint(const QString &table, bool lock)
{
    const QList<std::pair<QString, QVariant>> key{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, layout().toInt()}};
    // The header row serves as the lock for the title and match rows of its layout: a second save
    // of the same layout waits here until the first transaction ends. FOR UPDATE holds only inside
    // a transaction, so callers that lock must have opened one. Only a failing statement counts as
    // an error; a header that is not there does not.
    if (lock) {
        TXDataset header(fKDM->db);
        header.setSQL(u"SELECT CUSSLN FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN FOR UPDATE"_s);
        for (const auto &[name, value] : key)
            header.setParam(name, value);
        if (!header.Open()) {
            qCDebug(lcCustomers).noquote() << "layout not locked:" << header.lastError();
            return QString();
        }
    }
    // The table names are the screen's own; the rows in their key's order.
    // Each row's own hash, of a fixed length, so that rows cannot run into each other.
    const QString rows = table == u"J119"_s
                             ? u"MD5(CONCAT_WS(CHAR(31), EXLSER, EXLNME, EXLCDE)) ORDER BY EXLSER"_s
                             : u"MD5(CONCAT_WS(CHAR(31), MATCDE, EXLNME, EXLCDE, DELCDE)) ORDER BY MATCDE"_s;
    TXDataset q(fKDM->db);
    // GROUP_CONCAT over no rows gives NULL, and so would its MD5. IFNULL turns that into an empty
    // text, which keeps a layout without rows comparable.
    q.setSQL(u"SELECT COUNT(*) AS N, MD5(IFNULL(GROUP_CONCAT("_s + rows +
             u" SEPARATOR ''), '')) AS P FROM "_s + table +
             u" WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    for (const auto &[name, value] : key)
        q.setParam(name, value);
    if (!q.Open()) {
        qCDebug(lcCustomers).noquote() << table << "rows not read:" << q.lastError();
        return QString();
    }
    return q.FieldByName(u"N"_s).AsString() + u':' + q.FieldByName(u"P"_s).AsString();
}

// Locks the layout and checks that its rows are still those last read. It must run inside the
// transaction that will overwrite them, before the first delete. A table with no print kept has
// nothing to compare with and passes. On false the user has been told already, so callers just
// leave.
bool TfLE1118::layoutRowsAsRead(const QStringList &tables)
{
    for (const QString &table : tables) {
        const QString now = layoutRowsPrint(table, true);
        if (now.isEmpty()) {
            info(u"데이타 저장중 에러 발생."_s);
            return false;
        }
        // Example: the title list was read as "12:" and a hash. If another user has since stored
        // 14 titles, the print now begins with "14:", and the save is refused as a conflict.
        const QString read = m_rowsRead.value(rowsKey(table));
        if (!read.isEmpty() && read != now) {
            info(sql::conflictText());
            return false;
        }
    }
    return true;
}

// Call this after each read or own write of the rows. Without it the next check would take this
// screen's own change for another user's and refuse the save.
void TfLE1118::keepLayoutRowsRead(const QStringList &tables)
{
    for (const QString &table : tables)
        m_rowsRead.insert(rowsKey(table), layoutRowsPrint(table));
}

// Customer and layout are part of the key, so that a print is never compared with the rows of
// another layout. Customer 0012 with layout 3 gives "J119|0012|3".
QString TfLE1118::rowsKey(const QString &table) const
{
    return table + u'|' + customer() + u'|' + layout();
}

// Replaces the stored title list by the one in the grid: all old rows go, then each grid row is
// inserted. It opens no transaction itself, so the caller must have one; otherwise a failing
// insert would leave the layout with part of its titles.
platform::Result<> TfLE1118::writeTitles()
{
    TXDataset q(fKDM->db);
    q.setSQL(u"delete from J119 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    q.setParam(u"CUSCDE"_s, customer());
    q.setParam(u"CUSSLN"_s, layout().toInt());
    if (!q.ExecSQL())
        return platform::failure(q.lastError());
    // The record count is used only when the grid's array holds rows. With none, the loop is
    // skipped and the stored list ends up empty.
    const int rows = grd->TextArrayRows() > 0 ? grd->RecordCount() : 0;
    for (int i = 0; i < rows; ++i) {
        TXDataset insert(fKDM->db);
        insert.setSQL(u"insert into J119(CUSCDE,CUSSLN,EXLSER,EXLNME,EXLCDE) "
                      u"Values(:CUSCDE,:CUSSLN,:EXLSER,:EXLNME,:EXLCDE)"_s);
        insert.setParam(u"CUSCDE"_s, customer());
        insert.setParam(u"CUSSLN"_s, layout().toInt());
        // The order number comes from the position in the list and not from the cell, so it runs
        // from 1 without gaps.
        insert.setParam(u"EXLSER"_s, i + 1);
        insert.setParam(u"EXLNME"_s, SanitizeSqlText(cell(grd, u"EXLNME"_s, i)));
        insert.setParam(u"EXLCDE"_s, SanitizeSqlText(cell(grd, u"EXLCDE"_s, i)));
        if (!insert.ExecSQL())
            return platform::failure(refusedValue(insert.lastErrorCode()) ? kNotATitleRow
                                                                          : insert.lastError());
        // With 4 rows the bar shows 0, 25, 50 and 75. The division by rows is reached only inside
        // the loop, where rows is above 0.
        Gauge1->setValue(i * 100 / rows);
        // The loop does not return to the event loop, so an ordinary update would not be painted
        // until the save is over; repaint draws at once.
        Gauge1->repaint();
        framework::keepPainted();
    }
    return {};
}

// The reason's text decides the message: writeTitles returns kNotATitleRow itself as the reason,
// so the comparison depends on both using the same constant.
void TfLE1118::showTitlesFailed(const QString &reason)
{
    if (reason == kNotATitleRow)
        info(reason);
    else
        shell::showSaveFailed(this, "titles not saved:", reason);
}

// Only an open edit of the matching grid is dropped. Titles loaded from a workbook stay in the
// list and still wait for the save.
void TfLE1118::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() == amDG && grd1->GetCurStateMode() != smBrowse)
        grd1->CancelRecord();
    CA->SetCurStateMode(smBrowse);
}

// Removes the match, not the field. The grid's rows are the catalogue's fields, so the row stays
// and only its letters, title and removal text are emptied, and only once the database has deleted
// the match.
void TfLE1118::wf_Delete_CA()
{
    const int row = grd1->CurrentDataRow() - 1;
    if (row < 0 || row >= grd1->RecordCount())
        return;
    if (!run(u"DELETE FROM J118 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN AND MATCDE = :MATCDE "_s,
             {{u"CUSCDE"_s, customer()},
              {u"CUSSLN"_s, layout().toInt()},
              {u"MATCDE"_s, cell(grd1, u"MATCDE"_s, row)}}))
        return;
    putCell(grd1, u"EXLCDE"_s, row, {});
    putCell(grd1, u"EXLNME"_s, row, {});
    putCell(grd1, u"DELCDE"_s, row, {});
    // The print must follow this screen's own delete, or the next automatic matching would report
    // it as a conflict.
    keepLayoutRowsRead({u"J118"_s});
}

void TfLE1118::wf_Nick1_CA()
{
    if (customer().isEmpty()) {
        info(kNoCustomer);
        CUSCDE_SA->setFocus();
        return;
    }
    // The number alone is enough here, while wf_Display also wants the layout's name.
    if (layout().isEmpty()) {
        info(u"레이아웃 코드를 입력하여 주세요."_s);
        CUSSLN_SA->setFocus();
        return;
    }
    if (!ask(u" 레이아웃 타입명에 있는 지정된 데이터를 모두 삭제 합니다.    "_s))
        return;
    // The header in J117 stays, so the layout can still be chosen afterwards; the display then
    // reads its emptied lists.
    if (deleteLayoutRows({u"J118"_s, u"J119"_s}))
        wf_Display();
}

// Matches all fields in one go from the titles in the list. The old matches and titles are
// deleted, the new matches, the waybill column and the titles are written, all in one transaction.
// Each early return before the commit gives up the whole of it.
void TfLE1118::wf_Nick2_CA()
{
    if (refuseWithoutCustomer() || refuseWithoutLayout())
        return;
    if (grd->RecordCount() == 0) {
        info(u"발주 리스트를 불러와 주세요.."_s);
        CUSSLN_SA->setFocus();
        return;
    }
    if (!ask(u" 자동일괄 매칭은 발주서 첫행의 타이틀을 분석하여 매칭 하기 때문에       \r 사용자의 확인이 "
             u"필요합니다. 기존 매칭 데이터를 삭제하고 진행하시겠습니까?  "_s))
        return;
    const QList<std::pair<QString, QVariant>> key{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, layout().toInt()}};
    // The old matches and the title row go only together with the new ones.
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        shell::showSaveFailed(this, "matches not saved:", tx.lastError());
        return;
    }
    // The order matters: the comparison has to come before the deletes, which would change the
    // very rows it looks at. The chain stops at the first failure, and each step has shown its own
    // message by then.
    if (!layoutRowsAsRead({u"J118"_s, u"J119"_s}) ||
        !run(u"DELETE FROM J118 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key) ||
        !run(u"DELETE FROM J119 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key))
        return;
    // The grid is emptied first, so that a field that finds no title now does not go on showing
    // its former match.
    for (int row = 0; row < grd1->RecordCount(); ++row) {
        putCell(grd1, u"EXLNME"_s, row, {});
        putCell(grd1, u"EXLCDE"_s, row, {});
    }
    // Both lists are built in grid order, so that an index in them is also a row of its grid.
    const QStringList list = titles();
    QStringList fields;
    for (int row = 0; row < grd1->RecordCount(); ++row)
        fields << cell(grd1, u"EXLNME1"_s, row);
    // The result has one entry per field: the index of its title, or a negative number for none.
    // If entry 2 is 5, the third field takes the sixth title.
    const QList<int> found = customers::automatch::matchFields(fields, list, mBundleMode);
    for (int row = 0; row < found.size(); ++row) {
        if (found[row] < 0)
            continue;
        const QString title = list[found[row]];
        const QString letters = cell(grd, u"EXLCDE"_s, found[row]);
        putCell(grd1, u"EXLNME"_s, row, title);
        putCell(grd1, u"EXLCDE"_s, row, letters);
        if (!storeMatch(cell(grd1, u"MATCDE"_s, row), letters, title))
            return;
    }
    const int waybill = customers::automatch::waybillColumn(list);
    if (waybill >= 0) {
        const QString letters = cell(grd, u"EXLCDE"_s, waybill);
        SONOUT_MR->setText(letters);
        // The header is written against the TYPE01 value that was read, so a value another user
        // has changed meanwhile is not silently replaced.
        sql::RowChange header(u"J117"_s);
        header.key(u"CUSCDE"_s, customer())
            .key(u"CUSSLN"_s, layout().toInt())
            .set(u"TYPE01"_s, m_layoutRead.value(u"TYPE01"_s), letters);
        if (const sql::RowWrite w = sql::writeRow(fKDM->db, header); !w) {
            ShowMessageDlg(w.error, dkError, {dlgOK}, this, windowTitle());
            return;
        }
    }
    // The titles are written in the same transaction, so matches never refer to a title row that
    // was not stored with them.
    platform::Result<> saved = writeTitles();
    if (saved) {
        keepLayoutRowsRead({u"J118"_s, u"J119"_s});
        if (!tx.commit())
            saved = platform::failure(tx.lastError());
    }
    if (!saved) {
        showTitlesFailed(saved.error());
        // The grids already show the new matches, which were not stored. Displaying again brings
        // back the stored rows and renews their prints.
        wf_Display();
        return;
    }
    // The remembered value moves only after the commit: it is what the next header write is
    // compared with, so it has to be what the database holds.
    if (waybill >= 0)
        m_layoutRead.insert(u"TYPE01"_s, SONOUT_MR->text());
    grd1->viewport()->update();
    CA->SetCurStateMode(smBrowse);
}

void TfLE1118::wf_Nick3_CA()
{
    framework::FileDialogRequest request;
    request.caption = u"Open Excel File"_s;
    request.filter = u"excel (*.xls *.xlsx)"_s;
    request.owner = this;
    const QString path = framework::askFileName(request);
    if (path.isEmpty())
        return;
    // A loaded workbook is saved straight away; wf_Save_CA finds the titles waiting because
    // wf_Grd_Display has marked them as loaded.
    if (wf_Grd_Display(path))
        wf_Save_CA();
}

// ---- Displays ----

bool TfLE1118::readOptions(QString &SONPRN, QString &DUNPRN, QString &MUKGBN, QString &KGBOXT,
                           QString &TONBIZ)
{
    // Reads the customer's options. An L004 row is required; L003 is joined as optional and its
    // two values may be missing. On false the arguments keep what the caller passed, so callers
    // pass empty texts, which match none of the later comparisons. A successful read also sets the
    // bundling mode that the automatic matching uses.
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT A.*, B.TAKCDE, B.KGBOXT, B.TONBIZ FROM L004 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = "
             u"B.CUSCDE) WHERE A.CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, customer());
    if (!q.Open() || q.IsEmpty())
        return false;
    SONPRN = q.FieldByName(u"SONPRN"_s).AsString().trimmed();
    DUNPRN = q.FieldByName(u"DUNPRN"_s).AsString();
    MUKGBN = q.FieldByName(u"MUKGBN"_s).AsString();
    KGBOXT = q.FieldByName(u"KGBOXT"_s).AsString();
    TONBIZ = q.FieldByName(u"TONBIZ"_s).AsString();
    mBundleMode = MUKGBN == u"Y"_s;
    return true;
}

// Shows the fields before a layout is chosen. With no header to name the catalogue, it is derived
// from the customer's options.
void TfLE1118::wf_First_Display()
{
    QString SONPRN, DUNPRN, MUKGBN, KGBOXT, TONBIZ;
    QStringList extra;
    if (readOptions(SONPRN, DUNPRN, MUKGBN, KGBOXT, TONBIZ)) {
        // The categories depend on the options. MUKGBN Y with DUNPRN Y adds O, P, AB, X and AB
        // again; the repeated value does no harm in an IN list.
        extra << (MUKGBN == u"Y"_s ? QStringList{u"O"_s, u"P"_s, u"AB"_s} : QStringList{u"AB"_s});
        if (SONPRN == u"1"_s)
            extra << u"H"_s << u"I"_s << u"J"_s << u"K"_s << u"L"_s << u"M"_s << u"AB"_s;
        if (DUNPRN == u"Y"_s)
            extra << u"X"_s << u"AB"_s;
    }
    QString group = u"C-031"_s;
    QString categories;
    // KGBOXT Y selects B-031 when TONBIZ is 0 and D-031 otherwise, both without a category filter.
    // In all other cases the catalogue is C-031, filtered by category unless the department is
    // 103. A customer without options therefore gets C-031 with the base categories.
    if (KGBOXT == u"Y"_s) {
        group = TONBIZ == u"0"_s ? u"B-031"_s : u"D-031"_s;
    } else if (gDPTCDE != u"103"_s) {
        const QStringList base{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"N"_s, u"Q"_s,
                               u"R"_s, u"S"_s, u"T"_s, u"U"_s, u"Z"_s, u"V"_s, u"W"_s, u"AC"_s};
        categories = u" AND REMAR2 IN ("_s + sqlList(base + extra) + u")"_s;
    }
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT 0 as COLCNT, A.*, A.CDEKEY AS MATCDE, A.CDENME AS EXLNME1 FROM J104 A WHERE A.JOBCDE = "
        u":JOBCDE AND A.TONJAE = 'Y' "_s +
        categories + u" ORDER BY A.CDEKEY "_s);
    q.setParam(u"JOBCDE"_s, group);
    if (!q.Open())
        return;
    grd1->SelectFromDB2(&q);
    // Field names only: no match and no mark before a layout is chosen.
    for (int row = 0; row < grd1->RecordCount(); ++row) {
        putCell(grd1, u"EXLNME"_s, row, {});
        putCell(grd1, u"REMAR5"_s, row, {});
    }
}

// Reads titles and matches of the chosen layout from the database, replacing what the grids show.
// Titles from a workbook that were not saved are given up by this.
void TfLE1118::wf_Display()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    if (refuseWithoutCustomer() || refuseWithoutLayout())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT 0 as COLCNT,A.* FROM J119 A WHERE A.CUSCDE = :CUSCDE and A.CUSSLN = :CUSSLN ORDER BY "
             u"A.EXLSER "_s);
    q.setParam(u"CUSCDE"_s, customer());
    q.setParam(u"CUSSLN"_s, layout().toInt());
    if (!q.Open())
        return;
    grd->SelectFromDB2(&q);
    // The list is the stored one again, so the next save has no titles to write.
    m_titlesLoaded = false;
    // Taken directly after the read, so that the later check compares with what the user sees.
    keepLayoutRowsRead({u"J119"_s});
    wf_Grd1_Display();
}

void TfLE1118::wf_Grd1_Display()
{
    QString SONPRN, DUNPRN, MUKGBN, KGBOXT, TONBIZ;
    const bool hasOptions = readOptions(SONPRN, DUNPRN, MUKGBN, KGBOXT, TONBIZ);
    TXDataset header(fKDM->db);
    header.setSQL(u" SELECT * FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s);
    header.setParam(u"CUSCDE"_s, customer());
    header.setParam(u"CUSSLN"_s, layout().toInt());
    if (!header.Open())
        return;
    // The catalogue was fixed in the header when the layout was created, so the customer's present
    // options no longer choose it. They only narrow the categories, and only for C-031.
    const QString group = header.IsEmpty() ? QString() : header.FieldByName(u"JOBTAB"_s).AsString();
    const QString categories =
        group == u"C-031"_s ? u" AND A.REMAR2 IN ("_s +
                                  sqlList(customers::offeredCategories(hasOptions, SONPRN, DUNPRN)) + u")"_s
                            : QString();
    // The catalogue leads the join, so a field without a match is listed too, with empty texts in
    // place of NULL. Customer and layout are selected as parameters and the match code comes from
    // the catalogue: in this way a row without a match still carries the full key that the grid
    // needs to write it.
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT 0 as COLCNT, :CUSCDE AS CUSCDE, :CUSSLN AS CUSSLN, A.CDEKEY AS MATCDE, A.CDENME AS "
        u"EXLNME1, IFNULL(B.EXLNME, '') AS EXLNME, IFNULL(B.EXLCDE, '') AS EXLCDE, IFNULL(B.DELCDE, '') AS "
        u"DELCDE, A.REMAR5, A.REMAR6 FROM J104 A LEFT OUTER JOIN J118 B ON(A.CDEKEY = B.MATCDE AND B.CUSCDE "
        u"= :CUSCDE AND B.CUSSLN = :CUSSLN) WHERE A.JOBCDE = :JOBCDE AND A.TONJAE = 'Y' "_s +
        categories + u" ORDER BY A.CDEKEY "_s);
    q.setParam(u"CUSCDE"_s, customer());
    q.setParam(u"CUSSLN"_s, layout().toInt());
    q.setParam(u"JOBCDE"_s, group);
    if (!q.Open())
        return;
    grd1->SelectFromDB2(&q);
    keepLayoutRowsRead({u"J118"_s});
    grd1->viewport()->update();
}

// Fills the title list from the first row of a workbook. True means that the caller should go on
// to save, and that includes the case of a file that is no Excel workbook, where the list stays as
// stored.
bool TfLE1118::wf_Grd_Display(const QString &path)
{
    if (refuseWithoutLayout())
        return false;
    // The stored rows are read first, so that their print is fresh when the save that follows
    // compares it.
    wf_Display();
    const workbook::ReadResult read = workbook::Workbook::open(path);
    if (!read || (read.workbook->format() != workbook::Format::Xlsx &&
                  read.workbook->format() != workbook::Format::Xls)) {
        info(
            u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."_s);
        m_titlesLoaded = true; // the unchanged list is written again
        return true;
    }
    const workbook::Sheet &sheet = read.workbook->activeSheet();
    const int count = sheet.lastColumn();
    const int colCnt = grd->FindCi(u"COLCNT"_s);
    // Cleared only after the file has been opened and its format accepted; until then the stored
    // titles remain in the list.
    grd->ClearAll();
    // One row for each sheet column, counted from 1, while the grid's array counts from 0: column
    // 3 goes to array row 2 with order number 3.
    for (int i = 1; i <= count; ++i) {
        // Quotes are removed before the test for blank, so a cell holding only quotes counts as
        // blank. A blank column gets a placeholder and is not skipped, since every later title
        // would otherwise move to the wrong column.
        QString title = sheet.text(1, i).remove(u'"');
        if (title.trimmed().isEmpty())
            title = u"공란"_s;
        grd->NewRowTextArray();
        const int row = i - 1;
        grd->SetCellOfTextArray(i, colCnt, row);
        grd->SetCellOfTextArray(customer(), grd->FindCi(u"CUSCDE"_s), row);
        grd->SetCellOfTextArray(layout(), grd->FindCi(u"CUSSLN"_s), row);
        grd->SetCellOfTextArray(i, grd->FindCi(u"EXLSER"_s), row);
        grd->SetCellOfTextArray(title, grd->FindCi(u"EXLNME"_s), row);
        grd->SetCellOfTextArray(TfKDM::gm_ExlArpaCel_Find(i), grd->FindCi(u"EXLCDE"_s), row);
    }
    grd->SelectFromSelf();
    // This is what makes wf_Save_CA write the list; without it the save would return before
    // touching J119.
    m_titlesLoaded = true;
    return true;
}

// Finds the grid row, counted from 0, whose field name is exactly the given text. The first one
// counts; -1 means that the catalogue shown has no such field.
int TfLE1118::wf_find_grd1name(const QString &fieldName) const
{
    for (int row = 0; row < grd1->RecordCount(); ++row)
        if (cell(grd1, u"EXLNME1"_s, row) == fieldName)
            return row;
    return -1;
}

// ---- Layouts ----

void TfLE1118::BitBtn1Click()
{
    auto *dialog = new TfLE1118X(this);
    dialog->OwnForm = this;
    dialog->mCuscde = CUSCDE_SA->text();
    // The dialog opens at the label of the layout field, or at the corner of the search area if
    // there is no label.
    QPoint at = SA->mapToGlobal(QPoint(0, 0));
    if (TkcLabel *label = CUSSLN_SA->GetAttribute()->LabelControl)
        at = label->mapToGlobal(QPoint(0, 0));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = dialog->sizeHint();
        // Keeps the dialog from running over the right and lower edge. If the usable area ends at
        // 1919 and the dialog is 400 wide, it starts at 1519 at the latest.
        at.setX(qMin(at.x(), area.right() - size.width()));
        at.setY(qMin(at.y(), area.bottom() - size.height()));
    }
    dialog->move(at);
    dialog->ShowModal();
    dialog->deleteLater();
}

// Deletes the layout with its header, matches and titles together. The fields are cleared only
// after that has succeeded, so that a failed delete leaves the layout chosen.
void TfLE1118::BitBtn2Click()
{
    if (layout().isEmpty()) {
        info(u" 레이아웃 타입 코드를 입력하여 주세요."_s);
        CUSSLN_SA->setFocus();
        return;
    }
    if (!ask(u" 해당 레이아웃 타입을 삭제하시겠습니까   "_s))
        return;
    if (!deleteLayoutRows({u"J117"_s, u"J118"_s, u"J119"_s}))
        return;
    CUSSLN_SA->clear();
    CUSSLNDSC_SA->clear();
    info(u" 레이아웃이 삭제 되었습니다."_s);
}

// Creates a new layout for the customer as a copy of the template customer's standard one. The
// customer's kind decides the catalogue, the template layout and the sample workbook. The header
// is inserted first, then the TYPE values, matches and titles are copied under the new number, and
// the layout is displayed after the commit.
void TfLE1118::cxButton1Click()
{
    if (customer().isEmpty()) {
        info(kNoCustomer);
        CUSCDE_SA->setFocus();
        return;
    }
    if (!ask(u"표준 양식을 등록 하시겠습니까.?"_s))
        return;
    const platform::Result<customers::LayoutKind> kind = customers::customerLayoutKind(fKDM->db, customer());
    if (!kind) {
        ShowMessageDlg(kind.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const platform::Result<int> next = customers::nextLayoutNumber(fKDM->db, customer());
    if (!next) {
        ShowMessageDlg(next.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const int number = *next;
    const QString templ = customers::TemplateCustomer.toString();
    // The new type comes with its copied rows or not at all.
    KdmTransaction tx(fKDM->db);
    if (!tx ||
        !run(u" INSERT INTO J117 ( CUSCDE, CUSSLN, LAYNME, JOBTAB) values ( :CUSCDE, :CUSSLN, :LAYNME, "
             u":JOBTAB ) "_s,
             {{u"CUSCDE"_s, customer()},
              {u"CUSSLN"_s, number},
              {u"LAYNME"_s, u"표준"_s},
              {u"JOBTAB"_s, kind->catalogue}}))
        return;
    TXDataset source(fKDM->db);
    source.setSQL(u" SELECT CUSCDE, CUSSLN, LAYNME, REMARK, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, "
                  u"TYPE07 FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s);
    source.setParam(u"CUSCDE"_s, templ);
    source.setParam(u"CUSSLN"_s, kind->templateLayout);
    if (!source.Open()) {
        ShowMessageDlg(source.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Without a template header nothing is copied: the new layout is kept with its name and
    // catalogue only, and the message about copying is left out.
    const bool copied = !source.IsEmpty();
    if (copied) {
        QList<std::pair<QString, QVariant>> types{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, number}};
        for (const QString &t :
             {u"TYPE01"_s, u"TYPE02"_s, u"TYPE03"_s, u"TYPE04"_s, u"TYPE05"_s, u"TYPE06"_s, u"TYPE07"_s})
            types.append({t, source.FieldByName(t).AsString()});
        // Two pairs of keys: CUSCDE and CUSSLN name the new layout, TCUSCDE and TCUSSLN the
        // template. Exchanging them would read from the new layout, which has no rows yet.
        const QList<std::pair<QString, QVariant>> params{{u"CUSCDE"_s, customer()},
                                                         {u"CUSSLN"_s, number},
                                                         {u"TCUSCDE"_s, templ},
                                                         {u"TCUSSLN"_s, kind->templateLayout}};
        if (!run(u" UPDATE J117 SET TYPE01 = :TYPE01, TYPE02 = :TYPE02, TYPE03 = :TYPE03, TYPE04 = :TYPE04, "
                 u"TYPE05 = :TYPE05, TYPE06 = :TYPE06, TYPE07 = :TYPE07 WHERE CUSCDE = :CUSCDE AND CUSSLN = "
                 u":CUSSLN "_s,
                 types) ||
            !run(u" Insert into J118 ( CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME ) SELECT :CUSCDE, :CUSSLN, "
                 u"MATCDE, "
                 u"EXLCDE, EXLNME FROM J118 WHERE CUSCDE = :TCUSCDE AND CUSSLN = :TCUSSLN "_s,
                 params) ||
            !run(u" Insert into J119 ( CUSCDE, CUSSLN, EXLSER, EXLCDE, EXLNME ) SELECT :CUSCDE, :CUSSLN, "
                 u"EXLSER, "
                 u"EXLCDE, EXLNME FROM J119 WHERE CUSCDE = :TCUSCDE AND CUSSLN = :TCUSSLN "_s,
                 params))
            return;
    }
    if (!tx.commit()) {
        ShowMessageDlg(tx.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Number and name are both set before the find, because layoutChosen asks for both and
    // wf_Display would refuse otherwise.
    CUSSLN_SA->setText(QString::number(number));
    CUSSLNDSC_SA->setText(u"표준"_s);
    if (copied)
        info(u"복사가 되었습니다.."_s);
    wf_Find_CA();
}

// Fetches the sample workbook for the customer's kind and lets the user choose where to store it.
// The download comes first, so no file name is asked for when there is nothing to store.
void TfLE1118::cxButton2Click()
{
    if (customer().isEmpty()) {
        info(u"업체코드를 등로해  주세요."_s);
        return;
    }
    const platform::Result<customers::LayoutKind> kind = customers::customerLayoutKind(fKDM->db, customer());
    if (!kind) {
        ShowMessageDlg(kind.error(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    QString site = config.value(u"SampleWorkbooks/SiteUrl"_s).trimmed();
    // Trailing slashes are cut, however many there are, so that the path added next is separated
    // by exactly one.
    while (site.endsWith(u'/'))
        site.chop(1);
    const QUrl url(site + u"/download/"_s + kind->sampleWorkbook);
    // The setting is in seconds and the request takes milliseconds: the default 30 gives 30000.
    // Zero or a negative setting counts as one second.
    const int timeoutMs = qMax(1, config.intValue(u"SampleWorkbooks/TimeoutSec"_s, 30)) * 1000;
    const platform::WebAnswer answer = platform::webGet(url, {}, timeoutMs);
    if (!answer.ok) {
        info(u"기본양식을 내려받지 못했습니다.\r"_s + answer.error);
        return;
    }
    framework::FileDialogRequest request;
    request.caption = u"기본양식 저장"_s;
    request.filter = u"excel (*.xlsx)"_s;
    request.fileName = kind->sampleWorkbook;
    request.save = true;
    request.defaultSuffix = u"xlsx"_s;
    request.owner = this;
    const QString path = framework::askFileName(request);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in place only at commit. As commit is
    // reached only after all bytes were taken, a failed write leaves a file that was already there
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(answer.body) != answer.body.size() || !file.commit())
        info(u"기본양식을 저장하지 못했습니다.\r"_s + file.errorString());
}

// ---- Dragging a title onto a field ----

QMimeData *TfLE1118::titleDragData(int dataRow) const
{
    // Data rows count from 1. Outside the list there is nothing to drag, and the caller then lets
    // the grid handle the mouse press as usual.
    if (dataRow < 1 || dataRow > grd->RecordCount())
        return nullptr;
    auto *data = new QMimeData;
    // The payload is the screen's own address, a space and the data row, such as "94210 3".
    // eventFilter takes it apart again, so both places must agree on this form.
    data->setData(kTitleMime, QByteArray::number(quintptr(this)) + ' ' + QByteArray::number(dataRow));
    data->setText(cell(grd, u"EXLNME"_s, dataRow - 1));
    return data;
}

// Starts a drag in the title list and takes the drop in the matching grid. Events not handled here
// go on to the base class.
bool TfLE1118::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grd->viewport() && event->type() == QEvent::MouseButtonPress && grd->RecordCount() > 0) {
        auto *press = static_cast<QMouseEvent *>(event);
        const QModelIndex at = grd->indexAt(press->position().toPoint());
        if (QMimeData *data = at.isValid() ? titleDragData(at.row() + 1) : nullptr) {
            // The press is consumed below and never reaches the grid, so the row has to be
            // selected here. It comes before exec, which returns only when the drag is over.
            grd->goCell(grd->FindCi(u"EXLNME"_s), at.row() + 1);
            auto *drag = new QDrag(grd);
            drag->setMimeData(data);
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    if (watched != grd1->viewport())
        return TSuperForm::eventFilter(watched, event);
    // Only titles of this screen's list are taken.
    const auto sourceRow = [this](const QMimeData *data) {
        // Gives the data row of a dragged title, or 0 for foreign data and for a title of another
        // open screen. Such a title belongs to another list, and its row number would point to the
        // wrong title here. Text that is no number also becomes 0 through toInt.
        const QList<QByteArray> parts = data ? data->data(kTitleMime).split(' ') : QList<QByteArray>{};
        if (parts.size() != 2 || parts[0].toULongLong() != quintptr(this))
            return 0;
        return parts[1].toInt();
    };
    switch (event->type()) {
    // One cast serves both events, since QDragEnterEvent derives from QDragMoveEvent.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (sourceRow(drag->mimeData()) > 0)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const int source = sourceRow(drop->mimeData());
        if (source <= 0) {
            drop->ignore();
            return true;
        }
        // Accepted before the match is handled, because grd1DragDrop may open a question and wait
        // for the answer.
        drop->acceptProposedAction();
        const QModelIndex at = grd1->indexAt(drop->position().toPoint());
        // A drop below the last field has no target and does nothing. The index counts from 0 and
        // grd1DragDrop from 1.
        if (at.isValid() && at.row() < grd1->RecordCount())
            grd1DragDrop(at.row() + 1, source);
        return true;
    }
    default:
        return TSuperForm::eventFilter(watched, event);
    }
}

// Matches one title to one field. The checks and questions come first, then the match is stored,
// and the grid changes only after the database has accepted it. Both rows count from 1.
void TfLE1118::grd1DragDrop(int targetRow, int sourceRow)
{
    const int target = targetRow - 1;
    const int source = sourceRow - 1;
    if (target < 0 || target >= grd1->RecordCount() || source < 0 || source >= grd->RecordCount())
        return;
    const QString field = cell(grd1, u"EXLNME1"_s, target);
    const QString title = cell(grd, u"EXLNME"_s, source);
    const QString letters = cell(grd, u"EXLCDE"_s, source);
    if (field == u"픽업구분"_s && !ask(u" (*) 주의: 픽업구분 코드는 1 : 일반출고, 2: 반품접수 입니다.    \r "
                                       u"등록하시겠습니까 ?                "
                                       u"          "_s))
        return;
    // With an item separator entered, matching one of the two option fields has to be confirmed;
    // answering no leaves everything as it was.
    const bool separator = !GUUMSK_MR->text().isEmpty();
    if (field == kOption && separator && !ask(u" 품목구분자 등록시에는 상품옵션 매칭이 불가합니다.   "_s))
        return;
    if (field == kOption2 && separator && !ask(u" 품목구분자 등록시에는 상품옵션2 매칭이 불가합니다.   "_s))
        return;
    if (chk_itmList->isChecked()) {
        // Column letters become numbers so that positions can be compared; as plain text, AB would
        // sort before B although it lies further right.
        const int position = TfKDM::gm_ExlnumericCel_Find(letters);
        if (field == kOption || field == kOption2) {
            info(u" 가로나열방식을 사용할때 상품옵션은 사용할 수 없습니다. ."_s);
            return;
        }
        if (field != kProductName) {
            // With items laid out side by side, no other field may lie to the right of the product
            // name. If that is matched at column 8, a title from column 10 is refused and one from
            // column 7 is taken. The column is looked up at each drop, as the match may have
            // changed.
            mProductCol = productColumn();
            if (mProductCol != 0 && position > mProductCol) {
                info(u" 가로나열방식을 사용할때 상품칼럼의 위치는 다른 칼럼보다  아래여야 합니다. ."_s);
                return;
            }
        } else if (rightmostMatch() > position) {
            // The same rule seen from the product name: if a match already lies at column 8, a
            // product name from column 6 is refused, while column 8 or later is taken.
            info(u" 가로나열방식을 사용할때 상품칼럼의 위치는 매칭된 다른 칼럼보다  아래여야 합니다. ."_s);
            return;
        }
    }
    if (!storeDroppedMatch(target, letters, title))
        return;
    putCell(grd1, u"EXLNME"_s, target, title);
    putCell(grd1, u"EXLCDE"_s, target, letters);
    grd1->viewport()->update();
}

bool TfLE1118::storeDroppedMatch(int row, const QString &letters, const QString &title)
{
    // The match as the list shows it is what the drop replaces: one another
    // user changed meanwhile is refused.
    const QString code = cell(grd1, u"MATCDE"_s, row);
    const QString readLetters = cell(grd1, u"EXLCDE"_s, row);
    // The update carries the letters and title that the grid shows as the values read, and it
    // clears the removal text, which belonged to the former match.
    sql::RowChange match(u"J118"_s);
    match.key(u"CUSCDE"_s, customer())
        .key(u"CUSSLN"_s, layout().toInt())
        .key(u"MATCDE"_s, code)
        .set(u"EXLCDE"_s, readLetters, letters)
        .set(u"EXLNME"_s, cell(grd1, u"EXLNME"_s, row), title)
        .stamp(u"DELCDE"_s, QString());
    sql::RowWrite w = sql::writeRow(fKDM->db, match);
    // A conflict has two possible causes here: the row was changed, or it does not exist yet.
    // Empty letters in the grid point to the second, so an insert is tried. If another user has
    // made a match in the meantime, the insert affects no row, the outcome stays a conflict and is
    // shown as one.
    if (w.outcome == sql::WriteOutcome::Conflict && readLetters.isEmpty()) {
        // No match was listed: the row is made, unless another user made one.
        TXDataset insert(fKDM->db);
        insert.setSQL(
            u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) "
            u"SELECT :CUSCDE, :CUSSLN, :MATCDE, :EXLCDE, :EXLNME, '' FROM DUAL WHERE NOT EXISTS "
            u"(SELECT 1 FROM J118 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN AND MATCDE = :MATCDE)"_s);
        insert.setParam(u"CUSCDE"_s, customer());
        insert.setParam(u"CUSSLN"_s, layout().toInt());
        insert.setParam(u"MATCDE"_s, code);
        insert.setParam(u"EXLCDE"_s, letters);
        insert.setParam(u"EXLNME"_s, title);
        if (!insert.ExecSQL())
            w = {sql::WriteOutcome::Failed, insert.lastError()};
        else if (insert.RowsAffected() > 0)
            w = {sql::WriteOutcome::Written, QString()};
    }
    if (!w) {
        ShowMessageDlg(w.error, dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    keepLayoutRowsRead({u"J118"_s});
    return true;
}

// Writes the edited row of the matching grid. Both the grid's own end of edit and wf_Save_CA come
// through here. Cancel set to true tells them that the row was not written; wf_Save_CA then stops
// before the titles.
void TfLE1118::grd1EndRowEdit(int DataRow, bool &Cancel)
{
    if (grd1->GetCurStateMode() == smBrowse)
        return;
    if (!grd1->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    if (!grd1->TransactionRow(DataRow, Cancel)) {
        info(saveFailureText(grd1->lastError(), u"데이타 저장중 에러 발생."_s));
        Cancel = true;
        return;
    }
    keepLayoutRowsRead({u"J118"_s});
    CA->SetCurStateMode(smBrowse);
}

// ---- Helpers ----

QString TfLE1118::customer() const
{
    return CUSCDE_SA->text().trimmed();
}

QString TfLE1118::layout() const
{
    return CUSSLN_SA->text().trimmed();
}

// Both number and name are needed: a number that was typed but belongs to no layout has no name
// beside it, and nothing may be stored under it.
bool TfLE1118::layoutChosen() const
{
    return !layout().isEmpty() && !CUSSLNDSC_SA->text().trimmed().isEmpty();
}

// True means refused: the user has been told and the focus is on the field to fill, so callers
// simply return. refuseWithoutLayout works the same way.
bool TfLE1118::refuseWithoutCustomer()
{
    if (!customer().isEmpty())
        return false;
    info(kNoCustomer);
    CUSCDE_SA->setFocus();
    return true;
}

bool TfLE1118::refuseWithoutLayout()
{
    if (layoutChosen())
        return false;
    info(kNoLayout);
    CUSSLN_SA->setFocus();
    return true;
}

void TfLE1118::info(const QString &text)
{
    shell::showInfo(this, text);
}

bool TfLE1118::ask(const QString &text)
{
    // Only yes counts as consent; every other result is false.
    return ShowMessageDlg(text, dkConfirmation, {dlgYes, dlgNo}, this, kProgress) == mrYes;
}

// Rows count from 0 here and in putCell, one less than the data rows that the grid's events and
// CurrentDataRow use.
QString TfLE1118::cell(const TktGrid *grid, const QString &field, int row) const
{
    return grid->GetCellOfTextArray(grid->FindCi(field), row).toString();
}

void TfLE1118::putCell(TktGrid *grid, const QString &field, int row, const QString &value)
{
    // Changes the grid's array only. Storing is up to the caller, and so is repainting the
    // viewport where it is needed.
    grid->SetCellOfTextArray(value, grid->FindCi(field), row);
}

QStringList TfLE1118::titles() const
{
    QStringList list;
    for (int row = 0; row < grd->RecordCount(); ++row)
        list << cell(grd, u"EXLNME"_s, row);
    return list;
}

// Writes a match without comparing it with what was read, replacing a row with the same key. That
// fits the automatic matching, which has locked and compared the rows and deleted the old matches
// beforehand.
bool TfLE1118::storeMatch(const QString &code, const QString &letters, const QString &title)
{
    return run(u"Replace into J118(CUSCDE,CUSSLN,MATCDE,EXLCDE,EXLNME,DELCDE) "
               u"Values(:CUSCDE,:CUSSLN,:MATCDE,:EXLCDE,:EXLNME,'')"_s,
               {{u"CUSCDE"_s, customer()},
                {u"CUSSLN"_s, layout().toInt()},
                {u"MATCDE"_s, code},
                {u"EXLCDE"_s, letters},
                {u"EXLNME"_s, title}});
}

int TfLE1118::productColumn() const
{
    const int row = wf_find_grd1name(kProductName);
    // 0 stands for a catalogue that has no product name field, which grd1DragDrop takes as no
    // limit.
    return row < 0 ? 0 : TfKDM::gm_ExlnumericCel_Find(cell(grd1, u"EXLCDE"_s, row));
}

int TfLE1118::rightmostMatch() const
{
    // Starting from 0 makes the result 0 for an empty grid, so that the first product name is not
    // refused.
    int rightmost = 0;
    for (int row = 0; row < grd1->RecordCount(); ++row)
        rightmost = qMax(rightmost, TfKDM::gm_ExlnumericCel_Find(cell(grd1, u"EXLCDE"_s, row)));
    return rightmost;
}

bool TfLE1118::deleteLayoutRows(const QStringList &tables)
{
    // Table names are the screen's own; only the key is a value.
    const QList<std::pair<QString, QVariant>> key{{u"CUSCDE"_s, customer()}, {u"CUSSLN"_s, layout().toInt()}};
    // The given tables are emptied together or not at all: a failing delete returns before the
    // commit.
    KdmTransaction tx(fKDM->db);
    if (!tx) {
        ShowMessageDlg(tx.lastError(), dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    for (const QString &table : tables)
        if (!run(u"DELETE FROM "_s + table + u" WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN "_s, key))
            return false;
    if (!tx.commit()) {
        ShowMessageDlg(tx.lastError(), dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    return true;
}

// Runs one statement on the shared connection, which makes it part of a transaction the caller has
// opened there. An error is shown here, so callers only stop and must not report it again.
bool TfLE1118::run(const QString &sql, const QList<std::pair<QString, QVariant>> &params)
{
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    if (q.ExecSQL())
        return true;
    ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
    return false;
}
