#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;
class TktGrid;
class TkcPanel;

// "주소 API 오류내역": the orders a generation left out because the courier's
// address service did not code them, with the count left out and the count
// registered. Only "확인" closes it; the list can be saved as a workbook.
class TfBB5102W : public QDialog
{
    Q_OBJECT
public:
    explicit TfBB5102W(QWidget *owner = nullptr);

    // Records "name|telephone|order number|address|error"; registered: the rows the courier registered.
    void setErrors(const QStringList &records, int registered);
    // The index of the grid column named acol; -1 when there is none.
    int grdcol(const QString &acol) const;
    void wf_close_ca();
    // "오류내역엑셀저장": asks for a file, writes the list and opens it.
    void cxButton1Click();

    // Opens a saved file; tests put their own in its place.
    static std::function<void(const QString &path)> &fileOpener();

    QPushButton *finda = nullptr;
    TkcPanel *gridPanel = nullptr;
    TktGrid *cxGrid1TableView1 = nullptr;
    QLineEdit *NumTotCount = nullptr;
    QLineEdit *NumTotCount2 = nullptr;
    QPushButton *cxButton1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closing = false;
};
