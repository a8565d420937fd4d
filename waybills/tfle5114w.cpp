/*
 * Registers returned waybills one by one, built around a scanner that ends each number with Enter.
 * FormKeyDown sends Enter to the handler of the focused field; each handler either moves on to a
 * field still needed or calls addRow. addRow checks everything again, inserts one M007 row and
 * returns the focus to the number for the next scan. gSkipKeyMove is set wherever a handler has
 * placed the focus itself, so that the same Enter does not move it further.
 */
#include "tfle5114w.h"

#include "framework/areas/tkcedit.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tfle5227scans.h"
#include "waybillrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

static const bool registered = framework::formclasses::add<TfLE5114W>(u"TfLE5114W"_s);

namespace {

const QString kBadNumber = QStringLiteral(" 송장번호 값이 유효하지 않습니다. ");
const QString kBadCustomer = QStringLiteral(" 업체항목을 다시 지정해 주세요 ");

// Qt reports the main key and the keypad key as different codes; both must count as Enter.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TfLE5114W::TfLE5114W(QWidget *owner) : TSuperForm(u"LE5114W"_s, u"반품스캔등록"_s, owner), OwnForm(owner)
{
    auto *group = new QGroupBox(u" 송 장 등 록"_s, this);
    DUNCDE_SA = new TkcEdit(group);
    DUNCDE_SA->setObjectName(u"DUNCDE_SA"_s);
    DUNCDE_SA->setMaxLength(13);
    QFont big = DUNCDE_SA->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    DUNCDE_SA->setFont(big);

    courierPanel = new QWidget(group);
    TAKCUS_SA = new TkcEdit(courierPanel);
    TAKCUS_SA->setObjectName(u"TAKCUS_SA"_s);
    TAKNME_SA = new TkcEdit(courierPanel);
    TAKNME_SA->setObjectName(u"TAKNME_SA"_s);
    TAKNME_SA->setReadOnly(true);
    Group(courierPanel, Row{TAKCUS_SA, TAKNME_SA}.margins(0));
    // The courier is not shown, but its two fields still take part: FormShow fills them and addRow
    // writes the code and requires the name.
    courierPanel->hide();

    CUSCDE_SA = new QComboBox(group);
    CUSCDE_SA->setObjectName(u"CUSCDE_SA"_s);
    CUSCDE_SA->setEditable(true);
    // Text typed into the editable box stays in its edit line and is not added to the customer
    // list.
    CUSCDE_SA->setInsertPolicy(QComboBox::NoInsert);
    CUSCDE_SA->setMinimumContentsLength(28);

    radio = new QGroupBox(group);
    radio->setObjectName(u"radio"_s);
    radioCollect = new QRadioButton(u"착지신용"_s, radio);
    radioPrepaid = new QRadioButton(u"선 불"_s, radio);
    radioCollect->setChecked(true);
    Group(radio, Row{radioCollect, radioPrepaid, Stretch{}});

    chk_yoo = new QCheckBox(u"추가요금등록"_s, group);
    chk_yoo->setObjectName(u"chk_yoo"_s);
    YOOGUM_SA = new TkcEdit(group);
    YOOGUM_SA->setObjectName(u"YOOGUM_SA"_s);
    YOOGUM_SA->setMaxLength(9);
    YOOGUM_SA->setAlignment(Qt::AlignRight);
    // Commas are allowed for grouping, so addRow has to strip them before converting the amount.
    YOOGUM_SA->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), YOOGUM_SA));
    chk_snd = new QCheckBox(u"송화인등록"_s, group);
    chk_snd->setObjectName(u"chk_snd"_s);
    SNDNME_SA = new TkcEdit(group);
    SNDNME_SA->setObjectName(u"SNDNME_SA"_s);
    SNDNME_SA->setMaxLength(13);
    cxgo = new QCheckBox(u"고정"_s, group);
    cxgo->setObjectName(u"cxgo"_s);
    label3 = new QLabel(u"Count:0"_s, group);
    label3->setObjectName(u"label3"_s);
    QFont countFont = label3->font();
    countFont.setPointSize(countFont.pointSize() + 4);
    countFont.setBold(true);
    label3->setFont(countFont);
    Group(group, Form{{u"송장번호"_s, DUNCDE_SA},
                      {span(2, courierPanel)},
                      {u"거래처"_s, CUSCDE_SA},
                      {u"정산구분"_s, radio},
                      {chk_yoo, YOOGUM_SA},
                      {chk_snd, SNDNME_SA},
                      {cxgo, label3}}
                     .captionsAtTop());
    body()->addWidget(group);

    Exit_SA = new QPushButton(u"닫기"_s, this);
    Exit_SA->setObjectName(u"Exit_SA"_s);
    cxButton1 = new QPushButton(u"닫 기"_s, this);
    cxButton1->setObjectName(u"cxButton1"_s);
    body()->addLayout(Row{Stretch{}, Exit_SA, cxButton1}.create());
    for (QPushButton *b : {Exit_SA, cxButton1}) {
        // In a dialog an auto-default button can be pressed by Enter, which here would close the
        // window in the middle of scanning. Click focus also keeps both buttons out of the Tab
        // order.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    }
    connect(chk_yoo, &QCheckBox::clicked, this, &TfLE5114W::chk_yooClick);
    connect(cxgo, &QCheckBox::clicked, this, &TfLE5114W::chk_yooClick);
    connect(chk_snd, &QCheckBox::clicked, this, &TfLE5114W::chk_sndClick);
}

void TfLE5114W::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    TAKCUS_SA->setText(u"04"_s);
    TAKNME_SA->setText(u"한진"_s);
    YOOGUM_SA->setEnabled(chk_yoo->isChecked());
    SNDNME_SA->setEnabled(chk_snd->isChecked());
    // Emptied first, so that showing the dialog again does not list the customers twice.
    CUSCDE_SA->clear();
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CUSCDE, CUSNME FROM L003 WHERE ENDDAT = '' OR ENDDAT IS NULL"_s);
    if (q.Open()) {
        for (q.First(); !q.Eof(); q.Next())
            CUSCDE_SA->addItem(returnscans::customerText(q.FieldByName(u"CUSNME"_s).AsString(),
                                                         q.FieldByName(u"CUSCDE"_s).AsString()));
    } else {
        // The failure is only logged and the dialog stays usable: a customer can still be typed,
        // or taken from the scanned waybill.
        qCDebug(lcWaybills).noquote() << "customers of the scan dialog not read:" << q.lastError();
    }
    // A combo box selects the first item added to an empty list. Without this reset that customer
    // would count as chosen and could be saved with a waybill nobody assigned to it.
    CUSCDE_SA->setCurrentIndex(-1);
    CUSCDE_SA->setEditText(QString());
    DUNCDE_SA->setFocus(Qt::OtherFocusReason);
}

// Handles Enter in the four entry fields and leaves every other key, and Enter elsewhere, to the
// base class.
void TfLE5114W::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (isEnter(Key)) {
        // The control the key went to: a scan gun's Enter may come before the window is active.
        QObject *focus = Sender ? Sender : QApplication::focusWidget();
        if (focus == DUNCDE_SA) {
            DUNCDE_SAKeyDown();
            return;
        }
        if (focus == YOOGUM_SA) {
            YOOGUM_SAKeyDown();
            return;
        }
        if (focus == SNDNME_SA) {
            SNDNME_SAKeyDown();
            return;
        }
        // An editable combo box keeps its text in an inner line edit, so the key may arrive from
        // either of the two.
        if (focus == CUSCDE_SA || focus == CUSCDE_SA->lineEdit()) {
            CUSCDE_SAKeyDown();
            return;
        }
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

// Shows a message and then places the focus; the order matters because the modal message box takes
// the focus while it is open.
void TfLE5114W::info(const QString &text, QWidget *focus)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // The Enter that led here moves the focus no further.
    gSkipKeyMove = true;
}

// Valid means that a customer code can be read out of the text; it does not look the code up in
// L003.
bool TfLE5114W::customerValid() const
{
    return !returnscans::customerCodeOf(CUSCDE_SA->currentText()).isEmpty();
}

// Processes a scanned number: resets the optional fields, checks the settlement cutoff and the
// number, settles the customer, and then adds the row or waits for more input. The optional fields
// are reset first so that nothing of the previous waybill is carried over.
void TfLE5114W::DUNCDE_SAKeyDown()
{
    YOOGUM_SA->setText(u"0"_s);
    SNDNME_SA->clear();
    const platform::Result<QString> cutoff = returnscans::settlementCutoff(fKDM->db);
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    if (!cutoff || today.isEmpty()) {
        qCDebug(lcWaybills).noquote() << "scan date not checked:" << cutoff.error();
        info(u" 송장번호등록중 에러가 발생했습니다. 다시 작업해 주세요. "_s, DUNCDE_SA);
        return;
    }
    // Compares the data module's current date with the cutoff, so nothing can be added until that
    // date is past it.
    if (!returnscans::afterCutoff(today, *cutoff)) {
        info(u" 정산마감 일 이후에 작업이 가능합니다 다음날 작업해 주세요. "_s, DUNCDE_SA);
        return;
    }
    const QString number = DUNCDE_SA->text();
    if (!returnscans::scanNumberOk(number)) {
        info(kBadNumber, DUNCDE_SA);
        return;
    }
    // With 고정 ticked the chosen customer applies to scan after scan, so the waybill is not looked
    // up and its own customer and payment type are not taken over.
    if (cxgo->isChecked()) {
        if (!customerValid()) {
            CUSCDE_SA->setFocus(Qt::OtherFocusReason);
            gSkipKeyMove = true;
            return;
        }
    } else {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT A.CUSCDE, B.CUSNME, A.WIPGBN FROM L111 A LEFT OUTER JOIN L003 B ON "
                 u"(B.CUSCDE = A.CUSCDE) WHERE A.DUNCDE = :DUNCDE"_s);
        q.setParam(u"DUNCDE"_s, number);
        if (!q.Open()) {
            qCDebug(lcWaybills).noquote() << "scanned waybill not looked up:" << q.lastError();
            info(u" 송장번호등록중 에러가 발생했습니다. 다시 작업해 주세요. "_s, DUNCDE_SA);
            return;
        }
        // A known waybill replaces whatever customer was entered and sets the payment type. An
        // unknown one is accepted with the customer already on screen; without a valid one the
        // focus goes there, and Enter in that field adds the row.
        if (!q.IsEmpty()) {
            CUSCDE_SA->setEditText(returnscans::customerText(q.FieldByName(u"CUSNME"_s).AsString(),
                                                             q.FieldByName(u"CUSCDE"_s).AsString()));
            // Here 1 selects 선 불 and anything else 착지신용; addRow writes the same choice back as 1
            // or 2.
            if (q.FieldByName(u"WIPGBN"_s).AsString() == u"1"_s)
                radioPrepaid->setChecked(true);
            else
                radioCollect->setChecked(true);
        } else if (!customerValid()) {
            CUSCDE_SA->setFocus(Qt::OtherFocusReason);
            gSkipKeyMove = true;
            return;
        }
    }
    // The optional fields are typed first; their Enter adds the row.
    if (chk_yoo->isChecked() || chk_snd->isChecked())
        return;
    addRow();
    gSkipKeyMove = true;
}

// Goes on to the sender when that field is in use, otherwise this was the last field and the row
// is added.
void TfLE5114W::YOOGUM_SAKeyDown()
{
    if (chk_snd->isChecked()) {
        SNDNME_SA->setFocus(Qt::OtherFocusReason);
        gSkipKeyMove = true;
        return;
    }
    addRow();
    gSkipKeyMove = true;
}

void TfLE5114W::SNDNME_SAKeyDown()
{
    addRow();
    gSkipKeyMove = true;
}

// Completes a scan that stopped for want of a customer. If an optional field is in use it adds
// nothing, because Enter there will do it.
void TfLE5114W::CUSCDE_SAKeyDown()
{
    if (chk_yoo->isChecked() || chk_snd->isChecked())
        return;
    if (!customerValid()) {
        info(kBadCustomer, CUSCDE_SA);
        return;
    }
    addRow();
    gSkipKeyMove = true;
}

// Validates and inserts one return, giving true only when the row is stored. The number and
// customer are checked again here, because Enter in another field gets here without passing
// through DUNCDE_SAKeyDown. On any failure the entries stay on screen for correction.
bool TfLE5114W::addRow()
{
    if (TAKNME_SA->text().trimmed().isEmpty()) {
        info(u" 택배사 코드는 필수 입력사항입니다."_s, TAKCUS_SA);
        return false;
    }
    const QString customer = returnscans::customerCodeOf(CUSCDE_SA->currentText());
    if (customer.isEmpty()) {
        info(kBadCustomer, CUSCDE_SA);
        return false;
    }
    const QString number = DUNCDE_SA->text();
    if (!returnscans::scanNumberOk(number)) {
        info(kBadNumber, DUNCDE_SA);
        return false;
    }
    const QString failed = u" 송장번호등록중 에러가 발생했습니다. 다시 작업해 주세요. "_s;
    TXDataset q(fKDM->db);
    // A waybill may be entered once per courier, so the same number counts as a duplicate only
    // together with the same courier code.
    q.setSQL(u"SELECT DUNCDE FROM M007 WHERE DUNCDE = :DUNCDE AND TAKCUS = :TAKCUS"_s);
    q.setParam(u"DUNCDE"_s, number);
    q.setParam(u"TAKCUS"_s, TAKCUS_SA->text());
    if (!q.Open()) {
        qCDebug(lcWaybills).noquote() << "return scan not looked up:" << q.lastError();
        info(failed, DUNCDE_SA);
        return false;
    }
    if (!q.IsEmpty()) {
        info(u" 동일한 송장번호로 작업 할 수 없습니다."_s, DUNCDE_SA);
        return false;
    }
    bool amountOk = true;
    // With the box ticked, 1,500 loses its comma, becomes 1500 and is stored as 1500.00. With the
    // box unticked, or with text that is no number, such as a single comma, 0.00 is stored.
    const double surcharge =
        chk_yoo->isChecked() ? QString(YOOGUM_SA->text()).remove(u',').toDouble(&amountOk) : 0.0;
    TXDataset insert(fKDM->db);
    insert.setSQL(u"INSERT INTO M007 (GIPDAT, WIPGBN, CUSCDE, TAKCUS, YOOGUM, SNDNME, DUNCDE, ENTTME) "
                  u"VALUES (:GIPDAT, :WIPGBN, :CUSCDE, :TAKCUS, :YOOGUM, :SNDNME, :DUNCDE, :ENTTME)"_s);
    insert.setParams({{u"GIPDAT"_s, fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s)},
                      {u"WIPGBN"_s, radioPrepaid->isChecked() ? u"1"_s : u"2"_s},
                      {u"CUSCDE"_s, customer},
                      {u"TAKCUS"_s, TAKCUS_SA->text()},
                      {u"YOOGUM"_s, QString::number(amountOk ? surcharge : 0.0, 'f', 2)},
                      {u"SNDNME"_s, chk_snd->isChecked() ? SNDNME_SA->text() : QString()},
                      {u"DUNCDE"_s, number},
                      {u"ENTTME"_s, entryStamp(QDateTime::currentDateTime())}});
    if (!insert.ExecSQL()) {
        qCDebug(lcWaybills).noquote() << "return scan not added:" << insert.lastError();
        info(failed, DUNCDE_SA);
        return false;
    }
    // Reached only after a successful insert. The customer survives just when 고정 is ticked, which
    // is what lets a series of returns from one customer be scanned without further input.
    DUNCDE_SA->clear();
    if (!cxgo->isChecked())
        CUSCDE_SA->setEditText(QString());
    SNDNME_SA->clear();
    // Counts the rows added during the life of this dialog object; FormShow does not reset it.
    ++m_count;
    label3->setText(u"Count:"_s + QString::number(m_count));
    QApplication::beep();
    DUNCDE_SA->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfLE5114W::chk_yooClick()
{
    YOOGUM_SA->setEnabled(chk_yoo->isChecked());
    // Set to 0 on ticking as well as unticking, so an amount typed earlier does not come back with
    // the box.
    YOOGUM_SA->setText(u"0"_s);
}

void TfLE5114W::chk_sndClick()
{
    SNDNME_SA->setEnabled(chk_snd->isChecked());
    // Unticking drops the typed name, so it does not reappear when the box is ticked again.
    if (!chk_snd->isChecked())
        SNDNME_SA->clear();
}
