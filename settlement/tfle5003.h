#pragma once

#include "tfle4999.h"

// Arbitrary return settlements (L503): the cost-line screen with the returns'
// quantity, whose amount comes from the customer's return unit price when the
// quantity is left. A new line starts without a date.
class TfLE5003 : public TfLE4999
{
    Q_OBJECT
public:
    TfLE5003();

    // The columns (0-based, as FindCi) the cursor left and entered.
    void grdColChanged(int OldCol, int NewCol);
};
