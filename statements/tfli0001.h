#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;
class TkcCalEdit;
struct InquiryStatement;

namespace framework::grid {
class BandedGrid;
}

// Per day the outgoing waybills linked to a customer and those that came
// without one ('미등록', known from scans only), and the unlinked waybills of
// a day with their export. A plain window of the main window: closing it
// minimises it, and it stays until the program ends.
class TfLI0001 : public QWidget
{
    Q_OBJECT
public:
    TfLI0001();

    void FormShow();
    // The count search; false when the dates are not dates or the statement failed.
    bool cxButton1Click();
    // The unlinked waybills of the count list's record.
    void cxGrid2TableView1DblClick(int record);
    void cxButton2Click();

    // The dates of the search, YYYYMMDD; false (said) when one is no date.
    bool searchDates(QString &from, QString &to);
    // by receipt date (the first basis) or pickup date.
    static InquiryStatement countStatement(bool byReceipt, const QString &from, const QString &to);
    static InquiryStatement unlinkedStatement(bool byReceipt, const QString &day);
    // The export's file: the chosen name with ".XLS" appended; empty on cancel.
    QString wf_ExcelFileName();
    // Writes the unlinked list to path and opens it; false when there is
    // nothing to write or the write failed.
    bool wf_ExcelSave(const QString &path);
    int wf_ColIndex(const QString &column) const;
    int wf_ColIndex2(const QString &column) const;

    // What opens a written file; tests replace it.
    static std::function<void(const QString &)> &fileOpener();

    QComboBox *combodat = nullptr;
    TkcCalEdit *FRMDAT_SA = nullptr;
    TkcCalEdit *TOODAT_SA = nullptr;
    QPushButton *cxButton1 = nullptr;
    QPushButton *cxButton2 = nullptr;
    framework::grid::BandedGrid *cxGrid2TableView1 = nullptr;
    framework::grid::BandedGrid *cxGrid3TableView1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void info(const QString &text);
    bool m_shown = false;
    bool m_programEnding = false;
    QWidget *m_watched = nullptr;
};
