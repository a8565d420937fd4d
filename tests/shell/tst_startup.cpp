// The program's start: the updater's command line, the browser runtime's
// folder and the screen-class registry the menu opens screens through.

#include "framework/formclasses.h"
#include "shell/startup.h"
#include "shell/tfkdm.h"
#include "shell/tfle5401.h"
#include "tests/support/messagedlgspy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the shell's start-up functions directly, each slot looking at what a call returns and,
// for the command line, at the message it raises. The command line is driven by a table of
// argument lists. The folder and registry slots change state the whole process shares, the current
// directory and the fKDM pointer, and reset it themselves, because the slots run one after another
// in one process.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void browserRuntimeFolder();
    void registryFindsScreensByExactName();
    void registrationRefusesAMisspeltName();
};

// Each row is a whole argument list, so entry 0 is the program name and entry 1 is the word that
// decides.
void tst_Startup::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("accepted");
    const QString uri = u"http://127.0.0.1:2001/PARVEX/Server2"_s;
    QTest::newRow("as the updater passes it")
        << QStringList{u"ParvexPrj"_s, u"START"_s, u"ID"_s, uri, u"1.01"_s} << true;
    QTest::newRow("lower case") << QStringList{u"ParvexPrj"_s, u"start"_s, u"ID"_s, uri, u"1.01"_s} << true;
    QTest::newRow("mixed case, nothing after it") << QStringList{u"ParvexPrj"_s, u"StArT"_s} << true;
    // The word is compared whole and untrimmed: a prefix test would let STARTS in, and a trim the
    // blank in the next row.
    QTest::newRow("a further letter") << QStringList{u"ParvexPrj"_s, u"STARTS"_s, u"ID"_s, uri} << false;
    QTest::newRow("a blank before it") << QStringList{u"ParvexPrj"_s, u" START"_s, u"ID"_s, uri} << false;
    QTest::newRow("another word") << QStringList{u"ParvexPrj"_s, u"ID"_s, u"START"_s, uri} << false;
    // An empty entry 1 and a missing one are separate cases: the list of the next row has length
    // 1, so its size must be known before index 1 is read.
    QTest::newRow("empty first argument") << QStringList{u"ParvexPrj"_s, QString()} << false;
    QTest::newRow("no argument") << QStringList{u"ParvexPrj"_s} << false;
}

void tst_Startup::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, accepted);
    MessageDlgSpy spy;
    QCOMPARE(shell::acceptStartArguments(args), accepted);
    QCOMPARE(spy.count(), accepted ? 0 : 1);
    if (!accepted) {
        QCOMPARE(spy.last().text, u"  실행할 수 없는 파일입니다."_s);
        QCOMPARE(spy.last().caption, u"파벡스 시스템"_s);
        QVERIFY(spy.last().plain);
    }
}

void tst_Startup::browserRuntimeFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The three results are kept and checked only once the directory is back: a failing QVERIFY
    // returns at once and would leave later slots in a folder about to be deleted.
    const bool without = shell::setUpBrowserRuntime();
    QFile file(dir.filePath(u"cef"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const bool withFile = shell::setUpBrowserRuntime();
    QVERIFY(file.remove());
    QVERIFY(QDir(dir.path()).mkdir(u"cef"_s));
    const bool withFolder = shell::setUpBrowserRuntime();
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(!without);
    QVERIFY(!withFile); // a file of that name is no runtime folder
    QVERIFY(withFolder);
}

void tst_Startup::registryFindsScreensByExactName()
{
    TfKDM kdm; // screens bind their bars to its connection (never connected here)
    fKDM = &kdm;
    // Nothing here names these classes: linking the shell whole registers them.
    for (const QString &name : {u"TfLE5401"_s, u"TfLE9002"_s, u"TfLE9003"_s})
        QVERIFY2(framework::formclasses::isRegistered(name), qPrintable(name));
    std::unique_ptr<QWidget> board(framework::formclasses::create(u"TfLE5401"_s));
    QVERIFY(qobject_cast<TfLE5401 *>(board.get()));
    // The screen goes first, then the pointer, and kdm last as the slot ends, so nothing bound to
    // the connection outlives it.
    board.reset();
    fKDM = nullptr;
    for (const QString &name : {u"tfle5401"_s, u"TfLE540"_s, u"TfLE54011"_s, u"TfLI5126"_s}) {
        QVERIFY2(!framework::formclasses::isRegistered(name), qPrintable(name));
        QVERIFY(!framework::formclasses::create(name));
    }
}

void tst_Startup::registrationRefusesAMisspeltName()
{
    QVERIFY(!framework::formclasses::add<TfLE5401>(u"TfLE5402"_s));
    QVERIFY(!framework::formclasses::isRegistered(u"TfLE5402"_s));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
