#pragma once

#include <QString>
#include <QVariantHash>

namespace datagen {

// One statement of a generator run as it is sent: the name it is reported
// under, its text and the named parameters beyond those of the run.
struct Statement
{
    QString step;
    QString sql;
    QVariantHash params = {};
};

// A statement that ran: its rows and its time.
struct Step
{
    QString name;
    qint64 rows = 0;
    qint64 ms = 0;
};

} // namespace datagen
