/*
 * Builds the search screen for return and exchange pickups, runs its query into a grid and writes
 * the same rows to a tab-separated text file. The search fields come from the DateCustomerSearch
 * base, and statement() turns them and the login's globals into SQL with bound parameters. Both
 * the search and the export call statement(), so conditions and sender masking are the same in
 * both. An export searches first, then reads the rows again from the database in pages, taking
 * only its columns from the grid. A double click hands one waybill number to the tracking screen.
 */
#include "tfli5130.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/lists/masking.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "inquirygrid.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using framework::lists::ExportColumn;

// The value itself is not read; the initializer does the work, entering the class under its name
// during static initialisation so that the form can be found by that name.
static const bool registered = framework::formclasses::add<TfLI5130>(u"TfLI5130"_s);

namespace {

// One grid column. The field must match an alias in the select list of statement(), or the grid
// finds no data for it.
struct Column
{
    // Zero-terminated UTF-16 literals, as QString::fromUtf16 without a length needs them.
    const char16_t *field, *caption;
    int width;
    // False keeps the column in the grid but out of sight, and exportColumns() then leaves it out
    // of the file. GANDAT is such a column.
    bool shown = true;
};

// The list's columns in order; SNDNME is shown twice, the second time wider.
const Column kColumns[] = {
    {u"GIPDAEDSC", u"집하점", 90},       {u"BAEDAEDSC", u"배송점", 90},
    {u"INNEND", u"등록구분", 50},        {u"DAAJNG", u"박스타입", 50},
    {u"NEWCDE", u"원송장번호", 100},     {u"JNGCDE", u"최종스캔", 90},
    {u"DUNCDE", u"접수번호", 100},       {u"CHNCDE", u"연결송장번호", 100},
    {u"CUSCDE", u"거래처코드", 70},      {u"CUSNME", u"거래처명", 120},
    {u"WIPNME", u"요금구분", 60},        {u"PIKNME", u"픽업구분", 60},
    {u"SNDNME", u"송화인", 70},          {u"ADDDAT", u"접수일자", 70},
    {u"ENTNME", u"접수자", 80},          {u"JNGDAT", u"기표일자", 70},
    {u"GICDAT", u"사원출고일자", 80},    {u"GIWTIM", u"지점집하일자", 80},
    {u"JNGTIM", u"집하시간", 60},        {u"GANDAT", u"간선상차일", 70, false},
    {u"TRWDAT", u"TR입고일자", 70},      {u"BAEDAT", u"배송완료일", 70},
    {u"MIIDAT1", u"미집하일자", 70},     {u"MIIGBNDSC", u"미집하사유", 90},
    {u"REMARK", u"미집하 비고", 120},    {u"ORDCDE", u"주문번호", 110},
    {u"MEMNME", u"수화인", 80},          {u"OWNZIP", u"수화인우편번호", 60},
    {u"OWNAD1", u"수화인주소-1", 180},   {u"OWNAD2", u"수화인주소-2", 120},
    {u"OWNTEL", u"수화인전화번호", 100}, {u"MODTEL", u"수화인휴대폰", 100},
    {u"ITMOPT", u"옵션1", 100},          {u"ITMOP1", u"옵션2", 100},
    {u"ADMEMO", u"배송메모", 120},       {u"SNDZIP", u"송화인우편번호", 60},
    {u"SNDNME", u"송화인", 100},         {u"SNDAD1", u"송화인주소1", 180},
    {u"SNDAD2", u"송화인주소2", 120},    {u"SNDTEL", u"송화인전화번호", 100},
    {u"SNDMOD", u"송화인휴대폰", 100},   {u"BUNRUU", u"뷴류코드", 50},
    {u"REMAR1", u"문의내용", 150},       {u"REMAR2", u"처리내용", 150},
};

// Decides three things here: the customer condition, the masking of the sender, and whether a
// search without a customer is refused.
bool isCustomerUser()
{
    return gUserClass == u"거래처"_s;
}

} // namespace

TfLI5130::TfLI5130() : TSuperForm(u"LI5130"_s, u"반품픽업진행조회"_s)
{
    CA = addNavigator({FindB, Nick1B, CloseB});
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    CA->setDataSource(fKDM->db);

    // Sets up the search area SA with its date and customer fields, so it has to run before Label8
    // is placed in that area.
    addDateCustomerSearch(this, CA, 3, u"접수일자"_s, gLVLCDE);
    Label8 = new QLabel(SA);
    Label8->setObjectName(u"Label8"_s);
    SA->addWidget(Label8);
    body()->addWidget(SA);

    // The table holds plain literals, so they are converted to QString here, in table order, which
    // is also the grid's order.
    QList<tracking::ListColumn> cols;
    for (const Column &c : kColumns)
        cols.append({QString::fromUtf16(c.field), QString::fromUtf16(c.caption), c.width, c.shown});
    const tracking::GridArea g =
        tracking::addGridArea(this, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtListBox, tracking::listColumns(cols));
    DG = g.area;
    grd = g.grid;
    body()->addWidget(DG, 1);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI5130::grdDblClick);
    resize(1000, 650);
}

void TfLI5130::wf_InitForm()
{
    startDateCustomerSearch();
}

void TfLI5130::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5130::wf_Find_CA()
{
    wf_FindList();
}

// Reads the fields as they stand at the moment of the call. A parameter is inserted only next to
// the condition that names it, so text and parameters stay matched in each branch; a new condition
// has to do the same.
InquiryStatement TfLI5130::statement() const
{
    InquiryStatement s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)}};
    const bool customerUser = isCustomerUser();
    // A customer login is tied to its own code whatever the field holds; other logins use the
    // field, where empty means no customer condition.
    const QString customer = customerUser ? gCUSCDE : CUSCDE_SA->text();
    // A login below a top agency searches with the top agency's code, otherwise with its own.
    const QString agency = gTopSABUNN.isEmpty() ? gSABUNN : gTopSABUNN;
    QString condition;
    if (customerUser) {
        condition = u"AND A.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, customer);
    } else if (gUserClass == u"대리점"_s || gDPTCDE.startsWith(u'6')) {
        // The customer's sales agency must be the user's agency.
        if (!customer.isEmpty()) {
            condition = u"AND A.CUSCDE = :CUSCDE "_s;
            s.params.insert(u"CUSCDE"_s, customer);
        }
        // C is outer joined, but this condition on it drops pickups whose customer has no L003
        // row, since NULL never equals the agency.
        condition += u"AND C.BIZSAB = :AGENCY "_s;
        s.params.insert(u"AGENCY"_s, agency);
    } else if (!customer.isEmpty()) {
        condition = u"AND A.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, customer);
    }
    // Matches by prefix: a login level of 12 finds 12 and 1203 but not 21. An empty level adds no
    // condition.
    if (!gLVLCDE.isEmpty()) {
        condition += u"AND A.LVLCDE LIKE :LVLCDE "_s;
        s.params.insert(u"LVLCDE"_s, QString(gLVLCDE + u'%'));
    }
    using framework::lists::maskedNameSql;
    using framework::lists::maskedPhoneSql;
    // Masking is done in the SQL, so neither the grid nor the text file receives the full values
    // for a customer login. The aliases keep the plain field names, which lets the same columns
    // serve both variants.
    const QString sender = customerUser ? maskedNameSql(u"A.SNDNME"_s) + u" AS SNDNME, "_s +
                                              maskedPhoneSql(u"A.SNDTEL"_s) + u" AS SNDTEL, "_s +
                                              maskedPhoneSql(u"A.SNDMOD"_s) + u" AS SNDMOD"_s
                                        : u"A.SNDNME, A.SNDTEL, A.SNDMOD"_s;
    // W joins L111 to itself backwards: it is the waybill whose NEWCDE names this pickup, and its
    // number is shown as NEWCDE. E is the scan whose serial equals A.CODAMT. MIIDAT1 is filled
    // only while BAEDAT is empty, so a delivered pickup shows no non-pickup date; without an L222
    // row the comparison gives NULL and the date is empty too. COLCNT is a constant 0 that only
    // reserves the row number column.
    s.sql =
        u"SELECT 0 AS COLCNT, Q1.KORNME AS GIPDAEDSC, R1.KORNME AS BAEDAEDSC, A.INNEND, A.DAAJNG, "
        u"W.DUNCDE AS NEWCDE, E.JNGCDE, A.DUNCDE, A.CHNCDE, C.CUSCDE, C.CUSNME, T.CDENME AS WIPNME, "
        u"U.CDENME AS PIKNME, A.ADDDAT, "
        // An entry by a customer has no employee row: the customer's name then.
        u"IFNULL(NULLIF(X.KORNME, ''), Y.CUSNME) AS ENTNME, Z.JNGDAT, Q.SABDAT AS GICDAT, "
        u"Q.GIPDAT AS GIWTIM, "
        // The first pickup scan is the one with the lowest serial.
        u"(SELECT V.JNGTIM FROM L117 V WHERE V.DUNCDE = A.DUNCDE AND V.JNGNUM IN ('11', '25') "
        u"ORDER BY V.DUNSLN LIMIT 1) AS JNGTIM, "
        u"B.GANDAT, B.TRWDAT, Q.BAEDAT, IF(Q.BAEDAT = '', Q.MIGDAT, '') AS MIIDAT1, "
        u"S.CDENME AS MIIGBNDSC, Q.REMAR2 AS REMARK, A.ORDCDE, A.MEMNME, A.OWNZIP, A.OWNAD1, A.OWNAD2, "
        u"A.OWNTEL, A.MODTEL, A.ITMOPT, A.ITMOP1, A.ADMEMO, A.SNDZIP, A.SNDAD1, A.SNDAD2, A.BUNRUU, "
        u"D.CUSRMK AS REMAR1, D.RESRMK AS REMAR2, "_s +
        sender +
        u" FROM L111 A LEFT OUTER JOIN L110 B ON (B.DUNCDE = A.DUNCDE) "
        u"LEFT OUTER JOIN L003 C ON (C.CUSCDE = A.CUSCDE) "
        // One row per pickup: its latest completed C/S record.
        u"LEFT OUTER JOIN L114 D ON (D.DUNCDE = A.DUNCDE AND D.CSSGBN = '2' AND D.SLINEE = (SELECT "
        u"MAX(X.SLINEE) FROM L114 X WHERE X.DUNCDE = A.DUNCDE AND X.CSSGBN = '2')) "
        u"LEFT OUTER JOIN L222 Q ON (Q.ADDDAT = A.ADDDAT AND Q.DUNCDE = A.DUNCDE) "
        u"LEFT OUTER JOIN L101 Q1 ON (Q1.SABUNN = Q.YEADAE) "
        u"LEFT OUTER JOIN L101 R1 ON (R1.SABUNN = Q.SABUNN) "
        u"LEFT OUTER JOIN J104 S ON (S.JOBCDE = 'C-030' AND S.CDEKEY = Q.MIGGBN) "
        u"LEFT OUTER JOIN J104 T ON (T.JOBCDE = 'C-010' AND T.CDEKEY = A.WIPGBN) "
        u"LEFT OUTER JOIN J104 U ON (U.JOBCDE = 'C-008' AND U.CDEKEY = A.PIKCHK) "
        u"LEFT OUTER JOIN L111 W ON (W.NEWCDE = A.DUNCDE) "
        u"LEFT OUTER JOIN L101 X ON (X.SABUNN = A.ENTCDE) "
        u"LEFT OUTER JOIN L003 Y ON (Y.CUSCDE = A.ENTCDE) "
        // The first label scan: a label printed again is one waybill still.
        u"LEFT OUTER JOIN L117 Z ON (Z.DUNCDE = A.DUNCDE AND Z.DUNSLN = (SELECT MIN(Z0.DUNSLN) FROM L117 Z0 "
        u"WHERE Z0.DUNCDE = A.DUNCDE AND Z0.JNGNUM = '10')) "
        u"LEFT OUTER JOIN L117 E ON (E.DUNCDE = A.DUNCDE AND E.DUNSLN = A.CODAMT) "
        u"WHERE A.ADDDAT BETWEEN :FRMDAT AND :TOODAT "_s +
        condition +
        u"AND A.PIKCHK IN ('2', '3') "
        // The waybill key last: the export reads the list a page at a time.
        u"ORDER BY A.ADDDAT, A.CUSCDE, A.DUNCDE"_s;
    return s;
}

// Fills the grid and returns a count that wf_ExportText() relies on to decide whether to go on.
int TfLI5130::wf_FindList()
{
    if (isCustomerUser() && CUSCDE_SA->text().isEmpty()) {
        info(u"거래처를 입력하여 주세요.."_s);
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
        return -1;
    }
    const InquiryStatement s = statement();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this)) {
        // Rows of the previous search must not stay beside conditions that gave no result.
        grd->ClearAll();
        return -1;
    }
    const int rows = grd->SelectFromDB2(&SA_QRY);
    // Zero or less is reported as an empty result and returned as 0, which keeps -1 for a search
    // that did not run or failed.
    if (rows <= 0) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return 0;
    }
    return rows;
}

void TfLI5130::wf_Nick1_CA()
{
    const QString fileName = wf_AskExportFile();
    // An empty name means that no file was chosen, and nothing is searched or written.
    if (!fileName.isEmpty())
        wf_ExportText(fileName);
}

QString TfLI5130::wf_AskExportFile()
{
    return framework::lists::askExportFile(this, framework::lists::ExportFormat::Text);
}

// Takes the columns from the grid's attributes, so the file follows the grid's order, titles and
// visibility. SNDNME stands in the grid twice and is therefore written twice.
QList<ExportColumn> TfLI5130::exportColumns() const
{
    QList<ExportColumn> columns;
    const TkcGridColAttrs &attrs = grd->gridColAttrs();
    for (int c = 0; c < attrs.count(); ++c) {
        const TkcGridColAttr *attr = attrs.itemAt(c);
        if (!attr || !attr->Visible)
            continue;
        ExportColumn e{attr->FieldName, attr->Title, ExportColumn::Kind::Unquoted};
        // The statement delivers 0 for COLCNT, so the export has to number the rows itself. DUNCDE
        // is marked to be kept as text because it is an identifier, not a quantity.
        if (e.name == u"COLCNT"_s)
            e.kind = ExportColumn::Kind::RowNumber;
        else if (e.name == u"DUNCDE"_s)
            e.kind = ExportColumn::Kind::KeptText;
        columns << e;
    }
    return columns;
}

bool TfLI5130::wf_ExportText(const QString &fileName)
{
    // The file holds the data as it is now.
    const int rows = wf_FindList();
    // The search has already ended with -1 here, so this leaves without a second message about
    // missing data.
    if (rows < 0)
        return false;
    if (rows == 0) {
        info(u"저장할 자료가 없습니다."_s);
        return false;
    }
    // Built again from the same fields as the search just made. The ordering ends with the waybill
    // number, which pages of 5000 rows need to join without gaps.
    const InquiryStatement s = statement();
    const framework::lists::ExportSource source{fKDM->db, s.sql, s.params, 5000};
    gf_ShowStatus(u"자 료 생 성 중"_s, true);
    const auto result = framework::lists::exportText(
        source, exportColumns(), fileName, "windows-949", [this](qint64 written) {
            // Updates the label at rows 200, 400 and so on; doing it for each row would slow down
            // a long export.
            if (written % 200 != 0)
                return;
            Label8->setText(u"TXT파일 생성중..   "_s + QString::number(written));
            // Lets the label repaint while the loop runs, but holds back clicks and keys, so no
            // second search or export can start inside this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // The status and the progress text are removed before the result is looked at, so they
    // disappear after a failure as well.
    gf_ShowStatus(QString(), false);
    Label8->clear();
    if (!result.ok) {
        ShowMessageDlg(result.error, dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    info(u"저장되었습니다. "_s);
    return true;
}

void TfLI5130::grdDblClick()
{
    // The linked waybill, else the pickup's own number.
    const bool linked = !tracking::currentText(grd, u"CHNCDE"_s).isEmpty();
    tracking::openTrackingOfCurrent(grd, this, linked ? u"CHNCDE"_s : u"DUNCDE"_s);
}
