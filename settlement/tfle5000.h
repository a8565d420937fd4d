#pragma once

#include "tfle4999.h"

// Head-office billed other costs (L500): the cost-line screen over its table.
class TfLE5000 : public TfLE4999
{
    Q_OBJECT
public:
    TfLE5000();
};
