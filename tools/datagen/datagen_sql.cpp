/*
 * Builds fragments of SQL as text and runs nothing itself. draw() yields a hash expression, and
 * the name, phone and text helpers cut values out of such a draw by modulus and integer division,
 * so one hash can feed several fields. Expressions come in as raw SQL, while list texts and tags
 * are quoted on the way in. The date and surcharge helpers rely on user variables and table
 * aliases that the connection and the surrounding statement must supply.
 */
#include "datagen_sql.h"

#include "platform/sqlquote.h"

using namespace Qt::StringLiterals;

namespace datagen::sqlx {

QString draw(const QString &tag, const QString &key)
{
    // The slashes keep seed, tag and key apart: without them seed 1 with tag "23" would hash the
    // same text as seed 12 with tag "3". A NULL key makes the whole draw NULL.
    return u"CRC32(CONCAT(@dg_seed, "_s + sqlQuote(u'/' + tag + u'/') + u", "_s + key + u"))"_s;
}

QString pick(const QString &index, const QStringList &texts)
{
    // ELT gives NULL for an index below 1 or past the last text.
    QString out = u"ELT("_s + index;
    for (const QString &t : texts)
        out += u", "_s + sqlQuote(t);
    return out + u')';
}

QString pickBy(const QString &drawExpr, const QStringList &texts)
{
    // The draw is bracketed because callers pass sums as well, and % binds tighter than +. A draw
    // of 23 over four texts gives 1 + 23 % 4 = 4, the last one.
    return pick(u"1 + ("_s + drawExpr + u") % "_s + QString::number(texts.size()), texts);
}

QString personName(const QString &drawExpr)
{
    static const QStringList surnames = {u"김"_s, u"이"_s, u"박"_s, u"최"_s, u"정"_s, u"강"_s, u"조"_s,
                                         u"윤"_s, u"장"_s, u"임"_s, u"한"_s, u"오"_s, u"서"_s, u"신"_s,
                                         u"권"_s, u"황"_s, u"안"_s, u"송"_s, u"류"_s, u"홍"_s};
    static const QStringList given = {u"민준"_s, u"서연"_s, u"지훈"_s, u"하은"_s, u"도윤"_s, u"수아"_s,
                                      u"예준"_s, u"지우"_s, u"시우"_s, u"서윤"_s, u"주원"_s, u"하린"_s,
                                      u"지호"_s, u"채원"_s, u"준서"_s, u"지민"_s, u"건우"_s, u"윤서"_s,
                                      u"현우"_s, u"다은"_s, u"우진"_s, u"예린"_s, u"선우"_s, u"수빈"_s,
                                      u"연우"_s, u"소율"_s, u"정우"_s, u"유나"_s, u"승현"_s, u"민서"_s};
    // The divisor 20 is the number of surnames, so the given name comes from the part of the draw
    // the surname left unused. Draw 47 takes surname 8 (47 % 20 = 7) and given name 3 (47 DIV 20 =
    // 2). Change the divisor along with the surname list.
    return u"CONCAT("_s + pickBy(drawExpr, surnames) + u", "_s +
           pickBy(u"("_s + drawExpr + u") DIV 20"_s, given) + u')';
}

QString mobile(const QString &drawExpr)
{
    // Draw 9005 gives 010-1005-0001: 1000 + 9005 % 9000, then 9005 DIV 9000 padded to four digits.
    return u"CONCAT('010-', LPAD(1000 + ("_s + drawExpr + u") % 9000, 4, '0'), '-', LPAD(("_s + drawExpr +
           u") DIV 9000 % 10000, 4, '0'))"_s;
}

QString landline(const QString &areaCode, const QString &drawExpr)
{
    // The area code is an SQL expression and is not quoted here. The middle part runs from 200 to
    // 999.
    return u"CONCAT("_s + areaCode + u", '-', 200 + ("_s + drawExpr + u") % 800, '-', LPAD(("_s + drawExpr +
           u") DIV 800 % 10000, 4, '0'))"_s;
}

QString ymd(const QString &expr)
{
    return u"IFNULL(DATE_FORMAT("_s + expr + u", '%Y%m%d'), '')"_s;
}

QString daysBack(const QString &days)
{
    // Both pairs of brackets matter: callers pass differences such as "W.D - 1" and append further
    // intervals to the result.
    return u"(@dg_t - INTERVAL ("_s + days + u") DAY)"_s;
}

QString notAfterCut(const QString &moment)
{
    // LEAST is NULL when an argument is, so a step without a time stays without one.
    return u"LEAST("_s + moment + u", @dg_cut)"_s;
}

QString hasSurcharge(const QString &column)
{
    // The result is 1 or 0, so it can be summed as a count as well as tested. The column name goes
    // in unquoted behind the alias DR.
    return u"(W.PIKCHK = '1' AND W.KND <> 'U' AND DR."_s + column + u" > 0)"_s;
}

const QStringList &goods()
{
    static const QStringList list = {
        u"유기농 사과 5kg"_s, u"제주 감귤 3kg"_s,  u"무선 이어폰"_s,      u"스마트폰 케이스"_s,
        u"면 티셔츠"_s,       u"청바지"_s,         u"운동화"_s,           u"겨울 패딩"_s,
        u"주방 세제 리필"_s,  u"생수 2L x 6"_s,    u"즉석밥 12개입"_s,    u"커피 원두 1kg"_s,
        u"블루투스 스피커"_s, u"노트북 파우치"_s,  u"아동 도서 세트"_s,   u"캠핑 의자"_s,
        u"전기 포트"_s,       u"수건 세트"_s,      u"화장품 기초 세트"_s, u"비타민 120정"_s,
        u"반려견 사료 6kg"_s, u"고양이 모래"_s,    u"욕실 매트"_s,        u"LED 스탠드"_s,
        u"키보드"_s,          u"마우스"_s,         u"휴대용 선풍기"_s,    u"김치 5kg"_s,
        u"한우 선물세트"_s,   u"견과류 선물세트"_s};
    return list;
}

const QList<Area> &areas()
{
    // The first two match the demo's agencies (강남, 해운대), which take areas 1 and 2.
    static const QList<Area> list = {
        {6164, u"서울특별시", u"강남구", u"테헤란로", u"강남", u"02", 0, 0},
        {48058, u"부산광역시", u"해운대구", u"센텀중앙로", u"해운대", u"051", 0, 0},
        {3900, u"서울특별시", u"마포구", u"월드컵로", u"마포", u"02", 0, 0},
        {5500, u"서울특별시", u"송파구", u"올림픽로", u"송파", u"02", 0, 0},
        {13480, u"경기도", u"성남시 분당구", u"판교역로", u"분당", u"031", 0, 0},
        {16500, u"경기도", u"수원시 영통구", u"광교로", u"영통", u"031", 0, 0},
        {21500, u"인천광역시", u"남동구", u"예술로", u"남동", u"032", 0, 0},
        {35200, u"대전광역시", u"서구", u"둔산로", u"둔산", u"042", 0, 0},
        {42100, u"대구광역시", u"수성구", u"달구벌대로", u"수성", u"053", 0, 0},
        {61900, u"광주광역시", u"서구", u"상무중앙로", u"상무", u"062", 0, 0},
        {44700, u"울산광역시", u"남구", u"삼산로", u"삼산", u"052", 0, 0},
        {10400, u"경기도", u"고양시 일산동구", u"중앙로", u"일산", u"031", 0, 0},
        {16800, u"경기도", u"용인시 수지구", u"포은대로", u"수지", u"031", 0, 0},
        {28500, u"충청북도", u"청주시 흥덕구", u"2순환로", u"청주", u"043", 0, 0},
        {54900, u"전북특별자치도", u"전주시 완산구", u"효자로", u"전주", u"063", 0, 0},
        {51500, u"경상남도", u"창원시 성산구", u"중앙대로", u"창원", u"055", 0, 0},
        {24300, u"강원특별자치도", u"춘천시", u"중앙로", u"춘천", u"033", 0, 0},
        {63100, u"제주특별자치도", u"제주시", u"연북로", u"제주", u"064", 3000, 0},
        {23100, u"인천광역시", u"옹진군", u"백령로", u"옹진", u"032", 0, 5000},
        {37700, u"경상북도", u"포항시 남구", u"포스코대로", u"포항", u"054", 0, 0},
    };
    return list;
}

} // namespace datagen::sqlx
