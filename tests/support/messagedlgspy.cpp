/*
 * Stands in for message dialogs through a callback that takes the next queued answer for each
 * request. A plain answer is turned into the button's modal result at once; a shown one arms a
 * timer through whenShown and lets the real dialog open, which the timer then closes. Wrong
 * buttons and leftover answers surface as text from problems(), so a test has to ask for them at
 * its end.
 */
#include "messagedlgspy.h"

#include "framework/tmessageform.h"
#include "tests/support/modaldriver.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The user's key goes through the dialog's window to whatever has its focus.
void pressInWindow(QWidget *dialog, Qt::Key key)
{
    QTest::keyClick(dialog->windowHandle(), key);
}

} // namespace

MessageDlgSpy::MessageDlgSpy()
{
    m_previous = framework::setMessageDlgAnswerer(
        [this](const framework::MessageDlgRequest &r) { return respond(r); });
}

MessageDlgSpy::~MessageDlgSpy()
{
    framework::setMessageDlgAnswerer(std::move(m_previous));
}

void MessageDlgSpy::answer(TDlgButton button)
{
    m_answers.append(Answer{.button = button});
}

void MessageDlgSpy::closeShown(Closing how, TDlgButton clicked)
{
    m_answers.append(Answer{.button = clicked, .shown = true, .closing = how});
}

int MessageDlgSpy::respond(const framework::MessageDlgRequest &request)
{
    m_requests.append(request);
    if (!m_answers.isEmpty()) {
        const Answer a = m_answers.takeFirst();
        if (a.shown) {
            // Armed before the return, as the dialog opens after it and blocks in its own modal
            // loop, where the timer fires.
            closeWhenShown(request, a);
            return framework::kShowMessageDlg;
        }
        // A button the message lacks is noted, yet its result is still returned, so the code under
        // test carries on.
        if (!request.buttons.contains(a.button))
            m_problems << u"pressed %1, which \"%2\" does not show"_s.arg(framework::dlgButtonName(a.button),
                                                                          request.text);
        return framework::dlgModalResult(a.button);
    }
    if (const auto cancel = framework::dlgCancelButton(request.buttons))
        return framework::dlgModalResult(*cancel);
    return mrCancel;
}

void MessageDlgSpy::closeWhenShown(const framework::MessageDlgRequest &request, const Answer &a)
{
    const Qt::Key key = a.closing == Escape ? Qt::Key_Escape : Qt::Key_Return;
    if (request.plain) {
        // The answer is captured by value: respond's local copy is gone when the timer runs.
        whenShown<QMessageBox>([a, key](QMessageBox *box) {
            if (a.closing == Click)
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            else
                pressInWindow(box, key);
        });
        return;
    }
    if (a.closing == Click && !request.buttons.contains(a.button))
        m_problems << u"clicked %1, which \"%2\" does not show"_s.arg(framework::dlgButtonName(a.button),
                                                                      request.text);
    whenShown<TMessageForm>([a, key](TMessageForm *form) {
        QPushButton *button = a.closing == Click ? form->button(a.button) : nullptr;
        if (button)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        else if (a.closing == Click)
            form->reject(); // reported as a problem already; the test goes on
        else
            pressInWindow(form, key);
    });
}

QStringList MessageDlgSpy::problems() const
{
    QStringList all = m_problems;
    // Two answers queued and one message asked leave one line here, besides the wrong buttons
    // noted earlier.
    for (const Answer &a : m_answers)
        all << (a.shown ? u"a shown message was never asked for"_s
                        : u"answer %1 was never asked for"_s.arg(framework::dlgButtonName(a.button)));
    return all;
}

void MessageDlgSpy::clear()
{
    // The callback stays installed, so the spy goes on answering, now with empty lists.
    m_requests.clear();
    m_answers.clear();
    m_problems.clear();
}
