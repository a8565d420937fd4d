/*
 * Resolves a topic to an existing page in the help folder and opens it. Topics and plain URLs both
 * end in showHelpPage(), so an installed opener receives both.
 */
#include "helptopics.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

HelpUrlOpener &opener()
{
    static HelpUrlOpener o;
    return o;
}

} // namespace

QString helpTopicPage(const QString &helpFolder, const QString &topic)
{
    // A topic is a plain word, so it can never reach outside the help folder.
    static const QRegularExpression word(u"^[A-Za-z0-9_]+$"_s);
    // "IDH_1" passes; an empty topic or one with a dot or slash, such as "a/b", does not.
    if (helpFolder.isEmpty() || !word.match(topic).hasMatch())
        return {};
    const QString path = QDir(helpFolder).filePath(topic + u".html"_s);
    // A folder that happens to bear the page's name does not count as a page.
    return QFileInfo(path).isFile() ? QFileInfo(path).absoluteFilePath() : QString();
}

bool showHelpTopic(const QString &helpFolder, const QString &topic)
{
    const QString page = helpTopicPage(helpFolder, topic);
    if (page.isEmpty())
        return false;
    return showHelpPage(QUrl::fromLocalFile(page));
}

bool showHelpPage(const QUrl &url)
{
    if (!url.isValid())
        return false;
    // An empty function tests false, which is how the system viewer comes back.
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

HelpUrlOpener setHelpUrlOpener(HelpUrlOpener o)
{
    HelpUrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

} // namespace platform
