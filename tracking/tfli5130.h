#pragma once

#include "datecustomersearch.h"
#include "framework/lists/listexport.h"
#include "framework/tsuperform.h"
#include "inquirystatement.h"

class QLabel;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// Return and exchange pickups received in a period with their pickup
// progress, latest scan, non-pickup reason and C/S remarks; saved as a
// tab-separated text file. Customer users see their own pickups with the
// sender masked, agencies the pickups of the customers they serve.
class TfLI5130 : public TSuperForm, public tracking::DateCustomerSearch
{
    Q_OBJECT
public:
    TfLI5130();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Nick1_CA() override;
    // The rows found, -1 when the search did not run or failed.
    int wf_FindList();
    QString wf_AskExportFile();
    bool wf_ExportText(const QString &fileName);
    void grdDblClick();

    InquiryStatement statement() const;
    QList<framework::lists::ExportColumn> exportColumns() const;

    TkcNavigator *CA = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;
    QLabel *Label8 = nullptr; // export progress

private:
    void info(const QString &text);
};
