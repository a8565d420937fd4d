/*
 * Links the cells of a grid to line editors and paints the cells' colours and font. Typed text
 * reaches the grid through textEdited, and setEditorData writes back only a differing text, so the
 * two do not chase each other. The latest editor is held in a QPointer, which turns null by itself
 * once the editor is deleted.
 */
#include "griddelegate.h"

#include "framework/fonts.h"
#include "framework/grafxes.h"
#include "gridmodel.h"
#include "tktgrid.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace framework::grid {

GridDelegate::GridDelegate(TktGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    QLineEdit *editor = m_grid->createCellEditor(parent, index.column());
    // A persistent index follows its cell when rows are inserted or removed and turns invalid when
    // its row goes, so a late edit is dropped instead of landing in another row.
    const QPersistentModelIndex cell(index);
    // textEdited is emitted for the user's edits and not for setText, so filling the editor does
    // not start an edit.
    connect(editor, &QLineEdit::textEdited, m_grid, [grid = m_grid, cell](const QString &text) {
        // Model rows count from 0 and grid rows from 1: model row 0 is passed as row 1.
        if (cell.isValid())
            grid->SetEditText(cell.column(), cell.row() + 1, text);
    });
    m_editor = editor;
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The cell follows the editor while typing: setting the same text again
    // would move the editor's cursor.
    auto *line = qobject_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line && line->text() != text)
        line->setText(text);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void GridDelegate::closeOpenEditor()
{
    if (m_editor && m_editor->isVisible())
        emit closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant color = index.data(CellColorRole);
    if (color.isValid()) {
        // A colour given by the model wins; the grid's cellFill is asked only when the cell has
        // none.
        option->backgroundBrush = framework::colorFromTColor(color.value<TColor>());
    } else if (const std::optional<TColor> fill = m_grid->cellFill(index.column(), index.row())) {
        option->backgroundBrush = framework::colorFromTColor(*fill);
    }
    option->font = framework::fonts::screen(8);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            m_grid->CallPopup(QStringLiteral("F1"));
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            // The text is committed while the editor is still open, and the cursor advances only
            // after it is closed. Returning true keeps the base class from handling the same key
            // again.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_grid->advance();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace framework::grid
