/*
 * Turns a grid row into its INSERT, UPDATE or DELETE and builds the lookup of a typed code.
 * rowStatement lays the columns out as area fields with their present and earlier values and
 * leaves the SQL itself to makeTransSql.
 */
#include "gridstatements.h"

#include "framework/areas/areastatements.h"
#include "framework/areas/codelookup.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace framework::grid {

using framework::areas::AreaField;
using framework::areas::EditKind;

QString valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Double:
    case QMetaType::Float:
        return framework::areas::numberText(value.toDouble());
    default:
        return value.toString();
    }
}

// Text is trimmed before it is read, so " 12 " gives 12; text with a thousands comma, such as
// "1,250", is not read as a number and gives 0.
double valueNumber(const QVariant &value)
{
    bool ok = false;
    const double v =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    return ok ? v : 0.0;
}

QString rowStatement(TTransactionMode mode, const QString &table, const TkcGridColAttrs &columns,
                     const std::vector<QVariant> &row, const std::vector<QVariant> &before)
{
    // A row shorter than the column list reads as unassigned at its missing end.
    const auto at = [](const std::vector<QVariant> &values, int i) {
        return i < int(values.size()) ? values[size_t(i)] : QVariant();
    };
    // No copy of the row before its edit: every column is written, found by its keys.
    const bool unknownBefore = mode == tmUpdate && before.empty();
    QList<AreaField> fields;
    fields.reserve(columns.count());
    for (int i = 0; i < columns.count(); ++i) {
        const TkcGridColAttr *c = columns.itemAt(i);
        AreaField f;
        f.kind = c->DataType == dttNumeric ? EditKind::Num : EditKind::Plain;
        f.fieldName = c->FieldName;
        f.title = c->Title;
        f.fieldType = c->FieldType;
        f.transactionType = c->TransactionType;
        f.dataType = c->DataType;
        const QVariant now = at(row, i);
        // Without an earlier copy both values are the same and show no change, which is why
        // Changes::All is passed below.
        const QVariant was = unknownBefore ? now : at(before, i);
        f.text = valueText(now);
        f.previousText = valueText(was);
        f.value = valueNumber(now);
        f.previousValue = valueNumber(was);
        fields << f;
    }
    if (unknownBefore)
        return framework::areas::makeTransSql(mode, table, fields, framework::areas::KeyValues::Current,
                                              framework::areas::Changes::All);
    return framework::areas::makeTransSql(mode, table, fields, framework::areas::KeyValues::Previous);
}

QString gridCodeLookupSql(const QString &query, const QString &code)
{
    // The word is looked for in the whole query text, in upper or lower case.
    const bool joined = query.toUpper().contains(u"JOIN"_s);
    return framework::areas::codeLookupSql(query, code, joined ? 8 : 7);
}

int returnedColumns(const QString &query)
{
    return int(query.count(u'*'));
}

} // namespace framework::grid
