/*
 * Holds one process-wide set of popup openers, which the setter swaps as a whole.
 */
#include "gridpopuphook.h"

namespace {
GridPopupOpeners &openers()
{
    static GridPopupOpeners s;
    return s;
}
} // namespace

GridPopupOpeners setGridPopupOpeners(GridPopupOpeners o)
{
    return std::exchange(openers(), std::move(o));
}

const GridPopupOpeners &gridPopupOpeners()
{
    return openers();
}
