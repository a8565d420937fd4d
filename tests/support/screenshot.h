#pragma once

#include <QString>

class QWidget;

// Saves a picture of a widget (a screen, a popup) as <name>.png in the test's
// scratch folder (PARVEX_TEST_TMP) and returns the file's path; empty on failure.
QString saveScreenshot(QWidget *widget, const QString &name);
