#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TXDataset;

// The login dialog, the gate of the main program. It checks the command line
// the updater passes ("START", client id, server URI, version), connects the
// data module, refuses an outdated installation, checks the password's
// SHA-256 against L001, sends users with a weak password or missing contact
// data through the member registration, decides the user kind, fills the
// session values and writes the login-log row. Its option page changes the
// password; "비번찾기" mails a temporary password.
//
// Tag() is 2 from the moment it shows and 1 only after a complete login; the
// main form ends the program unless it reads 1.
class TfLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfLogin(QWidget *owner = nullptr);
    ~TfLogin() override;

    // The command line; item 0 is the program. Defaults to the process's own.
    void setCommandLine(const QStringList &arguments) { m_args = arguments; }

    int Tag() const { return m_tag; }
    QString isServer; // copied by the main form; nothing sets it
    QString gVersion; // the installed version (registry value "version")

    QTabWidget *PC1 = nullptr;
    QWidget *ts1 = nullptr;
    QWidget *ts2 = nullptr;
    QLabel *lblVer = nullptr;
    QLabel *Image2 = nullptr;
    QGroupBox *cxGroupBox1 = nullptr;
    QGroupBox *cxGroupBox2 = nullptr;
    QGroupBox *cxGroupBox3 = nullptr;
    QLineEdit *USERID_1 = nullptr;
    QLineEdit *PASSWD_1 = nullptr;
    QLineEdit *USERID_2 = nullptr;
    QLineEdit *PASSWD_2 = nullptr;
    QLineEdit *PASSWD_3 = nullptr;
    QLineEdit *SVRIPP_P3 = nullptr;
    QPushButton *btLogin = nullptr;
    QPushButton *cxButton1 = nullptr; // 비번찾기
    QPushButton *btChange = nullptr;  // 적용
    QPushButton *cxButton2 = nullptr; // closes the dialog

    // Connects db to the server of the command line and tests the lock service.
    bool KDM_Open();
    void btLoginClick();
    void btChangeClick();
    void cxButton1Click();
    // Mails a fresh temporary password with its change link; changeKey gets the key.
    bool SendTempPasswordMail(const QString &userId, const QString &email, QString &changeKey);

    // The login-log row's server host and service number from the server URI.
    static QString loginLogServer(const QString &uri);
    static QString loginLogPort(const QString &uri);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void buildLoginPage();
    void buildOptionPage();
    QString param(int index) const;
    void message(const QString &text);
    void endProgram();
    // The login in its phases; each false after its message.
    bool loginAttempt();
    bool loginInputComplete();
    bool connectToServer();
    // The version gate and the user's row (into q, with the customer's end date).
    bool authenticate(TXDataset &q, QString &endDate);
    // The session values of the user's row; q is read again for the fixed addresses.
    bool loadSession(TXDataset &q, QString &endDate);
    // The refusal of an ended customer, the remembered id and server, the login-log row.
    bool afterLogin(const QString &endDate);
    // True, after its message, when the login or its employee row has ended.
    bool endedUser(const TXDataset &row);
    bool decideUserKind(const TXDataset &row, QString &endDate);

    QStringList m_args;
    QString m_lockServiceUri;
    int m_tag = 0;
    bool m_shown = false;
};
