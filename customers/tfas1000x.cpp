/*
 * Builds a two-page address search dialog and runs it from keyword to confirmed address. A keyword
 * goes out as a web request, the reply is parsed into addresses, these fill the grid, and the
 * chosen row is copied to the detail page. The state between the steps lives in the widgets: the
 * grid holds the matches, and three edits hold the choice that chosenAddress() returns. Derived
 * dialogs keep this flow and change single decisions through the small virtual methods.
 */
#include "tfas1000x.h"

#include "framework/areas/rownumbercolumns.h"
#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/waitcursor.h"
#include "platform/installationconfig.h"
#include "platform/webget.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

// The initialiser runs for its side effect, entering the class under its form name.
static const bool registered = framework::formclasses::add<TfAS1000X>(u"TfAS1000X"_s);

namespace {

// Shown beside a failed search as its message.
const QString kError = u"ERROR"_s;

} // namespace

TfAS1000X::TfAS1000X() : TfAS1000X(u"AS1000X"_s, u"우편번호검색"_s) {}

TfAS1000X::TfAS1000X(const QString &id, const QString &title) : TSuperForm(id, title)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    resize(560, 440);

    lblTitle = new QLabel(u"우편번호검색 "_s, this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(u"background-color: #3c5a8c; color: white; padding: 4px;"_s);
    body()->addWidget(lblTitle);

    JUUSOO_SA = new QLineEdit(this);
    JUUSOO_SA->setObjectName(u"JUUSOO_SA"_s);
    JUUSOO_SA->setMaxLength(100);
    body()->addWidget(JUUSOO_SA);
    auto *example = new QLabel(u"예시 : 도로명(반포대로 58), 건물명(독립기념관), 지번(삼성동 25)"_s, this);
    example->setStyleSheet(u"color: #505050;"_s);
    body()->addWidget(example);

    page1 = new QTabWidget(this);
    page1->setObjectName(u"page1"_s);
    page1->setTabPosition(QTabWidget::South);

    // Page 1: the matches.
    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = framework::areas::filledRowNumberColumn();
    rowNumber.MaskDefsPicture = u"#,##0"_s;
    cols.add(rowNumber);
    cols.add({.Title = u"주 소 "_s, .Width = 400, .FieldName = u"ADDRES"_s, .TransactionType = ttNone});
    cols.add({.Title = u"우편번호"_s, .Width = 70, .FieldName = u"ZIPCDE"_s, .TransactionType = ttNone});
    framework::grid::addGridArea(
        DG, cxGrid2TableView1, page1,
        {.gridName = u"cxGrid2TableView1"_s, .grid = {.GridType = gtInquiry, .EntryType = etNone}}, cols);
    // Two lines a match: the road-name address over the parcel-number address.
    cxGrid2TableView1->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 8);
    cxGrid2TableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid2TableView1->setWordWrap(true);
    // goCell() takes the column first and a row number one above the model's. It makes the clicked
    // row current before wf_Select_Address() reads the current row.
    connect(cxGrid2TableView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            cxGrid2TableView1->goCell(index.column(), index.row() + 1);
        wf_Select_Address();
    });
    page1->addTab(DG, u"주소목록"_s);

    // Page 2: the detail address.
    auto *detail = new QWidget(page1);
    auto *heading = new QLabel(u"상세주소 입력"_s, detail);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    CUSTAD_MR = new QLineEdit(detail);
    // The road-name address comes from a chosen match and is not typed; what the user adds goes
    // into CUSTA2_MR.
    CUSTAD_MR->setObjectName(u"CUSTAD_MR"_s);
    CUSTAD_MR->setReadOnly(true);
    CUSTA2_MR = new QLineEdit(detail);
    CUSTA2_MR->setObjectName(u"CUSTA2_MR"_s);
    CUSTA2_MR->setMaxLength(100);
    lbl_etcadd = new QLabel(detail);
    lbl_etcadd->setObjectName(u"lbl_etcadd"_s);
    lbl_etcadd->setStyleSheet(u"color: #0000c0;"_s);
    cxButton1 = new QPushButton(u"주소 입력"_s, detail);
    cxButton1->setObjectName(u"cxButton1"_s);
    Grid{{span(2, heading)},
         {u"도로명 주소"_s, CUSTAD_MR},
         {u"상세주소 입력"_s, CUSTA2_MR},
         {Item{}, lbl_etcadd},
         {Item{}, align(Qt::AlignRight, cxButton1)}}
        .rowStretch(5, 1)
        .columnStretch(1, 1)
        .attachTo(detail);
    // Never shown: it carries the zip code from the chosen row to chosenAddress() and lets
    // wf_Confirm() see that something was chosen.
    CUSTZP_MR = new QLineEdit(detail);
    CUSTZP_MR->setObjectName(u"CUSTZP_MR"_s);
    CUSTZP_MR->hide();
    connect(cxButton1, &QPushButton::clicked, this, [this] { wf_Confirm(); });
    page1->addTab(detail, u"상세주소"_s);

    body()->addWidget(page1, 1);
}

void TfAS1000X::setKeyword(const QString &keyword)
{
    JUUSOO_SA->setText(keyword);
}

framework::ZipAddress TfAS1000X::chosenAddress() const
{
    return {CUSTZP_MR->text(), CUSTAD_MR->text(), CUSTA2_MR->text()};
}

QString TfAS1000X::searchPrefix() const
{
    return gFIXIP2;
}

// Each showing starts at the list page with the focus in the keyword; the texts and matches of an
// earlier search are not cleared here.
void TfAS1000X::FormShow(QObject *)
{
    page1->setCurrentIndex(0);
    JUUSOO_SA->setFocus();
}

// Enter means search, confirm or choose, depending on the widget that has the focus. Key is a
// reference, and setting it to 0 marks the key as used for the caller. Without a Sender the
// application's focus widget decides.
void TfAS1000X::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers)
{
    QObject *focus = Sender ? Sender : QApplication::focusWidget();
    const bool enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if (focus == JUUSOO_SA) {
        // Whatever key is pressed in the keyword field, the list page comes back, since that is
        // where the matches of the next search appear.
        page1->setCurrentIndex(0);
        if (enter) {
            Key = 0;
            wf_Juso_Search();
        }
        return;
    }
    if (enter && focus == CUSTA2_MR) {
        Key = 0;
        wf_Confirm();
        return;
    }
    if (enter && focus == cxGrid2TableView1) {
        Key = 0;
        wf_Select_Address();
        return;
    }
    if (Key == Qt::Key_Escape && closesOnEscape()) {
        Key = 0;
        close(); // a modal run ends without OK
    }
}

// Runs the whole search and reports its failures. An empty keyword sends no request, but its empty
// reply still takes the same path through readAddressReply() below.
void TfAS1000X::wf_Juso_Search()
{
    const QString keyword = JUUSOO_SA->text().trimmed();
    QString reply;
    if (!keyword.isEmpty()) {
        platform::Result<QString> answer = wf_Juso_Request(keyword);
        if (!answer) {
            ShowMessageDlg(answer.error(), dkInformation, {dlgOK}, this, windowTitle());
            return;
        }
        reply = std::move(answer).value();
    }
    const customers::AddressReply answer = customers::readAddressReply(reply);
    if (answer.kind == customers::AddressReply::NotAnObject) {
        ShowMessageDlg(u"json 타입변환 오류"_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    // The grid is filled even from an empty list, so the matches of the previous search are gone
    // before the message appears.
    wf_Juso_Fill(answer.addresses);
    if (answer.addresses.isEmpty() && reportsNoMatches())
        ShowPlainMessage(u"조건에 맞는 자료가 없습니다."_s, this);
}

// Sends the keyword and waits for the answer. A missing prefix, a failed request and a reply
// without the expected form all end in the same error word, which wf_Juso_Search() shows as its
// message.
platform::Result<QString> TfAS1000X::wf_Juso_Request(const QString &keyword) const
{
    const QString prefix = searchPrefix().trimmed();
    if (prefix.isEmpty())
        return platform::failure(kError);
    // The setting is in seconds and counts as at least 1: the default 15 gives 15000 ms, 0 or a
    // negative value 1000 ms.
    const int timeoutMs =
        qMax(1, platform::InstallationConfig::instance().intValue(u"AddressSearch/TimeoutSec"_s, 15)) * 1000;
    // The wait cursor lasts as long as this object, so it covers the request and ends with
    // whichever return comes next.
    framework::WaitCursor wait;
    const platform::WebAnswer answer =
        platform::webGet(customers::addressSearchUrl(prefix, keyword),
                         {{"Content-Type", "application/x-www-form-urlencoded;charset=euc-kr"}}, timeoutMs);
    if (!answer.ok)
        return platform::failure(kError);
    const QString text = answer.text();
    if (!customers::hasReplyForm(text))
        return platform::failure(kError);
    return text;
}

void TfAS1000X::wf_Juso_Fill(const QList<customers::FoundAddress> &addresses)
{
    TktGrid *grd = cxGrid2TableView1;
    grd->ClearAll();
    const int colCnt = grdcol2(u"COLCNT"_s);
    const int colAddress = grdcol2(u"ADDRES"_s);
    const int colZip = grdcol2(u"ZIPCDE"_s);
    for (int i = 0; i < addresses.size(); ++i) {
        // A row must be appended before its cells are written; the cell calls take value, column,
        // row, with rows from 0, while the shown number starts at 1.
        grd->NewRowTextArray();
        grd->SetCellOfTextArray(i + 1, colCnt, i);
        // Both addresses share one cell, parted by a line break. wf_Select_Address() splits at the
        // same character, so the two must stay in step.
        grd->SetCellOfTextArray(QString(addresses[i].road + u'\n' + addresses[i].parcel), colAddress, i);
        grd->SetCellOfTextArray(addresses[i].zip, colZip, i);
    }
    grd->SelectFromSelf();
}

// Copies the current match into the edits of the detail page, and does nothing when the grid is
// empty or has no current row.
void TfAS1000X::wf_Select_Address()
{
    TktGrid *grd = cxGrid2TableView1;
    // CurrentDataRow() counts from 1 and the text array from 0, so row 3 is read at index 2, and a
    // result of 0 becomes -1 and is refused.
    const int row = grd->CurrentDataRow() - 1;
    if (grd->RecordCount() == 0 || row < 0 || row >= grd->RecordCount())
        return;
    page1->setCurrentIndex(1);
    lbl_etcadd->clear();
    CUSTZP_MR->setText(grd->GetCellOfTextArray(grdcol2(u"ZIPCDE"_s), row).toString());
    // The zip code is already in its edit here, as a zip-only dialog confirms at once without
    // waiting for the detail address.
    if (takesZipOnly()) {
        setModalResult(mrOk);
        return;
    }
    const QString cell = grd->GetCellOfTextArray(grdcol2(u"ADDRES"_s), row).toString();
    // Just the first line of the cell, the road-name address, is taken over; the parcel-number
    // address serves the list alone.
    const QString road = cell.section(u'\n', 0, 0).trimmed();
    // The label is for reading: chosenAddress() does not include it. CUSTAD_MR gets the road
    // address as gf_DelBracket() returns it.
    lbl_etcadd->setText(customers::bracketPart(road));
    CUSTAD_MR->setText(gf_DelBracket(road).trimmed());
    CUSTA2_MR->setFocus();
}

void TfAS1000X::wf_Confirm()
{
    // Nothing chosen yet: the opener's address stays as it is.
    if (CUSTZP_MR->text().isEmpty() && CUSTAD_MR->text().isEmpty())
        return;
    setModalResult(mrOk);
}

int TfAS1000X::grdcol2(const QString &name) const
{
    return cxGrid2TableView1->FindCi(name);
}
