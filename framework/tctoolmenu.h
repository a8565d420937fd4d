#pragma once

#include <QString>

#include <functional>

class QObject;

// The platform's tool-button styles.
enum TToolButtonStyle : quint8 { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// One command that may be placed on the application's tool bar.
class TCToolMenu
{
public:
    using Proc = std::function<void(QObject *Sender)>;

    TCToolMenu() = default;
    // A command with alternative set.
    static TCToolMenu *New(Proc proc, const QString &mName, TToolButtonStyle Style, int imgIndex);
    // Whether its name is among the commands placed on the tool bar.
    bool used() const;

    Proc MenuProc;
    TToolButtonStyle menuStyle = tbsButton;
    QString MenuName;
    int imageIndex = 0;
    bool alternative = false;
};
