// The data module's two services that touch forms: opening a screen by its
// registered class name, and cutting a text into lines of a printed width.

#include "framework/fonts.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "shell/tfkdm_forms.h"
#include "shell/tflm0002.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// A bare screen to be opened by name. Q_OBJECT is needed for the qobject_cast that later
// identifies the opened widget.
class TfTestPrint : public QWidget
{
    Q_OBJECT
public:
    TfTestPrint() { resize(200, 100); }
};

class tst_KdmForms : public QObject
{
    Q_OBJECT
private slots:
    void cutCheck_data();
    void cutCheck();
    void printFormShow();
};

void tst_KdmForms::cutCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    QTest::newRow("narrower than the width: one line") << u"짧은 글"_s << 400 << 9;
    QTest::newRow("Korean address over several lines")
        << u"서울특별시 강남구 테헤란로 301 파벡스빌딩 12층 물류센터 담당자 앞"_s << 90 << 10;
    // Size 0 has to be measured as 9 points, which the reference font below repeats.
    QTest::newRow("size 0 is 9") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s << 60 << 0;
    QTest::newRow("one character wider than the width") << u"가나다"_s << 1 << 9;
}

void tst_KdmForms::cutCheck()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, size);
    // The function and the reference font must use the same family, or the widths measured here
    // would not match its cuts.
    const QString family = framework::fonts::screen().family();
    const QStringList lines = gm_cutCheck(text, width, size, family);
    QVERIFY(!lines.isEmpty());
    // Joining without a separator has to restore the text, so a cut may not drop or trim anything,
    // blanks included.
    QCOMPARE(lines.join(QString()), text);
    QFont font(family);
    font.setPointSize(size == 0 ? 9 : size);
    const QFontMetrics fm(font);
    // Every line but the last ends with the first character that reaches the width.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(fm.horizontalAdvance(lines.at(i)) >= width);
        // A line may thus exceed the width by part of its last character; without that character
        // it must be narrower.
        QVERIFY(lines.at(i).size() == 1 || fm.horizontalAdvance(lines.at(i).chopped(1)) < width);
    }
    if (fm.horizontalAdvance(text) < width)
        QCOMPARE(lines, QStringList{text});
    // An empty text gives no line at all, not one empty line.
    QVERIFY(gm_cutCheck(QString(), width, size, family).isEmpty());
}

void tst_KdmForms::printFormShow()
{
    framework::formclasses::add<TfTestPrint>(u"TfTestPrint"_s);
    // The result is empty for an unknown name and also after a successful opening below, so it
    // cannot tell the two apart; the window list has to show what was opened.
    QVERIFY(gm_PrintForm_Show(u"TfNotRegistered"_s).isEmpty());

    TfLM0002 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The main form has entered itself in gMainForm; no line here assigns it.
    QCOMPARE(gMainForm, &main);
    QVERIFY(gm_PrintForm_Show(u"TfTestPrint"_s).isEmpty());
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QWidget *first = main.mdiArea()->subWindowList().first()->widget();
    QVERIFY(qobject_cast<TfTestPrint *>(first));
    // An open one is shown again, not opened twice.
    gm_PrintForm_Show(u"TfTestPrint"_s);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    // The count alone would also fit a window that was closed and opened anew; the same widget
    // pointer rules that out.
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), first);
}

QTEST_MAIN(tst_KdmForms)
#include "tst_kdm_forms.moc"
