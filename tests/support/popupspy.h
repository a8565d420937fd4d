#pragma once

#include "framework/popups/modalloop.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Stands in for the user at every popup (code searches, calendar) while it
// lives: each popup that opens runs the next queued action inside its modal
// run, then is cancelled if the action left it open, so no test waits for a
// user. Without a queued action a popup is cancelled at once.
//
//   PopupSpy popups;
//   popups.next([](QWidget *w) {
//       auto *p = qobject_cast<TfPopDefault_xe *>(w);
//       QTest::keyClick(p->grd, Qt::Key_Return);
//   });
//   QTest::keyClick(s->TAKCDE_SA, Qt::Key_F1);
//   QCOMPARE(popups.opened(), 1);
class PopupSpy
{
public:
    PopupSpy();
    ~PopupSpy();
    PopupSpy(const PopupSpy &) = delete;
    PopupSpy &operator=(const PopupSpy &) = delete;

    using Action = std::function<void(QWidget *popup)>;
    void next(Action action);

    // Popups opened so far, and the class and caption of the last one.
    int opened() const { return m_opened; }
    QString lastClass() const { return m_lastClass; }
    QString lastTitle() const { return m_lastTitle; }
    // Actions queued but never used.
    int unused() const { return int(m_actions.size()); }
    // Forgets the popups seen and the actions not used.
    void clear();

private:
    framework::popups::PopupDriver m_previous;
    QList<Action> m_actions;
    int m_opened = 0;
    QString m_lastClass;
    QString m_lastTitle;
};
