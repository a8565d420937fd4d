/*
 * Checks the colours that FillGradient leaves in an off-screen image. Most tests go through the
 * helper paint, which draws one gradient on a fresh ground colour and hands the image back for
 * pixel checks; the pen test keeps its own painter because it reads the pen afterwards. Slots
 * ending in _data run first and fill a table, and QTest then calls the slot of the matching name
 * once per row. The tests share no state and can run in any order.
 */
#include "framework/grafxes.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class tst_Grafxes : public QObject
{
    Q_OBJECT
private slots:
    void equalColoursFillEveryPixel_data();
    void equalColoursFillEveryPixel();
    void horizontalSteps_data();
    void horizontalSteps();
    void verticalBlueInPlatformFormat();
    void ellipticCentresOnCanvasOrigin();
    void centreStyles_data();
    void centreStyles();
    void rectangleBorderToCentre();
    void unknownStylePaintsNothing();
    void penBackToSolid_data();
    void penBackToSolid();
};

namespace {

// The style travels as a plain int so that test tables can hold it and a value outside the known
// styles can be passed too. Pixels the gradient leaves alone keep the ground colour, which shows
// where painting stopped.
QImage paint(const QSize &size, const QRect &rect, const QColor &b, const QColor &e, int style,
             const QColor &ground = Qt::white)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    FillGradient(p, rect, b, e, TGradientStyle(style));
    return img;
}

} // namespace

void tst_Grafxes::equalColoursFillEveryPixel_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("gsHorizontal") << int(gsHorizontal);
    QTest::newRow("gsVertical") << int(gsVertical);
    QTest::newRow("gsElliptic") << int(gsElliptic);
    QTest::newRow("gsRectangle") << int(gsRectangle);
    QTest::newRow("gsVertCenter") << int(gsVertCenter);
    QTest::newRow("gsHorizCenter") << int(gsHorizCenter);
}

void tst_Grafxes::equalColoursFillEveryPixel()
{
    QFETCH(int, style);
    // Three different channel values make a swapped channel visible, and a gap between bands would
    // show the white ground.
    const QColor c(12, 150, 77);
    const QImage img = paint({120, 70}, QRect(0, 0, 120, 70), c, c, style);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(img.pixelColor(x, y), c);
}

void tst_Grafxes::horizontalSteps_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("256 wide, one-pixel bands") << 256;
    QTest::newRow("100 wide, empty bands") << 100;
    QTest::newRow("600 wide, wide bands") << 600;
}

// The limit for the first pixel follows from integer division: 255 / 100 + 1 = 3 for 100 pixels,
// 255 / 256 + 1 = 1 for 256. The last pixel must be the exact end colour at each width.
void tst_Grafxes::horizontalSteps()
{
    QFETCH(int, width);
    const QImage img =
        paint({width + 20, 10}, QRect(10, 0, width, 10), Qt::black, QColor(255, 0, 0), gsHorizontal);
    // Narrow rectangles skip the empty first bands: the first pixel is an early step.
    QVERIFY(img.pixelColor(10, 5).red() <= 255 / width + 1);
    QCOMPARE(img.pixelColor(10 + width - 1, 5), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(9, 5), QColor(Qt::white)); // outside the rectangle
    QCOMPARE(img.pixelColor(10 + width, 5), QColor(Qt::white));
    // Starts below the lowest red value so that the first pixel passes. Equal neighbours are
    // allowed, since 600 pixels share 256 possible reds.
    int previous = -1;
    for (int x = 10; x < 10 + width; ++x) {
        const int red = img.pixelColor(x, 5).red();
        QVERIFY2(red >= previous, qPrintable(QString::number(x)));
        if (width == 256)
            QCOMPARE(red, x - 10); // band i is pixel i with colour step i of 255
        previous = red;
    }
}

void tst_Grafxes::verticalBlueInPlatformFormat()
{
    // These values carry red in the low byte and blue in the high one: 0xFF0000 is blue here and
    // 0x0000FF is red.
    const QImage img = paint({30, 300}, QRect(0, 0, 30, 300), framework::colorFromTColor(0x000000),
                             framework::colorFromTColor(0xFF0000), gsVertical);
    QCOMPARE(img.pixelColor(15, 0), QColor(0, 0, 0));
    QCOMPARE(img.pixelColor(15, 299), QColor(0, 0, 255));
    QCOMPARE(framework::colorFromTColor(0x0000FF), QColor(255, 0, 0));
}

void tst_Grafxes::ellipticCentresOnCanvasOrigin()
{
    // The same ellipses whether the rectangle starts at the origin or not.
    const QImage atOrigin = paint({200, 120}, QRect(0, 0, 120, 90), Qt::black, Qt::white, gsElliptic);
    // Black to white blends are greys, so on a red ground a pixel painted outside the rectangle
    // stands out.
    const QImage offset =
        paint({200, 120}, QRect(30, 20, 120, 90), Qt::black, Qt::white, gsElliptic, Qt::red);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Inside the offset rectangle, x 30 to 149 and y 20 to 109, a pixel must equal the one
            // at the same image coordinates, not the one shifted by (30, 20). The comparison
            // covers the overlap with the first rectangle, x below 120 and y below 90.
            const bool inOffset = x >= 30 && x < 150 && y >= 20 && y < 110;
            if (!inOffset) {
                QCOMPARE(offset.pixelColor(x, y), QColor(Qt::red));
            } else if (x < 120 && y < 90) {
                QCOMPARE(offset.pixelColor(x, y), atOrigin.pixelColor(x, y));
            }
        }
    }
    // Begin colour at the outer edge, end colour in the middle.
    QVERIFY(atOrigin.pixelColor(0, 0).red() < 64);
    QVERIFY(atOrigin.pixelColor(60, 45).red() > 240);
}

void tst_Grafxes::centreStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("edge1");
    QTest::addColumn<QPoint>("edge2");
    QTest::addColumn<QPoint>("middle");
    QTest::newRow("gsVertCenter") << int(gsVertCenter) << QPoint(40, 0) << QPoint(40, 99) << QPoint(40, 50);
    QTest::newRow("gsHorizCenter") << int(gsHorizCenter) << QPoint(0, 40) << QPoint(79, 40) << QPoint(40, 40);
}

void tst_Grafxes::centreStyles()
{
    QFETCH(int, style);
    QFETCH(QPoint, edge1);
    QFETCH(QPoint, edge2);
    QFETCH(QPoint, middle);
    const QImage img = paint({80, 100}, QRect(0, 0, 80, 100), QColor(0, 0, 0), QColor(0, 200, 0), style);
    QCOMPARE(img.pixelColor(edge1), QColor(0, 0, 0));
    QCOMPARE(img.pixelColor(edge2), QColor(0, 0, 0));
    QCOMPARE(img.pixelColor(middle), QColor(0, 200, 0));
}

void tst_Grafxes::rectangleBorderToCentre()
{
    const QImage img =
        paint({100, 60}, QRect(0, 0, 100, 60), QColor(0, 0, 0), QColor(0, 0, 250), gsRectangle);
    // The border keeps the first few steps, which shrink by less than a pixel.
    QVERIFY(img.pixelColor(0, 0).blue() < 10);
    QVERIFY(img.pixelColor(99, 59).blue() < 10);
    QVERIFY(img.pixelColor(50, 30).blue() > 240);
    QVERIFY(img.pixelColor(25, 30).blue() < img.pixelColor(45, 30).blue());
}

void tst_Grafxes::unknownStylePaintsNothing()
{
    // Both colours are black, so a fill reaching the sampled pixel would turn it from white to
    // black.
    const QImage img = paint({20, 20}, QRect(0, 0, 20, 20), Qt::black, Qt::black, 6);
    QCOMPARE(img.pixelColor(10, 10), QColor(Qt::white));
}

void tst_Grafxes::penBackToSolid_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("gsElliptic") << int(gsElliptic);
    QTest::newRow("gsRectangle") << int(gsRectangle);
}

void tst_Grafxes::penBackToSolid()
{
    QFETCH(int, style);
    QImage img(40, 40, QImage::Format_RGB32);
    QPainter p(&img);
    // Dashes, red and width 3 differ from a default pen: after the call the style must be solid,
    // while the colour and the width must survive.
    p.setPen(QPen(Qt::red, 3, Qt::DashLine));
    FillGradient(p, QRect(0, 0, 40, 40), Qt::black, Qt::white, TGradientStyle(style));
    QCOMPARE(p.pen().style(), Qt::SolidLine);
    QCOMPARE(p.pen().color(), QColor(Qt::red));
    QCOMPARE(p.pen().width(), 3);
}

QTEST_MAIN(tst_Grafxes)
#include "tst_grafxes.moc"
