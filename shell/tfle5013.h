#pragma once

#include "framework/tsuperform.h"

class TkcPanel;
class TktGrid;

// The waybill-number blocks (J110) per courier, or numbering code, and
// sub-key: an entry grid where each row is written when the cursor leaves it.
// A block whose key is changed moves to the new key with the numbers it issued.
class TfLE5013 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE5013();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    void wf_Display();
    // Writes the row DataRow; Cancel keeps the cursor in it.
    void grdEndRowEdit(int DataRow, bool &Cancel);

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    bool keyTaken(const QString &takcde, const QString &takcd1, const QString &fixnum);
    // True, with the message, when the row's range leaves its last number
    // issued outside; the allocation never draws from such a block.
    bool curnumOutsideRange(int DataRow, bool &Cancel);
    // The row and, for a new block, its last number; false with the reason.
    bool writeRow(int DataRow, QString &reason);
    void refuse(int DataRow, const QString &message, bool &Cancel);
};
