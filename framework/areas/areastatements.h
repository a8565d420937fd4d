#pragma once

#include "areafield.h"

#include <QList>
#include <QString>

namespace framework::areas {

// The statement of one area for a transaction mode, built from the table name
// and the area's fields in child order:
//   INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('100','영업부','')
//   UPDATE I102 SET DPTNME='영업부' WHERE DPTCDE='100' AND DPTNME='영업1부'
//   DELETE FROM I102  WHERE DPTCDE='100'
//   Select * From I102 Where DPTCDE ='100' and SEQNUM =3
// Every text value is a literal of sqlQuote(); numbers of numeric edits are
// written as numbers. Table and field names come from the screen's declaration.
// The UPDATE writes only the fields whose value differs from the one last
// loaded or saved, each guarded by that value (sql::RowChange); it is empty
// when nothing changed. An unknown mode gives an empty text.
// updateKey: which key values the UPDATE's WHERE takes; a grid row whose key
// cell was changed is found by the key it had (KeyValues::Previous).
// changes: All writes every field unguarded, for a row whose values as read are not known.
enum class KeyValues : quint8 { Current, Previous };
enum class Changes : quint8 { Guarded, All };
QString makeTransSql(TTransactionMode mode, const QString &table, const QList<AreaField> &fields,
                     KeyValues updateKey = KeyValues::Current, Changes changes = Changes::Guarded);

// The written key fields at the values they were loaded with: "DPTCDE='100' and SEQNUM=3".
QString previousKeyCondition(const QList<AreaField> &fields);

// A number as statements write it: shortest general text, up to 15 significant digits.
QString numberText(double value);

} // namespace framework::areas
