// The entry grids of the shell's screens under the checks of
// tests/support/entrygridchecks.h: a refused save whose real message is
// closed as a user closes it, and a value typed at the cursor after the search
// or after Tab into the grid.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "shell/tfle1070.h"
#include "shell/tfle5010.h"
#include "shell/tfle5013.h"
#include "shell/tfte5001.h"
#include "tests/support/commands.h"
#include "tests/support/entrygridchecks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace entrygrid;

namespace {

// Every employee; the cursor stands on the first one's number.
Screen employees()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5010>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE5010 *>(s)->grd; },
            .search = [](TSuperForm *s) { QVERIFY(pressCommand(s, FindB)); },
            .typed = [](int n) -> QString { return u"9957"_s + QString::number(n).rightJustified(4, u'0'); }};
}

// The users the screen lists when it opens; the cursor stands on the first one's id.
Screen users()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTE5001>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfTE5001 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *u = static_cast<TfTE5001 *>(s);
                    typeField(u->USERNM_SA, QString());
                    QVERIFY(pressCommand(u, FindB));
                },
            .typed = [](int n) -> QString { return u"entry%1"_s.arg(n); }};
}

// The waybill-number blocks, all listed.
Screen numberBlocks()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5013>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE5013 *>(s)->grd; },
            .search = [](TSuperForm *s) { QVERIFY(pressCommand(s, FindB)); }};
}

// The company calendar of 2026.
Screen calendar()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1070>(); },
            .grid = [](TSuperForm *s) { return static_cast<TfLE1070 *>(s)->grd; },
            .search =
                [](TSuperForm *s) {
                    auto *c = static_cast<TfLE1070 *>(s);
                    retypeText(c->CALDAT_SA, u"2026"_s);
                    QVERIFY(pressCommand(c, FindB));
                }};
}

} // namespace

class tst_ShellEntryGrids : public Suite
{
    Q_OBJECT
    QHash<QString, Screen> screens() const override
    {
        return {{u"LE5010"_s, employees()},
                {u"TE5001"_s, users()},
                {u"LE5013"_s, numberBlocks()},
                {u"LE1070"_s, calendar()}};
    }
};

QTEST_MAIN(tst_ShellEntryGrids)
#include "tst_shellentrygrids.moc"
