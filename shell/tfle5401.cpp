/*
 * Shows the posts of table S105 page by page, and opens, counts and deletes them. Refresh and the
 * two paging buttons set the page number and then call wf_grd4_show, which reads one page and the
 * total. Actions on a post start from the focused row and take its number and author from hidden
 * list columns. Writing and reading a post happen in two modal dialogs, which share the static
 * helpers for buttons, file choice and error messages.
 */
#include "tfle5401.h"

#include "framework/areas/tkcpanel.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "tfle5401_1.h"
#include "tfle5401_2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLE5401>(u"TfLE5401"_s);

namespace {

} // namespace

TfLE5401::TfLE5401() : TSuperForm(u"LE5401"_s, u"Notice"_s)
{
    // The navigator offers New and Delete alone; the list itself has nothing to save.
    CA = addNavigator({NewB, DeleteB});
    CA->setDataSource(fKDM->db);

    Button1 = button(this, u"Button1"_s, u"재갱신"_s);
    RbButton7 = button(this, u"RbButton7"_s, u"<<"_s);
    RbButton5 = button(this, u"RbButton5"_s, u">>"_s);
    LblTotMsg = new QLabel(this);
    LblTotMsg->setObjectName(u"LblTotMsg"_s);
    // Without a focus policy a click on these buttons leaves the keyboard focus, and so the
    // focused post, where it was.
    for (QPushButton *b : {Button1, RbButton7, RbButton5})
        b->setFocusPolicy(Qt::NoFocus);
    body()->addLayout(Row{Button1, Stretch{}, LblTotMsg, Space{12}, RbButton7, RbButton5}.create());

    // Shared defaults for the columns: read-only, no input and no transaction, so a cell changes
    // through code alone.
    auto column = [](const QString &field, const QString &title, int width, TAlign align = alLeft) {
        return TkcGridColAttr{.Title = title,
                              .Width = width,
                              .Align = align,
                              .ReadOnly = true,
                              .InputType = itNone,
                              .FieldName = field,
                              .TransactionType = ttNone};
    };
    // The columns must be added in the order of the enum Column, hidden ones included, because
    // cellText and setCellText use its values as indexes.
    TkcGridColAttrs cols;
    TkcGridColAttr number = column(u"COLCNT"_s, u"행번"_s, 40, alCenter);
    number.DataType = dttNumeric;
    number.MaskDefsPicture = u"#,#"_s;
    cols.add(number);
    // Hidden, but needed: opening, deleting and counting a post all take its number from this
    // cell.
    TkcGridColAttr post = column(u"BBSSER"_s, u"번호"_s, 40);
    post.Visible = false;
    post.FieldType = ftPrimaryKey;
    cols.add(post);
    cols.add(column(u"USRTTL"_s, u"제목"_s, 500));
    // Hidden as well; wf_Delete_CA compares it with the user's own number.
    TkcGridColAttr author = column(u"SABUNN"_s, u"사번"_s, 150);
    author.Visible = false;
    cols.add(author);
    cols.add(column(u"KORNME"_s, u"작성자"_s, 90, alCenter));
    cols.add(column(u"ADFILE"_s, u"첨 부"_s, 70, alCenter));
    cols.add(column(u"REGDAT"_s, u"작성일자"_s, 100, alCenter));
    TkcGridColAttr reads = column(u"SCHCNT"_s, u"조회"_s, 40, alCenter);
    reads.DataType = dttNumeric;
    reads.MaskDefsPicture = u"#,#"_s;
    cols.add(reads);
    framework::grid::addGridArea(DG, grd4, this,
                                 {.navigator = CA,
                                  .table = u"S105"_s,
                                  .gridName = u"grd4"_s,
                                  .grid = {.GridType = gtInquiry, .EntryType = etNone}},
                                 cols);
    body()->addWidget(DG, 1);
    resize(1040, 640);

    connect(Button1, &QPushButton::clicked, this, &TfLE5401::Button1Click);
    connect(RbButton7, &QPushButton::clicked, this, &TfLE5401::RbButton7Click);
    connect(RbButton5, &QPushButton::clicked, this, &TfLE5401::RbButton5Click);
    // The clicked index is dropped; grd4DblClick works on the focused row.
    connect(grd4, &QAbstractItemView::doubleClicked, this, [this] { grd4DblClick(); });
}

QString TfLE5401::cellText(int row, int column) const
{
    // The grid takes the column before the row, the reverse of this method's order.
    // SetCellOfTextArray does the same after the value.
    return grd4->GetCellOfTextArray(column, row).toString();
}

void TfLE5401::setCellText(int row, int column, const QVariant &value)
{
    grd4->SetCellOfTextArray(value, column, row);
}

void TfLE5401::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    // The first page is read each time the form is shown, not when it is constructed.
    Button1Click();
}

void TfLE5401::Button1Click()
{
    // Customer users read only.
    CA->setVisible(gUserClass != u"거래처"_s);
    CA->SetCurStateMode(smBrowse);
    // Zero means no page chosen yet; wf_grd4_show raises it to 1.
    m_page = 0;
    wf_grd4_show();
}

void TfLE5401::saveFailed(QWidget *owner, const QString &caption, const QString &error)
{
    // The log gets the raw error, while the user's message is built from it together with a
    // general text.
    qCDebug(lcShell).noquote() << "notice board statement failed:" << error;
    ShowMessageDlg(saveFailureText(error, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s),
                   dkError, {dlgOK}, owner, caption);
}

QPushButton *TfLE5401::button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Keeps Enter in a dialog from pressing the button as an automatic default.
    b->setAutoDefault(false);
    return b;
}

Row TfLE5401::fileField(QWidget *parent, QLineEdit *&edit, QPushButton *&chooser, const QString &chooserName,
                        const QString &chooserText)
{
    // Both pointers are references, so the caller's own variables receive the new widgets. The
    // field is read-only, which leaves the chooser button as the way for a user to fill it.
    edit = new QLineEdit(parent);
    edit->setObjectName(u"Edit2"_s);
    edit->setReadOnly(true);
    chooser = button(parent, chooserName, chooserText);
    return Row{stretch(1, edit), chooser};
}

QString TfLE5401::chooseAttachment(QWidget *owner)
{
    framework::FileDialogRequest request;
    request.caption = u"Open all File"_s;
    request.filter = u"all Files (*.*)"_s;
    request.owner = owner;
    return framework::askFileName(request);
}

void TfLE5401::wf_grd4_show()
{
    if (m_page < 1)
        m_page = 1;
    // Page 1 starts at offset 0 and page 3 at (3 - 1) * 25 = 50, which gives the posts numbered 51
    // to 75.
    const int offset = (m_page - 1) * PageSize;
    TXDataset q(fKDM->db);
    // COLCNT is selected blank and filled in after loading. ADFILE becomes a mark, X for an empty
    // file name and O otherwise, and a date stored as 20240315 is shown as 2024-03-15. The outer
    // join keeps posts whose author has no L101 row.
    q.setSQL(u" SELECT  '  ' AS COLCNT, A.BBSSER, A.SABUNN, A.USRTTL, A.CONTXT, A.JAKNME,"
             u" CASE WHEN A.ADFILE = '' THEN 'X' ELSE 'O' END AS ADFILE,"
             u" concat(substring(A.REGDAT,1,4),'-',substring(A.REGDAT,5,2), '-',substring(A.REGDAT,7,2)) AS "
             u"REGDAT,"
             u" A.SCHCNT, B.KORNME FROM S105 A LEFT OUTER JOIN L101 B ON(A.SABUNN = B.SABUNN)"
             u" ORDER BY A.BBSSER DESC Limit :OFFSET, :COUNT "_s);
    q.setParam(u"OFFSET"_s, offset);
    q.setParam(u"COUNT"_s, PageSize);
    // On failure the rows and the totals on screen stay as they were.
    if (!q.Open()) {
        saveFailed(this, windowTitle(), q.lastError());
        return;
    }
    grd4->SelectFromDB2(&q);
    // The running number over all pages.
    for (int row = 0; row < grd4->TextArrayRows(); ++row)
        setCellText(row, COLCNT, offset + row + 1);

    // A separate count is needed because the first query returns no more than one page. If it
    // fails, the new rows stay and the label keeps its earlier text.
    TXDataset count(fKDM->db);
    count.setSQL(u"select count(*) as CNT from S105 "_s);
    if (!count.Open()) {
        saveFailed(this, windowTitle(), count.lastError());
        return;
    }
    m_total = int(count.FieldByName(u"CNT"_s).AsInteger());
    // A partly filled page counts as one: 50 posts give 2 pages, 51 give 2 + 1 = 3, and none give
    // 0.
    m_lastPage = m_total / PageSize + (m_total % PageSize > 0 ? 1 : 0);
    LblTotMsg->setText(u"Total : "_s + QString::number(m_total) + u"   Page : "_s + QString::number(m_page) +
                       u"/"_s + QString::number(m_lastPage));
}

void TfLE5401::RbButton5Click()
{
    // The limit comes from the last successful count, so at the last page, or on an empty board,
    // the button does nothing.
    if (page() >= m_lastPage)
        return;
    m_page = page() + 1;
    wf_grd4_show();
}

void TfLE5401::RbButton7Click()
{
    // The first page is the lower limit.
    if (page() <= 1)
        return;
    m_page = page() - 1;
    wf_grd4_show();
}

int TfLE5401::focusedRow() const
{
    // The grid counts data rows from 1 and the text array from 0, so data row 5 becomes 4. A
    // position outside the loaded rows gives -1, which callers must test before reading a cell.
    const int row = grd4->CurrentDataRow() - 1;
    return row >= 0 && row < grd4->TextArrayRows() ? row : -1;
}

void TfLE5401::wf_New_CA()
{
    TfLE5401_2 entry(this);
    // Blocks until the dialog is closed; its result is not used here.
    entry.exec();
}

void TfLE5401::wf_Delete_CA()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    const QString author = cellText(row, SABUNN);
    // Users may delete their own posts alone. The check comes before the question, so nobody
    // confirms a deletion that is then refused.
    if (gSABUNN != author) {
        ShowPlainMessage(u"작업권한이 없습니다"_s, this);
        return;
    }
    if (ShowMessageDlg(u"선택된 글을 삭제하시겠습니까?\r"_s, dkConfirmation, {dlgOK, dlgCancel}, this,
                       windowTitle()) != mrOk)
        return;
    TXDataset del(fKDM->db);
    // The author is part of the condition too, so the statement itself cannot remove another
    // user's post.
    del.setSQL(u" DELETE FROM S105 WHERE BBSSER = :BBSSER and SABUNN = :SABUNN "_s);
    del.setParam(u"BBSSER"_s, cellText(row, BBSSER).toLongLong());
    del.setParam(u"SABUNN"_s, gSABUNN);
    if (!del.ExecSQL()) {
        saveFailed(this, windowTitle(), del.lastError());
        return;
    }
    // Reached after the statement has succeeded. The page is not read again, so the total in the
    // label changes with the next load.
    grd4->DeleteRowTextArray(row);
}

void TfLE5401::grd4DblClick()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    {
        // The inner block destroys the dialog before the reading is counted.
        TfLE5401_1 view(this, row, cellText(row, BBSSER).toLongLong());
        view.exec();
    }
    countReading(row);
}

void TfLE5401::countReading(int row)
{
    // Checked again because the list may have become shorter while the dialog was open.
    if (row >= grd4->TextArrayRows())
        return;
    const qint64 post = cellText(row, BBSSER).toLongLong();
    // Counted in the statement, so two readers at once count two readings.
    TXDataset up(fKDM->db);
    up.setSQL(u" UPDATE S105 SET SCHCNT = SCHCNT + 1 WHERE BBSSER = :BBSSER "_s);
    up.setParam(u"BBSSER"_s, post);
    if (!up.ExecSQL()) {
        saveFailed(this, windowTitle(), up.lastError());
        return;
    }
    // The count is read back and not worked out from the cell, so it includes readings by others
    // since the page was loaded. If it cannot be read, or the post is gone, 1 is shown.
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT SCHCNT FROM S105 Where BBSSER = :BBSSER "_s);
    q.setParam(u"BBSSER"_s, post);
    const qint64 count = q.Open() && !q.IsEmpty() ? q.FieldByName(u"SCHCNT"_s).AsInteger() : 1;
    setCellText(row, SCHCNT, double(count));
}
