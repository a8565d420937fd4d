#include "tfle5401.h"

#include "framework/areas/numformat.h"
#include "framework/filedialogs.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "tfle5401_1.h"
#include "tfle5401_2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE5401>(u"TfLE5401"_s);

namespace {

QString counted(qint64 n)
{
    return framework::areas::formatNumber(double(n), u"#,#"_s);
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TfLE5401::TfLE5401() : TSuperForm(u"LE5401"_s, u"Notice"_s)
{
    CA = addNavigator({NewB, DeleteB});

    auto *top = new QHBoxLayout;
    Button1 = new QPushButton(u"재갱신"_s, this);
    Button1->setObjectName(u"Button1"_s);
    RbButton7 = new QPushButton(u"<<"_s, this);
    RbButton7->setObjectName(u"RbButton7"_s);
    RbButton5 = new QPushButton(u">>"_s, this);
    RbButton5->setObjectName(u"RbButton5"_s);
    LblTotMsg = new QLabel(this);
    LblTotMsg->setObjectName(u"LblTotMsg"_s);
    for (QPushButton *b : {Button1, RbButton7, RbButton5}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    top->addWidget(Button1);
    top->addStretch(1);
    top->addWidget(LblTotMsg);
    top->addSpacing(12);
    top->addWidget(RbButton7);
    top->addWidget(RbButton5);
    body()->addLayout(top);

    grd4 = new QTableWidget(0, ColumnCount, this);
    grd4->setObjectName(u"grd4"_s);
    grd4->setHorizontalHeaderLabels(
        {u"행번"_s, u"번호"_s, u"제목"_s, u"사번"_s, u"작성자"_s, u"첨 부"_s, u"작성일자"_s, u"조회"_s});
    const int widths[ColumnCount] = {40, 40, 500, 150, 90, 70, 100, 40};
    for (int c = 0; c < ColumnCount; ++c)
        grd4->setColumnWidth(c, widths[c]);
    grd4->setColumnHidden(BBSSER, true);
    grd4->setColumnHidden(SABUNN, true);
    grd4->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd4->setSelectionMode(QAbstractItemView::SingleSelection);
    grd4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd4->verticalHeader()->hide();
    grd4->verticalHeader()->setDefaultSectionSize(22);
    grd4->horizontalHeader()->setStretchLastSection(false);
    body()->addWidget(grd4, 1);
    resize(1040, 640);

    connect(Button1, &QPushButton::clicked, this, &TfLE5401::Button1Click);
    connect(RbButton7, &QPushButton::clicked, this, &TfLE5401::RbButton7Click);
    connect(RbButton5, &QPushButton::clicked, this, &TfLE5401::RbButton5Click);
    connect(grd4, &QTableWidget::cellDoubleClicked, this, [this] { grd4DblClick(); });
}

void TfLE5401::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    Button1Click();
}

void TfLE5401::Button1Click()
{
    // Customer users read only.
    CA->setVisible(gUserClass != u"거래처"_s);
    CA->SetCurStateMode(smBrowse);
    m_page = 0;
    wf_grd4_show();
}

void TfLE5401::saveFailed(QWidget *owner, const QString &caption, const QString &error)
{
    qCWarning(lcShell).noquote() << "notice board statement failed:" << error;
    ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                   owner, caption);
}

QString TfLE5401::chooseAttachment(QWidget *owner)
{
    return framework::openFileName(owner, u"Open all File"_s,
                                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                   u"all Files (*.*)"_s);
}

void TfLE5401::wf_grd4_show()
{
    if (m_page < 1)
        m_page = 1;
    const int offset = (m_page - 1) * PageSize;
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT  '  ' AS COLCNT, A.BBSSER, A.SABUNN, A.USRTTL, A.CONTXT, A.JAKNME, A.ADFILE,"
             u" concat(substring(A.REGDAT,1,4),'-',substring(A.REGDAT,5,2), '-',substring(A.REGDAT,7,2)) AS "
             u"REGDAT,"
             u" A.SCHCNT, B.KORNME FROM S105 A LEFT OUTER JOIN L101 B ON(A.SABUNN = B.SABUNN)"
             u" ORDER BY A.BBSSER DESC Limit :OFFSET, :COUNT "_s);
    q.setParam(u"OFFSET"_s, offset);
    q.setParam(u"COUNT"_s, PageSize);
    if (!q.Open()) {
        saveFailed(this, windowTitle(), q.lastError());
        return;
    }
    grd4->setRowCount(0);
    grd4->setRowCount(q.RecordCount());
    int row = 0;
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        grd4->setItem(row, COLCNT, cell(counted(offset + row + 1), Qt::AlignHCenter));
        grd4->setItem(row, BBSSER, cell(q.FieldByName(u"BBSSER"_s).AsString()));
        grd4->setItem(row, USRTTL, cell(q.FieldByName(u"USRTTL"_s).AsString()));
        grd4->setItem(row, SABUNN, cell(q.FieldByName(u"SABUNN"_s).AsString()));
        grd4->setItem(row, KORNME, cell(q.FieldByName(u"KORNME"_s).AsString(), Qt::AlignHCenter));
        grd4->setItem(
            row, ADFILE,
            cell(q.FieldByName(u"ADFILE"_s).AsString().isEmpty() ? u"X"_s : u"O"_s, Qt::AlignHCenter));
        grd4->setItem(row, REGDAT, cell(q.FieldByName(u"REGDAT"_s).AsString(), Qt::AlignHCenter));
        grd4->setItem(row, SCHCNT, cell(counted(q.FieldByName(u"SCHCNT"_s).AsInteger()), Qt::AlignHCenter));
    }
    if (grd4->rowCount() > 0)
        grd4->setCurrentCell(0, USRTTL);

    TXDataset count(fKDM->db);
    count.setSQL(u"select count(*) as CNT from S105 "_s);
    if (!count.Open()) {
        saveFailed(this, windowTitle(), count.lastError());
        return;
    }
    m_total = int(count.FieldByName(u"CNT"_s).AsInteger());
    m_lastPage = m_total / PageSize + (m_total % PageSize > 0 ? 1 : 0);
    LblTotMsg->setText(u"Total : "_s + QString::number(m_total) + u"   Page : "_s + QString::number(m_page) +
                       u"/"_s + QString::number(m_lastPage));
}

void TfLE5401::RbButton5Click()
{
    if (page() >= m_lastPage)
        return;
    m_page = page() + 1;
    wf_grd4_show();
}

void TfLE5401::RbButton7Click()
{
    if (page() <= 1)
        return;
    m_page = page() - 1;
    wf_grd4_show();
}

int TfLE5401::focusedRow() const
{
    const int row = grd4->currentRow();
    return row >= 0 && row < grd4->rowCount() ? row : -1;
}

void TfLE5401::wf_New_CA()
{
    TfLE5401_2 entry(this);
    entry.exec();
}

void TfLE5401::wf_Delete_CA()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    const QString author = grd4->item(row, SABUNN)->text();
    if (gSABUNN != author) {
        ShowPlainMessage(u"작업권한이 없습니다"_s, this);
        return;
    }
    if (ShowMessageDlg(u"선택된 글을 삭제하시겠습니까?\r"_s, dkConfirmation, {dlgOK, dlgCancel}, this,
                       windowTitle()) != mrOk)
        return;
    TXDataset del(fKDM->db);
    del.setSQL(u" DELETE FROM S105 WHERE BBSSER = :BBSSER and SABUNN = :SABUNN "_s);
    del.setParam(u"BBSSER"_s, grd4->item(row, BBSSER)->text().toLongLong());
    del.setParam(u"SABUNN"_s, gSABUNN);
    if (!del.ExecSQL()) {
        saveFailed(this, windowTitle(), del.lastError());
        return;
    }
    grd4->removeRow(row);
}

void TfLE5401::grd4DblClick()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    {
        TfLE5401_1 view(this, row, grd4->item(row, BBSSER)->text().toLongLong());
        view.exec();
    }
    countReading(row);
}

void TfLE5401::countReading(int row)
{
    if (row >= grd4->rowCount())
        return;
    const qint64 post = grd4->item(row, BBSSER)->text().toLongLong();
    // Counted in the statement, so two readers at once count two readings.
    TXDataset up(fKDM->db);
    up.setSQL(u" UPDATE S105 SET SCHCNT = SCHCNT + 1 WHERE BBSSER = :BBSSER "_s);
    up.setParam(u"BBSSER"_s, post);
    if (!up.ExecSQL()) {
        saveFailed(this, windowTitle(), up.lastError());
        return;
    }
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT SCHCNT FROM S105 Where BBSSER = :BBSSER "_s);
    q.setParam(u"BBSSER"_s, post);
    const qint64 count = q.Open() && !q.IsEmpty() ? q.FieldByName(u"SCHCNT"_s).AsInteger() : 1;
    grd4->item(row, SCHCNT)->setText(counted(count));
}
