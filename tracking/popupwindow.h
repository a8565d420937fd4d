#pragma once

#include "framework/tsuperform.h"

#include <QList>
#include <QPointer>

class TkcPanel;
class TktGrid;
class TkcGridColAttrs;

namespace tracking {

// The small modal windows of the tracking screen: tool windows shown with
// ShowModal() over their screen. Esc closes them without a choice; a list
// bound with chooseFrom() chooses its current row by a double click or Enter
// while it has rows.
class PopupWindow : public TSuperForm
{
    Q_OBJECT
public:
    PopupWindow(const QString &id, const QString &caption, QWidget *parent);

    // Left edge 20 pixels right of the field's, top edge on its last line,
    // moved back onto the screen when it would leave it.
    void placeUnder(const QWidget *field);

protected:
    // The strip on top (SA, its controls laid out by the screen in a row with
    // margins of 4) and the list below it (DG with its read-only grid grd),
    // added to the body in that order.
    void addSearchStrip(TkcPanel *&SA);
    TktGrid *addList(TkcPanel *&DG, const TkcGridColAttrs &columns, const QString &table = {});
    void chooseFrom(TktGrid *list);
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;

private:
    QList<QPointer<TktGrid>> m_choices;
};

} // namespace tracking
