#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcLabel;

// Declares a plain text edit (TkcEdit). Fields are in the same order in every
// edit attribute, so a screen can write them as designated initializers:
//   DPTNME_MR->Init({.FieldName = u"DPTNME"_s, .Title = u"부서명"_s, .Length = 25});
struct TkcEditAttr
{
    int Index = 0; // free number of the edit; Clear() keeps it
    QString FieldName;
    QString Title; // caption in validation messages and on the label
    TTransactionType TransactionType = ttAll;
    TFieldType FieldType = ftGeneral;
    bool IsHandleKey = false;
    bool IsModeChange = true; // typing marks the area dirty and moves browse to edit
    bool Visible = true;
    TDataType DataType = dttCharacter;
    int Length = 0; // maximum length in characters
    bool IsChkPilsoo = false;
    bool IsChkValidation = false;
    QWidget *ParentArea = nullptr;
    TkcLabel *LabelControl = nullptr;
    bool IsValueClearCheck = true; // emptied by the area's clearData_ExtraPrimary

    void Clear()
    {
        const int index = Index;
        *this = TkcEditAttr{};
        Index = index;
    }
};
