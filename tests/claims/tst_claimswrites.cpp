// Every claim screen that writes data, as a row of the checks of
// tests/support/writesweep.h: the reception pressed twice writes what one
// press writes. (Its record is not edited on this screen; the tracking
// screen's reception fills it, in the tracking sweep.)

#include "claims/tfge3330.h"
#include "framework/areas/tkcedit.h"
#include "framework/session.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

Press reception()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfGE3330>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    retype(static_cast<TfGE3330 *>(s)->DUNCDE_SA, u"55500000920"_s + QString::number(round));
                },
            .command = NewB};
}

QHash<QString, Press> presses()
{
    return {{u"GE3330 reception"_s, reception()}};
}

} // namespace

class tst_ClaimsWrites : public Suite
{
    Q_OBJECT

    QHash<QString, Press> presses() const override { return ::presses(); }
    QStringList fixture() const override
    {
        return {u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20261201', '555000009201', 'PX00001'), "
                u"('20261201', '555000009202', 'PX00001')"_s};
    }
};

QTEST_MAIN(tst_ClaimsWrites)
#include "tst_claimswrites.moc"
