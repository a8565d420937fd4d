/*
 * Makes one contents widget, names it and hands it to the scroll area, while ofContents leads back
 * from that widget to its box. The name set at construction and the one tested in ofContents must
 * stay the same.
 */
#include "tkcscrollbox.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
const char *const kContentsName = "TkcScrollBoxContents";
}

TkcScrollBox::TkcScrollBox(QWidget *parent)
    : QScrollArea(parent), framework::areas::DataArea(this, framework::areas::AreaKind::ScrollBox),
      m_contents(new QWidget)
{
    m_contents->setObjectName(QLatin1StringView(kContentsName));
    setWidget(m_contents);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize TkcScrollBox::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    // Contents 300 wide, a frame of 1 and a bar of 16 ask for at least 318.
    hint.setWidth(qMax(hint.width(), m_contents->minimumSizeHint().width() + 2 * frameWidth() +
                                         verticalScrollBar()->sizeHint().width()));
    return hint;
}

TkcScrollBox::~TkcScrollBox() = default;

TkcScrollBox *TkcScrollBox::ofContents(QWidget *widget)
{
    if (!widget || widget->objectName() != QLatin1StringView(kContentsName))
        return nullptr;
    // setWidget puts the contents under the viewport, so the box is the grandparent.
    QWidget *viewport = widget->parentWidget();
    auto *box = viewport ? qobject_cast<TkcScrollBox *>(viewport->parentWidget()) : nullptr;
    return box && box->widget() == widget ? box : nullptr;
}
