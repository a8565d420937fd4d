// The entry grids of the waybill screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it (their cursors stand on codes and dates, which
// take no typing check).

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "platform/sqlquote.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"
#include "waybills/tfle5162.h"
#include "waybills/tfte5014.h"
#include "waybills/tfte5017.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// Two waybills of 강남대리점 picked up on 2025-01-09 that no delivery employee carries yet.
QStringList fixture()
{
    QStringList sql;
    for (const QString number : {u"600000057001"_s, u"600000057002"_s})
        sql << sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME, OWNADD, BAECDE, "
                         u"BAEDAT, REVCON, REMARK) VALUES ('20250109', %s, 'PX00001', '1', '20250109', "
                         u"'김수신', '서울특별시 강남구 테헤란로 1', '', '', '01', '')"_s,
                         {number})
            << sqlFormat(u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, WIPDAT, BAECDE, BAEDAT, MIIDAT, "
                         u"BAESAB, BAEDAE, REVCON, REMARK) VALUES ('20250109', %s, '22600006', '20250109', "
                         u"'20250109', '', '', '', '', '', '01', '')"_s,
                         {number});
    // Two return requests 강남대리점 took on 2025-01-10, not picked up yet.
    for (const QString number : {u"610000057001"_s, u"610000057002"_s})
        sql << sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, SNDNME, SNDADD) VALUES "
                         u"('20250105', %s, 'PX00002', '2', '', '박반품', '서울특별시 강남구 역삼로 2')"_s,
                         {number})
            << sqlFormat(
                   u"INSERT INTO L222 (ADDDAT, DUNCDE, YEADAT, YEADAE, GIPDAT, GIPDAE, GIPSAB, MIGGBN, "
                   u"MIGDAT, REMAR2) VALUES ('20250105', %s, '20250110', '22600006', '', '22600006', '', "
                   u"'', '', '')"_s,
                   {number});
    return sql;
}

// Searched by 강남대리점 for the day, as the user fills the search fields.
template <class S> void searchDay(S *s, const QString &day)
{
    typeField(s->DAESAB_SA, u"22600006"_s);
    typeField(s->FRMDAT_SA, day);
    retypeText(s->TOODAT_SA, day);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 2);
}

// Types into the first row's cell of the field, its editor left open.
void typeIntoFirstRow(TktGrid *g, const QString &field, const QString &text)
{
    clickCell(g, g->FindCi(field), 1);
    QTRY_VERIFY(QApplication::focusWidget() != g && g->isAncestorOf(QApplication::focusWidget()));
    typeIntoFocus(text);
}

// The day's deliveries: 01 typed into the first one's 배송구분, its editor left open.
Screen deliveries()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTE5014>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfTE5014 *>(s)->grd; },
            .search = {},
            .typed = {},
            .refusable =
                [](TSuperForm *s) {
                    auto *d = static_cast<TfTE5014 *>(s);
                    searchDay(d, u"20250109"_s);
                    typeIntoFirstRow(d->grd, u"BAECDE"_s, u"01"_s);
                },
            .refusal = u"배송사원을 입력하여 주세요"_s};
}

// The day's return requests: a pickup date typed into the first one without its employee.
Screen returns()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTE5017>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfTE5017 *>(s)->grd; },
            .search = {},
            .typed = {},
            .refusable =
                [](TSuperForm *s) {
                    auto *r = static_cast<TfTE5017 *>(s);
                    searchDay(r, u"20250110"_s);
                    typeIntoFirstRow(r->grd, u"GIPDAT"_s, u"20261215"_s);
                },
            .refusal = u"(미)집하사원을 입력하세요."_s};
}

// The range that holds a waybill number: its employee typed away.
Screen ranges()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5162>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE5162 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *r = static_cast<TfLE5162 *>(s);
                    retypeText(r->DUNCDE_SA, u"40000000005"_s);
                    QVERIFY(pressCommand(r, FindB));
                }};
}

} // namespace

class tst_WaybillsEntryGrids : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override
    {
        return {{u"TE5014"_s, deliveries()}, {u"TE5017"_s, returns()}, {u"LE5162"_s, ranges()}};
    }
    QStringList fixture() const override { return ::fixture(); }
};

QTEST_MAIN(tst_WaybillsEntryGrids)
#include "tst_waybillsentrygrids.moc"
