#pragma once

#include "framework/libtype.h"
#include "platform/result.h"

#include <QHash>
#include <QList>
#include <QString>

class TRemoteDBDatabase;

namespace generation {

// One field of a customer's order-sheet layout: a matched file column (J118)
// with its catalogue entry (J104 of the layout's catalogue group).
struct LayoutField
{
    QString excelColumn; // J118.EXLCDE: the file column's letters
    QString excelTitle;  // J118.EXLNME: the file column's title when it was matched
    QString deleteChars; // J118.DELCDE: characters the import removes from the cell
    QString caption;     // J104.CDENME: the field's name, the column's caption
    QString code;        // J104.REMARK: the order field ("OWNAD1"); empty without a catalogue entry
};

// The layout's fields in matching-code order, as the import and the grid read
// them; the database's reason when the statement failed.
platform::Result<QList<LayoutField>> readLayoutFields(TRemoteDBDatabase *db, const QString &catalogueGroup,
                                                      const QString &customer, const QString &layout);

// Which zip search the ellipsis of a zip column opens.
enum class ZipColumn : quint8 { None, Recipient, Sender };

// One column of the result grid.
struct ResultColumn
{
    QString name;    // "COLROW", "ERRLST", "COLUMN" + letters, "MUKWRD"
    QString caption; // header text
    int width = 0;   // 0: the grid's default width
    TAlign align = alLeft;
    bool editable = false;
    ZipColumn zip = ZipColumn::None;
    QString fieldCode; // the layout field's code; empty for the fixed and extra columns
};

// The columns of the result grid for a layout and the customer's courier:
// "행번" (the order row's number in the file), "에러내용" (the row's errors),
// one column per layout field in layout order, two surcharge columns
// ("도선료", "제주운임") for the couriers that charge them, and last
// "묶음키워드" (the bundling key). Field columns are named "COLUMN" and the
// letters of their position minus one: the first field is "COLUMNA".
class ResultGridLayout
{
public:
    static constexpr int RowNumberColumn = 0; // COLROW
    static constexpr int ErrorColumn = 1;     // ERRLST

    ResultGridLayout() = default;
    static ResultGridLayout build(const QList<LayoutField> &fields, const QString &courier);
    // The couriers "03", "05", "06" and "07", whose rows carry ferry and Jeju surcharges.
    static bool hasSurcharges(const QString &courier);

    const QList<ResultColumn> &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_columns.isEmpty(); }
    // The column of the last field with that code; 0 when the layout has none
    // (position 0 is always the row number).
    int column(const QString &fieldCode) const;
    bool has(const QString &fieldCode) const { return column(fieldCode) > 0; }
    // The surcharge columns ("도선료", "제주운임"); 0 when the courier has none.
    int ferryColumn() const { return m_surcharges ? columnCount() - 3 : 0; }
    int jejuColumn() const { return m_surcharges ? columnCount() - 2 : 0; }
    // MUKWRD, the last column.
    int keywordColumn() const { return columnCount() - 1; }
    QString courier() const { return m_courier; }

private:
    QList<ResultColumn> m_columns;
    QHash<QString, int> m_byCode; // field code -> column: the checks ask it for every cell
    QString m_courier;
    bool m_surcharges = false;
};

} // namespace generation
