#include "dailydetail.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/mainform.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "statements/logging.h"
#include "tracking/inquirygrid.h"
#include "tracking/inquirystatement.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

DailyDetail::DailyDetail(const QString &id, const QString &caption, TButtonSet buttons,
                         const QList<Column> &columns)
    : TSuperForm(id, caption)
{
    // A window of its own, not a child of the main window.
    framework::setPlainWindow(this);
    setTag(1);
    CA = addNavigator(buttons);
    CA->setDataSource(fKDM->db);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    for (const Column &c : columns) {
        TkcGridColAttr a = shell::listColumn(c.field, c.caption, c.width, c.shown, c.align);
        if (c.numeric) {
            a.DataType = dttNumeric;
            a.MaskDefsPicture = u"#,##0"_s;
        }
        cols.add(a);
    }
    const tracking::GridArea area = tracking::addGridArea(this, CA, u"MG"_s, u"L111"_s, u"grd1"_s, gtListBox, cols);
    MG = area.area;
    grd1 = area.grid;
    body()->addWidget(MG, 1);

    Pln = new QWidget(this);
    Pln->setObjectName(u"Pln"_s);
    auto *plnRow = new QHBoxLayout(Pln);
    Gauge1 = new QProgressBar(Pln);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    plnRow->addWidget(Gauge1);
    body()->addWidget(Pln);
    Pln->hide();
    resize(800, 750);
}

QVariantHash DailyDetail::detailParams(const QString &cuscde, const QString &day) const
{
    return {{u"CUSCDE"_s, cuscde}, {u"DAY"_s, day}};
}

bool DailyDetail::ownerRow(const TktGrid *grid, QString &cuscde, QString &day)
{
    if (!grid || grid->RecordCount() == 0 || grid->CurrentDataRow() < 1)
        return false;
    cuscde = tracking::currentText(grid, u"CUSCDE"_s);
    day = tracking::currentText(grid, u"ADDDAT"_s);
    return true;
}

bool DailyDetail::wf_Display(const QString &cuscde, const QString &day)
{
    grd1->ClearAll();
    TXDataset q(fKDM->db);
    const bool opened = tracking::openStatement(q, {detailSql(), detailParams(cuscde, day)}, this);
    if (opened)
        grd1->SelectFromDB2(&q);
    loaded();
    return opened;
}

void DailyDetail::wf_Open_Save()
{
    const QString path = framework::lists::askExportFile(this, framework::lists::ExportFormat::Workbook);
    if (!path.isEmpty())
        wf_Save_Exl(path);
}

bool DailyDetail::wf_Save_Exl(const QString &path)
{
    Pln->setGeometry(grd1->width() / 4, grd1->height() / 2, grd1->width() / 2, 30);
    Gauge1->setValue(0);
    Pln->show();
    Pln->raise();
    const auto hide = qScopeGuard([this] {
        Pln->hide();
        Gauge1->setValue(0);
    });
    workbook::WorkbookWriter book(path);
    const int sheet = book.addSheet(u"Sheet1"_s);
    const int rows = grd1->RecordCount();
    const int cols = grd1->ColCount();
    // Grid row r (from 1) shows record r - 1; the first record goes to the first sheet row.
    for (int r = 1; r <= rows && !book.failed(); ++r) {
        QStringList texts;
        for (int c = 0; c < cols; ++c)
            texts << grd1->Cell(c + 1, r);
        book.writeRow(sheet, r, texts);
        Gauge1->setValue(r * 100 / rows);
    }
    if (!book.save()) {
        qCWarning(lcStatements).noquote() << screenId() << "workbook save failed:" << book.errorText();
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n"_s + book.errorText(), dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    ShowMessageDlg(u"작업을 완료하였습니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
    return true;
}
