// The release-build check: a failed condition is logged with file and line and
// its fallback runs in the caller's scope; a holding one costs nothing else.

#include "platform/check.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int firstOrMinusOne(const QList<int> &values)
{
    PARVEX_CHECK(!values.isEmpty(), return -1);
    return values.first();
}

} // namespace

class tst_Check : public QObject
{
    Q_OBJECT
private slots:
    void holdingCheckRunsNoFallback() { QCOMPARE(firstOrMinusOne({7, 8}), 7); }

    void failedCheckLogsAndFallsBack()
    {
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(uR"(^check failed: !values\.isEmpty\(\) \(.*tst_check\.cpp:\d+\)$)"_s));
        QCOMPARE(firstOrMinusOne({}), -1);
    }

    void fallbackActsOnTheCallersLoop()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"check failed: v != 3"_s));
        QList<int> seen;
        for (int v : {1, 2, 3, 4}) {
            PARVEX_CHECK(v != 3, break);
            seen << v;
        }
        QCOMPARE(seen, (QList<int>{1, 2}));
    }
};

QTEST_GUILESS_MAIN(tst_Check)
#include "tst_check.moc"
