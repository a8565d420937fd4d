#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <QLineEdit>
class TktGrid;

namespace framework::grid {

// The cell editor of a grid: every change typed goes at once through the
// grid's edit-text setter (so the first key starts the row's edit), Enter
// moves on to the next cell, and cells show the colours screens gave them.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(TktGrid *grid);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // The open editor, or null.
    QLineEdit *openEditor() const { return m_editor; }
    // Hides the open editor without taking its text.
    void closeOpenEditor();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    TktGrid *m_grid;
    mutable QPointer<QLineEdit> m_editor;
};

} // namespace framework::grid
