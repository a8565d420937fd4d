/*
 * Builds the grid from the query's bracketed captions and searches only once the grid has accepted
 * it.
 */
#include "tfpopdefault_xe.h"

using namespace Qt::StringLiterals;

TfPopDefault_xe::TfPopDefault_xe(QWidget *owner) : PopupForm(u"PopDefault_xe"_s, owner) {}

bool TfPopDefault_xe::wf_search_MG(const QString &strSQL, int aInx, const TkcGridColAttrs &aGridColAttrs)
{
    m_captions = gf_BracketCaptions(strSQL);
    if (!wf_Display_Grid(aInx, aGridColAttrs, gf_CharCount(strSQL, u"["_s)))
        return false;
    searchFirst(strSQL, false);
    return true;
}

bool TfPopDefault_xe::wf_Display_Grid(int aInx, const TkcGridColAttrs &aGridColAttrs, int aCnt)
{
    // mid() stops at the end of the list, so a larger aCnt yields just the captions present.
    return displayGrid(framework::popups::defaultPopupColumns(aGridColAttrs, aInx, m_captions.mid(0, aCnt)));
}
