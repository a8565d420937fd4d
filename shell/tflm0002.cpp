#include "tflm0002.h"

#include <QMdiArea>

using namespace Qt::StringLiterals;

TfLM0002::TfLM0002(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"fLM0002"_s);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(u"MDIArea"_s);
    setCentralWidget(m_mdiArea);
    resize(1280, 860);
}

TfLM0002::~TfLM0002() = default;
