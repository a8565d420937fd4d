// The zip-code search dialogs against a fake address-search service: the
// request, the list of matches, choosing one, confirming through
// framework::askZipAddress, and the service's failures with their messages.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "customers/tfas1000x.h"
#include "customers/tfas1000y.h"
#include "customers/tfli5770.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "shell/tflm0002.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"
#include "tests/support/zipsearchdriver.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPath = "/apijuso/jusoApi.asp";
const QByteArray kEnglishPath = "/apijuso/jusoApi_eng.asp";

FakeHttpService::Answer json(const QByteArray &body)
{
    return FakeHttpService::Answer::text(body, "application/json; charset=utf-8");
}

// Three matches: bracketed parts in the middle, two of them, none.
const QByteArray kMatches =
    R"j({"status":"정상","result":[)j"
    R"j({"zipcde":"04524","rAddr":"서울특별시 중구 세종대로 110 (태평로1가) 시청","jAddr":"서울특별시 중구 태평로1가 31"},)j"
    R"j({"zipcde":"06164","rAddr":"서울특별시 강남구 테헤란로 521 (삼성동) (파르나스타워)","jAddr":"서울특별시 강남구 삼성동 159"},)j"
    R"j({"zipcde":"48058","rAddr":"부산광역시 해운대구 센텀중앙로 79","jAddr":"부산광역시 해운대구 우동 1495"}]})j";

void search(TfAS1000X *d, const QString &keyword)
{
    d->JUUSOO_SA->setFocus();
    d->JUUSOO_SA->clear();
    typeText(d->JUUSOO_SA, keyword);
    QTest::keyClick(d->JUUSOO_SA, Qt::Key_Return);
}

} // namespace

class tst_ZipSearch : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    FakeHttpService fake;

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(fake.isListening());
        platform::InstallationConfig::instance().setValue(u"AddressSearch/ServiceUrl"_s,
                                                          fake.url().toString());
    }
    void init()
    {
        gFIXIP2 = fake.url(QString::fromLatin1(kPath)).toString() + u"?keyword="_s;
        fake.on("GET", kPath, json(kMatches));
        fake.clearRequests();
    }
    void cleanup()
    {
        for (const QPointer<TfAS1000X> &d : std::as_const(m_dialogs))
            delete d.data();
        m_dialogs.clear();
        f.closeScreens();
    }

    void listsTheMatches();
    void request();
    void failures_data();
    void failures();
    void emptyKeyword();
    void choose_data();
    void choose();
    void askZipAddress();
    void closedWithoutAddress_data();
    void closedWithoutAddress();
    void english();
    void generationZipOnly();

private:
    TfAS1000X *dialog()
    {
        auto *d = new TfAS1000X();
        m_dialogs << d;
        d->show();
        QCoreApplication::processEvents();
        return d;
    }
    QList<QPointer<TfAS1000X>> m_dialogs;
};

void tst_ZipSearch::listsTheMatches()
{
    TfAS1000X *d = dialog();
    QCOMPARE(d->windowTitle(), u"우편번호검색-[AS1000X]"_s);
    search(d, u"세종대로"_s);
    TktGrid *grd = d->cxGrid2TableView1;
    QCOMPARE(grd->RecordCount(), 3);
    QCOMPARE(grd->GetCellOfTextArray(d->grdcol2(u"COLCNT"_s), 2).toInt(), 3);
    QCOMPARE(grd->GetCellOfTextArray(d->grdcol2(u"ZIPCDE"_s), 1).toString(), u"06164"_s);
    QCOMPARE(grd->GetCellOfTextArray(d->grdcol2(u"ADDRES"_s), 0).toString(),
             u"서울특별시 중구 세종대로 110 (태평로1가) 시청\n서울특별시 중구 태평로1가 31"_s);
    QCOMPARE(d->grdcol2(u"NONE"_s), -1);
    QCOMPARE(f.messages().count(), 0);
    d->resize(620, 440);

    // A new search replaces the list and returns to the first page.
    chooseZipMatch(d, 0);
    QCOMPARE(d->page1->currentIndex(), 1);
    fake.on(
        "GET", kPath,
        json(
            R"j({"status":"정상","result":[{"zipcde":"15850","rAddr":"경기도 군포시 엘에스로 45","jAddr":"경기도 군포시 당정동 1"}]})j"));
    search(d, u"엘에스로"_s);
    QCOMPARE(d->page1->currentIndex(), 0);
    QCOMPARE(grd->RecordCount(), 1);
}

void tst_ZipSearch::request()
{
    TfAS1000X *d = dialog();
    search(d, u" 반포대로 58 "_s);
    QCOMPARE(fake.requestCount(), 1);
    const FakeHttpService::Request r = fake.requests().first();
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.path, kPath);
    QCOMPARE(QUrl::fromPercentEncoding(r.query), u"keyword=반포대로+58"_s);
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded;charset=euc-kr"));
}

void tst_ZipSearch::failures_data()
{
    QTest::addColumn<FakeHttpService::Answer>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plain");
    QTest::newRow("service error") << FakeHttpService::Answer::text("busy", "text/plain", 500) << u"ERROR"_s
                                   << false;
    QTest::newRow("connection dropped") << FakeHttpService::Answer::dropped() << u"ERROR"_s << false;
    QTest::newRow("answer of another form")
        << FakeHttpService::Answer::text("Service Unavailable") << u"ERROR"_s << false;
    QTest::newRow("JSON array") << json(R"j(["status:정상", 1])j") << u"json 타입변환 오류"_s << false;
    QTest::newRow("no JSON") << json(R"j({"status":"정상", result: [)j") << u"조건에 맞는 자료가 없습니다."_s
                             << true;
    QTest::newRow("no matches") << json(R"j({"status":"정상","result":[]})j")
                                << u"조건에 맞는 자료가 없습니다."_s << true;
    QTest::newRow("no result member")
        << json(R"j({"status":"정상"})j") << u"조건에 맞는 자료가 없습니다."_s << true;
}

void tst_ZipSearch::failures()
{
    QFETCH(FakeHttpService::Answer, answer);
    QFETCH(QString, message);
    QFETCH(bool, plain);
    TfAS1000X *d = dialog();
    search(d, u"세종대로"_s);
    QCOMPARE(d->cxGrid2TableView1->RecordCount(), 3);
    fake.on("GET", kPath, answer);
    search(d, u"세종대로"_s);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, message);
    QCOMPARE(f.messages().last().plain, plain);
    if (!plain)
        QCOMPARE(f.messages().last().kind, dkInformation);
    // A failed request leaves the list as it was; a reply without matches empties it.
    QCOMPARE(d->cxGrid2TableView1->RecordCount(), plain ? 0 : 3);
}

void tst_ZipSearch::emptyKeyword()
{
    TfAS1000X *d = dialog();
    search(d, u"세종대로"_s);
    fake.clearRequests();
    search(d, u"   "_s);
    QCOMPARE(fake.requestCount(), 0);
    QCOMPARE(d->cxGrid2TableView1->RecordCount(), 0);
    QCOMPARE(f.messages().last().text, u"조건에 맞는 자료가 없습니다."_s);

    // Without the service's address nothing is asked.
    gFIXIP2.clear();
    search(d, u"세종대로"_s);
    QCOMPARE(fake.requestCount(), 0);
    QCOMPARE(f.messages().last().text, u"ERROR"_s);
}

void tst_ZipSearch::choose_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reference");
    QTest::newRow("a bracketed part in the middle")
        << 0 << u"04524"_s << u"서울특별시 중구 세종대로 110   시청"_s << u"(태평로1가)"_s;
    QTest::newRow("two bracketed parts: the first goes, no reference")
        << 1 << u"06164"_s << u"서울특별시 강남구 테헤란로 521   (파르나스타워)"_s << QString();
    QTest::newRow("no bracket") << 2 << u"48058"_s << u"부산광역시 해운대구 센텀중앙로 79"_s << QString();
}

void tst_ZipSearch::choose()
{
    QFETCH(int, row);
    QFETCH(QString, zip);
    QFETCH(QString, address);
    QFETCH(QString, reference);
    TfAS1000X *d = dialog();
    search(d, u"주소"_s);
    chooseZipMatch(d, row);
    QCOMPARE(d->page1->currentIndex(), 1);
    QCOMPARE(d->CUSTZP_MR->text(), zip);
    QCOMPARE(d->CUSTAD_MR->text(), address);
    QCOMPARE(d->lbl_etcadd->text(), reference);
}

void tst_ZipSearch::askZipAddress()
{
    // The opener's text is in the keyword field; the search starts on Enter.
    bool ran = false;
    answerZipSearch(QString(), 0, u"3층 301호"_s, &ran);
    framework::ZipSearchRequest request;
    request.owner = f.mainForm();
    request.keyword = u"세종대로 110"_s;
    const auto found = framework::askZipAddress(request);
    QVERIFY(ran);
    // One search, of the opener's text, on Enter.
    QCOMPARE(fake.requestCount(), 1);
    QCOMPARE(QUrl::fromPercentEncoding(fake.requests().first().query), u"keyword=세종대로+110"_s);
    QVERIFY(found.has_value());
    QCOMPARE(found->zip, u"04524"_s);
    QCOMPARE(found->address, u"서울특별시 중구 세종대로 110   시청"_s);
    QCOMPARE(found->detail, u"3층 301호"_s);

    // Confirmed with the button, placed just below a rectangle.
    whenShown<TfAS1000X>([&](TfAS1000X *d) {
        // Closed also when a check below stops the action early.
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close();
        });
        QCOMPARE(d->frameGeometry().topLeft(), QPoint(40, 200));
        search(d, u"센텀"_s);
        chooseZipMatch(d, 2);
        QVERIFY(clickButton(d->cxButton1));
    });
    request.keyword.clear();
    request.below = QRect(QPoint(40, 180), QSize(70, 20));
    QCOMPARE(framework::askZipAddress(request)->zip, u"48058"_s);
}

void tst_ZipSearch::closedWithoutAddress_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Esc in the keyword field") << 0;
    QTest::newRow("Esc on the detail page") << 1;
    QTest::newRow("주소 입력 before choosing a match") << 2;
}

void tst_ZipSearch::closedWithoutAddress()
{
    QFETCH(int, how);
    bool stayedOpen = false;
    whenShown<TfAS1000X>([&](TfAS1000X *d) {
        // Closed also when a check below stops the action early.
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close();
        });
        search(d, u"세종대로"_s);
        if (how == 0) {
            QTest::keyClick(d->JUUSOO_SA, Qt::Key_Escape);
        } else if (how == 1) {
            chooseZipMatch(d, 0);
            QTest::keyClick(d->CUSTA2_MR, Qt::Key_Escape);
        } else {
            d->page1->setCurrentIndex(1);
            QVERIFY(clickButton(d->cxButton1));
            stayedOpen = d->isVisible(); // closed by the guard then
        }
    });
    framework::ZipSearchRequest request;
    request.owner = f.mainForm();
    QVERIFY(!framework::askZipAddress(request).has_value());
    QCOMPARE(stayedOpen, how == 2);
}

void tst_ZipSearch::english()
{
    fake.on(
        "GET", kEnglishPath,
        json(
            R"j({"status":"정상","result":[{"zipcde":"04524","rAddr":"110 Sejong-daero, Jung-gu, Seoul","jAddr":""}]})j"));
    bool ran = false;
    whenShown<TfAS1000Y>([&](TfAS1000Y *d) {
        // Closed also when a check below stops the action early.
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close();
        });
        ran = true;
        QCOMPARE(d->windowTitle(), u"우편번호검색-[AS1000X]"_s);
        search(d, u"Sejong-daero 110"_s);
        QCOMPARE(fake.requests().last().path, kEnglishPath);
        QCOMPARE(QUrl::fromPercentEncoding(fake.requests().last().query), u"keyword=Sejong-daero+110"_s);
        // No matches: an empty list and no message.
        fake.on("GET", kEnglishPath, json(R"j({"status":"정상","result":[]})j"));
        search(d, u"nowhere"_s);
        QCOMPARE(d->cxGrid2TableView1->RecordCount(), 0);
        QCOMPARE(f.messages().count(), 0);
        // Esc does not close it.
        QTest::keyClick(d->JUUSOO_SA, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        fake.on(
            "GET", kEnglishPath,
            json(
                R"j({"status":"정상","result":[{"zipcde":"04524","rAddr":"110 Sejong-daero, Jung-gu, Seoul","jAddr":""}]})j"));
        search(d, u"Sejong-daero 110"_s);
        chooseZipMatch(d, 0);
        typeText(d->CUSTA2_MR, u"3F"_s);
        QVERIFY(clickButton(d->cxButton1));
    });
    framework::ZipSearchRequest request;
    request.owner = f.mainForm();
    request.english = true;
    const auto found = framework::askZipAddress(request);
    QVERIFY(ran);
    QVERIFY(found.has_value());
    QCOMPARE(found->address, u"110 Sejong-daero, Jung-gu, Seoul"_s);
    QCOMPARE(found->detail, u"3F"_s);
}

void tst_ZipSearch::generationZipOnly()
{
    QTemporaryDir registry;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, registry.path());
    const platform::RegistrySetting remembered{SettingsKey, u"chkzipitem"_s};
    framework::ZipSearchRequest request;
    request.owner = f.mainForm();
    request.className = u"TfLI5770"_s;

    // Ticked: a double click gives the zip code alone at once, and the choice is remembered.
    whenShown<TfLI5770>([&](TfLI5770 *d) {
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close();
        });
        QCOMPARE(d->windowTitle(), u"우편번호검색-[LI5770]"_s);
        QVERIFY(!d->chk_zip->isChecked());
        QVERIFY(clickButton(d->chk_zip));
        search(d, u"테헤란로 521"_s);
        chooseZipMatch(d, 1);
    });
    std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    QVERIFY(found.has_value());
    QCOMPARE(found->zip, u"06164"_s);
    QVERIFY(found->zipOnly);
    QCOMPARE(found->address, QString());
    QCOMPARE(remembered.read(), u"Y"_s);

    // Ticked again at the next opening; cleared, the address is taken with its detail.
    whenShown<TfLI5770>([&](TfLI5770 *d) {
        const auto closing = qScopeGuard([d] {
            if (d->isVisible())
                d->close();
        });
        QVERIFY(d->chk_zip->isChecked());
        QVERIFY(clickButton(d->chk_zip));
        search(d, u"세종대로"_s);
        chooseZipMatch(d, 0);
        QCOMPARE(d->lbl_etcadd->text(), u"(태평로1가)"_s);
        typeText(d->CUSTA2_MR, u"2층"_s);
        QTest::keyClick(d->CUSTA2_MR, Qt::Key_Return);
    });
    found = framework::askZipAddress(request);
    QVERIFY(found.has_value());
    QVERIFY(!found->zipOnly);
    QCOMPARE(found->address, u"서울특별시 중구 세종대로 110   시청"_s);
    QCOMPARE(found->detail, u"2층"_s);
    QCOMPARE(remembered.read(), u"N"_s);
}

QTEST_MAIN(tst_ZipSearch)
#include "tst_zipsearch.moc"
