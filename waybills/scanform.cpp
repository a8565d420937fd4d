/*
 * Builds the common widgets of a scan registration screen and runs its list through the upload.
 * The list lives in the grid's text array, with rows counted from 0, while the visible grid counts
 * its data rows from 1. Changes are made in the array first and shown by showList afterwards.
 * registerList copies the rows out, lets ScanUpload queue them and then removes those that were
 * written, so the list is also the record of what is still to be done.
 */
#include "scanform.h"

#include "closingmonth.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridarea.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "scancodes.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace waybills {

ScanForm::ScanForm(const QString &id, const QString &title) : TSuperForm(id, title) {}

// SA, ComboBox1 and cb2 must exist before this is called. The buttons connected below are made by
// buildButtons, which itself connects "삭제" and "닫기", as these work the same on each screen. Both
// lists run the same step, also when code changes their index.
void ScanForm::placeSearchAndButtons()
{
    body()->addWidget(SA);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &ScanForm::ComboBox1Change);
    connect(cb2, &QComboBox::currentIndexChanged, this, &ScanForm::ComboBox1Change);
    buildButtons();
    connect(BitBtn1, &QPushButton::clicked, this, &ScanForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ScanForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ScanForm::BitBtn4Click);
}

void ScanForm::buildButtons()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, Panel1);
        b->setObjectName(name);
        // In a dialog, Enter would otherwise press an auto-default button while the user is
        // typing.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = button(u"BitBtn1"_s, u"준비"_s);
    BitBtn2 = button(u"BitBtn2"_s, u"삭제"_s);
    BitBtn3 = button(u"BitBtn3"_s, u"전체삭제"_s);
    BitBtn4 = button(u"BitBtn4"_s, u"등록확정"_s);
    BitBtn5 = button(u"BitBtn5"_s, u"닫기"_s);
    Group(Panel1, Row{BitBtn1, BitBtn2, BitBtn3, BitBtn4, Stretch{}, BitBtn5}.margins(0, 2, 0, 2));
    body()->addWidget(Panel1);
    connect(BitBtn2, &QPushButton::clicked, this, &ScanForm::deleteCurrentRow);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { wf_Close_CA(); });
}

// Call this once the search area and buttons are on the body, so that the list comes below them
// and takes the remaining height. A gtListBox grid gets no entry type; other types are set to
// etInARec.
void ScanForm::buildList(const QString &table, TGridType gridType, const TkcGridColAttrs &cols)
{
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = kcNavi,
         .table = table,
         .grid = {.GridType = gridType, .EntryType = gridType == gtListBox ? etNone : etInARec}},
        cols);
    body()->addWidget(DG, 1);

    // The panel belongs to the form and to no layout, so it can float over the grid; placeProgress
    // gives it its position.
    Pln = new QFrame(this);
    Pln->setObjectName(u"Pln"_s);
    Pln->setFrameShape(QFrame::Panel);
    Pln->setFrameShadow(QFrame::Raised);
    Pln->setAutoFillBackground(true);
    Gauge1 = new QProgressBar(Pln);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Column{u"처리중입니다. 잠시만 기다려 주세요..."_s, Gauge1}.attachTo(Pln);
    Pln->resize(360, 70);
    Pln->hide();
}

// Calling it with strike false restores the plain white caption, whatever red says. A null label
// is ignored.
void ScanForm::strikeLabel(TkcLabel *label, bool strike, bool red)
{
    if (!label)
        return;
    QFont font = label->font();
    font.setStrikeOut(strike);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, strike && red ? QColor(0xff, 0x50, 0x50) : QColor(Qt::white));
    label->setPalette(pal);
}

QComboBox *ScanForm::addKindList(TkcPanel *area, const QString &caption, const QStringList &kinds)
{
    auto *list = new QComboBox(area);
    list->setObjectName(u"ComboBox1"_s);
    list->addItems(kinds);
    // Adding items to an empty list selects the first one; this takes the choice back, so that the
    // user has to make it.
    list->setCurrentIndex(-1);
    area->addWidget(list, caption);
    return list;
}

QComboBox *ScanForm::addResidualList(TkcPanel *area, bool withOther, TkcLabel *&label)
{
    auto *list = new QComboBox(area);
    list->setObjectName(u"cb2"_s);
    list->setEditable(true);
    // Without this, Enter would add a typed text to the items, and residualChosen would then
    // accept it as a class.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(scan::residualItems(withOther));
    list->setCurrentIndex(-1);
    label = area->addWidget(list, u"잔류구분"_s);
    return list;
}

// Goes by the text and not the index, since the user can type into the list; findText wants the
// whole text to match, case included.
bool ScanForm::residualChosen(const QComboBox *list)
{
    return !list->currentText().isEmpty() && list->findText(list->currentText()) >= 0;
}

void ScanForm::info(const QString &text, QWidget *focus)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    if (focus && focus->isEnabled()) {
        gSkipKeyMove = true;
        focus->setFocus();
    }
}

// A month that could not be read counts as closed, so nothing is registered on an unknown closing
// date. The focus moves only when the date itself is refused.
bool ScanForm::monthClosed(const QString &date, QWidget *focus)
{
    ClosingMonth closing;
    if (!closing.load(fKDM->db)) {
        info(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        return true;
    }
    if (!closing.closes(date))
        return false;
    info(u"마감일자 이전으로는 작업하실 수 없습니다.."_s, focus);
    return true;
}

// The empty date is refused first, so the closing month is read only for a date that was entered.
// The employee matters for pickups alone.
bool ScanForm::readyForFile(TkcCalEdit *date, const QString &kind, const QString &employee)
{
    if (date->valueText().isEmpty()) {
        info(u"작업일자를 입력하여 주세요."_s);
        return false;
    }
    if (monthClosed(date->valueText(), date))
        return false;
    if (kind == scan::kPickup && employee.isEmpty()) {
        info(u"사원코드를 입력하여 주세요."_s);
        return false;
    }
    return true;
}

void ScanForm::resizeEvent(QResizeEvent *event)
{
    TSuperForm::resizeEvent(event);
    placeProgress();
}

void ScanForm::placeProgress()
{
    // A resize can arrive before buildList has made the panel and the grid.
    if (!Pln || !grd)
        return;
    // Gives the panel's top left corner: on a grid 800 wide and 400 high it lies 200 right of and
    // 200 below the grid's corner.
    const QPoint at = grd->mapTo(this, QPoint(grd->width() / 4, grd->height() / 2));
    Pln->move(at);
}

void ScanForm::hideProgress()
{
    Pln->hide();
    Gauge1->setValue(0);
}

// ---- The list ----

int ScanForm::listCount() const
{
    return grd->RecordCount();
}

// A field without a column gives an empty text. Numbers held as double come back as whole numbers,
// without exponent or fraction: 12.0 and 12.7 both give "12".
QString ScanForm::listText(const QString &field, int row) const
{
    const int col = grd->FindCi(field);
    if (col < 0)
        return {};
    const QVariant v = grd->GetCellOfTextArray(col, row);
    if (v.typeId() == QMetaType::Double)
        return QString::number(qint64(v.toDouble()));
    return v.toString();
}

void ScanForm::setListText(const QString &field, int row, const QVariant &value)
{
    const int col = grd->FindCi(field);
    if (col >= 0)
        grd->SetCellOfTextArray(value, col, row);
}

bool ScanForm::listHas(const QString &DUNCDE) const
{
    const int col = grd->FindCi(u"DUNCDE"_s);
    for (int r = 0; r < listCount(); ++r)
        if (grd->GetCellOfTextArray(col, r).toString() == DUNCDE)
            return true;
    return false;
}

// The first row reuses row 0 of the cleared array; only later rows are added to it. The old count
// is the new row's index, so the caller can fill the cells at once and call showList when done.
int ScanForm::appendListRow()
{
    const int row = listCount();
    if (row == 0)
        grd->ClearAllTextArray();
    else
        grd->NewRowTextArray();
    grd->SetRecordCount(row + 1);
    return row;
}

void ScanForm::showList(bool newestFirst)
{
    if (listCount() == 0) {
        grd->ClearAllTextArray();
        return;
    }
    // The grid takes over the array's rows before it is sorted and the current cell is set. With
    // rows numbered 1, 2, 3, newest first shows 3, 2, 1.
    grd->SelectFromSelf();
    if (newestFirst)
        grd->Sort(grd->FindCi(u"COLCNT"_s), stDsc);
    grd->goCell(grd->DisplayFirstCol(), 1);
    grd->setRowSelected(1, true);
}

void ScanForm::clearList()
{
    grd->ClearAllTextArray();
}

void ScanForm::renumber()
{
    for (int r = 0; r < listCount(); ++r)
        setListText(u"COLCNT"_s, r, r + 1);
}

void ScanForm::deleteCurrentRow()
{
    const int n = listCount();
    if (n == 0)
        return;
    if (n == 1) {
        clearList();
        return;
    }
    // The current row counts from 1 and the array from 0. The bounds keep the index valid when no
    // row is current: with three rows, 0 gives index 0 and 5 gives index 2.
    const int row = qBound(1, grd->CurrentDataRow(), n) - 1;
    grd->DeleteRowTextArray(row);
    grd->SetRecordCount(n - 1);
    renumber();
    showList(false);
}

// The values of all columns are copied out first, because clearing the list wipes them. Keeping
// rows 1 and 3 of five makes them rows 0 and 1, with COLCNT 1 and 2.
void ScanForm::keepRows(const QList<int> &rows)
{
    const int cols = grd->NumberOfCols();
    QList<QList<QVariant>> kept;
    for (int r : rows) {
        QList<QVariant> values;
        for (int c = 0; c < cols; ++c)
            values << grd->GetCellOfTextArray(c, r);
        kept << values;
    }
    clearList();
    for (const QList<QVariant> &values : kept) {
        const int r = appendListRow();
        for (int c = 0; c < cols; ++c)
            grd->SetCellOfTextArray(values[c], c, r);
    }
    renumber();
    showList(false);
}

// ---- Registration ----

ScanUpload::Result ScanForm::registerList(const scan::ScanCodes &codes, const QString &SABUNN,
                                          const QString &SCNDAT, const QString &SCNTIM,
                                          ScanUpload::OnFailure onFailure)
{
    // Row r of the list becomes entry r of the upload, so the indexes in the result are list rows
    // as well.
    const int n = listCount();
    QList<ScanUploadRow> rows;
    rows.reserve(n);
    for (int r = 0; r < n; ++r)
        rows.append({listText(u"DUNCDE"_s, r).trimmed(), listText(u"SCNDAT"_s, r).trimmed(),
                     listText(u"SCNTIM"_s, r).trimmed()});

    placeProgress();
    Gauge1->setValue(0);
    Pln->show();
    Pln->raise();
    QApplication::processEvents();
    ScanUpload upload(fKDM);
    int shown = -1;
    upload.progress = [&](int row, int count) {
        // The gauge is redrawn only when the whole percent changes, for 1000 rows once in ten. As
        // row counts from 0, the last of 200 rows shows 99. The count is never 0 here, since this
        // runs only after a row.
        const int percent = row * 100 / count;
        if (percent != shown) {
            shown = percent;
            Gauge1->setValue(percent);
            // Lets the gauge repaint but holds back clicks and keys, which could otherwise change
            // the list or start a second registration inside this loop.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    const ScanUpload::Result result = upload.run(rows, codes, SABUNN, SCNDAT, SCNTIM, onFailure);
    hideProgress();

    QList<bool> queued(n, false);
    for (int r : result.written)
        queued[r] = true;
    // Whatever was not written stays: failed rows and also those never tried after a stop or a
    // failed renewal.
    QList<int> left;
    for (int r = 0; r < n; ++r)
        if (!queued[r])
            left << r;
    // When nothing was written the list is left untouched, with its order and current row.
    if (left.isEmpty())
        clearList();
    else if (left.size() != n)
        keepRows(left);
    return result;
}

} // namespace waybills
