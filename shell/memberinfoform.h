#pragma once

#include "framework/layoutbuilder.h"
#include "framework/tsuperform.h"
#include "platform/rowchange.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// What the two member dialogs share: the white panel with the id and contact
// rows, the re-enter, register and close buttons, the empty-field test and the
// update of the user row. TfLE9002 adds the new password.
class MemberInfoForm : public TSuperForm
{
    Q_OBJECT
public:
    QWidget *sa = nullptr;
    QLineEdit *USERID_MR = nullptr;
    QLineEdit *MODTEL_MR = nullptr;
    QLineEdit *EEMAIL_MR = nullptr;
    QPushButton *cxButton4 = nullptr; // 재입력
    QPushButton *cxButton5 = nullptr; // 등록
    QPushButton *cxButton6 = nullptr; // 닫 기

    // The user's row as the login read it: the id and the contacts it shows,
    // kept as read for the update.
    void load(const QString &userid, const QString &modtel, const QString &eemail);

protected:
    MemberInfoForm(const QString &id, QWidget *owner);

    // A label and an edit of the panel, for fieldRow to lay out; hint is the edit's tool tip.
    QLineEdit *addRow(const QString &label, const QString &name, const QString &hint);
    // The edit's row: its label right-aligned before it, then the controls after it.
    framework::layout::Row fieldRow(QLineEdit *edit, const QList<framework::layout::Item> &after = {}) const;
    // A red note of the panel, width wide.
    QLabel *addNote(const QString &text, int width);
    void setPanelSize(int width, int height);
    void message(const QString &text);
    // The first empty edit of the list gets the focus and its hint + "(이)가 비어있습니다. ".
    bool refuseEmpty(const QList<QLineEdit *> &edits);
    // The update of the user row: the contacts changed here, each guarded by its value as read.
    sql::RowChange contactChange() const;
    // Runs the update of the user row; success closes the form with OK.
    void registerRow(const sql::RowChange &change);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Characters a filtered edit drops; Backspace is dropped as well.
    virtual bool acceptsChar(QLineEdit *edit, QChar c) const;
    virtual void charTyped(QLineEdit *) {}
    void filterKeys(QLineEdit *edit);

    virtual void wf_Register() = 0;
    virtual void wf_Reenter() {}

private:
    QHash<QLineEdit *, QLabel *> m_labels;
    QString m_readModtel;
    QString m_readEemail;
};

} // namespace shell
