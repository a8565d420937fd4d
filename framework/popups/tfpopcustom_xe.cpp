/*
 * Lays out the grid from the query's captions and runs the first search only if the grid accepted
 * the columns.
 */
#include "tfpopcustom_xe.h"

using namespace Qt::StringLiterals;

TfPopCustom_xe::TfPopCustom_xe(QWidget *owner) : PopupForm(u"PopCustom_xe"_s, owner) {}

bool TfPopCustom_xe::wf_search_MG(const QString &strSQL, int aInx, const TkcGridColAttrs &aGridColAttrs,
                                  int aRtnC, int aDisC)
{
    // Must come first: wf_Display_Grid() takes the captions from this member, not from an
    // argument.
    m_captions = gf_BracketCaptions(strSQL);
    if (!wf_Display_Grid(aInx, aGridColAttrs, aRtnC, aDisC))
        return false;
    searchFirst(strSQL, true);
    return true;
}

bool TfPopCustom_xe::wf_Display_Grid(int aInx, const TkcGridColAttrs &aGridColAttrs, int aRtnC, int aDisC)
{
    return displayGrid(
        framework::popups::customPopupColumns(aGridColAttrs, aInx, aRtnC, m_captions.mid(0, aDisC)));
}
