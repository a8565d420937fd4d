// The operator's tracking page in the demo: the tracking screen's page
// (Tracking/FallbackPageUrl names 127.0.0.1:18081) answered with a short page
// that names the waybill, as the real page's place holder.
//
//   demo_tracking_page [PORT]     (18081 unless given; runs until it is stopped)

#include "tests/support/fakehttpservice.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

FakeHttpService::Answer page(const FakeHttpService::Request &r)
{
    const QString invoice =
        QUrlQuery(QString::fromLatin1(r.query)).queryItemValue(u"invoice"_s).toHtmlEscaped();
    const QString html =
        u"<html><head><meta charset=\"utf-8\"><title>배송조회</title></head><body>"
        u"<h3>배송조회</h3><table border=\"1\" cellpadding=\"4\">"
        u"<tr><th>운송장번호</th><td>"_s +
        invoice +
        u"</td></tr><tr><th>안내</th><td>데모의 추적 페이지입니다. 운영사의 추적 페이지가 이 "
        u"자리에 보입니다.</td></tr></table></body></html>"_s;
    return FakeHttpService::Answer::text(html.toUtf8(), "text/html; charset=utf-8");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const quint16 port = argc > 1 ? quint16(QByteArray(argv[1]).toUShort()) : quint16(18081);
    FakeHttpService service(port);
    if (!service.isListening()) {
        std::fprintf(stderr, "demo_tracking_page: port %u is taken\n", unsigned(port));
        return 1;
    }
    service.on("GET", "/tracking/trackingOld.asp", page);
    return app.exec();
}
