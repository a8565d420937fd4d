// The spacing and bracket rules of the consignee address, one table per rule.

#include "generation/addressrules.h"
#include "generation/chartests.h"
#include "generation/textlists.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs each test slot once for every row its _data slot adds. QFETCH looks a column up by
// name while the test runs, so a column renamed on one side fails there, not at compile time.
class TstAddressRules : public QObject
{
    Q_OBJECT
private slots:
    void collapsesBlanks_data();
    void collapsesBlanks();
    void countsBlanks_data();
    void countsBlanks();
    void splitPosition_data();
    void splitPosition();
    void splitsRoadAndNumber_data();
    void splitsRoadAndNumber();
    void joinsRoadNumberStreet_data();
    void joinsRoadNumberStreet();
    void removesBlankInNumberedNames_data();
    void removesBlankInNumberedNames();
    void bracketPart_data();
    void bracketPart();
    void removesBracketPart_data();
    void removesBracketPart();
    void leadingZip_data();
    void leadingZip();
    void startsWithHangul_data();
    void startsWithHangul();
    void importOrder_data();
    void importOrder();
    void splitsLists_data();
    void splitsLists();
    void characterTests_data();
    void characterTests();
};

void TstAddressRules::collapsesBlanks_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("runs and ends") << u"서울  강남구   테헤란로 1 "_s << u"서울 강남구 테헤란로 1"_s;
    QTest::newRow("leading blanks") << u"   서울 중구"_s << u"서울 중구"_s;
    QTest::newRow("single blanks stay") << u"부산 해운대구 우동"_s << u"부산 해운대구 우동"_s;
    QTest::newRow("only blanks") << u"    "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstAddressRules::collapsesBlanks()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(wf_space_add_chk2(in), out);
}

// The text is counted without its outer blanks, but inner runs are not collapsed first: in "  서울
// 강남구 " the two blanks between the words count as 2, not 1.
void TstAddressRules::countsBlanks_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("blanks");
    QTest::newRow("road address") << u"서울 강남구 테헤란로 123"_s << 3;
    QTest::newRow("ends not counted") << u"  서울  강남구 "_s << 2;
    QTest::newRow("one word") << u"세종"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TstAddressRules::countsBlanks()
{
    QFETCH(QString, in);
    QFETCH(int, blanks);
    QCOMPARE(wf_space_add_count(in), blanks);
}

// The position is the number of characters up to the end of the road name, which is also the
// zero-based index where the number starts: 테헤란로123 gives 4. 0 means there is nothing to split, so
// it cannot also mean a split in front of the first character.
void TstAddressRules::splitPosition_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("position");
    QTest::newRow("road and number") << u"테헤란로123"_s << 4;
    QTest::newRow("number with dash") << u"테헤란로12-3"_s << 4;
    QTest::newRow("side street and number") << u"테헤란로12길34"_s << 7;
    QTest::newRow("side street without number") << u"테헤란로12길"_s << 0;
    QTest::newRow("거리 and number") << u"문화의거리15"_s << 5;
    // This road name itself ends in a digit. The 길 rule would cut after five characters and make
    // the number 1123; the special name is six characters long and leaves 123.
    QTest::newRow("special road 강촌문배길1") << u"강촌문배길1123"_s << 6;
    QTest::newRow("강촌문배길1 alone: the 길 rule") << u"강촌문배길1"_s << 5;
    QTest::newRow("special road 대전당진고속국도") << u"대전당진고속국도45"_s << 8;
    QTest::newRow("special road 계변고개") << u"계변고개7-1"_s << 4;
    QTest::newRow("shorter than four") << u"로12"_s << 0;
    QTest::newRow("four characters") << u"로123"_s << 1;
    QTest::newRow("no road token") << u"강남구123"_s << 0;
    QTest::newRow("rest not a number") << u"테헤란로1가"_s << 0;
}

void TstAddressRules::splitPosition()
{
    QFETCH(QString, word);
    QFETCH(int, position);
    QCOMPARE(wf_doro_num_pos(word), position);
}

// The first word with a position above 0 gets one blank at that position; words after it stay run
// together. The words are rejoined only when a split took place, which is why the last two rows
// differ in their blanks.
void TstAddressRules::splitsRoadAndNumber_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("road and number") << u"서울 강남구 테헤란로123"_s << u"서울 강남구 테헤란로 123"_s;
    QTest::newRow("only the first word") << u"테헤란로1 테헤란로2"_s << u"테헤란로 1 테헤란로2"_s;
    QTest::newRow("special road") << u"강원 춘천시 강촌문배길1123"_s << u"강원 춘천시 강촌문배길1 123"_s;
    QTest::newRow("special road alone") << u"강촌문배길1"_s << u"강촌문배길 1"_s;
    QTest::newRow("side street") << u"서울 강남구 테헤란로12길34"_s << u"서울 강남구 테헤란로12길 34"_s;
    // Rejoined: the empty words of double blanks go, the text is trimmed.
    QTest::newRow("rejoined with single blanks")
        << u"서울  강남구 테헤란로123 "_s << u"서울 강남구 테헤란로 123"_s;
    // Nothing to split: the text as it was, blanks and all.
    QTest::newRow("unchanged, not rejoined")
        << u"서울  강남구 테헤란로 123 "_s << u"서울  강남구 테헤란로 123 "_s;
}

void TstAddressRules::splitsRoadAndNumber()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(wf_space_Sin_chk(in), out);
}

void TstAddressRules::joinsRoadNumberStreet_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("road 12 길 34") << u"서울 강남구 테헤란로 12 길 34"_s << u"서울 강남구 테헤란로12길 34"_s;
    QTest::newRow("road 570 번길 12")
        << u"부산 해운대구 해운대로 570 번길 12"_s << u"부산 해운대구 해운대로570번길 12"_s;
    QTest::newRow("ordinal street") << u"서울 중구 다산로 3 나길 5"_s << u"서울 중구 다산로3나길 5"_s;
    QTest::newRow("숲길 neither stops nor joins") << u"테헤란로 12 숲길 3"_s << u"테헤란로 12 숲길 3"_s;
    // Without a road word the number joins the word that precedes it, here 세종. In the next row
    // 테헤란로 is a road word, but 강남 stands between it and 12, so the text stays as it is.
    QTest::newRow("no road word before the number") << u"세종 12 길"_s << u"세종12길"_s;
    QTest::newRow("number not right after the road")
        << u"서울 테헤란로 강남 12 길"_s << u"서울 테헤란로 강남 12 길"_s;
    QTest::newRow("no street word") << u"서울 강남구 테헤란로 123"_s << u"서울 강남구 테헤란로 123"_s;
}

void TstAddressRules::joinsRoadNumberStreet()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(wf_doro_spacechk(in), out);
}

// Here the number and its suffix already form one word, as in 12길, 2가 or 3리, and only the blank in
// front of it goes. A word of digits alone is taken for a building number and keeps its blank.
void TstAddressRules::removesBlankInNumberedNames_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("numbered side street")
        << u"서울 강남구 테헤란로 12길 34"_s << u"서울 강남구 테헤란로12길 34"_s;
    QTest::newRow("section 가") << u"서울 중구 을지로 2가 100"_s << u"서울 중구 을지로2가 100"_s;
    QTest::newRow("village 리 after 동") << u"경기 화성시 송산동 3리 45"_s << u"경기 화성시 송산동3리 45"_s;
    QTest::newRow("번길") << u"부산 해운대구 해운대로 570번길 12"_s << u"부산 해운대구 해운대로570번길 12"_s;
    QTest::newRow("ordinal street") << u"서울 중구 다산로 3나길 5"_s << u"서울 중구 다산로3나길 5"_s;
    QTest::newRow("building number only") << u"서울 강남구 테헤란로 123"_s << u"서울 강남구 테헤란로 123"_s;
    QTest::newRow("nothing after the digit") << u"테헤란로 1"_s << u"테헤란로 1"_s;
    QTest::newRow("blank runs collapsed too")
        << u" 서울  강남구 테헤란로   12길 34"_s << u"서울 강남구 테헤란로12길 34"_s;
}

void TstAddressRules::removesBlankInNumberedNames()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(wf_space_add_chk(in), out);
}

// A part comes back only when the text has exactly one opening bracket, of either kind, with its
// closing bracket behind it; otherwise the result is empty.
void TstAddressRules::bracketPart_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("part");
    QTest::newRow("round brackets") << u"A(1)B"_s << u"(1)"_s;
    QTest::newRow("two opening brackets") << u"A(1)B(2)"_s << QString();
    QTest::newRow("round and square count together") << u"서울 (역삼동) [101호]"_s << QString();
    QTest::newRow("closing before opening") << u"A)1(B"_s << QString();
    QTest::newRow("square brackets") << u"서울 강남구 테헤란로 1 [3층]"_s << u"[3층]"_s;
    QTest::newRow("none") << u"서울 강남구"_s << QString();
}

void TstAddressRules::bracketPart()
{
    QFETCH(QString, in);
    QFETCH(QString, part);
    // The function overwrites its argument: the whole address goes in, and the bracket part or an
    // empty text comes out. A caller that still needs the address has to pass a copy.
    QString address = in;
    wf_juso_garoFind(address);
    QCOMPARE(address, part);
}

// The first bracket pair sets the text to remove, and every copy of that text goes: (A) is removed
// twice from 1(A) 2(A), while A(1)B(2) loses (1) and keeps (2), a different text. An opening
// bracket without a closing one changes nothing.
void TstAddressRules::removesBracketPart_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks around remain")
        << u"서울 강남구 (역삼동) 테헤란로 1"_s << u"서울 강남구  테헤란로 1"_s;
    QTest::newRow("quantity") << u"2(개)"_s << u"2"_s;
    QTest::newRow("every occurrence") << u"1(A) 2(A)"_s << u"1 2"_s;
    QTest::newRow("two brackets: the first pair") << u"A(1)B(2)"_s << u"AB(2)"_s;
    QTest::newRow("square") << u"3[박스]"_s << u"3"_s;
    QTest::newRow("unclosed") << u"서울 (역삼동"_s << u"서울 (역삼동"_s;
}

void TstAddressRules::removesBracketPart()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(wf_remove_garoCharacter(in), out);
}

// The part keeps brackets and dash as written so that it can be removed from the address, while
// the zip has digits only: (135-080) gives 135080. Five or six digits qualify, four do not.
void TstAddressRules::leadingZip_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("zip");
    QTest::newRow("five digits in front")
        << u"(06236)서울 강남구 테헤란로 1"_s << true << u"(06236)"_s << u"06236"_s;
    QTest::newRow("old six digits with dash")
        << u"(135-080) 서울 강남구"_s << true << u"(135-080)"_s << u"135080"_s;
    // The zip need not open the text; the place of the closing bracket counts. Here it is the
    // ninth character, within the limit of ten, and in the next row it is the fourteenth.
    QTest::newRow("closes within ten characters") << u"서울(12345)"_s << true << u"(12345)"_s << u"12345"_s;
    QTest::newRow("closes too far in") << u"서울 강남구 (12345)"_s << false << QString() << QString();
    QTest::newRow("not digits") << u"(역삼동) 서울"_s << false << QString() << QString();
    QTest::newRow("four digits") << u"(1234) 서울"_s << false << QString() << QString();
    QTest::newRow("closing first") << u"1)서울(12345"_s << false << QString() << QString();
    QTest::newRow("no bracket") << u"서울 강남구"_s << false << QString() << QString();
}

void TstAddressRules::leadingZip()
{
    QFETCH(QString, in);
    QFETCH(bool, found);
    QFETCH(QString, part);
    QFETCH(QString, zip);
    QString gotPart;
    QString gotZip;
    QCOMPARE(wf_find_ziphead(in, gotPart, gotZip), found);
    QCOMPARE(gotPart, part);
    QCOMPARE(gotZip, zip);
}

// Only complete syllables pass, and the upper bound is inclusive: 힣 is U+D7A3, the last of them.
// The single letter ㅅ and the full-width digit lie outside that range and fail.
void TstAddressRules::startsWithHangul_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("hangul");
    QTest::newRow("syllable") << u"서울 강남구"_s << true;
    QTest::newRow("last syllable") << u"힣"_s << true;
    QTest::newRow("full-width digit") << u"１서울"_s << false;
    QTest::newRow("digit") << u"1서울"_s << false;
    QTest::newRow("blank") << u" 서울"_s << false;
    QTest::newRow("Latin letter") << u"Seoul"_s << false;
    QTest::newRow("jamo") << u"ㅅ울"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TstAddressRules::startsWithHangul()
{
    QFETCH(QString, in);
    QFETCH(bool, hangul);
    QCOMPARE(wf_chk_addres(in), hangul);
}

// The rules one after the other, as the import runs them on an address cell.
void TstAddressRules::importOrder_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("out");
    // Removing the zip leaves 서울  강남구 테헤란로 12 길 34. wf_space_add_chk2 reduces the double blank,
    // wf_space_Sin_chk finds nothing run together, and wf_doro_spacechk pulls 12 and 길 up to the
    // road.
    QTest::newRow("zip, run-together number, spread street")
        << u"(06236)서울  강남구 테헤란로 12 길 34"_s << u"06236"_s << u"서울 강남구 테헤란로12길 34"_s;
    QTest::newRow("section and building number")
        << u"서울 중구 을지로 2가 100"_s << QString() << u"서울 중구 을지로2가 100"_s;
    QTest::newRow("number run into the road")
        << u"서울 강남구 테헤란로123 "_s << QString() << u"서울 강남구 테헤란로 123"_s;
}

void TstAddressRules::importOrder()
{
    QFETCH(QString, in);
    QFETCH(QString, zip);
    QFETCH(QString, out);
    QString address = in;
    QString part;
    QString found;
    if (wf_find_ziphead(address, part, found))
        address.remove(part);
    // A zip written with a blank behind it leaves that blank in front, and wf_chk_addres rejects a
    // text starting with a blank, so the trim has to come before the check.
    address = address.trimmed();
    QVERIFY(wf_chk_addres(address));
    address = wf_space_add_chk2(address);
    // A building number split off here survives the two joining rules: 테헤란로123 becomes 테헤란로 123,
    // no street word follows, and 123 has no suffix that would draw it back.
    address = wf_space_Sin_chk(address);
    address = wf_doro_spacechk(address);
    address = wf_space_add_chk(address);
    QCOMPARE(found, zip);
    QCOMPARE(address, out);
}

// wf_Rtn_StringList keeps the empty pieces between separators; wf_Rtn_StringList2 drops pieces
// that are empty or blank. An empty text is the exception: both return one empty piece, so the
// list made from it is not empty.
void TstAddressRules::splitsLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("pieces2");
    QTest::newRow("double blank") << u"a  b"_s << u" "_s << QStringList{u"a"_s, QString(), u"b"_s}
                                  << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("two separators in a row")
        << u"A$$B$"_s << u"$"_s << QStringList{u"A"_s, QString(), u"B"_s, QString()}
        << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("blank piece") << u"A$ $B"_s << u"$"_s << QStringList{u"A"_s, u" "_s, u"B"_s}
                                 << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("no separator, empty")
        << QString() << u"$"_s << QStringList{QString()} << QStringList{QString()};
}

void TstAddressRules::splitsLists()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, pieces2);
    QCOMPARE(wf_Rtn_StringList(text, separator), pieces);
    QCOMPARE(wf_Rtn_StringList2(text, separator), pieces2);
}

// The three tests neither exclude each other nor cover every character: [ is both English and
// special, while + and 가 are none of the three.
void TstAddressRules::characterTests_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("digit");
    QTest::newRow("A") << u"A"_s << true << false << false;
    QTest::newRow("z") << u"z"_s << true << false << false;
    // The English test also accepts characters whose codes lie between Z and a, as here and with
    // the backquote in the next row, so a caller cannot take true to mean a letter.
    QTest::newRow("between Z and a") << u"["_s << true << true << false;
    QTest::newRow("backquote") << u"`"_s << true << false << false;
    QTest::newRow("blank") << u" "_s << false << true << false;
    QTest::newRow("comma") << u","_s << false << true << false;
    QTest::newRow("at") << u"@"_s << false << true << false;
    QTest::newRow("plus") << u"+"_s << false << false << false;
    QTest::newRow("7") << u"7"_s << false << false << true;
    QTest::newRow("Hangul") << u"가"_s << false << false << false;
    QTest::newRow("two characters") << u"AB"_s << false << false << false;
    QTest::newRow("empty") << QString() << false << false << false;
}

void TstAddressRules::characterTests()
{
    QFETCH(QString, c);
    QFETCH(bool, english);
    QFETCH(bool, special);
    QFETCH(bool, digit);
    QCOMPARE(gm_chk_English(c), english);
    QCOMPARE(gm_chk_special(c), special);
    QCOMPARE(wf_chk_Digit(c), digit);
}

QTEST_APPLESS_MAIN(TstAddressRules)
#include "tst_addressrules.moc"
