/*
 * Plain settings with in-class defaults, which Clear() restores by assigning a fresh instance, so
 * a newly added field is reset too.
 */
#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcLabel;

// Declares a numeric edit (TkcNumEdit).
struct TkcNumEditAttr
{
    QString FieldName;
    QString Title;
    TTransactionType TransactionType = ttAll;
    TFieldType FieldType = ftGeneral;
    bool IsHandleKey = false;
    bool IsModeChange = true;
    bool Visible = true;
    TDataType DataType = dttNumeric;
    double Length = 0.0;
    bool IsChkPilsoo = false;
    bool IsChkValidation = false;
    QWidget *ParentArea = nullptr;
    TkcLabel *LabelControl = nullptr;

    // The widget pointers become null; the widgets themselves are not deleted.
    void Clear() { *this = TkcNumEditAttr{}; }
};
