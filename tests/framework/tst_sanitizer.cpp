/*
 * Runs SanitizeSqlText over a table of inputs and compares the whole result. The rows fix its
 * rules: apostrophe, backquote, comma and double quote become look-alike characters, line feeds
 * and backslashes disappear, and other text, carriage returns included, stays.
 */
#include "framework/lib_norlik.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstSanitizer : public QObject
{
    Q_OBJECT
private slots:
    void cleans_data();
    void cleans();
};

void TstSanitizer::cleans_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain text unchanged")
        << u"홍길동 서울시 강남구 123-4"_s << u"홍길동 서울시 강남구 123-4"_s;
    QTest::newRow("apostrophe comma double quote")
        << u"O'Brien, \"Box\""_s << u"O\u2032Brien\uFF0C \u2033Box\u2033"_s;
    QTest::newRow("backquote becomes prime like apostrophe") << u"a`b'c"_s << u"a\u2032b\u2032c"_s;
    QTest::newRow("windows line break keeps carriage return") << u"line1\r\nline2"_s << u"line1\rline2"_s;
    QTest::newRow("lone line feed removed") << u"a\nb\n"_s << u"ab"_s;
    QTest::newRow("lone carriage return kept") << u"a\rb"_s << u"a\rb"_s;
    QTest::newRow("backslashes removed") << u"C:\\temp\\x"_s << u"C:tempx"_s;
    QTest::newRow("escape attempt loses its backslash")
        << u"\\'; drop table L111; --"_s << u"\u2032; drop table L111; --"_s;
    // The line feed and the backslash vanish; the other four characters give one look-alike each,
    // in their order.
    QTest::newRow("only replaced characters") << u"\n\\`',\""_s << u"\u2032\u2032\uFF0C\u2033"_s;
    // The replacements aren't replaced again, so cleaning such text twice changes nothing more.
    QTest::newRow("look-alikes already present stay") << u"\u2032\uFF0C\u2033"_s << u"\u2032\uFF0C\u2033"_s;
}

void TstSanitizer::cleans()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(SanitizeSqlText(input), expected);
}

QTEST_GUILESS_MAIN(TstSanitizer)
#include "tst_sanitizer.moc"
