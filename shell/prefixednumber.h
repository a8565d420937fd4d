#pragma once

#include <QString>

class TRemoteDBDatabase;

namespace shell {

// The next number of a numbering by a three-character prefix (the employee
// numbers of the staff master, the agency staff ids): the highest value of
// column in table that starts with prefix, plus one, or prefix + "00001" when
// there is none. ok is false when the highest value could not be read or is
// no number. table and column are the caller's names, never typed text.
QString nextPrefixedNumber(TRemoteDBDatabase *db, const QString &table, const QString &column,
                           const QString &prefix, bool &ok);

} // namespace shell
