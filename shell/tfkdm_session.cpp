// Session values the data module loads from their tables: the head-office
// settings and a customer's courier settings.

#include "tfkdm.h"

#include "framework/session.h"
#include "logging.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Binding = std::pair<QString *, const char *>;

// Reads the current row, so callers check IsEmpty first; the pointers must refer to strings that
// outlive the call.
void copyColumns(const TXDataset &q, std::initializer_list<Binding> columns)
{
    for (const Binding &b : columns)
        *b.first = q.FieldByName(QString::fromLatin1(b.second)).AsString();
}

} // namespace

// Without a J100 row the session keeps its earlier values and the result is still true; false
// means only that the select failed.
bool TfKDM::loadHeadOfficeSettings()
{
    TXDataset q(db);
    q.setSQL(u"SELECT * FROM J100 where BONKEY = '1'  "_s);
    if (!q.Open()) {
        qCDebug(lcKdm).noquote() << "data module: head-office settings:" << q.lastError();
        return false;
    }
    if (!q.IsEmpty())
        copyColumns(q, {{&gPIKPST, "PIKPST"},
                        {&gDUNPST, "DUNPST"},
                        {&gDAEUSE, "DAEUSE"},
                        {&gPSTUSE, "PSTUSE"},
                        {&gHANUSE, "HANUSE"},
                        {&gAIRDOO, "AIRDOO"},
                        {&gDEFTAK, "DEFTAK"},
                        {&gCJJUSE, "CJJUSE"},
                        {&gROOUSE, "ROOUSE"}});
    return true;
}

bool TfKDM::loadCustomerCourierSettings(const QString &acuscde)
{
    // Cleared before anything can return, so that a missing row or failed read leaves empty
    // settings and not those of the previous customer, which gm_TakbaesaCode_Alpha would otherwise
    // use for routing.
    for (QString *v : {&gTAKCDE, &gFIXBAR, &gSNJUSE, &gBANTAK, &gPSTLOC, &gDOOAIR})
        v->clear();
    // An empty customer code is a valid way to reset the settings.
    if (acuscde.isEmpty())
        return true;
    TXDataset q(db);
    q.setSQL(u"SELECT TAKCDE,FIXBAR,SNJUSE,BANTAK,PSTLOC,DOOAIR FROM L005 where CUSCDE = :CUSCDE  "_s);
    q.setParam(u"CUSCDE"_s, acuscde);
    if (!q.Open()) {
        qCDebug(lcKdm).noquote() << "data module: customer courier settings:" << q.lastError();
        return false;
    }
    // A customer without an L005 row is no error: the settings stay empty and the result is true.
    if (!q.IsEmpty())
        copyColumns(q, {{&gTAKCDE, "TAKCDE"},
                        {&gFIXBAR, "FIXBAR"},
                        {&gSNJUSE, "SNJUSE"},
                        {&gBANTAK, "BANTAK"},
                        {&gPSTLOC, "PSTLOC"},
                        {&gDOOAIR, "DOOAIR"}});
    return true;
}
