#pragma once

#include "framework/areas/searchcodefield.h"

// What a search code field checks; addCodeField's field checks a typed code only.
struct CodeFieldChecks
{
    bool required = false; // the search cannot go on with it empty
    bool validated = true; // a typed code is looked up in the query when left
};

// addCodeField's field with those checks.
framework::areas::CodeField addCheckedCodeField(TkcPanel *area, const QString &field, const QString &caption,
                                                const QString &query, const QString &joinTable,
                                                const QString &joinField, double length,
                                                CodeFieldChecks checks, const CodeFieldOptions &options = {});
