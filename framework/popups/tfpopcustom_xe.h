#pragma once

#include "popupform.h"

// The code search that returns several columns (see PopupForm): each "*" of
// the query is one returned column, shown as the caller's column; captions
// beyond them are shown only. Tag() holds the number of returned columns.
class TfPopCustom_xe : public framework::popups::PopupForm
{
    Q_OBJECT
public:
    explicit TfPopCustom_xe(QWidget *owner);

    // aRtnC returned columns (the "*" of the query), aDisC shown ones (its "[").
    // False when the grid refuses the popup's columns (nothing searched).
    bool wf_search_MG(const QString &strSQL, int aInx, const TkcGridColAttrs &aGridColAttrs, int aRtnC,
                      int aDisC);
    bool wf_Display_Grid(int aInx, const TkcGridColAttrs &aGridColAttrs, int aRtnC, int aDisC);

protected:
    bool hangulForNames() const override { return true; }

private:
    QStringList m_captions;
};
