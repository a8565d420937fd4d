// The entry grids of the waybill screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it.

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
    return sql;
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
                    typeField(d->DAESAB_SA, u"22600006"_s);
                    typeField(d->FRMDAT_SA, u"20250109"_s);
                    retypeText(d->TOODAT_SA, u"20250109"_s);
                    QVERIFY(pressCommand(d, FindB));
                    QCOMPARE(d->grd->RecordCount(), 2);
                    clickCell(d->grd, d->grd->FindCi(u"BAECDE"_s), 1);
                    QTRY_VERIFY(QApplication::focusWidget() != d->grd &&
                                d->grd->isAncestorOf(QApplication::focusWidget()));
                    typeIntoFocus(u"01"_s);
                },
            .refusal = u"배송사원을 입력하여 주세요"_s};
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
        return {{u"TE5014"_s, deliveries()}, {u"LE5162"_s, ranges()}};
    }
    QStringList fixture() const override { return ::fixture(); }
};

QTEST_MAIN(tst_WaybillsEntryGrids)
#include "tst_waybillsentrygrids.moc"
