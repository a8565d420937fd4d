// The entry grids of the customer screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it, and a value typed at the cursor after the search
// (where the cursor stands on text).

#include "customers/tfle1117.h"
#include "customers/tfle1120.h"
#include "customers/tfue4010w.h"
#include "framework/areas/tkcpopedit.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// PX00002's sender titles: the search puts the cursor and the focus on the first one's name.
Screen senderTitles()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1120>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE1120 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *t = static_cast<TfLE1120 *>(s);
                    typeField(t->CUSCDE_SA, u"PX00002"_s);
                    QVERIFY(pressCommand(t, FindB));
                },
            .typed = [](int n) -> QString { return u"누리 타이틀 %1"_s.arg(n); }};
}

// PX00001's layout types.
Screen layoutTypes()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1117>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE1117 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *l = static_cast<TfLE1117 *>(s);
                    // F2 in the field: Tab would go on into the empty grid, which then takes a new row.
                    retypeText(l->CUSCDE_SA, u"PX00001"_s);
                    QVERIFY(pressCommand(l, FindB));
                },
            .typed = [](int n) -> QString { return u"양식 %1"_s.arg(n); }};
}

// PX00001's box-type prices, as the customer master opens the screen.
Screen boxPrices()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * {
                auto *prices = f.open<TfUE4010W>();
                prices->gCUSCDE = u"PX00001"_s;
                return prices;
            },
            .grid = [](TSuperForm *s) { return static_cast<TfUE4010W *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    // It opens in the empty grid's new row: Esc leaves it for the search.
                    if (!commandOffered(s, FindB))
                        QVERIFY(pressCommand(s, CancelB));
                    QVERIFY(pressCommand(s, FindB));
                }};
}

} // namespace

class tst_CustomersEntryGrids : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override
    {
        return {{u"LE1120"_s, senderTitles()}, {u"LE1117"_s, layoutTypes()}, {u"UE4010W"_s, boxPrices()}};
    }
};

QTEST_MAIN(tst_CustomersEntryGrids)
#include "tst_customersentrygrids.moc"
