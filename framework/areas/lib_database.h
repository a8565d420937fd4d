#pragma once

#include <QString>

class QObject;
class QWidget;
class TkcPopEdit;

// Looks the code typed into edit up with a popup query (see codeLookupSql()).
// Found: returnControl (a TkcEdit) shows the code's name; true. Not found:
// the edit and returnControl are emptied; false. A database that cannot be
// asked (none, not a remote database, a failed statement) changes nothing and
// answers false.
bool gf_CodeLookup(QObject *database, const QString &query, TkcPopEdit *edit, QWidget *returnControl);
