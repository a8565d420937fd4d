#pragma once

#include "framework/areas/dataarea.h"

#include <QString>

class TkcPanel;

// Where a search code field departs from the usual one.
struct CodeFieldOptions
{
    QString group;     // the code group (J104.JOBCDE) the codes belong to
    QString nameField; // empty: CUSNME beside CUSCDE, FIELDDSC beside any other
    int nameLength = 30;
    framework::areas::FieldPlace place{.chars = 8}; // of the code edit
};

// A code edit FIELD_SA with its name edit under caption, searched by query
// (bracketed-caption form) and named from JoinTable.JoinField; a search
// field: it writes nothing and leaves the screen's mode alone.
framework::areas::CodeField addCodeField(TkcPanel *area, const QString &field, const QString &caption,
                                         const QString &query, const QString &joinTable,
                                         const QString &joinField, double length = 13,
                                         const CodeFieldOptions &options = {});
