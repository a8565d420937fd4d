#pragma once

#include "framework/libtype.h"
#include "framework/tcolor.h"

#include <QString>
#include <QVariant>

// Declares one grid column; TkcGridColAttrs::add() takes a copy.
struct TkcGridColAttr
{
    int ColIndex = 0; // 1-based, set by TkcGridColAttrs::add()
    QString Title;
    int Width = 80;
    TAlign Align = alLeft;
    bool Visible = true;
    bool ReadOnly = false;
    TColor ForeColor = clNone;
    TColor BackColor = clNone;
    TInputType InputType = itKeyInput;
    QString CalculateString; // formula of a computed column
    bool IsKeyAutoSearch = false;
    TPopupType PopupType = ptNone;
    QString FieldName;
    TTransactionType TransactionType = ttAll;
    TFieldType FieldType = ftGeneral;
    bool IsPrimarySort = false;
    TDataType DataType = dttCharacter;
    double Length = 0.0;
    QString Query;
    QString JoinTable;
    QString JoinField;
    QString JoinCritiriaValue;
    bool IsChkPilsoo = false;
    bool IsChkValidation = false;
    QString MaskDefsPicture;
    QVariant aValue = QString(); // carried along, only copied

    void Clear() { *this = TkcGridColAttr{}; }
};
