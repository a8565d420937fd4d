#pragma once

#include "framework/report/reportfile.h"

#include <QList>
#include <QStringList>

// While it lives, the report viewer is not started: each start's arguments
// are kept in started instead.
class ViewerSpy
{
public:
    ViewerSpy()
        : m_previous(framework::report::setViewerStarter([this](const QString &, const QStringList &args) {
              started << args;
              return true;
          }))
    {
    }
    ~ViewerSpy() { framework::report::setViewerStarter(m_previous); }
    ViewerSpy(const ViewerSpy &) = delete;
    ViewerSpy &operator=(const ViewerSpy &) = delete;

    QList<QStringList> started;

private:
    framework::report::ViewerStarter m_previous;
};
