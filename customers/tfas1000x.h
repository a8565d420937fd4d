#pragma once

#include "customers/addresssearch.h"
#include "framework/tsuperform.h"
#include "framework/zipsearch.h"
#include "platform/result.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TkcPanel;
class TktGrid;

// The zip-code search: the keyword goes to the address-search service on
// Enter, the matches are listed with their zip codes, a double click takes
// one to the detail page, and "주소 입력" (or Enter in the detail field)
// confirms zip code, road-name address and detail. Opened through
// framework::askZipAddress() (modal, the usual way) or
// framework::showZipSearchWindow() (free-standing).
class TfAS1000X : public TSuperForm, public framework::ZipSearchDialog
{
    Q_OBJECT
    Q_INTERFACES(framework::ZipSearchDialog)
public:
    TfAS1000X();

    void setKeyword(const QString &keyword) override;
    framework::ZipAddress chosenAddress() const override;

    // The search of the keyword field: the request, then the grid filled from
    // the reply; failures and an empty result as messages.
    void wf_Juso_Search();
    // The request: the reply text, or empty with the error word in error.
    platform::Result<QString> wf_Juso_Request(const QString &keyword) const;
    void wf_Juso_Fill(const QList<customers::FoundAddress> &addresses);
    // The focused row to the detail page (or, when takesZipOnly(), its zip code confirmed at once).
    void wf_Select_Address();
    // Confirms the chosen address (the modal result OK).
    void wf_Confirm();
    // The grid column of a field name; -1 when there is none.
    int grdcol2(const QString &name) const;

    QLabel *lblTitle = nullptr;
    QLineEdit *JUUSOO_SA = nullptr;
    QTabWidget *page1 = nullptr;
    TkcPanel *DG = nullptr;
    TktGrid *cxGrid2TableView1 = nullptr;
    QLineEdit *CUSTZP_MR = nullptr;
    QLineEdit *CUSTAD_MR = nullptr;
    QLineEdit *CUSTA2_MR = nullptr;
    QLabel *lbl_etcadd = nullptr;
    QPushButton *cxButton1 = nullptr;

protected:
    // A dialog of its own id and caption built on this one.
    TfAS1000X(const QString &id, const QString &title);

    // The address the keyword is appended to.
    virtual QString searchPrefix() const;
    // Whether a search without matches says so.
    virtual bool reportsNoMatches() const { return true; }
    // Whether taking a match confirms its zip code alone.
    virtual bool takesZipOnly() const { return false; }
    // Whether Esc closes the dialog.
    virtual bool closesOnEscape() const { return true; }

    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void FormShow(QObject *Sender) override;
};
