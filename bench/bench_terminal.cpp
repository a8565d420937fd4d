// The scan information screen registering a list of 3,000 waybills through
// the real server: one P400 row each, the connection renewed every 300 rows
// (with its pauses), as "등록확정" runs it. "registration rows per second".
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "framework/session.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "waybills/tfge5114.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(true)) {
        std::fprintf(stderr, "bench: setup: %s\n", qPrintable(f.errorText()));
        return 1;
    }
    gUserClass = u"사원"_s;
    gSABUNN = u"22600002"_s;
    const int n = argc > 1 ? std::atoi(argv[1]) : 3000;

    auto *s = f.open<TfGE5114>();
    for (int i = 0; i < n; ++i) {
        const int row = s->appendListRow();
        s->setListText(u"COLCNT"_s, row, row + 1);
        s->setListText(u"DUNCDE"_s, row, u"9%1"_s.arg(i, 11, 10, QChar(u'0')));
    }
    s->showList(false);
    s->ComboBox1->setCurrentIndex(s->ComboBox1->findText(u"간선상차"_s));
    TestDatabase::exec(u"DELETE FROM "_s + TestDatabase::pdaSchema() + u".P400"_s);

    QElapsedTimer t;
    t.start();
    s->BitBtn4->click();
    const qint64 ms = t.elapsed();
    const int queued =
        TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + TestDatabase::pdaSchema() + u".P400"_s).toInt();
    if (queued != n || s->listCount() != 0 || f.messages().last().text != u"작업을 완료 하였습니다...."_s) {
        std::fprintf(stderr, "bench: %d of %d rows queued, %d left in the list\n", queued, n, s->listCount());
        return 1;
    }
    std::printf("registration of %d waybills: %lld ms (goal under 3000)\n", n, static_cast<long long>(ms));
    std::printf("registration rows per second: %.0f\n", ms > 0 ? n * 1000.0 / double(ms) : 0.0);
    f.closeScreens();
    return 0;
}
