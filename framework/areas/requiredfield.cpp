/*
 * Checks one field and, when it is empty, shows the message before moving the focus; screen must
 * not be null.
 */
#include "requiredfield.h"

#include "framework/libmessage.h"
#include "tkccustomedit.h"

bool requireFilled(TkcCustomEdit *field, const QString &message, QWidget *screen)
{
    if (!field->valueText().isEmpty())
        return true;
    ShowMessageDlg(message, dkInformation, {dlgOK}, screen, screen->windowTitle());
    field->setFocus(Qt::OtherFocusReason);
    return false;
}
