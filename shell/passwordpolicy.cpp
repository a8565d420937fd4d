/*
 * Checks password characters against fixed sets; the full rule stops at the first character
 * outside its set. Letters and digits are compared by explicit ASCII ranges, so Hangul and
 * full-width digits are refused.
 */
#include "passwordpolicy.h"

using namespace Qt::StringLiterals;

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool CheckPasswordPolicy(const QString &password)
{
    static const QString specials = u"@~%^*$()-_\\|[];:?.<>,!&#+`"_s;
    if (password.size() < 8 || password.size() > 20)
        return false;
    bool letter = false;
    bool digit = false;
    for (const QChar c : password) {
        if (isAsciiLetter(c))
            letter = true;
        else if (isAsciiDigit(c))
            digit = true;
        else if (!specials.contains(c))
            return false;
    }
    // "abcd1234" passes, while "abcdefgh" fails for want of a digit.
    return letter && digit;
}

namespace shell {

bool isRegistrationPasswordChar(QChar c)
{
    static const QString specials = u"@~%^*$()-_\\|[];:?.<>,!`"_s;
    return isAsciiLetter(c) || isAsciiDigit(c) || specials.contains(c);
}

} // namespace shell
