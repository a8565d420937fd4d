#pragma once

// The spacing and bracket rules that the order-file import applies to a
// consignee's first address line, as pure text functions: no database, no
// state. They bring a freely typed address into the spacing that the road-name
// recognition, the zip checks and the outside address services expect.
//
// The import calls them in this order on the address cell, writing each result
// back into the cell:
//   wf_find_ziphead       a leading "(06236)" moves into the zip cell
//   wf_chk_addres         false: the row gets its address-format error
//   wf_juso_garoFind      (some couriers) a bracketed note moves to address 2
//   wf_space_add_chk2     blank runs collapsed
//   wf_space_Sin_chk      '테헤란로123' -> '테헤란로 123'
//   (road-name recognition drops parcel-number words here, for some couriers)
//   wf_doro_spacechk      '테헤란로 12 길 34' -> '테헤란로12길 34'
//   wf_space_add_chk      '을지로 2가 100' -> '을지로2가 100'
//   wf_space_add_count    blanks of the whole address, one condition of the postal refinement
// The import also takes the first bracketed part out of the quantity cell
// (wf_remove_garoCharacter: '2(개)' -> '2').
//
// Texts are split into words at single blanks (wf_Rtn_StringList): two blanks
// in a row give an empty word. Positions returned by the local routines count
// characters from 1; 0 means none.

#include <QString>
#include <QStringList>

// The 14 ordinal syllables a side street may be named with ('…로가길', '…로나길').
inline constexpr QStringView GanadaChars = u"가나다라마바사아자차카타파하";

// Leading and trailing blanks removed, and every blank that another blank follows.
QString wf_space_add_chk2(const QString &aAddress);
// Blanks inside the address once its leading and trailing blanks are removed.
int wf_space_add_count(const QString &aAddress);
// The first word that runs a road name into its building number is split in
// two; without such a word the text comes back unchanged.
QString wf_space_Sin_chk(const QString &aAddress);
// A road word, a number word and a street word that follow each other are joined.
QString wf_doro_spacechk(const QString &mjuso);
// Blank runs collapsed, and the blank after "로" or "동" removed in numbered
// side-street and section names.
QString wf_space_add_chk(const QString &aAddress);
// The first bracketed part of the address, brackets included, or empty (also
// when the address opens two or more brackets); replaces the text in place.
void wf_juso_garoFind(QString &address);
// The text with every occurrence of its first bracketed part removed.
QString wf_remove_garoCharacter(const QString &aAddress);
// A zip code in brackets that opens the address or closes within its first ten
// characters: true with the bracketed part and its digits.
bool wf_find_ziphead(const QString &address, QString &part, QString &zip);
// The first character is a Hangul syllable.
bool wf_chk_addres(const QString &rString);

// Local routines of the rules above.
// First position q (from 1) of "로", a blank and a digit with one more
// character after the digit; 0 when none.
int wf_find_ro_num(const QString &text);
// The character is one of GanadaChars.
bool wf_ganada_chk(QChar c);
// Where a road word with its building number is split: the characters kept
// before the blank; 0 when the word is no such word.
int wf_doro_num_pos(QStringView word);
// Opening brackets, "(" and "[" together.
int wf_garo_count(const QString &text);
// Every character is a digit "0" to "9" (true for an empty text).
bool wf_all_digit(const QString &text);
