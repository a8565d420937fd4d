/*
 * Builds and runs the search window shared by the code popups. An opener sets the search text and
 * PopDB; then displayGrid() lays out the grid, searchFirst() derives the statements from its
 * columns and loads the rows, and ShowModal() blocks until a choice or a cancel. Later searches go
 * through typedSearch(), which reuses the statements kept in m_statements. Both kinds of search
 * share runSearch() and one dataset, and the endings coded here pass through setModalResult(),
 * where only the first result of a run counts.
 */
#include "popupform.h"

#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/fonts.h"
#include "framework/grafxes.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/logging.h"
#include "platform/check.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "windowdrag.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace framework::popups {

PopupForm::PopupForm(const QString &id, QWidget *owner) : TSuperForm(id, QString(), owner), m_owner(owner)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The opener still reads cells after the window has ended, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(439, 305);
    setFont(framework::fonts::screen(9));
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);

    CA = addNavigator(framework::StandardButtons);
    CA->setObjectName(u"CA"_s);
    CA->hide();
    CA->SetCurStateMode(smBrowse);

    Title_CB = new TkcPanel(this);
    Title_CB->setObjectName(u"Title_CB"_s);
    Title_CB->setFixedHeight(22);
    Title_CB->setColor(framework::colorFromTColor(0x800000));
    Title_CB->setCaption(u" ▣ 코드조회"_s);
    Title_CB->setAlignment(Qt::AlignLeft);
    Title_CB->setFont(framework::fonts::fixed(9));
    QPalette white = Title_CB->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Title_CB->setPalette(white);
    new WindowDrag(Title_CB, this);
    body()->addWidget(Title_CB);

    SA = new QFrame(this);
    SA->setObjectName(u"SA"_s);
    Label1 = new QLabel(u"코드/코드명"_s, SA);
    Label1->setObjectName(u"Label1"_s);
    opt_Select = new QGroupBox(u"검색옵션"_s, SA);
    opt_Select->setObjectName(u"opt_Select"_s);
    m_byCode = new QRadioButton(u"코드로"_s, opt_Select);
    m_byName = new QRadioButton(u"이름으로 "_s, opt_Select);
    Group(opt_Select, Row{m_byCode, m_byName}.margins(6, 0, 6, 2));
    m_options = new QButtonGroup(this);
    m_options->addButton(m_byCode, 0);
    m_options->addButton(m_byName, 1);
    m_byName->setChecked(true);
    CDENME_SA = new QLineEdit(SA);
    CDENME_SA->setObjectName(u"CDENME_SA"_s);
    search_AB = new QPushButton(u"선택(&S)"_s, SA);
    search_AB->setObjectName(u"search_AB"_s);
    edt_Exit = new QPushButton(u"취소(&X)"_s, SA);
    edt_Exit->setObjectName(u"edt_Exit"_s);
    for (QPushButton *b : {search_AB, edt_Exit}) {
        b->setAutoDefault(false);
        b->setFixedWidth(58);
    }
    CDENME_SA->setMinimumWidth(80);
    opt_Select->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Label1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Row{Label1, opt_Select, stretch(1, CDENME_SA), search_AB, edt_Exit}
        .margins(4, 2, 4, 4)
        .spacing(4)
        .attachTo(SA);
    body()->addWidget(SA);

    DG = new TkcPanel(this);
    DG->setObjectName(u"DG"_s);
    grd = new TktGrid(DG);
    grd->setObjectName(u"grd"_s);
    Column{grd}.margins(2).attachTo(DG);
    body()->addWidget(DG, 1);

    setTabOrder(m_byCode, m_byName);
    setTabOrder(m_byName, CDENME_SA);
    setTabOrder(CDENME_SA, search_AB);
    setTabOrder(search_AB, edt_Exit);
    setTabOrder(edt_Exit, grd);

    connect(search_AB, &QPushButton::clicked, this, &PopupForm::search_ABClick);
    connect(edt_Exit, &QPushButton::clicked, this, &PopupForm::edt_ExitClick);
    connect(grd, &QAbstractItemView::doubleClicked, this, &PopupForm::grdDblClick);
    // idClicked comes from user clicks only; after setSearchOption() the input hints follow when
    // the search box next gets the focus.
    connect(m_options, &QButtonGroup::idClicked, this, &PopupForm::CDENME_SAEnter);
    // Typed in upper case, like the codes; Hangul is not changed by it.
    connect(CDENME_SA, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText() puts the cursor at the end, hence the saved position. It does not emit
            // textEdited, so this handler does not call itself.
            const int cursor = CDENME_SA->cursorPosition();
            CDENME_SA->setText(upper);
            CDENME_SA->setCursorPosition(cursor);
        }
        CDENME_SAEnter();
    });
    CDENME_SA->installEventFilter(this);
}

PopupForm::~PopupForm() = default;

int PopupForm::ShowModal()
{
    return m_modal.exec(this);
}

int PopupForm::searchOption() const
{
    return m_options->checkedId();
}

void PopupForm::setSearchOption(int index)
{
    (index == 0 ? m_byCode : m_byName)->setChecked(true);
}

void PopupForm::setSearchText(const QString &text)
{
    CDENME_SA->setText(text);
}

int PopupForm::resultCount() const
{
    return grd->RecordCount();
}

QString PopupForm::currentCell(int col) const
{
    // The grid counts rows from 1, its text array from 0: current row 1 reads index 0. A current
    // row of 0 gives -1 and so an empty text.
    const int row = grd->CurrentDataRow() - 1;
    if (row < 0 || row >= grd->RecordCount())
        return QString();
    return grd->GetCellOfTextArray(col, row).toString();
}

void PopupForm::closeQuery()
{
    if (popQR7x)
        popQR7x->Close();
}

bool PopupForm::displayGrid(const TkcGridColAttrs &columns)
{
    CA->setDataSource(PopDB);
    kcNavi = CA;
    const bool areaTaken = DG->init({.AreaMode = amDG,
                                     .AreaType = atGridOnly,
                                     .AreaTitle = QString(),
                                     .AreaModeIndex = 2,
                                     .Navigator = CA,
                                     .MasterArea = nullptr,
                                     .TableName = u"J104"_s});
    TkcGridAttr attr;
    attr.ParentArea = DG;
    attr.GridType = gtListBox;
    attr.EntryType = etNone;
    attr.FocusBackColor = 0x00FFFF;
    attr.FocusForeColor = 0;
    attr.LinkWorkR = nullptr;
    const bool gridTaken = areaTaken && grd->init(attr, columns);
    PARVEX_CHECK(gridTaken, return false);
    return true;
}

platform::Result<> PopupForm::runSearch(const QString &sql)
{
    auto *db = qobject_cast<TRemoteDBDatabase *>(PopDB.data());
    // PopDB is a QPointer, so a database object destroyed in the meantime ends here too and not in
    // a stale pointer.
    PARVEX_CHECK(db, return platform::failure(u"데이터베이스가 지정되지 않았습니다."_s));
    if (!db->Connected() && !db->Connect())
        return platform::failure(db->lastErrorText());
    // One dataset serves all searches of the window; it is closed before it gets the next
    // statement.
    if (!popQR7x)
        popQR7x = std::make_unique<TXDataset>(db);
    popQR7x->Close();
    popQR7x->setDatabase(db);
    popQR7x->setSQL(sql);
    grd->clearSelection();
    // On failure the grid keeps its former rows without a selection, as only a successful Open()
    // reaches SelectFromDB2().
    if (!popQR7x->Open())
        return platform::failure(popQR7x->lastError());
    grd->SelectFromDB2(popQR7x.get());
    grd->clearSelection();
    return {};
}

void PopupForm::searchFirst(const QString &query, bool removeStars)
{
    // The aliases come from the grid's columns, so displayGrid() has to run first.
    m_statements = rewritePopupQuery(query, popupAliases(grd->gridColAttrs()), removeStars);
    if (const platform::Result<> found = runSearch(m_statements.first); !found) {
        // The modal run has not begun yet, so this box cannot trigger the cancel in event() and
        // needs no m_showingMessage.
        ShowPlainMessage(found.error(), this); // logged by the connection
        return;
    }
    if (grd->RecordCount() == 0)
        return;
    // The row of the code or name the opener gave, else the first.
    const QString wanted = CDENME_SA->text();
    const int col = searchOption() == 0 ? 1 : 2;
    int row = 1;
    if (!wanted.isEmpty()) {
        for (int r = 0; r < grd->RecordCount(); ++r) {
            // Whole text, case sensitive, first hit wins: a match at index 4 makes row 5 current.
            // Without a match row 1 stays.
            if (grd->GetCellOfTextArray(col, r).toString() == wanted) {
                row = r + 1;
                break;
            }
        }
    }
    grd->goCell(1, row);
    grd->setRowSelected(row, true);
}

void PopupForm::typedSearch()
{
    // An empty search box is allowed: the pattern is then only wildcards.
    const QString sql = typedSearchSql(m_statements, searchOption() == 0, CDENME_SA->text());
    if (const platform::Result<> found = runSearch(sql); !found) {
        showError(found.error()); // logged by the connection
        return;
    }
    if (grd->RecordCount() > 0) {
        grd->goCell(1, 1);
        grd->setRowSelected(1, true);
    }
    // Also done for an empty result: Enter then reaches grdKeyDown() and ends the window with mrOk
    // on an empty list.
    grd->setFocus(Qt::OtherFocusReason);
}

void PopupForm::showError(const QString &text)
{
    // The window stays open under its message.
    m_showingMessage = true;
    // Without the flag the box, which takes the activation, would make event() cancel the search
    // window.
    ShowPlainMessage(text, this);
    m_showingMessage = false;
    activateWindow();
}

void PopupForm::choose()
{
    // A code edit gets the code here, before ShowModal() returns to its opener; for a grid the
    // cast is null and only the opener passes the code on.
    if (grd->RecordCount() > 0) {
        if (auto *edit = qobject_cast<TkcPopEdit *>(m_owner))
            edit->setText(currentCell(1));
    }
    setModalResult(mrOk);
}

bool PopupForm::inGrid(QObject *receiver) const
{
    // Keys can arrive from a child of the grid, so the parents are followed up to the grid or this
    // window.
    for (QObject *o = receiver; o; o = o->parent()) {
        if (o == grd)
            return true;
        if (o == this)
            return false;
    }
    return false;
}

void PopupForm::FormShow(QObject *)
{
    placePopup(this, m_owner, false);
    if (popQR7x)
        popQR7x->setDatabase(qobject_cast<TRemoteDBDatabase *>(PopDB.data()));
}

void PopupForm::FormActivate(QObject *)
{
    // From now on losing the activation cancels; a deactivation before the first activation is
    // ignored by event().
    m_activated = true;
    if (grd->RecordCount() > 0 && grd->CurrentDataRow() > 0)
        grd->setFocus(Qt::ActiveWindowFocusReason);
    else
        CDENME_SA->setFocus(Qt::ActiveWindowFocusReason);
}

// A close while the window is running counts as a cancel; after done() the stored result is kept.
void PopupForm::FormClose(QObject *, TCloseAction &Action)
{
    // The opener frees the window after reading it.
    if (m_modal.running())
        setModalResult(mrCancel);
    Action = caHide;
}

void PopupForm::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Enter and Esc mean different things in the box and in the grid, so they are taken here
    // before the general key handling sees them.
    if (Sender == CDENME_SA && (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape)) {
        CDENME_SAKeyDown(Key);
        return;
    }
    if (inGrid(Sender) && (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape)) {
        grdKeyDown(Key);
        return;
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

void PopupForm::wf_Close_CA()
{
    edt_ExitClick();
}

bool PopupForm::event(QEvent *event)
{
    // Hiding the window in done() deactivates it too; running() is false by then, so an mrOk is
    // not overwritten.
    if (event->type() == QEvent::WindowDeactivate && m_activated && !m_showingMessage && m_modal.running())
        setModalResult(mrCancel); // clicking outside closes the window
    return TSuperForm::event(event);
}

bool PopupForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CDENME_SA && event->type() == QEvent::FocusIn)
        CDENME_SAEnter();
    return TSuperForm::eventFilter(watched, event);
}

void PopupForm::CDENME_SAEnter()
{
    const bool hangul = hangulForNames() && searchOption() == 1;
    CDENME_SA->setInputMethodHints(hangul ? Qt::ImhNone : Qt::ImhPreferLatin);
}

// Called for Enter and Esc only; Key is set to 0 on both paths to mark it as handled.
void PopupForm::CDENME_SAKeyDown(int &Key)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        edt_ExitClick();
        return;
    }
    Key = 0;
    typedSearch();
}

void PopupForm::search_ABClick()
{
    choose();
}

void PopupForm::edt_ExitClick()
{
    setModalResult(mrCancel);
}

void PopupForm::grdKeyDown(int &Key)
{
    if (Key == Qt::Key_Escape) {
        // From the grid it takes two Esc presses to leave: the first returns to the search text,
        // the second cancels there.
        CDENME_SA->setFocus(Qt::OtherFocusReason);
    } else {
        choose();
    }
    Key = 0;
}

void PopupForm::grdDblClick()
{
    choose();
}

} // namespace framework::popups
