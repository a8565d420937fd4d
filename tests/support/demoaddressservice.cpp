// The address-search service of the demo: answers the zip-code search of
// the demo data (S103.FIXIP2 names 127.0.0.1:18082) with the addresses below
// whose road-name or parcel-number address holds every word of the keyword,
// and the waybill screens' address refinement (refine below).
//
//   demo_address_service [PORT]     (18082 unless given; runs until it is stopped)

#include "tests/support/fakehttpservice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Address
{
    const char *zip;
    const char *road;
    const char *parcel;
};

const Address kAddresses[] = {
    {"04524", "서울특별시 중구 세종대로 110 (태평로1가)", "서울특별시 중구 태평로1가 31"},
    {"06164", "서울특별시 강남구 테헤란로 521 (삼성동)", "서울특별시 강남구 삼성동 159"},
    {"06236", "서울특별시 강남구 테헤란로 152 (역삼동, 강남파이낸스센터)", "서울특별시 강남구 역삼동 737"},
    {"03154", "서울특별시 종로구 종로 1 (종로1가)", "서울특별시 종로구 종로1가 1"},
    {"07327", "서울특별시 영등포구 여의대로 108 (여의도동)", "서울특별시 영등포구 여의도동 22"},
    {"04157", "서울특별시 마포구 마포대로 45 (도화동)", "서울특별시 마포구 도화동 173"},
    {"06035", "서울특별시 강남구 압구정로 306 (신사동)", "서울특별시 강남구 신사동 663"},
    {"13487", "경기도 성남시 분당구 판교역로 166 (백현동)", "경기도 성남시 분당구 백현동 532"},
    {"15850", "경기도 군포시 엘에스로 45 (당정동)", "경기도 군포시 당정동 1026"},
    {"21554", "인천광역시 남동구 예술로 150 (구월동)", "인천광역시 남동구 구월동 1138"},
    {"48058", "부산광역시 해운대구 센텀중앙로 79 (우동)", "부산광역시 해운대구 우동 1495"},
    {"48939", "부산광역시 중구 중앙대로 100 (중앙동4가)", "부산광역시 중구 중앙동4가 17"},
    {"58217", "전라남도 나주시 빛가람로 760 (빛가람동)", "전라남도 나주시 빛가람동 358"},
};

FakeHttpService::Answer search(const FakeHttpService::Request &r)
{
    // The keyword's blanks came as "+", everything else percent-encoded.
    QByteArray raw = r.query.mid(r.query.indexOf("keyword=") + 8);
    raw = raw.left(raw.indexOf('&') < 0 ? raw.size() : raw.indexOf('&')).replace('+', ' ');
    const QString keyword = QUrl::fromPercentEncoding(raw);
    const QStringList words = keyword.split(u' ', Qt::SkipEmptyParts);
    QJsonArray result;
    for (const Address &a : kAddresses) {
        const QString road = QString::fromUtf8(a.road);
        const QString parcel = QString::fromUtf8(a.parcel);
        bool all = !words.isEmpty();
        for (const QString &w : words)
            all = all && (road.contains(w) || parcel.contains(w));
        if (all)
            result.append(QJsonObject{
                {u"zipcde"_s, QString::fromLatin1(a.zip)}, {u"rAddr"_s, road}, {u"jAddr"_s, parcel}});
    }
    // The status first, as the service writes it.
    return FakeHttpService::Answer::text(
        "{\"status\":\"정상\",\"result\":" + QJsonDocument(result).toJson(QJsonDocument::Compact) + "}",
        "application/json; charset=utf-8");
}

// The courier address refinement of the waybill entry screens: a receiver
// address that begins with one of the road-name addresses above (without its
// bracketed part) is refined to its zip; the rest is refused.
FakeHttpService::Answer refine(const FakeHttpService::Request &r)
{
    const QJsonArray list = QJsonDocument::fromJson(r.body).object().value(u"addlist"_s).toArray();
    QJsonArray result;
    for (const QJsonValue &item : list) {
        const QString address = item.toObject().value(u"address"_s).toString();
        QString zip;
        for (const Address &a : kAddresses) {
            const QString road = QString::fromUtf8(a.road).section(u" ("_s, 0, 0);
            if (address.startsWith(road))
                zip = QString::fromLatin1(a.zip);
        }
        const bool ok = !zip.isEmpty();
        result.append(QJsonObject{{u"result"_s, ok ? u"ok"_s : u"err"_s},
                                  {u"message"_s, ok ? QString() : u"주소불명"_s},
                                  {u"bunruu"_s, u""_s},
                                  {u"dlvcde"_s, u""_s},
                                  {u"kgtrcd"_s, u""_s},
                                  {u"arvcde"_s, u""_s},
                                  {u"gudong"_s, u""_s},
                                  {u"zipcde"_s, zip},
                                  {u"newzip"_s, zip},
                                  {u"airamt"_s, u"0"_s},
                                  {u"dooamt"_s, u"0"_s},
                                  {u"ukey"_s, item.toObject().value(u"ukey"_s).toString()}});
    }
    const QJsonObject reply{{u"status"_s, u"ok"_s}, {u"list"_s, result}};
    return FakeHttpService::Answer::text(QJsonDocument(reply).toJson(QJsonDocument::Compact),
                                         "application/json; charset=utf-8");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const quint16 port = argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : quint16(18082);
    FakeHttpService service(port);
    if (!service.isListening()) {
        std::fprintf(stderr, "demo_address_service: port %u is taken\n", unsigned(port));
        return 1;
    }
    service.on("GET", "/apijuso/jusoApi.asp", search);
    service.on("POST", "/gtxlogis/apis/gtx_zudor_hanjinpost_utf8.jsp", refine);
    return app.exec();
}
