#pragma once

#include "libtype.h"
#include "tgradroundbtn.h"

// A gradient button of the command bar (button kind 2).
class TMavButton : public TGradRoundBtn
{
    Q_OBJECT
public:
    TMavButton(TNickName index, QWidget *parent) : TGradRoundBtn(parent), FIndex(index) {}

    TNickName FIndex;
};
