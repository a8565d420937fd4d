#pragma once

#include <QStringView>

// Per-user registry keys of the program. Key names compare without regard to
// letter case, so the spellings below only matter when a key is first created.
// Constant-initialised, so settings declared at namespace scope may use them.
inline constexpr QStringView SettingsKey = u"\\SOFTWARE\\NORLIK\\Parvex\\info";
inline constexpr QStringView MyMenuKey = u"\\SOFTWARE\\norlik\\Parvex\\MyMenu";
inline constexpr QStringView NorlikLogisKey = u"\\SOFTWARE\\NORLIK\\NorlikLogis\\info";
inline constexpr QStringView BrenvikKey = u"\\SOFTWARE\\NORLIK\\Brenvik\\info";
inline constexpr QStringView MistrelKey = u"\\SOFTWARE\\NorLik\\Mistrel\\info";
inline constexpr QStringView VeldroKey = u"\\SOFTWARE\\NORLIK\\VELDRO\\info";
