/*
 * Builds the one environment object during static initialisation and answers the edit colours from
 * it, with fixed white and red when gAppEnv is null.
 */
#include "tcappenv.h"

#include "tceditenv.h"
#include "tcmenuenv.h"

TCAppEnv::TCAppEnv() : MenuEnv(std::make_unique<TCMenuEnv>()), EditEnv(std::make_unique<TCEditEnv>()) {}

TCAppEnv::~TCAppEnv() = default;

namespace {
TCAppEnv s_appEnv;
}

TCAppEnv *gAppEnv = &s_appEnv;

QColor GetEditDefaultColor()
{
    return gAppEnv ? gAppEnv->EditEnv->DefaultColor : QColor(0xFF, 0xFF, 0xFF);
}

QColor GetEditInvalidColor()
{
    return gAppEnv ? gAppEnv->EditEnv->InvalidColor : QColor(0xFF, 0x00, 0x00);
}
