// A failure's reason travels with the result, through results of other types.

#include "platform/result.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using platform::failure;
using platform::Result;

namespace {

Result<int> parse(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        return failure(u"숫자가 아닙니다: "_s + text);
    return n;
}

Result<> store(const QString &text)
{
    const Result<int> n = parse(text);
    if (!n)
        return platform::failureOf(n);
    return {};
}

} // namespace

class TstResult : public QObject
{
    Q_OBJECT
private slots:
    void valueOrReason()
    {
        const Result<int> good = parse(u"42"_s);
        QVERIFY(good);
        QCOMPARE(*good, 42);
        QVERIFY(good.error().isEmpty());

        const Result<int> bad = parse(u"4x"_s);
        QVERIFY(!bad);
        QCOMPARE(bad.error(), u"숫자가 아닙니다: 4x"_s);
        QCOMPARE(bad.valueOr(-1), -1);
    }

    // The reason reaches the caller through a Result of another type.
    void reasonPassedOn()
    {
        QVERIFY(store(u"7"_s));
        const Result<> r = store(u""_s);
        QVERIFY(!r);
        QCOMPARE(r.error(), u"숫자가 아닙니다: "_s);
        // A failure without words is still a failure.
        QVERIFY(!Result<>(failure(QString())));
    }

    void moveOnlyValue()
    {
        Result<std::unique_ptr<int>> r = std::make_unique<int>(5);
        QVERIFY(r);
        const std::unique_ptr<int> taken = std::move(r).value();
        QCOMPARE(*taken, 5);
    }
};

QTEST_APPLESS_MAIN(TstResult)
#include "tst_result.moc"
