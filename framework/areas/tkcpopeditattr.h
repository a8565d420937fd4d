#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcLabel;

// Declares a code edit with popup button (TkcPopEdit).
//
// Query is the popup's select with a bracketed caption after each shown
// column, the code first and its name second:
//   "select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "
// The typed code is checked against it when the edit is left, and its name
// goes into ChkReturnControl (a TkcEdit).
struct TkcPopEditAttr
{
    QString FieldName; // Clear() keeps it
    QString Title;
    TTransactionType TransactionType = ttAll;
    TFieldType FieldType = ftGeneral;
    bool IsHandleKey = false;
    bool IsModeChange = true;
    bool Visible = true;
    TDataType DataType = dttCharacter;
    double Length = 0.0; // must be above 0
    TPopupType PopupType = ptDefault;
    QString Query;
    QString JoinTable;         // table that gives the code's name ("J104"); Clear() keeps it
    QString JoinField;         // its field matched with the code (J104: the group column); Clear() keeps it
    QString JoinCritiriaValue; // J104: the group code ("C-025"); Clear() keeps it
    bool IsChkPilsoo = false;
    bool IsChkValidation = true;
    QWidget *ChkReturnControl = nullptr; // shows the looked-up name; emptied with the code
    QWidget *ParentArea = nullptr;
    TkcLabel *LabelControl = nullptr;
    QString DisplayControlList; // comma-separated control names for the popup's result columns

    // Leaves FieldName and the three join fields as they were.
    void Clear()
    {
        TkcPopEditAttr fresh;
        fresh.FieldName = FieldName;
        fresh.JoinTable = JoinTable;
        fresh.JoinField = JoinField;
        fresh.JoinCritiriaValue = JoinCritiriaValue;
        *this = fresh;
    }
};
