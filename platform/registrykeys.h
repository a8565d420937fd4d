#pragma once

#include <QString>

// Per-user registry keys of the program. Key names compare without regard to
// letter case, so the spellings below only matter when a key is first created.
inline const QString SettingsKey = QStringLiteral("\\SOFTWARE\\NORLIK\\Parvex\\info");
inline const QString MyMenuKey = QStringLiteral("\\SOFTWARE\\norlik\\Parvex\\MyMenu");
inline const QString NorlikLogisKey = QStringLiteral("\\SOFTWARE\\NORLIK\\NorlikLogis\\info");
inline const QString BrenvikKey = QStringLiteral("\\SOFTWARE\\NORLIK\\Brenvik\\info");
inline const QString MistrelKey = QStringLiteral("\\SOFTWARE\\NorLik\\Mistrel\\info");
inline const QString VeldroKey = QStringLiteral("\\SOFTWARE\\NORLIK\\VELDRO\\info");
