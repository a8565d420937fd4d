// Every customer screen that writes data, as a row of the two checks of
// tests/support/writesweep.h: a second edit of a saved row keeps what the
// first saved and every value the screen does not show, also in the rows it
// writes beside it; a command pressed twice writes what one press writes.

#include "customers/tflb5201.h"
#include "customers/tfle1117.h"
#include "customers/tfle1120.h"
#include "customers/tfle5020.h"
#include "customers/tfue4010w.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

// PX00001 reads its order files with the item separator "$", which the
// matching master set; PX00002 has one sender title.
QStringList fixture()
{
    // The L003 columns get recognisable values, so a save that blanks or rewrites one of them
    // shows up. TAXMAN holds plain double quotes, which the customer master would store as
    // full-width ones if they were typed.
    return {u"UPDATE L004 SET GUUMSK = '$' WHERE CUSCDE = 'PX00001'"_s,
            u"UPDATE L003 SET CUSFAX = '02-3142-9999', BANZIP = '04524', LVLCDE = '0101', TAXMAN = '\"담당\" "
            u"김', "
            u"EXTNME = 'HANBIT' WHERE CUSCDE = 'PX00001'"_s};
}

// ---- LE5020: the customer master ----

void listCustomer(TSuperForm *s)
{
    auto *c = static_cast<TfLE5020 *>(s);
    retype(c->CUSCDE_SA, u"PX00001"_s);
    QVERIFY(pressCommand(c, FindB));
    // Confirms that the record is on the screen before an edit is typed, so a search that found
    // nothing is not mistaken for a lost edit.
    QCOMPARE(c->CUSCDE_MR->text(), u"PX00001"_s);
}

// The two edits go to different columns of one L003 row, so the second save must leave the new
// CUSTEL alone. L004 is watched as well, and the options screen then has to show the stored
// telephone.
StoredRow customerMaster()
{
    return {
        .open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5020>(); },
        .find = listCustomer,
        .table = u"L003"_s,
        .where = u"CUSCDE = 'PX00001'"_s,
        .first = {.column = u"CUSTEL"_s, .value = u"02-3142-0100"_s, .type = typedInto(&TfLE5020::CUSTEL_MR)},
        // A typed double quote is kept as the full-width one.
        .second = {.column = u"ITMNME"_s,
                   .value = u"주방\"용품\""_s,
                   .type = typedInto(&TfLE5020::ITMNME_MR),
                   .stored = u"주방＂용품＂"_s},
        .alsoKept = {{u"L004"_s, u"CUSCDE = 'PX00001'"_s}},
        .readers =
            [](ScreenFixture &f, const Row &row) {
                // The options screen shows the telephone it writes back.
                auto *o = f.open<TfLB5201>();
                retype(o->CUSCDE_SA, u"PX00001"_s);
                QVERIFY(pressCommand(o, FindB));
                QCOMPARE(o->CUSTEL_SA->text(), row.value(u"CUSTEL"_s));
            }};
}

// ---- LE1120: sender titles ----

void listTitles(TSuperForm *s, const QString &customer)
{
    auto *t = static_cast<TfLE1120 *>(s);
    // The grid may still stand in its new row, so that row is left before the customer is typed
    // and the search pressed.
    leaveEntryRow(t);
    retype(t->CUSCDE_SA, customer);
    QVERIFY(pressCommand(t, FindB));
}

// Edits the grid's first row by position, which is enough because PX00002 has one title. The field
// name is captured by copy, since the lambda runs after this function has returned. The cell must
// get the focus first, as typeInCell is given only the grid and the text.
Edit titleCell(const QString &field, const QString &value)
{
    return {.column = field, .value = value, .type = [field](TSuperForm *s, const QString &v) {
                auto *t = static_cast<TfLE1120 *>(s);
                focusCell(t->grd, t->grd->FindCi(field), 1);
                typeInCell(t->grd, v);
            }};
}

// The row is selected by customer alone: SNDCDE changes when a title is edited, so a condition on
// the old code would no longer find it.
StoredRow senderTitles()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1120>(); },
            .find = [](TSuperForm *s) { listTitles(s, u"PX00002"_s); },
            .table = u"L008"_s,
            .where = u"CUSCDE = 'PX00002'"_s,
            .first = titleCell(u"SNDNME"_s, u"누리 본사"_s),
            .second = titleCell(u"SNDTEL"_s, u"02-555-0003"_s),
            .stamped = {u"SNDCDE"_s}}; // an edited title moves to the next code
}

// ---- LB5201: a customer's options ----

void listOptions(TSuperForm *s)
{
    auto *o = static_cast<TfLB5201 *>(s);
    retype(o->CUSCDE_SA, u"PX00001"_s);
    QVERIFY(pressCommand(o, FindB));
}

// Mirrors customerMaster: here L004 is edited and L003 watched, because this screen also writes
// the customer's telephone back. It saves with Nick1B, which is why the save step is given
// explicitly.
StoredRow customerOptions()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLB5201>(); },
            .find = listOptions,
            .table = u"L004"_s,
            .where = u"CUSCDE = 'PX00001'"_s,
            .first = {.column = u"ITMRMK"_s, .value = u"취급주의"_s, .type = typedInto(&TfLB5201::ITMRMK_MR)},
            .second = {.column = u"MUKAMT"_s, .value = u"60000"_s, .type = typedInto(&TfLB5201::MUKAMT_SA)},
            .stamped = {u"EXLGBN"_s, u"AMTPRN"_s, u"GAEPRN"_s}, // the options screen always stores these
            .alsoKept = {{u"L003"_s, u"CUSCDE = 'PX00001'"_s}},
            .save = [](TSuperForm *s) { QVERIFY(pressCommand(s, Nick1B)); }};
}

// ---- UE4010W: box-type prices ----

StoredRow boxPrices()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * {
                auto *prices = f.open<TfUE4010W>();
                prices->gCUSCDE = u"PX00001"_s; // as the customer master opens it
                return prices;
            },
            .find =
                [](TSuperForm *s) {
                    // No customer is typed here, so gCUSCDE must already have been set when the
                    // screen was opened.
                    leaveEntryRow(s);
                    QVERIFY(pressCommand(s, FindB));
                },
            .table = u"HJCHKAMT"_s,
            .where = u"CUSCDE = 'PX00001' AND HJBOXT = 'C'"_s,
            .first = cellEdit(&TfUE4010W::grd, u"HJBOXT"_s, u"C"_s, u"SINDAN"_s, u"3100"_s),
            .second = cellEdit(&TfUE4010W::grd, u"HJBOXT"_s, u"C"_s, u"BANDAN"_s, u"2600"_s)};
}

// ---- LE1117: layout types ----

StoredRow layoutTypes()
{
    // The edited cell's row is named by its CUSSLN of 1, the same key as in the where condition;
    // the two must be changed together. REMARK has no separate stored text, unlike ITMNME in
    // customerMaster, so its double quotes are expected back as typed.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1117>(); },
            .find =
                [](TSuperForm *s) {
                    auto *l = static_cast<TfLE1117 *>(s);
                    leaveEntryRow(l);
                    retype(l->CUSCDE_SA, u"PX00001"_s);
                    QVERIFY(pressCommand(l, FindB));
                },
            .table = u"J117"_s,
            .where = u"CUSCDE = 'PX00001' AND CUSSLN = 1"_s,
            .first = cellEdit(&TfLE1117::grd, u"CUSSLN"_s, u"1"_s, u"LAYNME"_s, u"스마트 스토어"_s),
            .second = cellEdit(&TfLE1117::grd, u"CUSSLN"_s, u"1"_s, u"REMARK"_s, u"\"네이버\" 양식"_s)};
}

// Prepares a new title but does not save it, leaving that to the press under test. The round
// number goes into the name, so round 1 types 새 타이틀 1 and titles of different rounds can be told
// apart.
Press newTitle()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1120>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *t = static_cast<TfLE1120 *>(s);
                    listTitles(s, u"PX00001"_s);
                    QVERIFY(pressCommand(t, NewB));
                    // Taken right after NewB, while the cursor is in the new row; the three cells
                    // below are then addressed by this number.
                    const int row = t->grd->CurrentDataRow();
                    for (const auto &[field, value] :
                         {std::pair{u"SNDNME"_s, u"새 타이틀 %1"_s.arg(round)},
                          std::pair{u"SNDAD1"_s, u"서울"_s}, std::pair{u"SNDTEL"_s, u"02-000-0000"_s}}) {
                        focusCell(t->grd, t->grd->FindCi(field), row);
                        typeInCell(t->grd, value);
                    }
                }};
}

Press newLayoutType()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1117>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *l = static_cast<TfLE1117 *>(s);
                    retype(l->CUSCDE_SA, u"PX00001"_s);
                    QVERIFY(pressCommand(l, FindB));
                    // The focus is still outside the grid after the search, and the new row is
                    // meant for the grid. No cell is chosen afterwards, so the typing relies on
                    // NewB leaving the cursor on the cell to be filled.
                    l->grd->setFocus();
                    QVERIFY(pressCommand(l, NewB));
                    typeInCell(l->grd, u"새 양식 %1"_s.arg(round));
                }};
}

// These names are repeated in clickedRows and twoWindowRows below, so a renamed row has to be
// renamed there too.
QHash<QString, StoredRow> storedRows()
{
    return {{u"LE5020 customer master"_s, customerMaster()},
            {u"LE1120 sender titles"_s, senderTitles()},
            {u"LB5201 options"_s, customerOptions()},
            {u"UE4010W box-type prices"_s, boxPrices()},
            {u"LE1117 layout types"_s, layoutTypes()}};
}

// Screens that edit an existing row reuse their StoredRow through editedTwice; the two new-row
// entries are there because a second insert would leave an additional row. For LB5201 the command
// has to match the Nick1B of its save step.
QHash<QString, Press> presses()
{
    return {{u"LE5020 customer master"_s, editedTwice(customerMaster())},
            {u"LE1120 new sender title"_s, newTitle()},
            {u"LB5201 options"_s, editedTwice(customerOptions(), Nick1B)},
            {u"UE4010W box-type prices"_s, editedTwice(boxPrices())},
            {u"LE1117 new layout type"_s, newLayoutType()}};
}

} // namespace

class tst_CustomersWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    // The :: reaches the free function above; without it the override would call itself without
    // end.
    QHash<QString, Press> presses() const override { return ::presses(); }
    QList<std::pair<QString, TNickName>> clickedRows() const override
    {
        return cancelAndSave({u"LE5020 customer master"_s, u"UE4010W box-type prices"_s});
    }
    QStringList fixture() const override { return ::fixture(); }
    QList<TwoWindows> twoWindowRows() const override
    {
        // After the row's name come four values: the first, third and fourth suit the column of
        // its first edit, the second that of its second edit. For UE4010W, 3200, 3300 and 3400 are
        // SINDAN prices and 2700 a BANDAN price. They differ from one another and from the values
        // in storedRows, so a stored value shows which edit it came from.
        return {{u"LE5020 customer master"_s, u"02-3142-0200"_s, u"생활용품"_s, u"02-3142-0300"_s,
                 u"02-3142-0400"_s},
                // An edited title moves to the next code: the other window's row is gone under its own.
                {u"LE1120 sender titles"_s, u"누리 지사"_s, u"02-555-0004"_s, u"누리 물류"_s, u"누리 센터"_s,
                 true},
                {u"LB5201 options"_s, u"파손주의"_s, u"70000"_s, u"냉장보관"_s, u"직립보관"_s},
                {u"UE4010W box-type prices"_s, u"3200"_s, u"2700"_s, u"3300"_s, u"3400"_s},
                {u"LE1117 layout types"_s, u"오픈 마켓"_s, u"다른 창 비고"_s, u"자사몰"_s, u"도매몰"_s}};
    }
};

// The screens are widgets, so this needs the full application object, not the guiless one.
QTEST_MAIN(tst_CustomersWrites)
#include "tst_customerswrites.moc"
