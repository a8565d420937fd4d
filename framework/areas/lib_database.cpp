/*
 * Runs the statement built from the popup query and the edit's text, then carries the answer to
 * the edit and its name control.
 */
#include "lib_database.h"

#include "codelookup.h"
#include "platform/tremotedbdatabase.h"
#include "tkcpopedit.h"

#include "logging.h"
#include "platform/check.h"

bool gf_CodeLookup(QObject *database, const QString &query, TkcPopEdit *edit, QWidget *returnControl)
{
    PARVEX_CHECK(edit, return false);
    auto *db = qobject_cast<TRemoteDBDatabase *>(database);
    if (!db)
        return false;
    const framework::areas::CodeLookupAnswer answer =
        framework::areas::runCodeLookup(db, framework::areas::codeLookupSql(query, edit->valueText()));
    // Null when the control is missing or no QLineEdit; the lookup still gives its answer, but no
    // name is shown.
    auto *ret = qobject_cast<QLineEdit *>(returnControl);
    switch (answer.result) {
    case framework::areas::CodeLookupAnswer::Found:
        if (ret)
            ret->setText(answer.name);
        return true;
    case framework::areas::CodeLookupAnswer::NotFound:
        edit->clear();
        if (ret)
            ret->clear();
        return false;
    // The typed code stays, since a failed statement does not tell whether it exists.
    case framework::areas::CodeLookupAnswer::Failed:
        qCDebug(lcAreas).noquote() << "code lookup failed:" << answer.error;
        return false;
    }
    return false;
}
