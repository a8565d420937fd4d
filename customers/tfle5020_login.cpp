// The customer's login: its user row with a temporary password sent by mail,
// the program rights of the template user, the options row and the courier.

#include "customers/customerrows.h"
#include "customers/logging.h"
#include "framework/areas/tkcedit.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/smtpclient.h"
#include "platform/txdataset.h"
#include "shell/screenmessages.h"
#include "shell/temppasswordmail.h"
#include "shell/tfkdm.h"
#include "tfle5020.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kRightsTemplate = u"시스템코드"_s;

// Runs one statement and returns whether it succeeded. error is written only on failure, so in a
// chain of ok && exec(...) it keeps the text of the first step that failed.
bool exec(const QString &sql, const QVariantHash &params, QString &error)
{
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    q.setParams(params);
    if (q.ExecSQL())
        return true;
    error = q.lastError();
    return false;
}

} // namespace

// The plain text lives only in the returned string: btn3Click stores its hash in L001 and hands
// the same string to the mail.
QString TfLE5020::wf_cratePasskey()
{
    // Both from the system's cryptographic source; only the hash is stored.
    return RandomDigits(u"1234567890"_s) + RandomLetters(u"abcdefghijklmnopqrstuvwxyz"_s);
}

// Returns true only when the mail was sent, and tells the user the outcome itself either way. The
// id is read from IDENME_MG rather than passed in, so the box must still hold the id just stored.
bool TfLE5020::wf_send_mailOk(const QString &password)
{
    const platform::SmtpClient::Server server = shell::mailServer();
    platform::SmtpClient::Mail m;
    m.senderName = u"Parvex"_s;
    m.senderAddress = server.userName;
    m.recipient = CUSMAL_MR->text().trimmed();
    m.subject = u"노를릭로지스 "_s + CUSNME_MR->text() + u"  임시비번"_s;
    const QString font = u"<font face=\"굴림\" style=\"font-size:18pt\""_s;
    // The id is typed text and is escaped for HTML; the password is made of digits and lower-case
    // letters only, so it holds nothing to escape.
    m.htmlBody = u"<html><head></head><body>  <div style=\"font-size:20px\"><p>  "_s + font +
                 u">아이디 :   </font>"_s + font + u" color=\"#0033FF\">"_s +
                 IDENME_MG->text().trimmed().toHtmlEscaped() + u"</font><br>  "_s + font +
                 u">비번 &nbsp;&nbsp;&nbsp;: </font>"_s + font + u" color=\"blue\">"_s + password +
                 u"</font></p>  </div>  임시 패스워드를 변경하려면 로그인창의 옵션 페이지에서 변경하시면 "
                 u"됩니다.<P>      </body></html>"_s;
    const platform::SmtpClient::Result result = platform::SmtpClient::send(server, m);
    if (result.sent()) {
        QApplication::beep();
        ShowPlainMessage(u"OK - 비번및 아이디를  메일로  발송하였습니다. !!"_s, this);
        return true;
    }
    ShowPlainMessage(u"Exception class name = "_s + result.errorClass, this);
    ShowPlainMessage(u"Exception message = "_s + result.message, this);
    return false;
}

// After the field checks come three steps stored one after another: the login, its rights, then
// the options row with the courier. They share no transaction, so a failure in a later step leaves
// the earlier ones in place. Declining the first question skips only the login step.
void TfLE5020::btn3Click()
{
    if (Combo->currentIndex() < 0)
        return;
    const QString courier = gf_GetToken(Combo->currentText(), 0);
    const QString cuscde = CUSCDE_MR->text().trimmed();
    if (cuscde.isEmpty()) {
        info(u"코드 등록은 반드시 추가 버튼을 이용하여 마스터 저장후 이용하여 주세요"_s);
        return;
    }
    if (CUSMAL_MR->text().trimmed().isEmpty()) {
        info(u"이메일은 필수 입력사항입니다."_s);
        return;
    }
    if (CUSTEL_MR->text().trimmed().isEmpty()) {
        info(u"전화번호를 등록해 주세요."_s);
        return;
    }
    if (CJADDR_MR->text().trimmed().isEmpty()) {
        info(u"계약코드를 등록해 주세요."_s);
        return;
    }
    bool ok = false;
    // Read afresh instead of relying on m_loginRead, so that a change made elsewhere shows as a
    // difference below: with an empty login read earlier and "kim1" stored now, the save stops
    // with the conflict text.
    QString login = customerLogin(cuscde, ok);
    if (!ok) {
        shell::showSaveFailed(this, "customer's login:", u"not read"_s);
        return;
    }
    QString error;
    if (confirm(u" 아이디를  입력 및 수정하시겠습니까.?"_s, u"삭제"_s)) {
        const QString id = IDENME_MG->text().trimmed();
        if (id.isEmpty()) {
            info(u"아이디를 입력해 주세요."_s);
            IDENME_MG->setFocus();
            return;
        }
        if (login != m_loginRead) {
            // Another user made or renamed the login since this one was read.
            info(sql::conflictText());
            return;
        }
        // The stored login picks the branch: one that exists is renamed, an empty one means a new
        // row with a new password.
        if (!login.isEmpty()) {
            // An existing login only changes its id: password and mail stay.
            sql::RowChange rename(u"L001"_s);
            rename.key(u"USERID"_s, login).key(u"CUSCDE"_s, cuscde).set(u"USERID"_s, login, id);
            const sql::RowWrite w = sql::writeRow(fKDM->db, rename);
            if (w.outcome == sql::WriteOutcome::Conflict) {
                info(w.error);
                return;
            }
            // Failures other than a conflict reach the user as a duplicate id; the database's own
            // text goes to the log only.
            if (!w) {
                qCDebug(lcCustomers).noquote() << "login not renamed:" << w.error;
                info(u"중복된 아이디가 있습니다.  중복입력하지 않았는지 확인해 주세요."_s);
                return;
            }
        } else {
            const QString password = wf_cratePasskey();
            // :USERID fills two columns, so the user name starts out equal to the id. The row goes
            // in before the mail is sent, so an id the table refuses is never mailed.
            if (!exec(u" INSERT  into L001 (USERID, USERNM, NEWPASS,  CUSCDE, EEMAIL, MODTEL) "
                      u"Values (:USERID, :USERID, :NEWPASS, :CUSCDE, :EEMAIL, :MODTEL) "_s,
                      {{u"USERID"_s, id},
                       {u"NEWPASS"_s, TfKDM::gm_sha256(password)},
                       {u"CUSCDE"_s, cuscde},
                       {u"EEMAIL"_s, CUSMAL_MR->text().trimmed()},
                       {u"MODTEL"_s, CUSTEL_MR->text().trimmed()}},
                      error)) {
                qCDebug(lcCustomers).noquote() << "login not created:" << error;
                info(u"중복된 아이디가 있습니다.  중복입력하지 않았는지 확인해 주세요."_s);
                return;
            }
            if (!wf_send_mailOk(password)) {
                // Nobody would learn the password: the login goes again, so the next try mails one.
                if (!exec(u" DELETE FROM L001 WHERE USERID = :USERID AND CUSCDE = :CUSCDE "_s,
                          {{u"USERID"_s, id}, {u"CUSCDE"_s, cuscde}}, error))
                    qCDebug(lcCustomers).noquote() << "unmailed login not removed:" << error;
                info(u"메일 전송도중 에러가 발생하였습니다. 관리자에게 문의해 주세요 "_s);
                return;
            }
        }
        login = id;
        // Keeps the form in step with the row just written; otherwise the next press would take
        // the user's own change for another user's.
        m_loginRead = id;
    }
    // Also reached when the login question was declined: the box then returns to the stored login
    // and drops what was typed.
    IDENME_MG->setText(login);
    // The rights go to the customer's own login only, and only when asked for.
    if (confirm(u" 데이터가 수정되었습니다. 또한 프로그램 사용권한을 부여하시겠습니까.?"_s, u"삭제"_s) &&
        !login.isEmpty() && !copyRights(login))
        return;

    // The options row and the courier are stored together. Each step runs only if the one before
    // succeeded, and INSERT IGNORE leaves an options row that already exists as it is.
    KdmTransaction tx(fKDM->db);
    ok = bool(tx);
    error = tx.lastError();
    ok = ok &&
         exec(u" INSERT IGNORE INTO L004 ( CUSCDE ) VAlues ( :CUSCDE ) "_s, {{u"CUSCDE"_s, cuscde}}, error);
    // The courier only when the user changed it from the one read.
    ok = ok && customers::writeChange(sql::RowChange(u"L003"_s)
                                          .key(u"CUSCDE"_s, cuscde)
                                          .set(u"TAKCDE"_s, m_customerCourierRead, courier)
                                          .write(u"CTCBAE"_s, u"G"_s),
                                      error);
    if (ok && !tx.commit()) {
        ok = false;
        error = tx.lastError();
    }
    if (!ok) {
        shell::showSaveFailed(this, "login's options and courier not saved:", error);
        return;
    }
    // Set only after the commit, because the next save uses it as the old value; after a failure
    // it must still name the courier read before.
    m_customerCourierRead = courier;
}

// Shows its own error message. A false result ends btn3Click before the options row and the
// courier are written.
bool TfLE5020::copyRights(const QString &userId)
{
    // Exactly the template's rights, however often it runs.
    KdmTransaction tx(fKDM->db);
    QString error = tx.lastError();
    // The delete comes first so that rights the template lacks disappear and no old row is left
    // beside a copied one. The commit is reached only when both statements succeeded.
    bool ok = bool(tx) &&
              exec(u" DELETE FROM J131 WHERE USERID = :USERID "_s, {{u"USERID"_s, userId}}, error) &&
              exec(u" INSERT INTO J131 ( USERID, PRDLVL, PRDNME ) SELECT :USERID, PRDLVL, PRDNME FROM J131 "
                   u"WHERE USERID = :TEMPLATE "_s,
                   {{u"USERID"_s, userId}, {u"TEMPLATE"_s, kRightsTemplate}}, error);
    if (ok && !tx.commit()) {
        ok = false;
        error = tx.lastError();
    }
    if (!ok) {
        shell::showSaveFailed(this, "rights not copied:", error);
    }
    return ok;
}
