#pragma once

// Pieces of the program's start that tests set up the same way.

#include <QStringList>

class TfKDM;

namespace shell {

// The data module's information boxes go through the message dialog, owned by
// the main form.
void showDataModuleMessages(TfKDM &kdm);

// The command line the updater passes ("START", user id, server URI,
// version; item 0 is the program): its first argument, upper-cased, must be
// "START". Otherwise the plain message "  실행할 수 없는 파일입니다." and false.
bool acceptStartArguments(const QStringList &arguments);

// The embedded browser runtime's folder "cef" in the current folder. This
// build carries no embedded browser: with the folder it notes so in the log and
// the program runs on; screens that show web pages take their fallback. True
// when the folder exists.
bool setUpBrowserRuntime();

} // namespace shell
