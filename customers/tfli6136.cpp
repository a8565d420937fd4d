/*
 * Builds the delivery-area inquiry, runs its query and writes the found rows to a workbook. A find
 * turns the filter fields into one SELECT in wf_Display, and the result fills the grid. The export
 * reads that grid and not the database, so it holds the rows of the last search, whatever the
 * filters say by then. The second navigator button opens the upload dialog; the grid keeps its
 * rows afterwards until the next find.
 */
#include "tfli6136.h"

#include "customers/logging.h"
#include "customers/tfli6136w.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/keeppainted.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLI6136>(u"TfLI6136"_s);

namespace {

// Makes a read-only column for display, without input or transaction type. "area" gives the
// coloured background that sets the agency, code and deliverability columns apart from the zip
// code and address columns.
TkcGridColAttr column(const QString &field, const QString &title, int width, bool area = false,
                      bool visible = true)
{
    return {.Title = title,
            .Width = width,
            .Visible = visible,
            .ReadOnly = true,
            .BackColor = area ? TColor(0x80FFFF) : clNone,
            .InputType = itNone,
            .FieldName = field,
            .TransactionType = ttNone};
}

} // namespace

TfLI6136::TfLI6136() : TSuperForm(u"LI6136"_s, u"배송권역 조회"_s)
{
    CA = addNavigator({FindB, Nick1B, CloseB});
    CA->SetBtnCaption(Nick1B, u"엑셀 등록"_s);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"J707"_s});
    SA->setFieldColumns(5);
    auto *kind = new QWidget(SA);
    RadioButton1 = new QRadioButton(u"5자리"_s, kind);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2 = new QRadioButton(u"6자리"_s, kind);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    // Six digits is the default, so a find with untouched buttons asks for LENGTH(A.ZIPCDE) = 6.
    RadioButton2->setChecked(true);
    Group(kind, Row{RadioButton1, RadioButton2}.margins(0));
    SA->addWidget(kind, u"우편번호구분"_s);
    ZIPADD_SA =
        SA->addEdit({.FieldName = u"ZIPADD"_s, .Title = u"(구)주 소"_s, .IsModeChange = false, .Length = 16},
                    {.chars = 20});
    ZIPCDE_SA =
        SA->addEdit({.FieldName = u"ZIPCDE"_s, .Title = u"우편번호"_s, .IsModeChange = false, .Length = 16},
                    {.chars = 10});
    Button1 = new QPushButton(u"엑셀저장"_s, SA);
    Button1->setObjectName(u"Button1"_s);
    SA->addWidget(Button1);
    Gauge1 = new QProgressBar(SA);
    Gauge1->setObjectName(u"Gauge1"_s);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    SA->addWidget(Gauge1);
    body()->addWidget(SA);

    Panel1 = new QLabel(u"   엑셀 파일 생성 중"_s, this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->hide();
    body()->addWidget(Panel1);

    // The field names are the column names and aliases of the SELECT in wf_Display. The order is
    // also that of the exported workbook, counted from 1. The upload knows such a workbook by
    // "KG분류코드" in column 9 and "가능여부" in column 10, and reads the agency from columns 6 to 8, so a
    // column moved, added or retitled here must be matched there.
    TkcGridColAttrs cols;
    cols.add(column(u"ZIPCDE"_s, u"우편번호"_s, 100));
    cols.add(column(u"DOONME"_s, u"시 도"_s, 90));
    cols.add(column(u"GUNNME"_s, u"시군구"_s, 90));
    cols.add(column(u"DONGNM"_s, u"읍면동"_s, 90));
    cols.add(column(u"ZIPADD"_s, u"상세주소"_s, 220));
    cols.add(column(u"DARINME"_s, u"대리점"_s, 80, true));
    cols.add(column(u"DARICDE"_s, u"대리점코드"_s, 80, true));
    cols.add(column(u"GTXBUNRUU"_s, u"분류코드"_s, 80, true));
    // Hidden on the screen, but still in the attribute list that wf_Save_Exl goes through, so it
    // reaches the workbook as column 9.
    cols.add(column(u"KGBUNRUU"_s, u"KG분류코드"_s, 80, true, false));
    cols.add(column(u"YESNOT"_s, u"가능여부"_s, 80, true));
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA, .table = u"J707"_s, .grid = {.GridType = gtListBox, .EntryType = etOutBatch}},
        cols);
    body()->addWidget(DG, 1);

    connect(Button1, &QPushButton::clicked, this, &TfLI6136::Button1Click);
    move(0, 0);
    resize(800, 750);
}

void TfLI6136::wf_InitForm()
{
    SA->clearData();
    Panel1->hide();
}

void TfLI6136::wf_Find_CA()
{
    wf_Display();
}

// Joins the filled filters with AND; the number of digits always applies. The outer join keeps an
// area whose zip code has no J833 row and leaves its names empty, but a search by address drops
// it, because LIKE is not true for NULL. A zip code with several J833 rows is listed once for
// each.
void TfLI6136::wf_Display()
{
    // One of two constants, which is why it may be joined to the SQL text; what the user types
    // goes in as parameters.
    const QString length = RadioButton1->isChecked() ? u"5"_s : u"6"_s;
    const QString address = ZIPADD_SA->text();
    // Typing 123-456 searches for 123456.
    const QString zip = gf_DelString(ZIPCDE_SA->text(), u"-"_s).trimmed();
    // Blanks alone count as no address. The trimmed text serves this test only; the pattern takes
    // the address as typed.
    const bool byAddress = !address.trimmed().isEmpty();
    const bool byZip = !zip.isEmpty();
    QString sql = u"   SELECT A.ZIPCDE, B.DOONME, B.GUNNME, B.DONGNM, B.ZIPADD,  A.BRNNME AS DARINME, "
                  u"A.SABUNN AS DARICDE ,  A.BUNRU1 AS GTXBUNRUU, A.BUNRUU AS KGBUNRUU, A.YESNOO AS YESNOT "
                  u" FROM J707 A         LEFT OUTER JOIN J833 B ON(A.ZIPCDE = B.ZIPCDE) "_s;
    if (byAddress) {
        sql += u" WHERE B.ZIPADD LIKE :ZIPADD   and LENGTH(A.ZIPCDE) = "_s + length;
        if (byZip)
            sql += u" AND A.ZIPCDE = :ZIPCDE  and LENGTH(A.ZIPCDE) = "_s + length;
    } else if (byZip) {
        sql += u" WHERE A.ZIPCDE = :ZIPCDE  and LENGTH(A.ZIPCDE) = "_s + length;
    } else {
        sql += u" WHERE  LENGTH(A.ZIPCDE) = "_s + length;
    }
    sql += u" ORDER BY A.ZIPCDE "_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // Each parameter is set under the same condition that put its placeholder into the text, so
    // the two places must change together.
    if (byAddress)
        q.setParam(u"ZIPADD"_s, QString(u'%' + address + u'%'));
    if (byZip)
        q.setParam(u"ZIPCDE"_s, zip);
    if (!q.Open()) {
        qCDebug(lcCustomers).noquote() << "delivery areas:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (grd->SelectFromDB2(&q) > 0)
        grd->setFocus(Qt::OtherFocusReason);
    else
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
}

// ShowModal returns when the dialog has closed. Without deleteLater the dialog would stay
// allocated as a child of this screen, one more for each click.
void TfLI6136::wf_Nick1_CA()
{
    auto *upload = new TfLI6136W(this);
    upload->resize(497, 312);
    upload->ShowModal();
    upload->deleteLater();
}

// Returns an empty name when the user cancels. Otherwise the name ends in the workbook extension
// in either case: "areas" becomes "areas.XLSX", while "areas.xlsx" stays as it is.
QString TfLI6136::wf_Open_Dialog()
{
    framework::FileDialogRequest request;
    request.save = true;
    request.caption = u"Save Excel File"_s;
    request.filter = u"Excel Files (*.xlsx)"_s;
    request.owner = this;
    const QString name = framework::askFileName(request);
    if (name.isEmpty() || name.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        return name;
    return name + u".XLSX"_s;
}

void TfLI6136::Button1Click()
{
    const QString fileName = wf_Open_Dialog();
    if (grd->RecordCount() == 0) {
        ShowMessageDlg(u"데이터 조회후 그리드 내역을 저장합니다.."_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        return;
    }
    // An empty name is a cancelled dialog and ends without a word. A failed save has already shown
    // its error in wf_Save_Exl.
    if (!fileName.isEmpty() && wf_Save_Exl(fileName))
        ShowMessageDlg(u"배송권역 파일이 복사  되었습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
}

bool TfLI6136::wf_Save_Exl(const QString &fileName)
{
    Gauge1->setValue(0);
    Panel1->show();
    workbook::WorkbookWriter w(fileName);
    const int sheet = w.addSheet(u"Report_배송권역"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    const int cols = grd->gridColAttrs().count();
    const int rows = grd->RecordCount();
    QStringList titles;
    // The counting differs: getGridColAttr starts at 1, GetCellOfTextArray at 0, and the sheet at
    // 1 for rows and columns. Record r = 0 goes to row 2, below the titles.
    for (int c = 0; c < cols; ++c)
        titles << grd->getGridColAttr(c + 1)->Title;
    w.writeRow(sheet, 1, titles);
    for (int r = 0; r < rows; ++r) {
        // Every cell as text, so zip codes keep their leading zeros.
        for (int c = 0; c < cols; ++c)
            w.writeText(sheet, r + 2, c + 1, grd->GetCellOfTextArray(c, r).toString());
        // Repainting for every record would slow a long list, so the gauge moves every 200 records
        // and at the last one. With 1000 rows, r = 200 gives 201 * 100 / 1000 = 20, and r = 999
        // gives 100.
        if (r % 200 == 0 || r == rows - 1) {
            Gauge1->setValue((r + 1) * 100 / rows);
            Gauge1->repaint();
            framework::keepPainted();
        }
    }
    const bool saved = w.save();
    Gauge1->setValue(0);
    Panel1->hide();
    if (!saved)
        ShowMessageDlg(w.errorText(), dkError, {dlgOK}, this, windowTitle());
    return saved;
}
