#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class TkcNumEdit;

// The urgent notice: the newest notice-board post, shown once on top of the
// main form after the login until the user ticks "다시 보이지 않기", which
// stores the post's number (registry value "UpdateVer") so that this post and
// every older one stay away at later starts.
class Tfaddupdate2 : public QDialog
{
    Q_OBJECT
public:
    explicit Tfaddupdate2(QWidget *owner = nullptr);

    // The post's number, title and text.
    void setNotice(qint64 number, const QString &title, const QString &text);

    QPlainTextEdit *cxMemo1 = nullptr;
    TkcNumEdit *kcNumEdit1 = nullptr; // hidden: the post's number
    QCheckBox *chkbox1 = nullptr;

    void chkbox1Click();

    // Esc and the window system do not close it: only the box does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_dismissed = false;
};
