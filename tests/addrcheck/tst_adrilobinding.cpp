// The main program's start-up binding of the address-check library.

#include "addrcheck/adrilobinding.h"
#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Goes from two failed bindings to a successful one and then calls an export through the bound
// table. The bound state belongs to adrilo::Binding and is shared by the tests, so each failing
// test also checks that it left nothing bound.
class tst_AdriloBinding : public QObject
{
    Q_OBJECT

private slots:
    // In this order: the binding is kept once it succeeded.
    void missingLibrary();
    void missingExport();
    void bindsAndCalls();
};

void tst_AdriloBinding::missingLibrary()
{
    QString message;
    QVERIFY(!adrilo::Binding::bind(&message, u"/nonexistent/Adrilo"_s));
    QVERIFY(message.startsWith(u"주소 확인 라이브러리(/nonexistent/Adrilo)를 불러올 수 없습니다."_s));
    QVERIFY(!adrilo::Binding::isBound());
}

void tst_AdriloBinding::missingExport()
{
    QString message;
    // The stub does load, so this failure comes from looking up the exports, and the message must
    // name the one not found.
    QVERIFY(!adrilo::Binding::bind(&message, QStringLiteral(ADRILO_STUB_FILE)));
    QVERIFY2(message.contains(u"Get_HJJUSOOS 함수가 없습니다."_s), qPrintable(message));
    QVERIFY(!adrilo::Binding::isBound());
}

void tst_AdriloBinding::bindsAndCalls()
{
    QString message;
    QVERIFY2(adrilo::Binding::bind(&message, QStringLiteral(ADRILO_FILE)), qPrintable(message));
    QVERIFY(adrilo::Binding::isBound());
    const adrilo::Binding::Exports &e = adrilo::Binding::exports();
    // Checks the pointers before one of them is called below.
    QVERIFY(e.Get_POSTJUSOO && e.Get_CJJUSOO && e.Get_DLJUSOO && e.Get_NewHDJUSOO && e.Get_NewHDJUSOOS);
    QVERIFY(e.Get_HJJUSOOS);

    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::gtxHanjinPath,
            FakeHttpService::Answer::text(R"({"status":"no","message":"key"})", "application/json"));
    const char *items[] = {"x"};
    const AdriloStringList list{1, items};
    // The status "no" refuses the request as a whole, so the result is the DONOT form with the
    // service's message and not a record.
    QCOMPARE(QByteArray(e.Get_HJJUSOOS("ID", "KEY", "H", &list, &list)), "DONOT|key|");
}

QTEST_GUILESS_MAIN(tst_AdriloBinding)
#include "tst_adrilobinding.moc"
