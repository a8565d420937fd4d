/*
 * Opens a popup with the registered orders behind another screen's current customer and date
 * range, both read through the OrderDataOwner interface. openFor creates the popup, sets its
 * owner, runs the search and then shows it, in that order, since wf_Display asks the owner for its
 * values at each search. The owner is watched through a QPointer, so OwnForm returns null once
 * that screen is gone. Without an owner the search clears the grid and shows a message in place of
 * a list.
 */
#include "tfli514w.h"

#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "orderdataowner.h"
#include "pagedlistbar.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI514W>(u"TfLI514W"_s);

TfLI514W::TfLI514W() : TSuperForm(u"LI514W"_s, u"주문데이타  조회"_s)
{
    // The navigator offers just Close: the criteria belong to the owner, so there is nothing to
    // enter here.
    CA = addNavigator(TButtonSet{CloseB});
    CA->setDataSource(fKDM->db);
    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    const auto col = [&cols](const QString &field, const QString &title, int width, bool shown = true) {
        cols.add(shell::listColumn(field, title, width, shown, alCenter));
    };
    col(u"INNENDDSC"_s, u"등록현황"_s, 50);
    col(u"WIPGBN"_s, u"입금구분"_s, 40, false);
    col(u"WIPGBNDSC"_s, u"입금구분"_s, 60);
    col(u"PIKCHKDSC"_s, u"픽업구분"_s, 60);
    col(u"BAECDEDSC"_s, u"배송현황"_s, 60);
    col(u"CUSCDE"_s, u"거래처"_s, 80, false);
    col(u"CUSNME"_s, u"거래처"_s, 120, gUserClass != u"거래처"_s);
    col(u"LAYNMEDSC"_s, u"레이아웃"_s, 90);
    col(u"ADDDAT"_s, u"접수일자"_s, 70);
    col(u"GIPDAT"_s, u"집하일자"_s, 70);
    // Set up outside col() because these two columns need the numeric type; the second reuses the
    // settings of the first under its own field and title.
    TkcGridColAttr batch = shell::listColumn(u"ADMCHH"_s, u"관리차수"_s, 50, true, alCenter);
    batch.DataType = dttNumeric;
    cols.add(batch);
    batch.FieldName = u"ADMSER"_s;
    batch.Title = u"관리번호"_s;
    cols.add(batch);
    col(u"BAEDAT1"_s, u"배달일자"_s, 70);
    col(u"DUNCDE"_s, u"송장번호"_s, 100);
    col(u"NEWCDE"_s, u"반품/맞교환\n송장번호"_s, 90, false);
    col(u"PIKCDE"_s, u"픽업구분"_s, 60, false);
    col(u"ORDNME"_s, u"주문자"_s, 80);
    col(u"ORDCDE"_s, u"주문번호"_s, 110);
    col(u"MEMNME"_s, u"수화인"_s, 80);
    col(u"OWNZIP"_s, u"우편번호"_s, 60, false);
    col(u"OWNADD"_s, u"주소"_s, 200);
    col(u"OWNTEL"_s, u"자택전화"_s, 100);
    col(u"MODTEL"_s, u"휴대폰"_s, 100);
    col(u"ITMLST"_s, u"품목"_s, 200);
    col(u"ITMOPT"_s, u"옵션1"_s, 120);
    col(u"ITMOP1"_s, u"옵션2"_s, 120);
    col(u"ADMEMO"_s, u"배송메모"_s, 150);
    col(u"SNDNME"_s, u"송화인"_s, 80);
    col(u"SNDADD"_s, u"송화인주소"_s, 200);
    col(u"SNDTEL"_s, u"송화인전화번호"_s, 100);
    col(u"SNDMOD"_s, u"송화인모바일"_s, 100);
    col(u"BAECDE"_s, u"배송코드"_s, 50, false);
    col(u"PIKCHK"_s, u"반품픽업"_s, 50, false);
    col(u"TAKCDE"_s, u"택배사"_s, 50, false);
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA, .table = u"L111"_s, .grid = {.GridType = gtListBox, .EntryType = etNone}}, cols);
    const PagedListBar::List list = PagedListBar::addBelow(this, body(), DG, grd);
    pager = list.pager;
    bar = list.bar;
    resize(800, 750);
}

void TfLI514W::setOwnForm(OrderDataOwner *owner)
{
    m_owner = owner;
    // The interface pointer cannot be watched for destruction, so the same object is also kept as
    // a QObject. The cast yields null for an owner that is not one, and OwnForm then reports no
    // owner even though m_owner is set.
    m_ownerObject = dynamic_cast<QObject *>(owner);
}

OrderDataOwner *TfLI514W::OwnForm() const
{
    // m_owner keeps its value when the screen is destroyed, while the QPointer turns null; it
    // therefore decides whether the raw pointer may still be used.
    return m_ownerObject ? m_owner : nullptr;
}

TfLI514W *TfLI514W::openFor(QWidget *owner)
{
    auto *popup = new TfLI514W;
    // The cast gives null when the widget does not implement OrderDataOwner; the popup still
    // opens, but its search ends in the message.
    popup->setOwnForm(dynamic_cast<OrderDataOwner *>(owner));
    // Closed with the screen that opened it.
    if (owner)
        connect(owner, &QObject::destroyed, popup, &QWidget::close);
    // Has to follow setOwnForm. wf_InitForm skips its own search when an owner is set, so the rows
    // are not fetched a second time there.
    popup->wf_Find_CA();
    if (framework::mainForm())
        framework::mainForm()->openScreen(popup);
    else
        popup->show();
    return popup;
}

void TfLI514W::wf_InitForm()
{
    // Opened on its own it has nothing to list: it says so.
    if (!OwnForm())
        wf_Display();
}

void TfLI514W::wf_Find_CA()
{
    wf_Display();
}

void TfLI514W::wf_Display()
{
    // Comes ahead of the owner check, so the counts of an earlier list do not remain beside the
    // emptied grid.
    bar->resetCounts();
    OrderDataOwner *owner = OwnForm();
    if (!owner) {
        grd->ClearAll();
        grd->SelectFromSelf();
        ShowMessageDlg(u"주문데이타를 조회할 화면(거래처별 집하내역)에서 열어 주세요."_s, dkInformation,
                       {dlgOK}, this, windowTitle());
        return;
    }
    QHash<QString, QVariant> params;
    params.insert(u"FRMDAT"_s, owner->orderFromDate());
    params.insert(u"TOODAT"_s, owner->orderToDate());
    const QString customer = owner->orderCustomer();
    // BETWEEN includes both ends, so equal dates list one day. Text and parameters grow side by
    // side: each branch below inserts just the parameter its condition names.
    QString where = u"A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    // For this one customer code the list is narrowed to orders whose GIPSAB is the session's
    // gSABUNN; other customers are listed whatever their GIPSAB.
    if (customer == u"PA00001"_s) {
        where += u" and (A.CUSCDE = 'PA00001' AND A.GIPSAB = :GSABUNN) "_s;
        params.insert(u"GSABUNN"_s, gSABUNN);
    } else {
        where += u" AND A.CUSCDE = :CUSCDE "_s;
        params.insert(u"CUSCDE"_s, customer);
    }
    where += u"AND A.INNEND = 'Y' AND A.PIKCHK = '1' "_s;
    // The conditions demand INNEND 'Y', so INNENDDSC reads 등록 on each row. The joined tables
    // supply descriptions only, and as outer joins they do not lose an order whose code has no
    // entry.
    const QString list =
        u"SELECT 0 AS COLCNT, A.WIPGBN, A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.DUNCDE, A.NEWCDE, "
        u"A.PIKCDE, "
        u"A.ORDNME, A.ORDCDE, A.MEMNME, A.OWNZIP, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, A.ITMOPT, "
        u"A.ITMOP1, "
        u"A.ADMEMO, A.SNDNME, A.SNDADD, A.SNDTEL, A.SNDMOD, A.BAECDE, A.PIKCHK, A.TAKCDE, A.GIPDAT, "
        u"IF(A.INNEND = 'Y', '등록', '미등록') AS INNENDDSC, H.CUSNME, I.CDENME AS PIKCHKDSC, "
        u"J.CDENME AS WIPGBNDSC, L.CDENME AS BAECDEDSC, N.LAYNME AS LAYNMEDSC "
        u"FROM L111 A LEFT OUTER JOIN L003 H ON (H.CUSCDE = A.CUSCDE) "
        u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-008' AND I.CDEKEY = A.PIKCHK) "
        u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = A.WIPGBN) "
        u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-001' AND L.CDEKEY = A.BAECDE) "
        u"LEFT OUTER JOIN J117 N ON (N.CUSCDE = A.CUSCDE AND N.CUSSLN = A.CUSSLN) WHERE "_s +
        where + u"ORDER BY A.ADDDAT, A.DUNCDE "_s;
    // The count can read L111 alone because the conditions use only columns of A; a condition on a
    // joined table would need that join here as well.
    if (bar->open(list, params, u"SELECT Count(*) as ALLCNT FROM L111 A WHERE "_s + where,
                  u"조회된 결과가 없습니다..."_s) > 0)
        grd->setFocus(Qt::OtherFocusReason);
}
