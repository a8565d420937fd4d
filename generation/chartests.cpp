/*
 * Classifies a text of exactly one character by comparing its code or searching a fixed set; empty
 * or longer text fails each test.
 */
#include "chartests.h"

bool gm_chk_English(const QString &Mstr)
{
    if (Mstr.size() != 1)
        return false;
    const char16_t c = Mstr.at(0).unicode();
    return c >= u'A' && c <= u'z';
}

bool gm_chk_special(const QString &Mstr)
{
    static constexpr QStringView kSpecial = u"@~%^*$()-_\\[];:?.<>, ";
    return Mstr.size() == 1 && kSpecial.contains(Mstr.at(0));
}

bool wf_chk_Digit(const QString &text)
{
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}
