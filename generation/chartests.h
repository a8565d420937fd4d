#pragma once

// One-character tests of the English-text check that the import and the row
// checks apply to the English-name fields, and the digit test of the row checks.

#include <QString>

// A one-character text whose code lies from "A" to "z" (65 to 122, the six
// characters between "Z" and "a" included).
bool gm_chk_English(const QString &Mstr);
// A one-character text that is one of @ ~ % ^ * $ ( ) - _ \ [ ] ; : ? . < > , or the blank.
bool gm_chk_special(const QString &Mstr);
// One of "0" to "9".
bool wf_chk_Digit(const QString &text);
