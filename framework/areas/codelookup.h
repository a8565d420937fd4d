#pragma once

#include <QString>

class TRemoteDBDatabase;

namespace framework::areas {

// The statement that looks a typed code up with a popup query: the query in
// upper case without "*" and without its ORDER BY, double quotes made single,
// the condition on its key column (the six characters after "SELECT ") added
// with the code quoted, and the bracketed captions turned into comments:
//   select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025'  + code 03
//   SELECT CDEKEY/*코드*/, CDENME/*코드명*/ FROM J104 WHERE JOBCDE = 'C-025'  AND CDEKEY ='03'
QString codeLookupSql(const QString &query, const QString &code);

struct CodeLookupAnswer
{
    enum Result { Found, NotFound, Failed };
    Result result = Failed;
    QString name; // second column of the first row
    QString error;
};

// Runs the lookup statement, connecting the database first when needed.
CodeLookupAnswer runCodeLookup(TRemoteDBDatabase *database, const QString &sql);

} // namespace framework::areas
