#include "messagedlgspy.h"

using namespace Qt::StringLiterals;

MessageDlgSpy::MessageDlgSpy()
{
    m_previous = setMessageDlgAnswerer([this](const MessageDlgRequest &r) { return respond(r); });
}

MessageDlgSpy::~MessageDlgSpy()
{
    setMessageDlgAnswerer(std::move(m_previous));
}

void MessageDlgSpy::answer(TDlgButton button)
{
    m_answers.append(button);
}

int MessageDlgSpy::respond(const MessageDlgRequest &request)
{
    m_requests.append(request);
    if (!m_answers.isEmpty()) {
        const TDlgButton b = m_answers.takeFirst();
        if (!request.buttons.contains(b))
            m_problems << u"pressed %1, which \"%2\" does not show"_s.arg(dlgButtonName(b), request.text);
        return dlgModalResult(b);
    }
    if (const auto cancel = dlgCancelButton(request.buttons))
        return dlgModalResult(*cancel);
    return mrCancel;
}

QStringList MessageDlgSpy::problems() const
{
    QStringList all = m_problems;
    for (TDlgButton b : m_answers)
        all << u"answer %1 was never asked for"_s.arg(dlgButtonName(b));
    return all;
}

void MessageDlgSpy::clear()
{
    m_requests.clear();
    m_answers.clear();
    m_problems.clear();
}
