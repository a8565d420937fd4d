// The waybill screens that write data, as rows of the two checks of
// tests/support/writesweep.h: a second edit of a saved row keeps what the
// first saved and every value the screen does not show; a command pressed
// twice writes what one press writes. (The scan registrations' 등록확정 has
// its double click in tst_scanregistration; the completion, return, freight
// and manual-entry screens add their rows here as they are mended.)

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "waybills/tfle5162.h"
#include "waybills/tfle5227.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

// A number range whose customer the grid does not show; a return arrival of
// today with a surcharge in fractions and its settlement's box type and price,
// which the grid does not show either.
QStringList fixture()
{
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    return {
        u"INSERT INTO J126 (SABUNN, SLINEE, FRMSLN, TOOSLN, BULDAT, ENDCHK, FR1SLN, TO1SLN, CUSCDE) VALUES "
        u"('22600006', 7, 80000000000, 80000099999, '20260101', '사', 0, 0, 'PX00001')"_s,
        u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME, BOXTYP, BANDAN) "
        u"VALUES ('03', '555000009101', '%1', '1', 'PX00001', 500.50, '김\"보냄\"', '%1 09:00:00', 'B1', "
        u"1800), ('03', '555000009102', '%1', '1', 'PX00001', 0, '', '%1 09:01:00', '', 0)"_s.arg(today)};
}

// ---- LE5162: manual waybill ranges ----

void listRanges(TSuperForm *s)
{
    auto *r = static_cast<TfLE5162 *>(s);
    leaveEntryRow(r);
    retype(r->DUNCDE_SA, u"80000012345"_s);
    QVERIFY(pressCommand(r, FindB));
}

StoredRow ranges()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5162>(); },
            .find = listRanges,
            .table = u"J126"_s,
            .where = u"SABUNN = '22600006' AND SLINEE = 7"_s,
            .first = cellEdit(&TfLE5162::grd, u"SLINEE"_s, u"7"_s, u"TOOSLN"_s, u"80000088888"_s),
            .second = cellEdit(&TfLE5162::grd, u"SLINEE"_s, u"7"_s, u"ENDCHK"_s, u"N"_s)};
}

// ---- LE5227: return arrivals ----

void listArrivals(TSuperForm *s)
{
    auto *a = static_cast<TfLE5227 *>(s);
    leaveEntryRow(a);
    retype(a->BIZSAB_SA, u"22600008"_s);
    retype(a->DUNCDE_SA, u"555000009101"_s);
    QVERIFY(pressCommand(a, FindB));
    QCOMPARE(a->grd->RecordCount(), 1);
}

StoredRow arrivals()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5227>(); },
            .find = listArrivals,
            .table = u"M007"_s,
            .where = u"TAKCUS = '03' AND DUNCDE = '555000009101'"_s,
            .first = cellEdit(&TfLE5227::grd, u"DUNCDE"_s, u"555000009101"_s, u"SNDNME"_s, u"김보냄"_s),
            .second = cellEdit(&TfLE5227::grd, u"DUNCDE"_s, u"555000009101"_s, u"WIPGBN"_s, u"2"_s)};
}

QHash<QString, StoredRow> storedRows()
{
    return {{u"LE5162 manual waybill ranges"_s, ranges()}, {u"LE5227 return arrivals"_s, arrivals()}};
}

QHash<QString, Press> presses()
{
    return {{u"LE5162 manual waybill ranges"_s, editedTwice(ranges())},
            {u"LE5227 return arrivals"_s, editedTwice(arrivals())}};
}

} // namespace

class tst_WaybillsWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    QHash<QString, Press> presses() const override { return ::presses(); }
    QStringList fixture() const override { return ::fixture(); }
};

QTEST_MAIN(tst_WaybillsWrites)
#include "tst_waybillswrites.moc"
