/*
 * Counts the picked-up waybills per day, customer and sales employee, and lists them through the
 * base PickupCountScreen. The constructor adds an agency field to the base's search area and
 * declares which result field fills which column. wf_InitForm presets that field for an agency's
 * user, and each search builds statement() from the dates and the field as they stand.
 */
#include "tfli5144.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "shell/listcolumns.h"
#include "tracking/inquiryfields.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5144>(u"TfLI5144"_s);

TfLI5144::TfLI5144() : PickupCountScreen(u"LI5144"_s, u"특판일별집하내역서조회"_s)
{
    const framework::areas::CodeField agency =
        addCodeField(SA, u"SABUNN"_s, u"사  원"_s,
                     u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101 WHERE (DPTCDE in('601' )) "_s,
                     u"L101"_s, u"KORNME"_s, 16);
    SABUNN_SA = agency.code;
    SABUNNDSC_SA = agency.name;
    kcLabel2 = captionOf(SA, SABUNN_SA);
    TkcGridColAttrs cols;
    cols.add(shell::listColumn(u"ADDDAT"_s, u"집하일자"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT1"_s, u"접수일자"_s, 80));
    cols.add(shell::listColumn(u"BIZSAB"_s, u"영업사번"_s, 80, false));
    cols.add(shell::listColumn(u"KORNME"_s, u"영업사원명"_s, 80));
    cols.add(shell::listColumn(u"CUSCDE"_s, u"거래처코드"_s, 80, false));
    cols.add(shell::listColumn(u"CUSNME"_s, u"거래처코드명"_s, 120));
    declareList({.columns = {{u"ADDDAT"_s, u"GIPDAT"_s},
                             {u"ADDDAT1"_s, u"GIPDAT1"_s},
                             {u"BIZSAB"_s, u"BIZSAB"_s},
                             {u"KORNME"_s, u"KORNME"_s},
                             {u"CUSCDE"_s, u"CUSCDE"_s},
                             {u"CUSNME"_s, u"CUSNME"_s}},
                 .labelColumn = u"ADDDAT1"_s,
                 .countColumn = u"ITMCNT"_s},
                cols, u"집하수량"_s);
}

void TfLI5144::wf_InitForm()
{
    PickupCountScreen::wf_InitForm();
    // An agency lists its own pickups only, without the field.
    if (gDPTCDE == u"601"_s) {
        // The field is hidden, not dropped: statement() reads the agency from it, and this is what
        // limits the agency's search.
        SABUNN_SA->setText(gSABUNN);
        SABUNNDSC_SA->setText(gKORNME);
        hideField(SA, SABUNN_SA);
        SABUNNDSC_SA->hide();
    }
}

InquiryStatement TfLI5144::statement() const
{
    InquiryStatement s{
        u"SELECT A.GIPDAT, CONCAT(A.GIPDAT, '(', C.KSYOIL, ')') AS GIPDAT1, Count(*) AS ITMCNT, "
        u"B.BIZSAB, D.KORNME, A.CUSCDE, B.CUSNME "
        u"FROM L111 A LEFT OUTER JOIN L003 AS B ON (A.CUSCDE = B.CUSCDE) "
        u"LEFT OUTER JOIN J107 AS C ON (A.GIPDAT = C.CALDAT) "
        u"LEFT OUTER JOIN L101 AS D ON (B.BIZSAB = D.SABUNN) "
        u"WHERE A.GIPDAT between :FRMDAT and :TOODAT and A.PIKCHK = '1' "_s,
        dateParams()};
    // An empty field adds no condition, so all agencies are counted. The agency is compared with
    // the customer's GIPSAB, while the list shows the customer's BIZSAB.
    if (!SABUNN_SA->text().isEmpty()) {
        s.sql += u" AND B.GIPSAB = :GIPSAB "_s;
        s.params.insert(u"GIPSAB"_s, SABUNN_SA->text());
    }
    // The names and KSYOIL are not grouped; they follow from the grouped keys as long as L003,
    // L101 and J107 hold one row per key. The customer code comes last so that customers of the
    // same name keep a fixed order.
    s.sql += u"GROUP BY A.GIPDAT, A.CUSCDE, B.BIZSAB ORDER BY A.GIPDAT, B.CUSNME, D.KORNME, A.CUSCDE "_s;
    return s;
}

void TfLI5144::wf_Find_CA()
{
    wf_Display_List();
}

void TfLI5144::wf_Display_List()
{
    showList(statement());
}
