#include "messagedlgspy.h"

using namespace Qt::StringLiterals;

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
    m_answers.append(button);
}

int MessageDlgSpy::respond(const framework::MessageDlgRequest &request)
{
    m_requests.append(request);
    if (!m_answers.isEmpty()) {
        const TDlgButton b = m_answers.takeFirst();
        if (!request.buttons.contains(b))
            m_problems << u"pressed %1, which \"%2\" does not show"_s.arg(framework::dlgButtonName(b),
                                                                          request.text);
        return framework::dlgModalResult(b);
    }
    if (const auto cancel = framework::dlgCancelButton(request.buttons))
        return framework::dlgModalResult(*cancel);
    return mrCancel;
}

QStringList MessageDlgSpy::problems() const
{
    QStringList all = m_problems;
    for (TDlgButton b : m_answers)
        all << u"answer %1 was never asked for"_s.arg(framework::dlgButtonName(b));
    return all;
}

void MessageDlgSpy::clear()
{
    m_requests.clear();
    m_answers.clear();
    m_problems.clear();
}
