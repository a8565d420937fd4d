#pragma once

#include "framework/libtype.h"

#include <QString>

namespace framework::areas {

// Which of the four area edits a field is; statements and checks differ by it.
enum class EditKind : quint8 { Plain, Pop, Cal, Num };

// What an area's statements and checks need of one of its edits.
struct AreaField
{
    EditKind kind = EditKind::Plain;
    QString fieldName;
    QString title;
    TFieldType fieldType = ftGeneral;
    TTransactionType transactionType = ttAll;
    TDataType dataType = dttCharacter;
    bool required = false;  // IsChkPilsoo
    bool validated = false; // IsChkValidation
    int tag = 0;            // the control's Tag; 9999 names the key of the duplicate check
    QString text;           // current value: plain text, code and date edits without mask characters
    QString previousText;   // the value last loaded or saved
    double value = 0;       // numeric edits
    double previousValue = 0;
    // Code edits that show their name through a join.
    QString joinTable;
    QString joinField;
    QString joinCriteria;
    QString returnFieldName; // field of the edit that shows the name

    // Who or when the row was saved: written along with a change, never
    // guarded and never a change of its own (DataArea::setStampFields).
    bool stamp = false;

    bool isKey() const { return isKeyField(fieldType); }
};

} // namespace framework::areas
