/*
 * Builds a window with a navigator, a list of waybills and a hidden progress strip, fills the list
 * from the subclass's statement and writes it to a workbook. The constructor turns the column
 * declarations into grid attributes. wf_Display empties the grid, runs detailSql with detailParams
 * and then calls loaded. The export reads the grid and not the database, so it holds what the last
 * wf_Display left there.
 */
#include "dailydetail.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/mainform.h"
#include "framework/session.h"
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
    // The navigator comes first because the grid area below is created with it.
    CA = addNavigator(buttons);
    CA->setDataSource(fKDM->db);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    // The row number was added before this loop, so the declared columns follow it in the order of
    // the list.
    for (const Column &c : columns) {
        TkcGridColAttr a = shell::listColumn(c.field, c.caption, c.width, c.shown, c.align);
        if (c.numeric) {
            a.DataType = dttNumeric;
            a.MaskDefsPicture = u"#,##0"_s;
        }
        cols.add(a);
    }
    const tracking::GridArea area =
        tracking::addGridArea(this, CA, u"MG"_s, u"L111"_s, u"grd1"_s, gtListBox, cols);
    MG = area.area;
    grd1 = area.grid;
    body()->addWidget(MG, 1);

    Pln = new QWidget(this);
    Pln->setObjectName(u"Pln"_s);
    Gauge1 = new QProgressBar(Pln);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    framework::layout::Row{Gauge1}.attachTo(Pln);
    body()->addWidget(Pln);
    // Kept out of sight until wf_Save_Exl shows it.
    Pln->hide();
    resize(800, 750);
}

QList<DailyDetail::Column> DailyDetail::waybillColumns()
{
    // The user class is read when the list is built. For a customer user the name column is only
    // marked as not shown; it stays among the grid's columns.
    const bool customerUser = gUserClass == u"거래처"_s;
    return {
        {u"CUSCDE"_s, u"거래처"_s, 60, alCenter, false},
        {u"CUSNME"_s, u"거래처"_s, 100, alCenter, !customerUser},
        {u"ADDDAT"_s, u"접수일자"_s, 70, alCenter},
        {u"ADMCHH"_s, u"관리차수"_s, 40, alCenter},
        {u"ADMSER"_s, u"관리번호"_s, 40, alCenter},
        {u"INNENDDSC"_s, u"등록구분"_s, 60},
        {u"WIPGBNDSC"_s, u"정산구분"_s, 60},
        {u"PIKCHKDSC"_s, u"픽업구분"_s, 60},
        {u"DOOAMT"_s, u"도선료"_s, 80, alRight, true, true},
        {u"AIRAMT"_s, u"항공료"_s, 80, alRight, true, true},
        {u"AIRGBNDSC"_s, u"항공선착불"_s, 60},
        {u"LAYNME"_s, u"레이아웃"_s, 80},
        {u"ORDNME"_s, u"주문처"_s, 120},
        {u"DUNCDE"_s, u"송장번호"_s, 100, alCenter},
        {u"ORDCDE"_s, u"주문번호"_s, 120},
        {u"ITMLST"_s, u"품목"_s, 150, alCenter},
        {u"ITMOPT"_s, u"옵션1"_s, 150, alCenter},
        {u"ITMOP1"_s, u"옵션2"_s, 150, alCenter},
        {u"ORDQTY"_s, u"주문수량"_s, 80, alRight, true, true},
        {u"ORDAMT"_s, u"주문금액"_s, 80, alRight, true, true},
        {u"SNDNME"_s, u"송화인"_s, 120, alCenter},
        {u"SNDZIP"_s, u"송화인우편번호"_s, 80, alLeft, false},
        {u"SNDAD1"_s, u"송화인주소1"_s, 200, alLeft, false},
        {u"SNDAD2"_s, u"송화인주소2"_s, 200, alLeft, false},
        {u"SNDADD"_s, u"송화인주소"_s, 200},
        {u"SNDTEL"_s, u"송화인자택전화"_s, 120, alLeft, false},
        {u"SNDMOD"_s, u"송화인휴대폰"_s, 120, alLeft, false},
        {u"MEMNME"_s, u"수화인"_s, 120, alCenter},
        {u"OWNZIP"_s, u"우편번호"_s, 200, alLeft, false},
        {u"OWNAD1"_s, u"주소1"_s, 200},
        {u"OWNAD2"_s, u"주소2"_s, 200},
        {u"OWNADD"_s, u"주소"_s, 200, alLeft, false},
        {u"OWNTEL"_s, u"자택전화"_s, 120},
        {u"MODTEL"_s, u"휴대폰"_s, 120},
    };
}

QString DailyDetail::namedFrom()
{
    // Left joins keep a waybill whose customer, layout or code has no match; its name is then
    // NULL. J104 is joined three times because each alias looks up another code: E and G read the
    // same set, C-010, but for WIPGBN and AIRGBN. The text begins and ends with a space so that it
    // fits between a select list and a WHERE.
    return u" FROM L111 A LEFT OUTER JOIN L003 AS C ON (A.CUSCDE = C.CUSCDE) "
           u"LEFT OUTER JOIN J117 AS D ON (A.CUSCDE = D.CUSCDE AND A.CUSSLN = D.CUSSLN) "
           u"LEFT OUTER JOIN J104 AS E ON (E.JOBCDE = 'C-010' AND A.WIPGBN = E.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS F ON (F.JOBCDE = 'C-008' AND A.PIKCHK = F.CDEKEY) "
           u"LEFT OUTER JOIN J104 AS G ON (G.JOBCDE = 'C-010' AND A.AIRGBN = G.CDEKEY) "_s;
}

QVariantHash DailyDetail::detailParams(const QString &cuscde, const QString &day) const
{
    // The names must match the placeholders in detailSql; a subclass whose statement binds other
    // values overrides this together with it.
    return {{u"CUSCDE"_s, cuscde}, {u"DAY"_s, day}};
}

bool DailyDetail::ownerRow(const TktGrid *grid, QString &cuscde, QString &day)
{
    // Data rows count from 1, so a current row below 1 means that none is chosen. On false both
    // output strings are left as they were.
    if (!grid || grid->RecordCount() == 0 || grid->CurrentDataRow() < 1)
        return false;
    cuscde = tracking::currentText(grid, u"CUSCDE"_s);
    day = tracking::currentText(grid, u"ADDDAT"_s);
    return true;
}

bool DailyDetail::wf_Display(const QString &cuscde, const QString &day)
{
    // Emptied before the statement runs, so a failure cannot leave the waybills of another
    // customer or day on show.
    grd1->ClearAll();
    TXDataset q(fKDM->db);
    const bool opened = tracking::openStatement(q, {detailSql(), detailParams(cuscde, day)}, this);
    if (opened)
        grd1->SelectFromDB2(&q);
    // Runs after a failed statement too, so an override has to cope with an empty list.
    loaded();
    return opened;
}

void DailyDetail::wf_Open_Save()
{
    const QString path = framework::lists::askExportFile(this, framework::lists::ExportFormat::Workbook);
    // An empty path means that no file was chosen; nothing is saved or said.
    if (!path.isEmpty())
        wf_Save_Exl(path);
}

bool DailyDetail::wf_Save_Exl(const QString &path)
{
    Pln->setGeometry(grd1->width() / 4, grd1->height() / 2, grd1->width() / 2, 30);
    Gauge1->setValue(0);
    Pln->show();
    Pln->raise();
    // Covers the failure and the success return alike. It runs when the method ends, so the strip
    // is hidden only after the message call has returned.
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
        // Cell takes the column before the row and counts both from 1, hence c + 1.
        for (int c = 0; c < cols; ++c)
            texts << grd1->Cell(c + 1, r);
        book.writeRow(sheet, r, texts);
        // Whole percent, rounded down: three rows give 33, 66 and 100. With no rows the loop body
        // never runs, so there is no division by zero.
        Gauge1->setValue(r * 100 / rows);
    }
    // The loop stops early once the writer has failed; the outcome is decided here, by the result
    // of save.
    if (!book.save()) {
        qCWarning(lcStatements).noquote() << screenId() << "workbook save failed:" << book.errorText();
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n"_s + book.errorText(), dkError, {dlgOK}, this,
                       windowTitle());
        return false;
    }
    ShowMessageDlg(u"작업을 완료하였습니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
    return true;
}
