#pragma once

#include "framework/libtype.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class TkcCustomMaskEdit;

// What a code or date edit asks for when its button or popup key is pressed:
// the code-search popup (ptDefault, ptCustom) or the calendar (ptCalendar).
// The popups install the opener that answers it; without one nothing opens.
struct EditPopupRequest
{
    TPopupType kind = ptNone;
    QObject *database = nullptr; // the area's command-bar DataSource
    QString query;               // the edit's popup query
    QString title;               // "J104-C-025", or the join table
    TkcCustomMaskEdit *edit = nullptr;
    QPointer<QWidget> returnControl; // the name edit (ptDefault)
};

// Opens the popup and writes the choice into the edit (and its return or
// display controls); true when it handled the request.
using EditPopupOpener = std::function<bool(const EditPopupRequest &)>;

// Installs the opener for the whole process; returns the one it replaces.
EditPopupOpener setEditPopupOpener(EditPopupOpener opener);
// Hands the request to the installed opener; false without one.
bool openEditPopup(const EditPopupRequest &request);
