#pragma once

#include "framework/tsuperform.h"

class QLineEdit;
class QPushButton;
class TkcPanel;

// The password encoder: shows the value the system stores for a password, the
// lower-case hexadecimal SHA-256 of its UTF-8 text, as L001.NEWPASS holds it
// and the login compares it. The users screen opens it modally; the menu can
// open it as a screen of its own.
class TfGE100W : public TSuperForm
{
    Q_OBJECT
public:
    explicit TfGE100W(QWidget *parent = nullptr);

    // Computes the stored form of edit1's text into edit2 (and the hidden edit3, edit4).
    void cxButton1Click();

    TkcPanel *MR = nullptr;
    QLineEdit *edit1 = nullptr; // the text to encode, never shown in clear
    QLineEdit *edit2 = nullptr; // its hash, 64 hexadecimal digits
    QPushButton *cxButton1 = nullptr;
    QLineEdit *edit3 = nullptr; // hidden: the same hash, as the data module computes it
    QLineEdit *edit4 = nullptr; // hidden: the same hash
};
