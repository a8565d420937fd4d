#pragma once

#include "framework/tsuperform.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

// The upload of delivery areas: agency, agency code, sorting code and
// deliverability of every zip code of a workbook, into the zip's J707 row.
// Takes the workbook in the columns of the hint, and the inquiry's own export.
class TfLI6136W : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLI6136W(QWidget *parent = nullptr);

    void Button1Click(); // "불러오기"
    QString wf_OpenDialog_Find();
    // Updates J707 from the workbook; false after its message.
    bool wf_AddBarcode1(const QString &fileName);

    QLineEdit *EdFilePath = nullptr;
    QPushButton *Button1 = nullptr;
    QProgressBar *Gauge1 = nullptr;

private:
    void message(const QString &text);
};
