#pragma once

#include <QChar>
#include <QString>

// The password rule of the login, the password change and the member
// registration: 8 to 20 characters, only ASCII letters, digits and the special
// characters @ ~ % ^ * $ ( ) - _ \ | [ ] ; : ? . < > , ! & # + and the
// backquote, with at least one letter and one digit.
bool CheckPasswordPolicy(const QString &password);

namespace shell {

// The characters the member registration lets the user type into its id and
// password fields: the rule's set without & # +.
bool isRegistrationPasswordChar(QChar c);

} // namespace shell
