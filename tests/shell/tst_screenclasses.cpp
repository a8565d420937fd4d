// The program's screen-class registry with every screen library linked, as
// the main program links them: each class the menu and the screens open by
// name is found and makes a form of its own class; the classes nothing
// specifies are not built (README).

#include "framework/formclasses.h"
#include "shell/tfkdm.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

class tst_ScreenClasses : public QObject
{
    Q_OBJECT
private slots:
    void everyBuiltClassIsRegistered();
    void classesNothingSpecifiesAreNotBuilt();
};

void tst_ScreenClasses::everyBuiltClassIsRegistered()
{
    static const QStringList classes = {
        u"TfLE9002"_s, u"TfLE9003"_s,  u"TfLB7002"_s, u"TfTI1010"_s,  u"TfLE5022"_s,  u"TfLI0002"_s,
        u"TfLE5010"_s, u"TfGE100W"_s,  u"TfTE5001"_s, u"TfLE1070"_s,  u"TfLB1070"_s,  u"TfLE5013"_s,
        u"TfGE5021"_s, u"TfLE5401"_s,  u"TfGE5010"_s, u"TfTE5002"_s,  u"TfBB5102W"_s, u"TfLB5101"_s,
        u"TfLI5002"_s, u"TfUE4010W"_s, u"TfLE5020"_s, u"TfLI6136W"_s, u"TfLI6136"_s,  u"TfLI5022"_s,
        u"TfLE1117"_s, u"TfLE1118"_s,  u"TfLE1120"_s, u"TfLB5201"_s,  u"TfLI5128"_s,  u"TfLR5127"_s,
        u"TfLI5127"_s, u"TfLI5126"_s,  u"TfLI5135"_s, u"TfLI5130"_s,  u"TfLI5132"_s,  u"TfLI3016"_s,
        u"TfLI5231"_s, u"TfTI5014"_s,  u"TfTI5145"_s, u"TfLI3007"_s,  u"TfLI514W"_s,  u"TfLI5147"_s,
        u"TfLE5127"_s, u"TfTE5017"_s,  u"TfTE5014"_s, u"TfLE5114W"_s, u"TfMR0008"_s,  u"TfLW5127"_s,
        u"TfLE5227"_s, u"TfLE5138"_s,  u"TfLE5163"_s, u"TfLE5161"_s,  u"TfLE5162"_s,  u"TfLE5113W"_s,
        u"TfLE5114"_s, u"TfTI5000"_s,  u"TfTI5001"_s, u"TfLE5113"_s,  u"TfGE5114"_s,  u"TfLI3005"_s,
        u"TfLI3002"_s, u"TfLI3006"_s,  u"TfLI3004"_s, u"TfLI3003"_s,  u"TfLI3011"_s,  u"TfLI3001"_s,
        u"TfTI5102"_s, u"TfLI3066"_s,  u"TfLI5133"_s, u"TfLI5154"_s,  u"TfLW5117"_s,  u"TfLI5117"_s,
        u"TfLW5134"_s, u"TfLI5145"_s,  u"TfLI5144"_s, u"TfLI5146"_s,  u"TfLI5131"_s,  u"TfTI5103"_s,
        u"TfTI5203"_s, u"TfTI5204"_s,  u"TfLI0001"_s, u"TfLE5023"_s,  u"TfLE2111"_s,  u"TfLI5005"_s,
        u"TfLE4999"_s, u"TfLE5000"_s,  u"TfLE5003"_s, u"TfGE3330"_s};
    TfKDM kdm; // screens bind their bars to its connection (never connected here)
    fKDM = &kdm;
    QStringList missing;
    for (const QString &name : classes) {
        std::unique_ptr<QWidget> form(framework::formclasses::create(name));
        if (!form || QString::fromLatin1(form->metaObject()->className()) != name)
            missing << name;
    }
    fKDM = nullptr;
    QCOMPARE(missing, QStringList());
}

void tst_ScreenClasses::classesNothingSpecifiesAreNotBuilt()
{
    for (const QString &name :
         {u"TfLI5602"_s, u"TfTI5104"_s, u"TfLI5238"_s, u"TfLE7001"_s, u"TfLE7002"_s, u"TfLE5114X"_s,
          u"TfGE3336"_s, u"TfLE5136"_s, u"TfLI5258"_s, u"TfLR5136"_s, u"TfSE1120W"_s})
        QVERIFY2(!framework::formclasses::isRegistered(name), qPrintable(name));
}

QTEST_MAIN(tst_ScreenClasses)
#include "tst_screenclasses.moc"
