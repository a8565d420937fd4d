#pragma once

#include "framework/areas/fwd.h"
#include "framework/tsuperform.h"

// Sender titles (L008): a customer's further sender identities, each under a
// two-letter code the screen gives ("AA" to "ZZ", always above the highest
// code in use). The grid writes every row it leaves; an edited title moves to
// a new code, its old row deleted and the new one written together. The zip
// column's button (or F1) opens the zip-code search.
class TfLE1120 : public TSuperForm
{
    Q_OBJECT
public:
    TfLE1120();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_New_CA() override;
    void wf_Save_CA() override;
    void wf_Cancel_CA() override;
    void wf_Delete_CA() override;

    // Loads the customer's titles into the grid.
    void wf_Sender_Display();
    // The code after the customer's highest: empty when it cannot be read,
    // "**" when "ZZ" is taken.
    QString wf_Next_SndCde();
    // The first two-letter column name ("AA" to "ZZ") above the highest code; "**" when none is.
    static QString nextSndCde(const QString &highest);
    // The address without its first "(...)" part (else its first "[...]"
    // part), every occurrence of that text removed.
    static QString wf_remove_garoCharacter(const QString &address);
    // The rules of a row whose edit ends: its customer, its zip code without
    // dashes, the fixed-title check, its new code and its checks, then the write.
    void grdEndRowEdit(int DataRow, bool &Cancel);
    // The zip column's search.
    void grdEllipsClick(int ACol, int ARow);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcPopEdit *CUSCDE_SA = nullptr;
    TkcEdit *CUSNME_SA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

private:
    bool writeRow(int DataRow, bool &Cancel);
};
