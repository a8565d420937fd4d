#pragma once

#include "popupform.h"

// The code search for a code and its name (see PopupForm): the grid shows the
// row number, the caller's code and name columns and one column for each
// further caption of the query.
class TfPopDefault_xe : public framework::popups::PopupForm
{
    Q_OBJECT
public:
    explicit TfPopDefault_xe(QWidget *owner);

    // The first search: strSQL is the prepared query (upper case, with "^"
    // and its limit where the opener wants one); aInx is the 1-based position
    // of the caller's code column in aGridColAttrs, its name column follows.
    // False when the grid refuses the popup's columns (nothing searched).
    bool wf_search_MG(const QString &strSQL, int aInx, const TkcGridColAttrs &aGridColAttrs);
    // Lays the grid out for aCnt captions.
    bool wf_Display_Grid(int aInx, const TkcGridColAttrs &aGridColAttrs, int aCnt);

private:
    QStringList m_captions;
};
