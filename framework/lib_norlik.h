#pragma once

#include <QString>

QString SanitizeSqlText(const QString &text);
