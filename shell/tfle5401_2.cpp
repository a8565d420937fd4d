/*
 * Takes a title, a text and an optional file and adds them as a new S105 post. btnInsertClick runs
 * the steps in a fixed order: check the title, read the server date, upload the file, insert the
 * row, reload the owner's grid and close. A step that fails returns at once, with the dialog still
 * open and its fields untouched.
 */
#include "tfle5401_2.h"

#include "attachmentservice.h"
#include "framework/fonts.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "tfkdm.h"
#include "tfle5401.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

TfLE5401_2::TfLE5401_2(TfLE5401 *owner) : QDialog(owner), ownForm(owner)
{
    setObjectName(u"fLE5401_2"_s);
    setWindowTitle(u"공지사항 입력"_s);
    setFont(framework::fonts::screen());
    resize(620, 440);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaxLength(200);
    memo1 = new QPlainTextEdit(this);
    memo1->setObjectName(u"memo1"_s);
    const Row attachment = TfLE5401::fileField(this, Edit2, btnLoad, u"btnLoad"_s, u"불러오기"_s);
    btnInsert = TfLE5401::button(this, u"btnInsert"_s, u"입력"_s);
    btnClose = TfLE5401::button(this, u"btnClose"_s, u"닫기"_s);
    Form{{u"제  목"_s, Edit1},
         {u"내  용"_s, memo1},
         {u"첨부파일"_s, attachment},
         {span(2, Row{Stretch{}, btnInsert, btnClose})}}
        .captionsAtTop()
        .attachTo(this);

    connect(btnLoad, &QPushButton::clicked, this, &TfLE5401_2::btnLoadClick);
    connect(btnInsert, &QPushButton::clicked, this, &TfLE5401_2::btnInsertClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfLE5401_2::btnLoadClick()
{
    // An empty result keeps the file chosen before.
    const QString path = TfLE5401::chooseAttachment(this);
    if (!path.isEmpty())
        Edit2->setText(path);
}

void TfLE5401_2::btnInsertClick()
{
    // Trimmed for the test only: a title of blanks is refused, but blanks around a real title are
    // stored as typed.
    if (Edit1->text().trimmed().isEmpty()) {
        ShowPlainMessage(u"제목을 넣어 주세요"_s, this);
        Edit1->setFocus();
        return;
    }
    // One date serves both the upload, as year and month ("20260301" gives "202603"), and REGDAT,
    // so the two agree even when midnight passes in between. An empty string means that the date
    // could not be read.
    const QString date = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    if (date.isEmpty()) {
        TfLE5401::saveFailed(this, windowTitle(), u"server date not read"_s);
        return;
    }
    const QString path = Edit2->text();
    const QString fileName = path.isEmpty() ? QString() : shell::AttachmentService::uploadName(path);
    if (!path.isEmpty()) {
        shell::AttachmentService service(gCurServer2);
        if (!service.upload(path, date.left(6))) {
            // The post stays open, as typed, for another try.
            ShowPlainMessage(u"파일 업로드를 실패하였습니다. 다시 시도해 주세요."_s, this);
            return;
        }
    }
    // The number is the highest + 1, taken in the insert itself; the key
    // refuses a number another post took meanwhile.
    TXDataset ins(fKDM->db);
    // MAX without GROUP BY yields one row even from an empty table, so one post is inserted in
    // either case: COALESCE makes the first number 0 + 1 = 1, and a highest number of 41 gives 42.
    ins.setSQL(u" INSERT into S105 (BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT, SAUPJA) "
               u"SELECT COALESCE(MAX(BBSSER), 0) + 1, :SABUNN, :USRTTL, :CONTXT, :ADFILE, :REGDAT, 0, '' "
               u"FROM S105 "_s);
    ins.setParam(u"SABUNN"_s, gSABUNN);
    ins.setParam(u"USRTTL"_s, Edit1->text());
    ins.setParam(u"CONTXT"_s, memo1->toPlainText());
    ins.setParam(u"ADFILE"_s, fileName);
    ins.setParam(u"REGDAT"_s, date);
    if (!ins.ExecSQL()) {
        TfLE5401::saveFailed(this, windowTitle(), ins.lastError());
        return;
    }
    // Reached only after the insert succeeded, so the reloaded grid can already show the new post
    // when the dialog closes.
    ownForm->wf_grd4_show();
    accept();
}
