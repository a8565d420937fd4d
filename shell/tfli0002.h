#pragma once

#include "framework/tsuperform.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TXDataset;
namespace shell {
class UnboundView;
}

// The login log (NEWLOG): the logins of one day, or of the start of a day up
// to a time, optionally of one user; and how that day's logins spread over
// the data servers and their services. A plain window without command bar,
// command keys or help.
class TfLI0002 : public TSuperForm
{
    Q_OBJECT
public:
    TfLI0002();

    void cxButton1Click(); // 조회

    QDateEdit *ADDDAT_SA = nullptr;
    QTimeEdit *ADDTME_SA = nullptr;
    QPushButton *cxButton1 = nullptr;
    QLineEdit *USERID_SA = nullptr;
    QTabWidget *cxpage1 = nullptr;
    QWidget *cxTabSheet1 = nullptr;
    QWidget *cxTabSheet2 = nullptr;
    shell::UnboundView *cxGrid2TableView1 = nullptr;       // the log list
    shell::UnboundView *cxGrid1BandedTableView1 = nullptr; // the server statistics

protected:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    void FormShow(QObject *Sender) override;

private:
    // The log rows of the filter of the top panel.
    bool openFiltered(TXDataset &q);
    void showLog();
    void showServers();
    void failed(const QString &error);
};
