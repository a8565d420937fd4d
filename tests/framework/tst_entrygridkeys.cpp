// The entry grid under a user's hands: a refused save whose message runs its
// own modal loop and is closed as the user closes it, a value typed into the
// cell the cursor stands on when the grid is entered, and a pager that goes
// with its grid.

#include "framework/grid/gridpager.h"
#include "tests/framework/tfts9020.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// Every department: each check changes the code of the first one listed.
Screen departments()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTS9020>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfTS9020 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *d = static_cast<TfTS9020 *>(s);
                    retypeText(d->DPTCDE_SA, QString());
                    QVERIFY(pressCommand(d, FindB));
                },
            .typed = [](int n) -> QString { return u"57"_s + QString::number(n).rightJustified(3, u'0'); }};
}

} // namespace

class tst_EntryGridKeys : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override { return {{u"TS9020"_s, departments()}}; }

private slots:
    void pagerGoesWithItsGrid();
};

void tst_EntryGridKeys::pagerGoesWithItsGrid()
{
    // The grid's model, its first child, goes before the pager: the pager must
    // not reach it then (the address sanitizer's run reports the write).
    auto *grid = new TktGrid;
    QPointer<framework::grid::GridPager> pager = new framework::grid::GridPager(grid);
    delete grid;
    QVERIFY(!pager);
}

QTEST_MAIN(tst_EntryGridKeys)
#include "tst_entrygridkeys.moc"
