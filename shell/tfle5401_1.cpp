/*
 * Shows one S105 post in a dialog and lets its author change it. The first show event loads the
 * post by its number and sets the rights from the author cell of the owner's grid row. The values
 * as read stay in m_readTitle, m_readText and m_readFile; a save passes them to sql::RowChange as
 * the expected old values and then moves them on to what it wrote. A save uploads a new attachment
 * first, updates the row next and touches the owner's grid last.
 */
#include "tfle5401_1.h"

#include "attachmentservice.h"
#include "framework/filedialog.h"
#include "framework/fonts.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "tfle5401.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

TfLE5401_1::TfLE5401_1(TfLE5401 *owner, int row, qint64 post)
    : QDialog(owner), ownForm(owner), g_Row(row), g_BASSER(post)
{
    setObjectName(u"fLE5401_1"_s);
    setWindowTitle(u"게시판 조회"_s);
    setFont(framework::fonts::screen());
    resize(620, 480);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaxLength(200);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(u"Edit3"_s);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(u"Edit4"_s);
    for (QLineEdit *e : {Edit3, Edit4})
        e->setReadOnly(true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(u"Edit5"_s);
    Edit5->setReadOnly(true);
    // fileField fills Edit2 and btnOpen, both null until here, so it has to run before btnOpen is
    // connected below.
    const Row attachment = TfLE5401::fileField(this, Edit2, btnOpen, u"btnOpen"_s, u"Open"_s);
    btnDown = TfLE5401::button(this, u"btnDown"_s, u"다운로드"_s);
    btnSave = TfLE5401::button(this, u"btnSave"_s, u"Save"_s);
    btnClose = TfLE5401::button(this, u"btnClose"_s, u"Close"_s);
    Form{{u"제  목"_s, Edit1},           {u"작성일자/작성자"_s, Edit3, Edit4},
         {u"내  용"_s, Memo1},           {u"첨부파일"_s, Edit5},
         {u"새 첨부파일"_s, attachment}, {span(2, Row{btnDown, Stretch{}, btnSave, btnClose})}}
        .captionsAtTop()
        .attachTo(this);

    connect(btnOpen, &QPushButton::clicked, this, &TfLE5401_1::btnOpenClick);
    connect(btnSave, &QPushButton::clicked, this, &TfLE5401_1::btnSaveClick);
    connect(btnDown, &QPushButton::clicked, this, &TfLE5401_1::btnDownClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfLE5401_1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    // Set before the load, so that neither a later show nor one that arrives while FormShow has a
    // message open reads the post again over the user's typing.
    m_shown = true;
    FormShow();
}

void TfLE5401_1::message(const QString &text)
{
    ShowPlainMessage(text, this);
}

void TfLE5401_1::FormShow()
{
    // The rights come from the grid row, not from the query below, so they are set even when the
    // post cannot be read.
    m_author = ownForm->cellText(g_Row, TfLE5401::SABUNN);
    btnSave->setVisible(gUserClass != u"거래처"_s);
    const bool own = gSABUNN == m_author;
    btnSave->setEnabled(own || gSABUNN == u"admins"_s);
    btnOpen->setEnabled(own);
    for (QLineEdit *e : {Edit3, Edit4, Edit5})
        e->setEnabled(!own);
    Edit1->setReadOnly(!own);
    Memo1->setReadOnly(!own);

    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT A.*, B.KORNME FROM S105 A LEFT OUTER JOIN L101 B ON (A.SABUNN= B.SABUNN) "
             u"WHERE A.BBSSER = :BBSSER "_s);
    q.setParam(u"BBSSER"_s, g_BASSER);
    if (!q.Open()) {
        TfLE5401::saveFailed(this, windowTitle(), q.lastError());
        return;
    }
    if (q.IsEmpty())
        return;
    m_readTitle = q.FieldByName(u"USRTTL"_s).AsString();
    m_readText = q.FieldByName(u"CONTXT"_s).AsString();
    m_readFile = q.FieldByName(u"ADFILE"_s).AsString();
    Edit1->setText(m_readTitle);
    Memo1->setPlainText(m_readText);
    // Read back from the box instead of copied from m_readText: a stored "a\r\nb" comes back as
    // "a\nb", and comparing with the stored form would look like an edit.
    m_shownText = Memo1->toPlainText();
    Edit5->setText(m_readFile);
    const QString date = q.FieldByName(u"REGDAT"_s).AsString();
    // "20260301" becomes "2026-03-01"; btnDownClick cuts year and month out of this form by
    // position.
    Edit3->setText(date.left(4) + u"-"_s + date.mid(4, 2) + u"-"_s + date.mid(6, 2));
    Edit4->setText(q.FieldByName(u"KORNME"_s).AsString());
}

void TfLE5401_1::btnOpenClick()
{
    // An empty result is written as well, which drops an earlier choice; the next save then takes
    // it as no new attachment.
    Edit2->setText(TfLE5401::chooseAttachment(this));
}

void TfLE5401_1::btnSaveClick()
{
    // Only the author's own post is changed.
    if (gSABUNN != m_author) {
        message(u"작업권한이 없습니다"_s);
        return;
    }
    const QString date = QDate::currentDate().toString(u"yyyyMMdd"_s);
    const QString path = Edit2->text();
    const QString fileName = path.isEmpty() ? QString() : shell::AttachmentService::uploadName(path);
    // The file goes first: a post never names an attachment the server lacks.
    if (!path.isEmpty()) {
        shell::AttachmentService service(gCurServer2);
        if (!service.upload(path, date.left(6))) {
            message(u"파일 업로드를 실패하였습니다. 다시 시도해 주세요."_s);
            return;
        }
    }
    // What was changed here, each guarded by its value as read; the date of the
    // save goes with every save. The text goes back only when it was edited:
    // the box gives its line breaks as LF, and a post written elsewhere keeps its CR LF.
    sql::RowChange post(u"S105"_s);
    // The user's own number is part of the key, so the row itself must belong to the user,
    // whatever the grid said.
    post.key(u"BBSSER"_s, g_BASSER)
        .key(u"SABUNN"_s, gSABUNN)
        .set(u"USRTTL"_s, m_readTitle, Edit1->text())
        .write(u"REGDAT"_s, date);
    const bool textEdited = Memo1->toPlainText() != m_shownText;
    if (textEdited)
        post.set(u"CONTXT"_s, m_readText, Memo1->toPlainText());
    if (!path.isEmpty())
        post.set(u"ADFILE"_s, m_readFile, fileName);
    if (const sql::RowWrite written = sql::writeRow(fKDM->db, post); !written) {
        TfLE5401::saveFailed(this, windowTitle(), written.error);
        return;
    }
    // The guards follow the row after a successful save; with the old values a second save would
    // expect a title the row no longer holds. m_readText moves only when the text was written,
    // because otherwise the row still has its own line breaks.
    m_readTitle = Edit1->text();
    if (textEdited)
        m_readText = Memo1->toPlainText();
    if (!path.isEmpty())
        m_readFile = fileName;
    if (g_Row < ownForm->grd4->TextArrayRows()) {
        ownForm->setCellText(g_Row, TfLE5401::USRTTL, Edit1->text());
        // Edit5 still shows the attachment from before this save, so the mark is rewritten only
        // for a post that had none. Edit5 must therefore get its new name after this test, or a
        // first attachment would leave the mark unchanged.
        if (Edit5->text().isEmpty())
            ownForm->setCellText(g_Row, TfLE5401::ADFILE, path.isEmpty() ? u"X"_s : u"O"_s);
        ownForm->setCellText(g_Row, TfLE5401::REGDAT,
                             QString(date.left(4) + u"-"_s + date.mid(4, 2) + u"-"_s + date.mid(6, 2)));
    }
    if (!path.isEmpty())
        Edit5->setText(fileName);
    m_shownText = Memo1->toPlainText();
    message(u" 자료가 수정 되었습니다."_s);
}

void TfLE5401_1::btnDownClick()
{
    const QString name = Edit5->text();
    if (name.isEmpty()) {
        message(u" 첨부 파일이 없습니다."_s);
        return;
    }
    framework::FileDialogRequest request;
    request.save = true;
    request.caption = u"Save"_s;
    // A plain name, whatever the stored name holds.
    request.fileName = shell::AttachmentService::safeFileName(name);
    request.filter = u"all Files (*.*)"_s;
    request.owner = this;
    const QString target = framework::askFileName(request);
    if (target.isEmpty())
        return;
    const QString date = Edit3->text();
    shell::AttachmentService service(gCurServer2);
    // "2026-03-01" gives "202603", the year and month form that upload is called with. The server
    // is asked for the name as stored; the plain name only fills the file dialog.
    if (!service.download(date.left(4) + date.mid(5, 2), name, target)) {
        message(u"다운로드를 실패하였습니다. 다시 시도해 주세요."_s);
        return;
    }
    message(u"다운로드를 완료하였습니다."_s);
}
