// The entry grids of the settlement screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it, and a value typed at the cursor after the search
// or after Tab into the grid.

#include "framework/areas/tkccaledit.h"
#include "settlement/tfle4999.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// The paid costs of 2026 and 2027; the cursor stands on the first one's day,
// which each check moves into 2027.
Screen paidCosts()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE4999>(); },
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

} // namespace

class tst_SettlementEntryGrids : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override { return {{u"LE4999"_s, paidCosts()}}; }
};

QTEST_MAIN(tst_SettlementEntryGrids)
#include "tst_settlemententrygrids.moc"
