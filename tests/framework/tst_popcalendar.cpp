// The calendar popup on real widgets: its keys across months, the title that
// follows them, choosing by Enter and double click, cancelling, its buttons
// and where it opens.

#include "framework/areas/tkcpanel.h"
#include "framework/libmessage.h"
#include "framework/popups/tcalendar1.h"
#include "framework/popups/tfpopcalendar.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/popupspy.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// QTest takes a click position in the target widget's own coordinates, so this centre can go to
// mouseClick and mouseDClick as it is. The column comes first, then the row.
QPoint cellCentre(TCalendar1 *cal, int col, int row)
{
    return cal->cellRect(col, row).center();
}

} // namespace

class tst_PopCalendar : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    // Points to a child of window, which deletes it, so it is valid only while window lives.
    QLineEdit *owner = nullptr;

private slots:
    void initTestCase()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        owner = new QLineEdit(window.get());
        layout->addWidget(owner);
        window->resize(300, 200);
        window->show();
        // The tests send keys and compare a global position, so the window must be up first. A
        // timeout here fails initTestCase, and QtTest then runs none of the tests.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void keysAcrossMonthsAndChoice()
    {
        PopupSpy popups;
        TfPopCalendar popup(owner);
        popup.MSCal->setCalendarDate(QDate(2024, 1, 31));
        QStringList titles;
        // ShowModal returns only once the popup has closed, so the steps are queued before it and
        // run while it is open. The last step has to close the popup.
        popups.next([&](QWidget *) {
            titles << popup.YERMON_LB->Caption();
            QTest::keyClick(popup.MSCal, Qt::Key_Right); // the last day: on into February
            titles << popup.YERMON_LB->Caption();
            // Right went from 31 January to 29 February, and Alt+Right keeps the day: 29 March.
            // Left then gives the 28th, and Up goes back a week to the 21st.
            QTest::keyClick(popup.MSCal, Qt::Key_Right, Qt::AltModifier); // a month on
            QTest::keyClick(popup.MSCal, Qt::Key_Left);
            QTest::keyClick(popup.MSCal, Qt::Key_Up);
            titles << popup.YERMON_LB->Caption();
            QTest::keyClick(popup.MSCal, Qt::Key_Return);
        });
        QCOMPARE(popup.ShowModal(), int(mrOk));
        QCOMPARE(titles, (QStringList{u"2024년 1월"_s, u"2024년 2월"_s, u"2024년 3월"_s}));
        QCOMPARE(popup.MSCal->CalendarDate(), QDate(2024, 3, 21));
        QVERIFY(!popup.isVisible());
    }

    void cancelAndDoubleClick()
    {
        PopupSpy popups;
        TfPopCalendar popup(owner);
        popup.MSCal->setCalendarDate(QDate(2024, 6, 10));
        popups.next([&](QWidget *) { QTest::keyClick(popup.MSCal, Qt::Key_Escape); });
        QCOMPARE(popup.ShowModal(), int(mrCancel));
        // Nothing asked: cancelled, nothing waits.
        QCOMPARE(popup.ShowModal(), int(mrCancel));

        popups.next([&](QWidget *) {
            // June 2024 begins on a Saturday: the first row holds only day 1.
            QTest::mouseClick(popup.MSCal, Qt::LeftButton, {}, cellCentre(popup.MSCal, 2, 1));
            QCOMPARE(popup.MSCal->Day(), 10); // an empty cell is not chosen
            // Column 0 is Sunday and the weeks start at row 1, so row 3 runs from 9 to 15 June and
            // column 3 is Wednesday the 12th.
            QTest::mouseDClick(popup.MSCal, Qt::LeftButton, {}, cellCentre(popup.MSCal, 3, 3));
        });
        QCOMPARE(popup.ShowModal(), int(mrOk));
        QCOMPARE(popup.MSCal->CalendarDate(), QDate(2024, 6, 12));
        // The opening that had no steps queued counts as well.
        QCOMPARE(popups.opened(), 3);
    }

    void buttonsAndPlace()
    {
        PopupSpy popups;
        TfPopCalendar popup(owner);
        popup.MSCal->setCalendarDate(QDate(2024, 2, 29));
        QPoint at;
        popups.next([&](QWidget *) {
            at = popup.pos();
            // A year back from 29 February gives the 28th, and the 29 is not remembered: the next
            // clicks lead to 28 March 2023, 28 March 2024 and 28 February 2024.
            QVERIFY(clickButton(popup.PRVYER_AB));
            QCOMPARE(popup.MSCal->CalendarDate(), QDate(2023, 2, 28));
            QVERIFY(clickButton(popup.NXTMON_AB));
            QVERIFY(clickButton(popup.NXTYER_AB));
            QVERIFY(clickButton(popup.PRVMON_AB));
            QCOMPARE(popup.YERMON_LB->Caption(), u"2024년 2월"_s);
            QTest::keyClick(popup.MSCal, Qt::Key_Enter);
        });
        QCOMPARE(popup.ShowModal(), int(mrOk));
        QCOMPARE(popup.MSCal->CalendarDate(), QDate(2024, 2, 28));
        // The popup's corner lies 2 pixels left of the edit and 2 pixels above its bottom edge, so
        // the two overlap slightly.
        QCOMPARE(at, owner->mapToGlobal(QPoint(-2, owner->height() - 2)));
    }
};

QTEST_MAIN(tst_PopCalendar)
#include "tst_popcalendar.moc"
