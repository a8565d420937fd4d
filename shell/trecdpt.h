#pragma once

#include <QMetaType>
#include <QString>

// What a node of an organisation tree stands for: a department, or an
// employee under the department (with the department's values as well).
struct TRecDPT
{
    QString DPTCDE;
    QString DPTNME;
    QString BUNRUU;
    QString SABUNN; // employee nodes only
    QString KORNME;
};
Q_DECLARE_METATYPE(TRecDPT)
