// The waybill screens that write data, as rows of the checks of
// tests/support/writesweep.h: a second edit of a saved row keeps what the
// first saved and every value the screen does not show; a command pressed
// twice writes what one press writes; 취소 and 저장 clicked while a cell is
// edited cancel or save it. (The scan registrations' 등록확정 has its double
// click in tst_scanregistration; the waybill entry screens, LE5138 and LE5161
// among them, have both checks in tst_waybillentry.)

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
#include "waybills/tfle5127.h"
#include "waybills/tfle5162.h"
#include "waybills/tfle5227.h"
#include "waybills/tfte5014.h"
#include "waybills/tfte5017.h"

#include <QTabWidget>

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
        u"1800), ('03', '555000009102', '%1', '1', 'PX00001', 0, '', '%1 09:01:00', '', 0)"_s.arg(today),
        // A delivery of 강남대리점 picked up on 2025-01-07, not completed yet: the grid shows its
        // dispatch employee, as no delivery employee is set.
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME, OWNADD, REVCON, REMARK) VALUES "
        u"('20250107', '600000009001', 'PX00001', '1', '20250107', '김수신', '서울 강남구 \"1\"', '01', '이전')"_s,
        u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, WIPDAT, SACSAB, BAESAB, BAEDAE, REVCON, REMARK) "
        u"VALUES "
        u"('20250107', '600000009001', '22600006', '20250107', '20250108', '32600001', '', '', '01', '이전')"_s,
        // A return request taken by 강남대리점 on 2026-12-17, picked up on 2026-12-18 (after the closing).
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, SNDNME, SNDADD) VALUES "
        u"('20261215', '610000009001', 'PX00002', '2', '20261218', '박반품', '서울 강남구 역삼로 2')"_s,
        // The grid shows its dispatch employee, as no pickup employee is set.
        u"INSERT INTO L222 (ADDDAT, DUNCDE, YEADAT, YEADAE, GIPDAT, GIPDAE, GICSAB, GIPSAB, REMAR2) VALUES "
        u"('20261215', '610000009001', '20261217', '22600006', '20261218', '22600006', '32600001', '', '이전')"_s,
        // A waybill whose freight information is corrected.
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNAD1, OWNAD2, OWNADD, ITMOPT, "
        u"ORDNME, ENTTME, ORDQTY) VALUES ('20261201', '380000009001', 'PX00001', 998, 1, '김수취', '서울 "
        u"중구', "
        u"' 3층', '서울 중구 3층', '원래옵션', '원래주문처', '20261201 10:00:00', 1)"_s,
        u"INSERT INTO L222 (ADDDAT, DUNCDE) VALUES ('20261201', '380000009001')"_s};
}

// ---- TE5014 and TE5017: delivery and return completion ----

// The progress row of a waybill listed by the agency 22600006 for the day,
// edited in the field first and then in second (field=value); the waybill's
// row takes the mirrored columns.
template <class S>
StoredRow completion(const QString &number, const QString &day, const QString &first, const QString &second,
                     const QString &stamp, const QStringList &mirrored)
{
    const auto edit = [number](const QString &fieldValue) {
        return cellEdit(&S::grd, u"DUNCDE"_s, number, fieldValue.section(u'=', 0, 0),
                        fieldValue.section(u'=', 1));
    };
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<S>(); },
            .find =
                [day](TSuperForm *s) {
                    auto *c = static_cast<S *>(s);
                    c->DAESAB_SA->setText(u"22600006"_s);
                    c->FRMDAT_SA->setText(day);
                    c->TOODAT_SA->setText(day);
                    c->FRMDAT_SA->setFocus();
                    QVERIFY(pressCommand(c, FindB));
                    QCOMPARE(c->grd->RecordCount(), 1);
                },
            .table = u"L222"_s,
            .where = u"DUNCDE = '"_s + number + u'\'',
            .first = edit(first),
            .second = edit(second),
            .stamped = {stamp},
            .alsoWritten = {{u"L111"_s, u"DUNCDE = '"_s + number + u'\'', mirrored}}};
}

StoredRow deliveries()
{
    return completion<TfTE5014>(u"600000009001"_s, u"20250107"_s, u"REMARK=문앞"_s, u"REVMAN=김경비"_s,
                                u"DATETM"_s, {u"REMARK"_s, u"REVMAN"_s, u"DATETM"_s});
}

StoredRow returns()
{
    return completion<TfTE5017>(u"610000009001"_s, u"20261217"_s, u"REMAR2=경비실"_s, u"GIPDAT=20261219"_s,
                                u"MIGDTM"_s, {u"GIPDAT"_s});
}

// ---- LE5127: freight information correction ----

void findFreight(TSuperForm *s)
{
    auto *c = static_cast<TfLE5127 *>(s);
    c->pc->setCurrentIndex(1);
    retype(c->DUNCDE_SA, u"380000009001"_s);
    QVERIFY(pressCommand(c, FindB));
    QCOMPARE(c->grd->RecordCount(), 1);
}

StoredRow freight()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5127>(); },
            .find = findFreight,
            .table = u"L111"_s,
            .where = u"DUNCDE = '380000009001'"_s,
            .first = cellEdit(&TfLE5127::grd, u"DUNCDE"_s, u"380000009001"_s, u"MEMNME"_s, u"김받음"_s),
            .second = cellEdit(&TfLE5127::grd, u"DUNCDE"_s, u"380000009001"_s, u"ORDNME"_s, u"새주문처"_s),
            .stamped = {u"DATETM"_s}};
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
    return {{u"LE5162 manual waybill ranges"_s, ranges()},
            {u"LE5227 return arrivals"_s, arrivals()},
            {u"TE5014 delivery completion"_s, deliveries()},
            {u"TE5017 return completion"_s, returns()},
            {u"LE5127 freight correction"_s, freight()}};
}

QHash<QString, Press> presses()
{
    return {{u"LE5162 manual waybill ranges"_s, editedTwice(ranges())},
            {u"LE5227 return arrivals"_s, editedTwice(arrivals())},
            {u"TE5014 delivery completion"_s, editedTwice(deliveries())},
            {u"TE5017 return completion"_s, editedTwice(returns())},
            {u"LE5127 freight correction"_s, editedTwice(freight())}};
}

} // namespace

class tst_WaybillsWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    QHash<QString, Press> presses() const override { return ::presses(); }
    QStringList fixture() const override { return ::fixture(); }
    QList<std::pair<QString, TNickName>> clickedRows() const override
    {
        // LE5227 offers no 취소.
        return cancelAndSave({u"LE5127 freight correction"_s, u"LE5162 manual waybill ranges"_s,
                              u"TE5014 delivery completion"_s, u"TE5017 return completion"_s}) +
               QList<std::pair<QString, TNickName>>{{u"LE5227 return arrivals"_s, SaveB}};
    }
};

QTEST_MAIN(tst_WaybillsWrites)
#include "tst_waybillswrites.moc"
