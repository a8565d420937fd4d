// The layout builder as screens use it: where the controls of a built layout
// end up on a shown widget, and an area's captions and field cells.

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/layoutbuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace {

// Three plain controls a case lays out on a 200 x 100 host; b and c may be sized by the case.
struct Parts
{
    QWidget *host;
    QWidget *a;
    QWidget *b;
    QWidget *c;
};
using Build = std::function<void(Parts &)>;

// Position and size within the window, as "x,y WxH", so that a failed comparison can be read
// directly. mapTo adds up the offsets of the parents in between, which matters for a control
// inside a group box.
QString geometryOf(const QWidget *w)
{
    if (!w->isVisible())
        return u"hidden"_s;
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// QTest::addColumn needs the type known to the meta-type system. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Build)

class tst_LayoutBuilder : public QObject
{
    Q_OBJECT
private slots:
    void placesControls_data();
    void placesControls();
    void areaCaptionsAndCells();
};

void tst_LayoutBuilder::placesControls_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("expected"); // a, b, c

    // b starts at 20 + 10 = 30, and c sits at the bottom, at 100 - 10 = 90. The stretch takes the
    // 40 pixels between 50 and 90.
    QTest::newRow("column: a space between, the rest below") << Build([](Parts &p) {
        p.a->setFixedHeight(20);
        p.b->setFixedHeight(20);
        Column{p.a, Space{10}, p.b, Stretch{}, p.c}.margins(0).spacing(0).attachTo(p.host);
        // Sizes may still be fixed after attachTo, because placesControls shows the host and
        // activates the layout only once the build has returned.
        p.c->setFixedHeight(10);
    }) << QStringList{u"0,0 200x20"_s, u"0,30 200x20"_s, u"0,90 200x10"_s};
    QTest::newRow("row: shares by stretch, margins inside") << Build([](Parts &p) {
        // The margins and c leave 200 - 8 - 32 = 160 pixels, shared 1 to 3 as 40 and 120. The
        // height is 100 - 2 - 2 = 96.
        Row{stretch(1, p.a), stretch(3, p.b), p.c}.margins(4, 2, 4, 2).spacing(0).attachTo(p.host);
        p.c->setFixedWidth(32);
    }) << QStringList{u"4,2 40x96"_s, u"44,2 120x96"_s, u"164,2 32x96"_s};
    QTest::newRow("grid: an item spans the columns given") << Build([](Parts &p) {
        Grid{{p.a, p.b}, {span(2, p.c)}}.margins(0).spacing(0).attachTo(p.host);
    }) << QStringList{u"0,0 100x50"_s, u"100,0 100x50"_s, u"0,50 200x50"_s};
    QTest::newRow("grid: the height left over to the row given") << Build([](Parts &p) {
        p.a->setFixedHeight(20);
        p.b->setFixedHeight(10);
        // The empty braces still count as a row, number 2, and it takes the 60 pixels left over,
        // so c lands at 20 + 10 + 60 = 90.
        Grid{{p.a}, {p.b}, {}, {p.c}}.margins(0).spacing(0).rowStretch(2, 1).attachTo(p.host);
        p.c->setFixedHeight(10);
    }) << QStringList{u"0,0 200x20"_s, u"0,20 200x10"_s, u"0,90 200x10"_s};
    QTest::newRow("grid: rows added under the last item, above a stretch row") << Build([](Parts &p) {
        p.a->setFixedHeight(20);
        p.b->setFixedHeight(10);
        // Row 2 is made to stretch while it holds no item. The row added next goes under the last
        // item, into row 1, and not below the stretching row.
        Grid{{p.a}}.margins(0).spacing(0).rowStretch(2, 1).attachTo(p.host);
        Grid{{p.b}}.addTo(p.host->layout());
        p.c->hide();
    }) << QStringList{u"0,0 200x20"_s, u"0,20 200x10"_s, u"hidden"_s};
    QTest::newRow("form: the caption column, a row's fields side by side") << Build([](Parts &p) {
        // The first item is the caption and the others share the field column of 160 pixels. The
        // space takes 10 and c 50, which leaves 100 for b.
        Form{{p.a, p.b, Space{10}, p.c}}
            .margins(0)
            .spacing(0)
            .columnMinimumWidth(0, 40)
            .columnStretch(1, 1)
            .attachTo(p.host);
        p.a->setMaximumWidth(40);
        p.c->setFixedWidth(50);
    }) << QStringList{u"0,0 40x100"_s, u"40,0 100x100"_s, u"150,0 50x100"_s};
    QTest::newRow("stack: over each other, aligned in the one place") << Build([](Parts &p) {
        p.b->setFixedSize(20, 20);
        // a fills the whole place, while b is pushed to the right edge less 6: 200 - 6 - 20 = 174,
        // and 10 down from the top.
        Stack{p.a, Column{Space{10}, Row{Stretch{}, p.b, Space{6}}, Stretch{}}.spacing(0)}
            .margins(0)
            .attachTo(p.host);
        p.c->hide();
    }) << QStringList{u"0,0 200x100"_s, u"174,10 20x20"_s, u"hidden"_s};
    QTest::newRow("group: margins from the box's edge, its title included") << Build([](Parts &p) {
        auto *box = new QGroupBox(u" 서버 변경 "_s);
        p.a->setFixedSize(30, 20);
        // Counted from the box's edge, the top margin of 30 already contains the title, so a is at
        // 12,30 and not further down.
        Group(box, Column{Row{p.a, Stretch{}}, Stretch{}}.margins(12, 30, 0, 0).spacing(0).fromEdge());
        Column{box}.margins(0).attachTo(p.host);
        p.b->hide();
        p.c->hide();
    }) << QStringList{u"12,30 30x20"_s, u"hidden"_s, u"hidden"_s};
}

void tst_LayoutBuilder::placesControls()
{
    QFETCH(Build, build);
    QFETCH(QStringList, expected);
    QWidget host;
    Parts parts{&host, new QWidget, new QWidget, new QWidget};
    build(parts);
    host.resize(200, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Carries out a pending layout request now, so that the sizes read next are final.
    host.layout()->activate();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE((QStringList{geometryOf(parts.a), geometryOf(parts.b), geometryOf(parts.c)}), expected);
}

// An area's edits declared for a layout: named and bound as the add functions do, placed by the
// layout, their text captions the area's labels.
void tst_LayoutBuilder::areaCaptionsAndCells()
{
    TkcPanel area;
    // The name has to be set before the edits are added, since theirs are made from it: CUSCDE in
    // area SA becomes CUSCDE_SA.
    area.setObjectName(u"SA"_s);
    TkcEdit *code =
        area.addEdit({.FieldName = u"CUSCDE"_s, .Title = u"거래처"_s, .Length = 13}, {.inGrid = false});
    // A maxLength of 0 overrides the Length of 40 and means no limit, which leaves the edit at the
    // default of QLineEdit, 32767.
    TkcEdit *name = area.addEdit({.FieldName = u"CUSNME"_s, .Length = 40}, {.maxLength = 0, .inGrid = false});
    QCOMPARE(code->objectName(), u"CUSCDE_SA"_s);
    QCOMPARE(code->maxLength(), 13);
    QCOMPARE(name->maxLength(), 32767); // no limit
    QCOMPARE(code->parentWidget(), &area);
    QCOMPARE(area.fieldLayout()->count(), 0); // nothing placed yet
    area.layFields(Form{{u"거래처"_s, code, name}});
    // Two fields in one form row share one grid cell, so the cell holds a layout and not a widget,
    // with the code at index 0 and the name at 1.
    QCOMPARE(area.fieldLayout()->itemAtPosition(0, 1)->layout()->indexOf(name), 1); // beside its code
    auto *caption = qobject_cast<TkcLabel *>(area.fieldLayout()->itemAtPosition(0, 0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), u"거래처"_s);
    QCOMPARE(caption->parentWidget(), &area);
    QCOMPARE(area.areaEdits(), (QList<TkcCustomEdit *>{code, name}));

    // A field added after them starts below.
    area.addWidget(Row{new QLabel(u"행"_s), Stretch{}}, u"버튼"_s);
    QLayoutItem *below = area.fieldLayout()->itemAtPosition(1, 0);
    QVERIFY(below);
    QCOMPARE(qobject_cast<TkcLabel *>(below->widget())->text(), u"버튼"_s);
}

QTEST_MAIN(tst_LayoutBuilder)
#include "tst_layoutbuilder.moc"
