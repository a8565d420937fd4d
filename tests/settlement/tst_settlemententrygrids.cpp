// The entry grids of the settlement screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it, and a value typed at the cursor after the search
// or after Tab into the grid (the cost screens: their cursor stands on a day).

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "settlement/tfle4999.h"
#include "settlement/tfle5000.h"
#include "settlement/tfle5003.h"
#include "settlement/tfle5023.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// The cost lines of 2026 and 2027 on a screen of the cost family; the cursor
// stands on the first one's day, which each check moves into 2027.
template <class S> Screen costLines()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<S>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE4999 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *c = static_cast<TfLE4999 *>(s);
                    typeField(c->FRMDAT_SA, u"20260101"_s);
                    retypeText(c->TOODAT_SA, u"20271231"_s);
                    QVERIFY(pressCommand(c, FindB));
                },
            .typed = [](int n) -> QString { return QDate(2027, 1, 1).addDays(n).toString(u"yyyyMMdd"_s); }};
}

// PX00001's commissions of 2026; the cursor stands on the first one's month.
Screen commissions()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5023>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE5023 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *c = static_cast<TfLE5023 *>(s);
                    typeField(c->CUSCDE_SA1, u"PX00001"_s);
                    retypeText(c->FRMYMM_SA1, u"2026"_s);
                    QVERIFY(pressCommand(c, FindB));
                }};
}

} // namespace

class tst_SettlementEntryGrids : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override
    {
        return {{u"LE4999"_s, costLines<TfLE4999>()},
                {u"LE5000"_s, costLines<TfLE5000>()},
                {u"LE5003"_s, costLines<TfLE5003>()},
                {u"LE5023"_s, commissions()}};
    }
};

QTEST_MAIN(tst_SettlementEntryGrids)
#include "tst_settlemententrygrids.moc"
