#pragma once

// Help topics: each topic ("IDH_" + screen id) is one page "<topic>.html" in
// the help folder the program ships; it opens in the system's viewer.

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The topic's page, or empty when the folder has none (or the name is not a topic name).
QString helpTopicPage(const QString &helpFolder, const QString &topic);

// Opens the topic's page; false when there is no page or no viewer took it.
bool showHelpTopic(const QString &helpFolder, const QString &topic);

// Opens a page in the system's browser (a page of the installation's help
// server, a tracking page), through the same viewer as the topics; false when
// no browser took it.
bool showHelpPage(const QUrl &url);

// Takes the place of the system viewer (tests); empty restores it. Returns the previous one.
using HelpUrlOpener = std::function<bool(const QUrl &)>;
HelpUrlOpener setHelpUrlOpener(HelpUrlOpener opener);

} // namespace platform
