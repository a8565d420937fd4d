#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/libtype.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace framework::grid {

// The statement a grid writes one row with, from its columns in order and the
// row's values (row) and the values the row had before its edit (before):
//   INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('100','영업부','')
//   UPDATE I102 SET DPTCDE='100',DPTNME='영업부',REMARK='' WHERE DPTCDE='100'
//   DELETE FROM I102  WHERE DPTCDE='100'
// Columns of ttAll take part; the keys (ftPrimaryKey, ftMasterForeignKey) make
// the WHERE. The UPDATE and the DELETE find the row by its keys in before, so
// a row whose key cell was changed is found under the key it had. Numeric
// columns are written as numbers, every other value as a literal of sqlQuote().
QString rowStatement(TTransactionMode mode, const QString &table, const TkcGridColAttrs &columns,
                     const std::vector<QVariant> &row, const std::vector<QVariant> &before);

// A value as a statement reads it: Unassigned is empty, numbers in their
// shortest form.
QString valueText(const QVariant &value);
// A numeric column's value: a number, or text read as one (0 when it is none).
double valueNumber(const QVariant &value);

// The lookup of the code typed into a grid cell by the column's popup query
// (framework::areas::codeLookupSql); a joined query's key column is read with
// its alias ("A.DPTCDE", 8 characters).
QString gridCodeLookupSql(const QString &query, const QString &code);
// The columns a multi-column popup query returns: its "*" marks.
int returnedColumns(const QString &query);

} // namespace framework::grid
