/*
 * Holds a date edit's settings, with defaults for a visible, general date field of length 8.
 */
#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcLabel;

// Declares a date edit with calendar button (TkcCalEdit).
struct TkcCalEditAttr
{
    QString FieldName;
    QString Title;
    TTransactionType TransactionType = ttAll;
    TFieldType FieldType = ftGeneral;
    bool IsHandleKey = false;
    bool IsModeChange = true;
    bool Visible = true;
    TDataType DataType = dttDate;
    double Length = 8.0;
    bool IsChkPilsoo = false;
    bool IsChkValidation = true;
    // In the edit's own copy, Init replaces this when the edit's parent is itself a data area.
    QWidget *ParentArea = nullptr;
    TkcLabel *LabelControl = nullptr;

    void Clear() { *this = TkcCalEditAttr{}; }
};
