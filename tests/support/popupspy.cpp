/*
 * Installs a popup driver that records each popup and hands it to the next queued action, and puts
 * the previous driver back on destruction.
 */
#include "popupspy.h"

#include <QCoreApplication>

PopupSpy::PopupSpy()
{
    m_previous = framework::popups::setPopupDriver([this](QWidget *popup) {
        ++m_opened;
        m_lastClass = QString::fromLatin1(popup->metaObject()->className());
        m_lastTitle = popup->windowTitle();
        QCoreApplication::processEvents(); // shown and laid out, as a user sees it
        // The action leaves the queue before it runs, so a popup it opens itself gets the
        // following one.
        if (!m_actions.isEmpty())
            m_actions.takeFirst()(popup);
    });
}

PopupSpy::~PopupSpy()
{
    framework::popups::setPopupDriver(std::move(m_previous));
}

void PopupSpy::next(Action action)
{
    m_actions << std::move(action);
}

void PopupSpy::clear()
{
    m_actions.clear();
    m_opened = 0;
    m_lastClass.clear();
    m_lastTitle.clear();
}
