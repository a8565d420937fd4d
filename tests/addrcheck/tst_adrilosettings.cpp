// Where the library finds its settings: the file named by ADRILO_CONFIG, else adrilo.ini beside
// the library file; and the shipped default file.

#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks two things apart from each other: that a loaded copy of the library takes its service
// address from the ini file in its own directory, and that the ini file shipped with the build
// holds the expected values. The second reads the file directly and loads no library.
class tst_AdriloSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFileBesideTheLibrary();
    void shippedDefaults();
};

void tst_AdriloSettings::readsTheFileBesideTheLibrary()
{
    FakeHttpService fake;
    fake.on("POST", AdriloTestConfig::gtxPath,
            FakeHttpService::Answer::text(R"({"status":"no","message":"beside"})", "application/json"));
    QTemporaryDir dir;
    // The copy stands alone in a new directory, so the ini file found beside it can only be the
    // one written below.
    const QString copy = dir.filePath(u"libAdrilo.so"_s);
    QVERIFY(QFile::copy(QStringLiteral(ADRILO_FILE), copy));
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // and the file must be there before the library looks for it.
        QSettings ini(dir.filePath(u"adrilo.ini"_s), QSettings::IniFormat);
        ini.setValue(u"Gtx/Url"_s, fake.url(QString::fromLatin1(AdriloTestConfig::gtxPath)).toString());
    }
    // A file named by this variable would win over the one beside the library, so it is cleared
    // before loading.
    qunsetenv("ADRILO_CONFIG");

    QLibrary library(copy);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Fn = const char *(*)(const char *, const char *, const char *, const char *);
    // resolve() returns an untyped function pointer, so Fn has to match the export's four text
    // parameters exactly.
    const auto call = reinterpret_cast<Fn>(library.resolve("Get_GTXJUSOO"));
    QVERIFY(call);
    // The word "beside" comes from the fake, which the library can reach only through the ini file
    // above.
    QCOMPARE(QByteArray(call("ID", "KEY", "H", "a")), "DONOT|beside|");
    QCOMPARE(fake.requestCount(), 1);
}

void tst_AdriloSettings::shippedDefaults()
{
    // The built-in values the services expect, shipped beside the built library.
    const QString shipped = QFileInfo(QStringLiteral(ADRILO_FILE)).absolutePath() + u"/adrilo.ini"_s;
    QVERIFY(QFile::exists(shipped));
    const QSettings ini(shipped, QSettings::IniFormat);
    QCOMPARE(ini.value(u"Edi/FixCustCd"_s).toString(), u"21465420"_s);
    QCOMPARE(ini.value(u"Relay/ClientId"_s).toString(), u"NORLIKA"_s);
    QCOMPARE(ini.value(u"Gateway/User"_s).toString(), u"norlikware"_s);
    QCOMPARE(ini.value(u"Gateway/Password"_s).toString(), u"plomerast_7093"_s);
    // Compares the end of the address only. The host in front of it is not checked.
    QVERIFY(ini.value(u"Gateway/Url"_s).toString().endsWith(u":10110/api/address/newprint-list"_s));
    QVERIFY(ini.value(u"Postal/Url"_s).toString().endsWith(u"/KpostPortal/openapi"_s));
}

QTEST_GUILESS_MAIN(tst_AdriloSettings)
#include "tst_adrilosettings.moc"
