#pragma once

#include "framework/tsuperform.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TfLE1118;
class TkcPanel;

// A new order-sheet layout type of a customer, by name: numbered after the
// customer's highest type below 900 (the open-market numbers), with the field
// catalogue of the customer's master row. The matching screen that opened it
// then shows the new type.
class TfLE1118X : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfLE1118X(QWidget *parent = nullptr);

    void FormShow(QObject *Sender) override;
    void Button1Click();

    // The first character of the refused list that the name holds, empty when none.
    static QString FindSpecialChar(const QString &name);

    QString mCuscde;
    QPointer<TfLE1118> OwnForm;

    TkcPanel *MR = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *laynme_SA = nullptr;
    QPushButton *Button1 = nullptr;
};
