/*
 * Lists the rows of table J127 in a read-only grid, either all of them or just those whose number
 * range holds a typed waybill number. The constructor builds the command bar, the input field and
 * the grid columns; wf_Find_CA checks the input, opens the query and hands the dataset to fill.
 * fill gathers the rows in memory before it touches the grid, and its result tells wf_Find_CA
 * whether it met an unreadable row. Grid cells are addressed by column name, so the names in the
 * constructor and in fill must stay the same.
 */
#include "tfti1010.h"

#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "unboundview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfTI1010>(u"TfTI1010"_s);

namespace {

using Column = shell::UnboundView::Column;
using Kind = shell::UnboundView::Kind;

// A block bound as stored ("123-4567-8901" or "12345678901") read as a number.
std::optional<qint64> boundNumber(const QString &stored)
{
    // toLongLong clears ok for empty text, letters or an overflow, so the caller gets nullopt
    // instead of a 0 that would pass for a real bound.
    bool ok = false;
    const qint64 n = gf_DelString(stored, u"-"_s).trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

bool allDigits(const QString &text)
{
    // all_of is true for an empty range, so the empty test is needed: an input of "-" has nothing
    // left once the dashes are gone and must be refused.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

TfTI1010::TfTI1010() : TSuperForm(u"TI1010"_s, u"외부연계송장체번정보"_s)
{
    CA = addNavigator({FindB});
    CA->setDataSource(fKDM->db);

    auto *label = new QLabel(u"운송장번호"_s, this);
    DUNCDE_SA = new QLineEdit(this);
    DUNCDE_SA->setObjectName(u"DUNCDE_SA"_s);
    DUNCDE_SA->setMaxLength(30);
    DUNCDE_SA->setMinimumWidth(180);
    label->setBuddy(DUNCDE_SA);
    body()->addLayout(Row{label, DUNCDE_SA, Stretch{}}.create());

    cxGrid2TableView1 = new shell::UnboundView(this);
    cxGrid2TableView1->setObjectName(u"cxGrid2TableView1"_s);
    cxGrid2TableView1->addColumn({u"COLCNT"_s, u"행번"_s, 40, Kind::Amount});
    cxGrid2TableView1->addColumn({u"USECHK"_s, u"사용여부"_s, 50, Kind::Check});
    cxGrid2TableView1->addColumn({u"CUSCDE"_s, u"업체코드"_s, 70});
    cxGrid2TableView1->addColumn({u"CUSNME"_s, u"업체명"_s, 100});
    cxGrid2TableView1->addColumn({u"STANUM"_s, u"FROM"_s, 100});
    cxGrid2TableView1->addColumn({u"ENDNUM"_s, u"TO"_s, 100});
    // What is left of a block, 0 too, is shown.
    cxGrid2TableView1->addColumn({u"JANNUM"_s, u"잔여송장"_s, 100, Kind::Amount, Qt::AlignRight, u"#,##0"_s});
    cxGrid2TableView1->addColumn({u"MEMTXT"_s, u"내역 "_s, 300});
    body()->addWidget(cxGrid2TableView1, 1);
    resize(960, 560);
}

// A plain window: no command keys, no Enter moves, no help key.
void TfTI1010::FormKeyDown(QObject *, int &, Qt::KeyboardModifiers) {}
void TfTI1010::FormKeyPress(QObject *, QChar &) {}
void TfTI1010::FormShow(QObject *) {}

void TfTI1010::wf_Find_CA()
{
    TXDataset q(fKDM->db);
    QString sql =
        u"  SELECT 0 AS  COLCNT, A.*                       FROM J127 A                                  "_s;
    // A blank field adds no WHERE clause and lists the whole table. Otherwise the dashes go before
    // the cut, so that 11 counts digits only: "1234-5678-9012" becomes "123456789012" and then
    // "12345678901".
    if (!DUNCDE_SA->text().trimmed().isEmpty()) {
        // The bounds hold the number without its check digit: its first 11 digits.
        const QString number = gf_DelString(DUNCDE_SA->text(), u"-"_s).trimmed().left(11);
        if (!allDigits(number)) {
            ShowMessageDlg(u"운송장번호는 숫자로 입력하세요."_s, dkError, {dlgOK}, this, windowTitle());
            return;
        }
        // Bound as a number, so that the database compares numbers.
        sql +=
            u"  WHERE (replace(A.STANUM,'-','') <= :DUNCDE ) and (replace(A.ENDNUM,'-','') >= :DUNCDE )  "_s;
        q.setParam(u"DUNCDE"_s, number.toLongLong());
    }
    q.setSQL(sql);
    // On a failed query fill is not reached, so the grid keeps the rows of the previous search.
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (!fill(q))
        ShowMessageDlg(u"송장번호 대역에 숫자가 아닌 값이 있어 목록을 다 채우지 못했습니다."_s, dkError,
                       {dlgOK}, this, windowTitle());
}

bool TfTI1010::fill(TXDataset &q)
{
    struct Block
    {
        qint64 no;
        QString cuscde, cusnme, stanum, endnum, memtxt;
        bool used;
        qint64 left;
    };
    std::vector<Block> blocks;
    bool complete = true;
    for (q.First(); !q.Eof(); q.Next()) {
        bool ok = false;
        Block b;
        b.no = q.FieldByName(u"DATANO"_s).AsString().trimmed().toLongLong(&ok);
        b.stanum = q.FieldByName(u"STANUM"_s).AsString();
        b.endnum = q.FieldByName(u"ENDNUM"_s).AsString();
        const std::optional<qint64> from = boundNumber(b.stanum);
        const std::optional<qint64> to = boundNumber(b.endnum);
        // The first row with an unreadable DATANO or bound ends the loop; the rows gathered before
        // it are still shown, and the false result makes the caller report the gap.
        if (!ok || !from || !to) {
            complete = false;
            break;
        }
        b.cuscde = q.FieldByName(u"CUSCDE"_s).AsString();
        b.cusnme = q.FieldByName(u"CUSNME"_s).AsString();
        b.memtxt = q.FieldByName(u"MEMTXT"_s).AsString();
        b.used = q.FieldByName(u"USECHK"_s).AsString() == u"Y"_s;
        // Both optionals hold a value here, as checked above. Bounds of 1000 and 1500 give 500,
        // equal bounds give 0.
        b.left = *to - *from;
        blocks.push_back(b);
    }
    // Stable, so rows with the same DATANO keep the order of the query. A list cut short stays in
    // query order.
    if (complete)
        std::stable_sort(blocks.begin(), blocks.end(),
                         [](const Block &a, const Block &b) { return a.no < b.no; });

    shell::UnboundView *v = cxGrid2TableView1;
    // Painting is held back while the cells are filled one by one; it must be switched on again
    // before returning.
    v->setUpdatesEnabled(false);
    v->setRecordCount(int(blocks.size()));
    const int colcnt = v->FindColumn(u"COLCNT"_s);
    for (int i = 0; i < int(blocks.size()); ++i) {
        const Block &b = blocks[size_t(i)];
        // The row number column shows DATANO, not the constant 0 that the query selects as COLCNT.
        v->setAmount(i, colcnt, double(b.no));
        v->setText(i, v->FindColumn(u"CUSCDE"_s), b.cuscde);
        v->setText(i, v->FindColumn(u"CUSNME"_s), b.cusnme);
        v->setCheck(i, v->FindColumn(u"USECHK"_s), b.used);
        v->setText(i, v->FindColumn(u"STANUM"_s), b.stanum);
        v->setText(i, v->FindColumn(u"ENDNUM"_s), b.endnum);
        v->setAmount(i, v->FindColumn(u"JANNUM"_s), double(b.left));
        v->setText(i, v->FindColumn(u"MEMTXT"_s), b.memtxt);
    }
    v->setUpdatesEnabled(true);
    return complete;
}
