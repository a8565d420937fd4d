#pragma once

#include <QString>
#include <QStringList>

class TRemoteDBDatabase;

namespace framework::areas {

// The statement that looks a typed code up with a popup query: the query in
// upper case without "*" and without its ORDER BY, double quotes made single,
// the condition on its key column (the six characters after "SELECT ") added
// with the code quoted, and the bracketed captions turned into comments:
//   select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025'  + code 03
//   SELECT CDEKEY/*코드*/, CDENME/*코드명*/ FROM J104 WHERE JOBCDE = 'C-025'  AND CDEKEY ='03'
// keyWidth: characters of the key column; a grid's joined query reads an
// aliased key ("A.DPTCDE") with 8.
QString codeLookupSql(const QString &query, const QString &code, int keyWidth = 7);

struct CodeLookupAnswer
{
    enum Result { Found, NotFound, Failed };
    Result result = Failed;
    QString name;       // second column of the first row
    QStringList values; // every column of the first row
    QString error;
};

// Runs the lookup statement, connecting the database first when needed.
CodeLookupAnswer runCodeLookup(TRemoteDBDatabase *database, const QString &sql);

} // namespace framework::areas
