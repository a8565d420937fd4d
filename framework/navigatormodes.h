#pragma once

#include "tkcnavigator.h"

#include <type_traits>

// The area and state modes of a data area or grid. The screen's navigator
// holds the current ones; the area keeps its own copy for while it has no
// navigator, and refreshes that copy on every read.
template <typename Mode> void setNavigatorMode(TkcNavigator *navigator, Mode &own, Mode mode)
{
    static_assert(std::is_same_v<Mode, TAreaMode> || std::is_same_v<Mode, TStateMode>);
    own = mode;
    if (!navigator)
        return;
    if constexpr (std::is_same_v<Mode, TAreaMode>)
        navigator->SetCurAreaMode(mode);
    else
        navigator->SetCurStateMode(mode);
}

template <typename Mode> Mode navigatorMode(const TkcNavigator *navigator, Mode &own)
{
    static_assert(std::is_same_v<Mode, TAreaMode> || std::is_same_v<Mode, TStateMode>);
    if (navigator) {
        if constexpr (std::is_same_v<Mode, TAreaMode>)
            own = navigator->GetCurAreaMode();
        else
            own = navigator->GetCurStateMode();
    }
    return own;
}
