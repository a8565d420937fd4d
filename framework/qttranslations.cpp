#include "qttranslations.h"

#include "logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace framework {

bool installQtTranslations(const QString &folder)
{
    // The screens are Korean whatever the system's language is.
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto *translator = new QTranslator(QCoreApplication::instance());
    // "qt_ko" names the catalogues of every Qt module ("qtbase_ko" and the others).
    if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), u"qt"_s, u"_"_s, from)) {
        qCWarning(lcFramework).noquote() << "no Korean Qt translations in" << from
                                         << "(package qt6-translations-l10n); Qt's dialogs stay English";
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace framework
