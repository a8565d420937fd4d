#pragma once

#include <QString>
#include <QVariantHash>

// A list's statement with its named parameters, as a screen runs it; the
// benches run the same alone.
struct InquiryStatement
{
    QString sql;
    QVariantHash params;
};
