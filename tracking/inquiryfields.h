#pragma once

#include "framework/areas/dataarea.h"
#include "framework/areas/searchcodefield.h"
#include "framework/areas/searchfields.h"

#include <QString>
#include <QStringList>

class QWidget;
class TkcNavigator;
class TkcPanel;

// The inquiries' search fields that stand on the data module and the session:
// the search area, code edits of customers and agencies, choices, and the
// agency or customer a login is held to.
class QButtonGroup;

// The customer edit CUSCDE_SA / CUSNME_SA over the customers the user may
// see (the data module's rights query with level).
framework::areas::CodeField addCustomerField(TkcPanel *area, const QString &caption,
                                             const QString &level = QString(),
                                             const CodeFieldOptions &options = {});
// The delivering agency DAESAB_SA / DAESABDSC_SA over the active agencies.
framework::areas::CodeField addAgencyField(TkcPanel *area,
                                           const QString &caption = QStringLiteral("대표대리점"));

// Radio buttons NAME_0, NAME_1, ... in one cell, button ids 0.., the first checked.
QButtonGroup *addChoice(TkcPanel *area, const QString &name, const QString &caption, const QStringList &items,
                        int checked = 0);
// Hides a field of the area with its caption.
void hideField(TkcPanel *area, QWidget *field);
// An agency login or agency employee gets its own agency in field, which it
// cannot change; false for every other user.
bool holdToOwnAgency(const framework::areas::CodeField &field);
// The same with the field hidden, its caption too.
bool hideOwnAgency(TkcPanel *area, const framework::areas::CodeField &field);
// A customer login gets its own customer in field, hidden with its caption;
// false for every other user.
bool holdToOwnCustomer(TkcPanel *area, const framework::areas::CodeField &field);
