/*
 * Checks freely written Korean addresses against the reference tables by splitting them at blanks
 * and building lookup keys from the position and ending of the words. The road-name rules live in
 * roadNameTest alone: wf_Sin_Addres_ok lets it query the database directly, while roadNameCheck
 * only records its queries, which wf_gibunjuremove then answers through an ExistenceMemo. The zip
 * and zone checks take matched words out of a working copy of the address. wf_post_doro_chk needs
 * the postal service's reply first, because the road it looks up comes from there. Where a
 * function has an ok argument, it tells a failed statement from a plain no.
 */
#include "addresstables.h"

#include "existencememo.h"

#include "logging.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "textlists.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

bool endsWithAny(QStringView word, std::initializer_list<QStringView> tokens)
{
    for (QStringView t : tokens) {
        if (word.endsWith(t))
            return true;
    }
    return false;
}

bool hasBracket(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'(' || c == u')' || c == u'[' || c == u']')
            return true;
    }
    return false;
}

// Whether the statement finds a row; ok false when it failed.
bool exists(TRemoteDBDatabase *db, const QString &sql, const QMap<QString, QString> &params, bool *ok)
{
    TXDataset q(db);
    q.setSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "address table:" << q.lastError();
        setOk(ok, false);
        return false;
    }
    // Success leaves ok untouched, so a caller has to set it to true before the call.
    return !q.IsEmpty();
}

struct ShortForm
{
    QStringView key;
    QStringView shortName;
};

constexpr ShortForm kProvinces[] = {
    {u"서울", u"서울"},     {u"경상북도", u"경북"}, {u"경상남도", u"경남"}, {u"충청남도", u"충남"},
    {u"세종", u"세종"},     {u"충청북도", u"충북"}, {u"대구", u"대구"},     {u"울산", u"울산"},
    {u"인천", u"인천"},     {u"부산", u"부산"},     {u"대전", u"대전"},     {u"강원", u"강원"},
    {u"광주", u"광주"},     {u"제주", u"제주"},     {u"경기", u"경기"},     {u"전라남도", u"전남"},
    {u"전라북도", u"전북"},
};

// The first key contained in the word decides: "서울특별시" gives "서울". A word that is already short,
// such as "경북", contains no key and comes back as it is. Without withSejong a Sejong name keeps
// its full spelling, which wf_find_zipcde needs to recognise it in its own list.
QString provinceOf(const QString &word, bool withSejong)
{
    for (const ShortForm &p : kProvinces) {
        if (!withSejong && p.key == u"세종")
            continue;
        if (word.contains(p.key))
            return p.shortName.toString();
    }
    return word;
}

constexpr ShortForm kFullNames[] = {
    {u"전라북도", u"전북"}, {u"전라남도", u"전남"}, {u"경상남도", u"경남"},
    {u"경상북도", u"경북"}, {u"충청남도", u"충남"}, {u"충청북도", u"충북"},
};

} // namespace

QString wf_si_yakua(const QString &si)
{
    return provinceOf(si, true);
}

QString shortProvinceNames(const QString &text)
{
    QString out = text;
    // Replaces the names anywhere in the text, not just in the first word. No full name is part of
    // another, so the order of the table does not matter.
    for (const ShortForm &p : kFullNames)
        out.replace(p.key.toString(), p.shortName.toString());
    return out;
}

namespace {

// The road-name test over the J832 statements it may ask; ask answers one
// (ok false when it failed, which ends the test).
bool roadNameTest(const QString &gAddres, const std::function<bool(const ExistenceTest &, bool *)> &ask,
                  bool *ok)
{
    setOk(ok, true);
    // Views into the address: a row's test allocates only the values it asks.
    const auto w = wordsOf(gAddres);
    // The last word is the sentinel and is never tested, since the loop stops at c - 2. An address
    // therefore needs at least two words of its own before there is anything to test.
    const qsizetype c = w.size();
    if (c <= 2)
        return false;
    const auto joined = [](QStringView a, QStringView b) {
        QString out;
        out.reserve(a.size() + b.size() + 1);
        return out.append(a).append(u' ').append(b);
    };
    QString province; // of the first word, once it is needed
    for (qsizetype i = 1; i <= c - 2; ++i) {
        const QStringView word = w.at(i);
        // These positions decide without asking J832. A street ending in "거리" in Ulsan outside 울주군
        // is accepted, while a word ending in 동, 리 or 가 marks a parcel-number address and ends the
        // test. The two road names below end in "로" and would otherwise go on to the query.
        if (i == 2 || i == 3) {
            if (word.endsWith(u"거리") && w.at(0).contains(u"울산") && !w.at(1).contains(u"울주군"))
                return true;
            if (endsWithAny(word, {u"동", u"리", u"가"}))
                return false;
            if (word == u"세종로" && w.at(0).contains(u"서울"))
                return false;
            if (word == u"시장북로")
                return false;
        }
        // The table keys are built from at most the four words before the road, so a road word is
        // looked for no further than the fifth word.
        if (i > 4)
            continue;
        // A road ending alone is not enough: the word before it must end like an area name. In "서울
        // 강남구 테헤란로 123 zz" the word at i = 2 qualifies because "강남구" ends in "구".
        if (endsWithAny(word, {u"로", u"길"}) &&
            endsWithAny(w.at(i - 1), {u"구", u"군", u"읍", u"리", u"면", u"종", u"시"})) {
            if (province.isNull())
                province = wf_si_yakua(w.at(0).toString());
            const QString &s = province;
            // The conditions are shared, not built again for each test.
            static const QString base = u"SELECT 1 FROM J832 WHERE DOONME = %s AND DORNME = %s"_s;
            static const QString byRoad = base + u" LIMIT 1"_s;
            static const QString byDong = base + u" AND DONGNM = %s LIMIT 1"_s;
            static const QString byGun = base + u" AND GUNNME = %s LIMIT 1"_s;
            static const QString byGunDong = base + u" AND GUNNME = %s AND DONGNM = %s LIMIT 1"_s;
            const QString road = word.toString();
            // The position of the road tells which area words precede it, and the values must
            // follow the order of the %s marks. "경기 수원시 영통구 광교로" has the road at i = 3 after a
            // "구", so GUNNME is "수원시 영통구". "경기 양평군 양평읍" before a road gives GUNNME "양평군" and
            // DONGNM "양평읍". At i = 4 the second and third words are joined and the fourth is
            // DONGNM.
            ExistenceTest test;
            if (i == 1)
                test = {byRoad, {s, road}};
            else if (i == 2 && s == u"세종")
                test = {byDong, {s, road, w.at(1).toString()}};
            else if (i == 2)
                test = {byGun, {s, road, w.at(1).toString()}};
            else if (i == 3 && w.at(2).endsWith(u"구"))
                test = {byGun, {s, road, joined(w.at(1), w.at(2))}};
            else if (i == 3)
                test = {byGunDong, {s, road, w.at(1).toString(), w.at(2).toString()}};
            else
                test = {byGunDong, {s, road, joined(w.at(1), w.at(2)), w.at(3).toString()}};
            // Starts as true because the asker writes it only on failure. A failed query must end
            // the test with ok false, or it would pass for a road that does not exist.
            bool queried = true;
            const bool found = ask(test, &queried);
            if (!queried) {
                setOk(ok, false);
                return false;
            }
            if (found)
                return true;
        }
        if (word == u"강촌문배길1" || word == u"대전당진고속국도" || word == u"계변고개")
            return true;
    }
    return false;
}

// The address without its parcel-number area words, the sentinel word "zz" at its end.
QString withoutAreaWords(const QString &aJuusoo)
{
    // The sentinel makes up for roadNameTest skipping the last word; without it a road at the very
    // end would not be tested. The text stays in a named variable because the words are views into
    // it.
    const QString text = aJuusoo + u" zz"_s;
    const auto w = wordsOf(text);
    QString rebuilt;
    rebuilt.reserve(text.size());
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QStringView word = w.at(i);
        // Positions are those of the original address, so dropping the third word does not shift
        // the test of the fourth. "서울 강남구 역삼동 테헤란로 123" becomes "서울 강남구 테헤란로 123 zz". A word with
        // a bracket stays, so that a note such as "(역삼동 101호)" does not lose its opening half.
        const bool areaWord =
            !hasBracket(word) &&
            (((i == 2 || i == 3) && endsWithAny(word, {u"동", u"가"})) || (i == 3 && word.endsWith(u"리")));
        if (areaWord)
            continue;
        if (i > 0)
            rebuilt += u' ';
        rebuilt += word;
    }
    return rebuilt;
}

} // namespace

bool wf_Sin_Addres_ok(TRemoteDBDatabase *db, const QString &gAddres, bool *ok)
{
    // The statement already carries its values, hence the empty parameter map. The sentinel is not
    // added here; the caller's text must end with it.
    return roadNameTest(
        gAddres,
        [db](const ExistenceTest &t, bool *queried) { return exists(db, t.statement(), {}, queried); }, ok);
}

QString wf_gibunjuremove(TRemoteDBDatabase *db, const QString &aJuusoo, bool *ok)
{
    ExistenceMemo memo(db);
    return wf_gibunjuremove(memo, aJuusoo, ok);
}

QString wf_gibunjuremove(ExistenceMemo &memo, const QString &aJuusoo, bool *ok)
{
    return wf_gibunjuremove(memo, roadNameCheck(aJuusoo), aJuusoo, ok);
}

RoadNameCheck roadNameCheck(const QString &aJuusoo)
{
    RoadNameCheck check;
    check.rebuilt = withoutAreaWords(aJuusoo);
    // Every statement the test may ask: none is answered, so none ends it early.
    check.otherwise = roadNameTest(
        check.rebuilt,
        [&check](const ExistenceTest &t, bool *) {
            check.tests << t;
            return false;
        },
        nullptr);
    return check;
}

QString wf_gibunjuremove(ExistenceMemo &memo, const RoadNameCheck &check, const QString &aJuusoo, bool *ok)
{
    // The test goes on past a statement only when it found no row: the first one that finds
    // a row answers, else the answer without any.
    setOk(ok, true);
    // This can be true with no tests at all: "울산 중구 젊음의거리 10" is accepted by its ending, and the
    // loop below then asks nothing.
    bool known = check.otherwise;
    for (const ExistenceTest &t : check.tests) {
        bool queried = true;
        const bool found = memo.exists(t, &queried);
        // An unanswered test leaves the address whole, even if a later test or the fallback answer
        // would have accepted it.
        if (!queried) {
            setOk(ok, false);
            return aJuusoo;
        }
        if (found) {
            known = true;
            break;
        }
    }
    return known ? QString(check.rebuilt).remove(u" zz"_s) : aJuusoo;
}

QString wm_rtn_Remove_char(const QString &ArgString, const QString &part)
{
    // Takes out one occurrence only, where QString::remove with a string would take out all of
    // them. The word matching relies on this, so that a name occurring twice can be matched twice.
    const qsizetype at = ArgString.indexOf(part);
    if (part.isEmpty() || at < 0)
        return ArgString;
    QString out = ArgString;
    return out.remove(at, part.size());
}

QString wf_find_jumjuusoo(const QString &aAddress, const QString &bAddress)
{
    if (aAddress.size() < 2)
        return aAddress;
    // For "상계3.4동" the final "동" is set aside, digits becomes "3.4" and others "상계". The pieces
    // "3" and "4" are tried in turn; an address holding "상계3" gives "상계3동". The set-aside
    // character is not part of the search and is only put back on the result.
    const QString body = aAddress.left(aAddress.size() - 1);
    QString digits;
    QString others;
    for (const QChar c : body) {
        if ((c >= u'0' && c <= u'9') || c == u'.')
            digits += c;
        else
            others += c;
    }
    for (const QString &piece : digits.split(u'.')) {
        if (bAddress.contains(others + piece))
            return others + piece + aAddress.back();
    }
    return aAddress;
}

bool wf_zip_chk(const QString &address, const QStringList &waddres)
{
    static const QMap<QString, QString> firstWord = {
        {u"전라북도"_s, u"전북"_s}, {u"전라남도"_s, u"전남"_s}, {u"충청남도"_s, u"충남"_s},
        {u"충청북도"_s, u"충북"_s}, {u"경상남도"_s, u"경남"_s}, {u"경상북도"_s, u"경북"_s},
    };
    for (const QString &candidate : waddres) {
        const QStringList words = candidate.split(u' ');
        // Each candidate starts from the full address, because matching uses up words of this
        // copy.
        QString rest = address;
        int matched = 0;
        bool jeju = false;
        for (qsizetype i = 0; i < words.size(); ++i) {
            QString t = words.at(i);
            if (i == 0) {
                // The province is compared in its short form: "경상북도" becomes "경북" by the map and
                // "서울특별시" becomes "서울" by its first two characters. An address that spells out
                // "경상북도" does not contain "경북", so it should arrive with short province names.
                t = firstWord.value(t, t.left(2));
                jeju = t.contains(u"제주");
            }
            // A dotted name is resolved only when the address holds its first two characters and
            // has no dot itself; an address with a dot is compared with the name as written.
            if (rest.contains(t.left(2)) && t.contains(u'.') && !rest.contains(u'.'))
                t = wf_find_jumjuusoo(t, rest);
            if (rest.contains(t)) {
                rest = wm_rtn_Remove_char(rest, t);
                ++matched;
                if (matched == words.size() - (jeju ? 1 : 0))
                    return true;
            }
        }
    }
    return false;
}

QString wf_find_zipcde(TRemoteDBDatabase *db, const QString &gZIPADD)
{
    static const QStringList sejong = {u"세종시"_s, u"세종특별시"_s, u"세종특별자치시"_s};
    const QStringList w = gZIPADD.split(u' ');
    QString key;
    const bool sejongFirst = !w.isEmpty() && w.at(0).startsWith(u"세종");
    // Three words make the key when the third already ends like a dong, ri, road or ga: "서울특별시 강남구
    // 역삼동" gives "서울 강남구 역삼동". A Sejong address has one area level less, so "세종특별자치시 조치원읍 신흥리"
    // gives "세종 조치원읍". Otherwise a fourth word is needed, as in "경기 수원시 영통구 매탄동".
    if (w.size() >= 3 && (endsWithAny(w.at(2), {u"동", u"리", u"로", u"가"}) || sejongFirst)) {
        const QString p = provinceOf(w.at(0), false);
        key =
            sejong.contains(p) ? QString(u"세종 "_s + w.at(1)) : QString(p + u' ' + w.at(1) + u' ' + w.at(2));
    } else if (w.size() >= 4 && (endsWithAny(w.at(2), {u"읍", u"구", u"면"}) ||
                                 endsWithAny(w.at(3), {u"리", u"면", u"동", u"읍"}) || sejongFirst)) {
        const QString p = provinceOf(w.at(0), false);
        key = sejong.contains(p) ? QString(u"세종 "_s + w.at(1) + u' ' + w.at(2))
                                 : QString(p + u' ' + w.at(1) + u' ' + w.at(2) + u' ' + w.at(3));
    }
    TXDataset q(db);
    q.setSQL(u"SELECT ZIPCDE FROM J701 WHERE RTRIM(ZIPADD) = :ZIPADD LIMIT 1"_s);
    q.setParam(u"ZIPADD"_s, key);
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "zip of an address:" << q.lastError();
        return {};
    }
    return q.IsEmpty() ? QString() : q.FieldByName(u"ZIPCDE"_s).AsString();
}

QString wf_city_doonme(TRemoteDBDatabase *db, const QString &address)
{
    const QStringList w = address.split(u' ');
    if (w.size() < 2)
        return address;
    TXDataset q(db);
    q.setSQL(u"SELECT DOONME FROM J804 WHERE CITYNM = :CITYNM"_s);
    q.setParam(u"CITYNM"_s, w.at(0));
    // A failed statement counts as no province found, and the address goes on unchanged.
    if (!q.Open() || q.IsEmpty())
        return address;
    const QString province = q.FieldByName(u"DOONME"_s).AsString();
    return province.isEmpty() ? address : province + u' ' + address;
}

bool wf_zone_addres_chk(TRemoteDBDatabase *db, const QString &zip, const QString &address, bool *ok)
{
    setOk(ok, true);
    // The zone test comes first and ends the check for a zip outside J711 before area names are
    // read. ok is already true here, as exists only ever clears it.
    if (!exists(db, u"SELECT 1 FROM J711 WHERE ZIPCDE = :ZIPCDE LIMIT 1"_s, {{u"ZIPCDE"_s, zip.left(5)}}, ok))
        return false;
    TXDataset areas(db);
    areas.setSQL(u"SELECT ZIPADD FROM J803 WHERE ZIPCDE = :ZIPCDE"_s);
    areas.setParam(u"ZIPCDE"_s, zip.left(3));
    if (!areas.Open()) {
        qCWarning(lcGeneration).noquote() << "zone areas:" << areas.lastError();
        setOk(ok, false);
        return false;
    }
    const QString a = wf_city_doonme(db, address);
    for (areas.First(); !areas.Eof(); areas.Next()) {
        const QStringList words = areas.FieldByName(u"ZIPADD"_s).AsString().split(u' ');
        // Built anew for each area row, since the matching below removes words from it.
        QString text = shortProvinceNames(a);
        int matched = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString &word = words.at(i);
            // For Jeju the area names are not compared: the first J803 row settles the answer by
            // the zip prefix alone. Without any row the loop does not run and the answer is false.
            if (i == 0 && text.startsWith(u"제주"))
                return zip.startsWith(u"63");
            // A word counts by its first two characters, but the removal looks for the whole word.
            // If the address has only "수원" for "수원시", the word counts and nothing is removed.
            if (text.contains(word.left(2))) {
                text = wm_rtn_Remove_char(text, word);
                ++matched;
            }
        }
        if (matched == words.size())
            return true;
    }
    return false;
}

QString wf_find_doro(const QString &refined)
{
    const QStringList w = refined.split(u' ');
    // The first road word wins, so "테헤란로 12길" as two words gives "테헤란로", while the joined
    // "테헤란로12길" is returned whole. The three names without a usual ending are the ones
    // roadNameTest accepts too.
    for (qsizetype i = 1; i < w.size(); ++i) {
        const QString &word = w.at(i);
        if (endsWithAny(word, {u"로", u"거리", u"길"}) || word == u"계변고개" ||
            word == u"대전당진고속국도" || word == u"강촌문배길1")
            return word;
    }
    return {};
}

bool wf_post_doro_chk(TRemoteDBDatabase *db, const PostalLookup &postal, const QString &serviceKey,
                      const QString &zip, const QString &address)
{
    // Calling an empty std::function would throw, so a missing lookup is answered with false.
    if (!postal)
        return false;
    const QString reply = postal(serviceKey, zip, address);
    if (reply.left(2).toUpper() != u"OK")
        return false;
    // The refined address is the eighth field of the reply. A shorter reply yields an empty text
    // here, hence no road and the answer false.
    const QString road = wf_find_doro(wf_Rtn_StringList(reply, u"|"_s).value(7)).trimmed();
    if (road.isEmpty())
        return false;
    bool ok = true;
    const bool found = exists(db, u"SELECT 1 FROM J834 WHERE ZIPCDE = :ZIPCDE AND DORNME = :DORNME LIMIT 1"_s,
                              {{u"ZIPCDE"_s, zip}, {u"DORNME"_s, road}}, &ok);
    return ok && found;
}

} // namespace generation
