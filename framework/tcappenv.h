#pragma once

#include <QColor>

#include <memory>

class TCEditEnv;
class TCMenuEnv;

// The application-wide environment: edit colours, the popup key and the
// optional tool-bar catalogue. One exists for the whole run (gAppEnv).
class TCAppEnv
{
public:
    TCAppEnv();
    ~TCAppEnv();

    std::unique_ptr<TCMenuEnv> MenuEnv;
    std::unique_ptr<TCEditEnv> EditEnv;
};

// Created before the program's own start code runs.
extern TCAppEnv *gAppEnv;

QColor GetEditDefaultColor();
QColor GetEditInvalidColor();
