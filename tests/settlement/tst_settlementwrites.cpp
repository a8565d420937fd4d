// Every settlement screen that writes data, as a row of the two checks of
// tests/support/writesweep.h: a second edit of a saved row keeps what the
// first saved and every value the screen does not show; a command pressed
// twice writes what one press writes.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "settlement/tfle4999.h"
#include "settlement/tfle5000.h"
#include "settlement/tfle5003.h"
#include "settlement/tfle5023.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

// Lines of January 2027 with quotes in their remarks; commissions of 2028
// with fractional rates.
QStringList fixture()
{
    // Each row here is found again by fixed values further down: BALDAT 20270115 with BALSLN 3 in
    // costLines, JUKDAT 202801 with PX00001 in commissions. Change a key here and the matching
    // search range, where clause and cellEdit key must change with it. The backslashes belong to
    // C++ only, so the first remark is stored as 지급 "A".
    return {
        u"INSERT INTO L501 (BALDAT, BALSLN, CUSCDE, BALAMT, REMARK) VALUES ('20270115', 3, 'PX00001', 12000, "
        u"'지급 \"A\"')"_s,
        u"INSERT INTO L500 (BALDAT, BALSLN, CUSCDE, BALAMT, REMARK) VALUES ('20270115', 3, 'PX00001', 15000, "
        u"'청구 \"B\"')"_s,
        u"INSERT INTO L503 (BALDAT, BALSLN, CUSCDE, ORDQTY, BALAMT, REMARK) VALUES ('20270115', 3, "
        u"'PX00001', 3, "
        u"9000, '반품 \"C\"')"_s,
        u"INSERT INTO L010 (JUKDAT, CUSCDE, CUSDAN, BANDAN, BANSUU, GIPSAB, GIPSUR, GIPSUW, BIZSAB, BIZSUR, "
        u"BIZSUW, "
        u"BAESAB) VALUES ('202801', 'PX00001', 2500, 2000, 300, '', 3.25, 100, '22600008', 1.55, 50, '')"_s};
}

// ---- LE4999, LE5000, LE5003: cost lines ----

template <class S> StoredRow costLines(const QString &table)
{
    // The two edits touch different columns of the same row. For L501 the first turns BALAMT from
    // 12000 into 12500 and the second changes only REMARK, so a second save that wrote back the
    // amount first read would show 12000 again.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<S>(); },
            .find =
                [](TSuperForm *s) {
                    // static_cast makes no check at run time, so a screen passed as S has to
                    // derive from TfLE4999; grd and the search fields are reached through that
                    // type.
                    auto *c = static_cast<TfLE4999 *>(s);
                    leaveEntryRow(c);
                    // The range has to enclose the fixture's day, 20270115, or the row to edit is
                    // not listed.
                    retype(c->FRMDAT_SA, u"20270101"_s);
                    retype(c->TOODAT_SA, u"20270131"_s);
                    // A failing QVERIFY marks the test as failed but returns from this lambda
                    // only; the code that called it goes on.
                    QVERIFY(pressCommand(c, FindB));
                },
            .table = table,
            .where = u"BALDAT = '20270115' AND BALSLN = 3"_s,
            .first = cellEdit(&TfLE4999::grd, u"BALSLN"_s, u"3"_s, u"BALAMT"_s, u"12500"_s),
            .second = cellEdit(&TfLE4999::grd, u"BALSLN"_s, u"3"_s, u"REMARK"_s, u"두 번째 비고"_s)};
}

// ---- LE5023: monthly commissions ----

void listCommissions(TSuperForm *s)
{
    auto *c = static_cast<TfLE5023 *>(s);
    leaveEntryRow(c);
    retype(c->CUSCDE_SA1, u"PX00001"_s);
    // The year alone is typed, while the edits then look for the month 202801 in the grid.
    retype(c->FRMYMM_SA1, u"2028"_s);
    QVERIFY(pressCommand(c, FindB));
}

StoredRow commissions()
{
    // The second edit takes a fractional rate from 3.25 to 3.75, after the first took CUSDAN from
    // 2500 to 2600. Both pick the row by its month.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5023>(); },
            .find = listCommissions,
            .table = u"L010"_s,
            .where = u"JUKDAT = '202801' AND CUSCDE = 'PX00001'"_s,
            .first = cellEdit(&TfLE5023::grd, u"JUKDAT"_s, u"202801"_s, u"CUSDAN"_s, u"2600"_s),
            .second = cellEdit(&TfLE5023::grd, u"JUKDAT"_s, u"202801"_s, u"GIPSUR"_s, u"3.75"_s),
            .stamped = {}};
}

Press commissionRun()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5023>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *c = static_cast<TfLE5023 *>(s);
                    // The run has its own fields, CUSCDE_SA, FRMYMM_SA and TOOYMM_SA;
                    // listCommissions fills the ones ending in 1.
                    retype(c->CUSCDE_SA, u"PX00001"_s);
                    // A year for each round keeps the rounds apart: round 0 runs 2030 and round 1
                    // runs 2031. Both ends of the range get the same year, and the fixture's
                    // commission of 2028 stays outside it.
                    retype(c->FRMYMM_SA, QString::number(2030 + round));
                    retype(c->TOOYMM_SA, QString::number(2030 + round));
                },
            .press =
                [](TSuperForm *s, bool twice) {
                    auto *c = static_cast<TfLE5023 *>(s);
                    // Both branches hit the same button after the same preparation, so the number
                    // of clicks is the only difference between them.
                    if (twice)
                        doubleClick(c->RbButton2);
                    else
                        QTest::mouseClick(c->RbButton2, Qt::LeftButton);
                }};
}

QHash<QString, StoredRow> storedRows()
{
    // These names are also written out in presses, clickedRows and twoWindowRows, so a renamed row
    // has to be renamed there too.
    return {{u"LE4999 paid costs"_s, costLines<TfLE4999>(u"L501"_s)},
            {u"LE5000 billed costs"_s, costLines<TfLE5000>(u"L500"_s)},
            {u"LE5003 return settlements"_s, costLines<TfLE5003>(u"L503"_s)},
            {u"LE5023 commissions"_s, commissions()}};
}

QHash<QString, Press> presses()
{
    // The first four reuse the stored rows through editedTwice; the commission run edits no cell
    // and brings its own Press.
    return {{u"LE4999 paid costs"_s, editedTwice(costLines<TfLE4999>(u"L501"_s))},
            {u"LE5000 billed costs"_s, editedTwice(costLines<TfLE5000>(u"L500"_s))},
            {u"LE5003 return settlements"_s, editedTwice(costLines<TfLE5003>(u"L503"_s))},
            {u"LE5023 commissions"_s, editedTwice(commissions())},
            {u"LE5023 commission run"_s, commissionRun()}};
}

} // namespace

class tst_SettlementWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    // The leading :: is needed: inside the class the plain name finds this member first, and it
    // would call itself without end.
    QHash<QString, Press> presses() const override { return ::presses(); }
    QList<std::pair<QString, TNickName>> clickedRows() const override
    {
        return cancelAndSave({u"LE4999 paid costs"_s, u"LE5023 commissions"_s});
    }
    QStringList fixture() const override { return ::fixture(); }
    QList<TwoWindows> twoWindowRows() const override
    {
        // A paid amount 12000 read by both windows: 12500 saved first is never put back.
        return {{u"LE4999 paid costs"_s, u"12600"_s, u"다른 창 비고"_s, u"12700"_s, u"12000"_s},
                {u"LE5000 billed costs"_s, u"12600"_s, u"다른 창 비고"_s, u"12700"_s, u"12000"_s},
                {u"LE5003 return settlements"_s, u"12600"_s, u"다른 창 비고"_s, u"12700"_s, u"12000"_s},
                {u"LE5023 commissions"_s, u"2700"_s, u"3.50"_s, u"2800"_s, u"2500"_s}};
    }
};

// The moc output is included below the class because it needs the full class definition, which no
// header holds.
QTEST_MAIN(tst_SettlementWrites)
#include "tst_settlementwrites.moc"
