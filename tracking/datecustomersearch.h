#pragma once

#include "framework/areas/searchfields.h"

#include <QString>

class TkcEdit;
class TkcPopEdit;

namespace tracking {

// The search area of the inquiries of one customer over a date range: the
// from and to dates under one caption, then the customer "거래처". A screen
// holds it as its own SA, FRMDAT_SA, TOODAT_SA, CUSCDE_SA and CUSNME_SA.
struct DateCustomerSearch
{
    TkcPanel *SA = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;

    // The area "SA" over L111 on parent, fieldColumns a row; level: the
    // customers of that level only (empty: every customer the user may see).
    void addDateCustomerSearch(QWidget *parent, TkcNavigator *navigator, int fieldColumns,
                               const QString &dateCaption, const QString &level = QString());
    // The start of a search: both dates on today, the focus on the
    // from-date; a customer login sees only its own customer.
    void startDateCustomerSearch();
};

} // namespace tracking
