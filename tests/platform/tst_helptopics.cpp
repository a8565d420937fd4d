/*
 * Checks how a help topic is turned into an HTML page in a folder and handed to a viewer. The page
 * lookup is tested alone on temporary files, then the whole path with a replaced URL opener that
 * records what it is given. That opener is shared state, so the test puts the previous one back at
 * the end.
 */
#include "platform/helptopics.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_HelpTopics : public QObject
{
    Q_OBJECT
private slots:
    void topicPages_data();
    void topicPages();
    void opensThroughViewer();
};

void tst_HelpTopics::topicPages_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("found");
    QTest::newRow("shipped page") << u"IDH_LE5022"_s << true;
    QTest::newRow("no page") << u"IDH_LI5126"_s << false;
    QTest::newRow("path outside the folder") << u"../secret"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_HelpTopics::topicPages()
{
    QFETCH(QString, topic);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"help"_s));
    // secret.html really exists beside the help folder, so the row with ../secret shows that the
    // topic is refused, not that the file is missing.
    for (const QString &name : {u"help/IDH_LE5022.html"_s, u"secret.html"_s}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString page = platform::helpTopicPage(dir.filePath(u"help"_s), topic);
    QCOMPARE(!page.isEmpty(), found);
    if (found)
        QCOMPARE(page, QFileInfo(dir.filePath(u"help/IDH_LE5022.html"_s)).absoluteFilePath());
}

void tst_HelpTopics::opensThroughViewer()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"IDH_LB5101.html"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QList<QUrl> opened;
    const platform::HelpUrlOpener previous = platform::setHelpUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    QVERIFY(platform::showHelpTopic(dir.path(), u"IDH_LB5101"_s));
    QVERIFY(!platform::showHelpTopic(dir.path(), u"IDH_XX0000"_s));
    // Only the topic with a page reached the opener; the unknown one failed before it.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(f).absoluteFilePath())});
    platform::setHelpUrlOpener([](const QUrl &) { return false; }); // no viewer took it
    QVERIFY(!platform::showHelpTopic(dir.path(), u"IDH_LB5101"_s));
    platform::setHelpUrlOpener(previous);
}

QTEST_MAIN(tst_HelpTopics)
#include "tst_helptopics.moc"
