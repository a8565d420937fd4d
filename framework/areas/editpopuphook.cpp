/*
 * Keeps one opener for the process in a function-local static, created on first use, and forwards
 * popup requests to it.
 */
#include "editpopuphook.h"

namespace {
EditPopupOpener &opener()
{
    static EditPopupOpener s;
    return s;
}
} // namespace

EditPopupOpener setEditPopupOpener(EditPopupOpener o)
{
    return std::exchange(opener(), std::move(o));
}

bool openEditPopup(const EditPopupRequest &request)
{
    return opener() ? opener()(request) : false;
}
