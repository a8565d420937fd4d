/*
 * Builds the panel that the member dialogs lay out and carries a user's contacts from the login's
 * row back to the database. load() fills the edits and keeps the values as read, contactChange()
 * pairs those with the current text, and registerRow() writes the change and closes the form on
 * success. The three edits start out null and are not created in the constructor, so they must be
 * assigned before load() or contactChange() runs.
 */
#include "memberinfoform.h"

#include "framework/fonts.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/rowchange.h"
#include "tfkdm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLabelX = 16;
constexpr int kLabelWidth = 150;
constexpr int kEditGap = 8;
constexpr int kEditWidth = 190;
constexpr int kRowHeight = 22;

} // namespace

namespace shell {

MemberInfoForm::MemberInfoForm(const QString &id, QWidget *owner) : TSuperForm(id, u"회원가입등록"_s, owner)
{
    setFont(framework::fonts::screen());
    // The white panel is the whole form.
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);

    sa = new QWidget(this);
    sa->setObjectName(u"sa"_s);
    sa->setAutoFillBackground(true);
    QPalette pal = sa->palette();
    pal.setColor(QPalette::Window, Qt::white);
    sa->setPalette(pal);

    cxButton4 = new QPushButton(u"재입력"_s, sa);
    cxButton4->setObjectName(u"cxButton4"_s);
    cxButton5 = new QPushButton(u"등록"_s, sa);
    cxButton5->setObjectName(u"cxButton5"_s);
    cxButton6 = new QPushButton(u"닫 기"_s, sa);
    cxButton6->setObjectName(u"cxButton6"_s);
    // The lambdas call the virtual routines at click time, when the object is complete, so the
    // subclass's versions run although the base constructor makes the connection.
    connect(cxButton4, &QPushButton::clicked, this, [this] { wf_Reenter(); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { wf_Register(); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    body()->addWidget(sa);
}

void MemberInfoForm::setPanelSize(int width, int height)
{
    // The form gets exactly the panel's size, which relies on the zero margins set in the
    // constructor.
    sa->setFixedSize(width, height);
    setFixedSize(width, height);
}

QLineEdit *MemberInfoForm::addRow(const QString &label, const QString &name, const QString &hint)
{
    auto *l = new QLabel(label, sa);
    l->setFixedWidth(kLabelWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *e = new QLineEdit(sa);
    e->setObjectName(name);
    e->setFixedSize(kEditWidth, kRowHeight);
    e->setToolTip(hint);
    l->setBuddy(e);
    // fieldRow() finds the label through this map, so it needs an edit that addRow() made.
    m_labels.insert(e, l);
    return e;
}

framework::layout::Row MemberInfoForm::fieldRow(QLineEdit *edit,
                                                const QList<framework::layout::Item> &after) const
{
    using namespace framework::layout;
    // The fixed parts add up to 16 + 150 + 8 + 190 = 364 pixels in each row, so the edits line up;
    // the stretch takes the width left over.
    QList<Item> items{Space{kLabelX}, m_labels.value(edit), Space{kEditGap}, edit};
    items << after << Stretch{};
    return Row(items);
}

QLabel *MemberInfoForm::addNote(const QString &text, int width)
{
    auto *l = new QLabel(text, sa);
    l->setFixedSize(width, 18);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x20, 0x20));
    l->setPalette(pal);
    return l;
}

void MemberInfoForm::message(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

bool MemberInfoForm::refuseEmpty(const QList<QLineEdit *> &edits)
{
    // The order of the list decides which field is reported. The text is not trimmed, so a single
    // blank counts as filled.
    for (QLineEdit *e : edits) {
        if (e->text().isEmpty()) {
            message(e->toolTip() + u"(이)가 비어있습니다. "_s);
            e->setFocus();
            return true;
        }
    }
    return false;
}

void MemberInfoForm::load(const QString &userid, const QString &modtel, const QString &eemail)
{
    USERID_MR->setText(userid);
    MODTEL_MR->setText(modtel);
    EEMAIL_MR->setText(eemail);
    m_readModtel = modtel;
    m_readEemail = eemail;
}

sql::RowChange MemberInfoForm::contactChange() const
{
    sql::RowChange change(u"L001"_s);
    change.key(u"USERID"_s, USERID_MR->text())
        .set(u"MODTEL"_s, m_readModtel, MODTEL_MR->text())
        .set(u"EEMAIL"_s, m_readEemail, EEMAIL_MR->text());
    return change;
}

void MemberInfoForm::registerRow(const sql::RowChange &change)
{
    const sql::RowWrite written = sql::writeRow(fKDM->db, change);
    if (!written) {
        qCDebug(lcShell).noquote() << "member registration: update failed:" << written.error;
        message(saveFailureText(written.error, u" 등록중 에러가 발생하였습니다.."_s));
        return;
    }
    // The values as read move on only after a successful write; after a failure the form stays
    // open and a retry compares with the old ones.
    m_readModtel = MODTEL_MR->text();
    m_readEemail = EEMAIL_MR->text();
    message(u"완료 되었습니다. "_s);
    setModalResult(mrOk);
}

void MemberInfoForm::filterKeys(QLineEdit *edit)
{
    edit->installEventFilter(this);
}

bool MemberInfoForm::acceptsChar(QLineEdit *edit, QChar c) const
{
    // Backspace is listed because eventFilter() passes it on as '\b'; without it the user could
    // not delete in this field.
    if (edit == MODTEL_MR)
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'\b';
    return true;
}

bool MemberInfoForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return TSuperForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // These keys go through before the character test, because Enter, for one, carries a text that
    // the digit rule would refuse.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    QChar c;
    if (key->key() == Qt::Key_Backspace)
        c = u'\b';
    else if (!key->text().isEmpty())
        c = key->text().at(0);
    else
        return false; // cursor keys and the like
    // Called before the test, so it also hears of characters that are then dropped. Returning true
    // below swallows the key.
    charTyped(edit);
    return !acceptsChar(edit, c);
}

} // namespace shell
