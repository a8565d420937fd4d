#pragma once

#include <QString>

namespace framework {

// Qt's own texts (file, print and message dialogs, standard buttons) in Korean, from Qt's
// translation catalogue of the system (Debian: qt6-translations-l10n). Install once, after the
// application object. False when the catalogue is missing: Qt's texts then stay English.
bool installQtTranslations(const QString &folder = {});

} // namespace framework
