#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

// The data module: the program's connections to the remote database and the
// shared gm_ services that many screens use. Exactly one instance, fKDM,
// created first at program start and living until the end.
//
// Every SQL text of the module is built from literal templates with sqlFormat()
// / sqlQuote(); nothing typed or imported is put into a statement unquoted.
class TfKDM : public QObject
{
    Q_OBJECT
public:
    explicit TfKDM(QObject *parent = nullptr);
    ~TfKDM() override;

    // Connections.
    TRemoteDBDatabase *db = nullptr;      // data service: every table
    TRemoteDBDatabase *db_Lock = nullptr; // lock service: counters under table locks

    // Datasets on db for the callers. The module's own routines run on datasets
    // of their own, so a caller walking the rows of one of these keeps them
    // whatever module routine it calls; only gm_LastSongJangNumber_Block
    // prepares its statement in transquery for the caller to execute.
    std::unique_ptr<TXDataset> comquery;   // lookups and selects
    std::unique_ptr<TXDataset> execqry;    // statements
    std::unique_ptr<TXDataset> transquery; // serial update left by gm_LastSongJangNumber_Block

    // Server time, lookups, hand-run transactions, table locks, hashing.
    QString gm_Rtn_SysDateTime(const QString &strFormat);
    QString gm_Rtn_ResultString(const QString &strSQL);
    int gm_Rtn_MaxCount(const QString &strSQL);
    // "begin", "Commit" or "RollBack" on db; false when the statement failed.
    // gm_VTRANS_End(true) is false whenever the commit failed, also when the
    // rollback after it worked. New code takes KdmTransaction instead
    // (platform/kdmtransaction.h), which cannot be left open.
    [[nodiscard]] bool gm_VTRANS_Start();
    bool gm_VTRANS_End(bool ainput);
    bool gm_VTRANS_Row_End();
    // True when the lock is held; on failure db_Lock is left disconnected.
    bool gm_VLOCK_Start(const QString &aTable);
    void gm_VLOCK_End();
    static QString gm_sha256(const QString &astr);
    static QString gm_db_replacestr(const QString &astr);
    bool KDM_Open();

    // Points both connections at their services with the installation's
    // credentials (the login replaces the data-service URI later).
    void applyInstallationConfig();

private:
    void DataModuleCreate();

public:
    // ---- Waybill numbers, batch numbers and serials ----
    // The block allocations and the daily batch counter run on db_Lock: one
    // atomic update when the block in use or the day's counter serves, else
    // under table locks. A failure hands out nothing: an empty number (aFix =
    // aSer = 0 for the reservation) with the reason in counterError(); the lock
    // is released.
    QString gm_LastSongJangNumber(const QString &atakcde, const QString &awipgbn, int aRow);
    QString gm_LastSongJangNumber_Fix(const QString &atakcde, const QString &awipgbn, int aRow, qint64 &aFix,
                                      qint64 &aSer);
    static QString gm_create_Duncde(const QString &atakcde, const QString &awipgbn, qint64 aFixDuncde,
                                    qint64 asernum);
    QString gm_MaxChh_Find(const QString &acuscde, const QString &aadddat);
    int gm_MaxSer_Find(const QString &acuscde, const QString &aadddat);
    int gm_MaxSer_Find2(const QString &acuscde, const QString &aadddat);
    int gm_MaxSer_Find3(const QString &acuscde, const QString &aadddat);
    int gm_VMaxSer_Find(const QString &acuscde, const QString &aadddat, bool *ok = nullptr);
    double gm_VMaxChh_Find(const QString &acuscde, const QString &aadddat, const QString &apancde,
                           bool *ok = nullptr);
    QString gm_LastKey_Find(const QString &acurdat);
    QString gm_LastAlphaChar();
    QString gm_LastLevel(const QString &gcurLevel);
    qint64 gm_LastSongJangNumber_Block(const QString &atakcde, const QString &acuscde, qint64 aFixDuncde,
                                       int aRow);
    qint64 gm_VMukcdeMaxSer_Find(qint64 aFixDuncde, int aRow);
    qint64 gm_TakbaesaFixDuncde(const QString &atakcde);
    qint64 gm_daehanFixNumber();
    QString gm_LastSongJangNumber_along(const QString &atakcde, const QString &atakcd1);
    QStringList gm_VLastSongJangNumber(const QString &atakcde, int aRow);

    // Fare sub-key (J110.TAKCD1) of a block allocation, and the mapped fare class
    // it starts from.
    static QString songJangFareClass(const QString &awipgbn, const QString &pstloc);
    static QString songJangSubKey(const QString &takcde, const QString &fareClass);
    static QString songJangFixSubKey(const QString &takcde, const QString &awipgbn);
    // The remainder modulo 7 of a digit text, as one digit.
    static QString mod7Digit(const QString &digits);

    // Why the last block, batch or serial request handed out nothing (Korean,
    // for the screen's message); empty after a success.
    QString counterError() const { return m_counterError; }
    // Shows the information boxes of the serial routines; without one they are only logged.
    std::function<void(const QString &text, const QString &caption)> onInformation;

    // ---- Routing, courier and zone codes, progress row ----
    // Lookups whose failure the caller must see take an ok flag.
    static QString gm_TakbaesaCode(const QString &aTAKCDE, QString &AlphaCode);
    QString gm_TakbaesaCod2(const QString &aPIKCHK, const QString &aZIPCDE, const QString &aTAKCDE,
                            QString &AlphaCode);
    // gm_TakbaesaCod2 of every zip (code, letter): the areas of courier 04 in a few statements.
    QHash<QString, QPair<QString, QString>>
    gm_TakbaesaCod2Many(const QString &aPIKCHK, const QStringList &zips, const QString &aTAKCDE);
    QString gm_TakbaesaCode_Alpha(const QString &azipcde, const QString &apikchk, bool *ok = nullptr);
    QString gm_TakbaesaCode2(const QString &acusgbn, const QString &acuscde, const QString &azipcde,
                             const QString &apikchk, QString &AlphaCode, QString &Alphasab,
                             bool *ok = nullptr);
    QString gm_yeasab_find(const QString &abunruu, const QString &abunru2, const QString &azipcde,
                           bool *ok = nullptr);
    static QString gm_TAKCDE_Find(const QString &aBUNRUU);
    bool gm_takbae_gunyuk(const QString &atakcde, const QString &aownzip, bool *ok = nullptr);
    // Its select, "%s" for the zip: a row when the courier serves it; empty for a courier without a list.
    static QString gm_takbae_gunyuk_sql(const QString &atakcde);
    static QString gm_takbae_gunyuk_zip(const QString &aownzip); // the zip as the select takes it
    bool gm_L222_Giisaa_Find(const QString &aduncde);
    QString gm_GiigbnTakbaesaCode(const QString &agiigbn, bool *ok = nullptr);
    QString gm_GiigbnTakbaesaName(const QString &atakcde, bool *ok = nullptr);

    // Work date of a progress row from the server stamp YYYYMMDDHHNN: until 07:00
    // the night still belongs to the day before. Empty for a stamp that is no date.
    static QString progressWorkDate(const QString &serverStamp);
    // Agency column of J707 for a customer kind or sorting letter; empty for none.
    static QString agencyColumn(const QString &kind);

    // ---- Customer rights, SQL fragments, fees and lookups ----
    // The SQL builders read the session values and return finished SQL text
    // (popup columns carry their captions in brackets); every session value in
    // them is quoted. Table aliases passed in must be plain names.
    static QString gm_cuscdeauthority_make(const QString &aValue);
    // The user's customer popup lists only the customers of its own agency
    // (terminals, agencies and sales agencies; not the super user nor 103).
    static bool gm_cuscdeauthority_ownOnly();
    bool gm_cuscde_LvlcdeBoolean(const QString &aalias);
    static QString gm_giigbn_make(const QString &aValue);
    static QString gm_DeliveryClub_make(const QString &aValue, const QString &aValue1);
    static QString gm_PopUp_Only_TRorGi_Dptcde_FindSql();
    static QString gm_PopUp_Dptcde_FindSql();
    static QString gm_PopUp_TR_Dptcde_FindSql();
    static QString gm_Dptcde_WhereSql();
    bool gm_Dptcde_ErrorCheck(const QString &adptcde, bool *ok = nullptr);
    static QString gm_PopUp_sabunn_FindSql();
    static QString gm_Giijum_jikkupSql();
    // One-value lookups; ok is false when the select failed.
    QString gm_SABUNN_DPTCDE_Find(const QString &asabunn, bool *ok = nullptr);
    QString gm_SHTCDE_DPTCDE_Find(const QString &adptcde, bool *ok = nullptr);
    QString gm_DPTCDE_TAKCDE_Find(const QString &adptcde, bool *ok = nullptr);
    bool gm_FixSamSungCuscde_Find(const QString &acuscde, bool *ok = nullptr);
    bool gm_PrnCUSNME_Find(const QString &acuscde, bool *ok = nullptr);
    bool gm_PrnCUSADD_Find(const QString &acuscde, bool *ok = nullptr);
    QString gm_sunbulFind(const QString &acuscde, bool *ok = nullptr);
    QString gm_chkbulgumFind(const QString &acuscde, bool *ok = nullptr);
    int gm_baesongdanga(const QString &acuscde, bool *ok = nullptr);
    int gm_baesongdanga_ino(const QString &acuscde, const QString &awipgbn, bool *ok = nullptr);
    // Sets gTopSABUNN / gTopKORNME from the user of the level's first four characters.
    bool gm_firstsab(const QString &alvlcde);
    bool wf_user_endyes(const QString &auserid, const QString &ausergbn, bool *ok = nullptr);
    bool gm_SCAN_UPLOAD(const QString &DUNCDE, const QString &UPPGBN, const QString &DEFGB1,
                        const QString &DEFGB2, const QString &SCNDAT, const QString &SCNTIM,
                        const QString &SABUNN);
    // Ten approval titles of a report (filled with two blanks), or all when more.
    QStringList gm_qrypopJ105(const QString &RepID, bool *ok = nullptr);

    // ---- Session values from their tables ----
    // The J100 settings (gPIKPST … gROOUSE); without the row they keep their values.
    bool loadHeadOfficeSettings();
    // Clears gTAKCDE, gFIXBAR, gSNJUSE, gBANTAK, gPSTLOC, gDOOAIR and sets them
    // from the customer's L005 row; false (values cleared) when the read failed.
    bool loadCustomerCourierSettings(const QString &acuscde);

    // ---- Telephone-number and spreadsheet-column conversions ----
    static QString gm_telnumer_StringReplace(const QString &atelnum);
    static QString gm_telnumer_remake(const QString &atelnum, const QString &aOrgTel);
    static QString gm_telnumer_remake1(const QString &atelnum);
    static QString gm_ExlArpaCel_Find(int aCol);
    static int gm_ExlnumericCel_Find(const QString &aCol);

private:
    bool reserveBlock(const QString &takcde, const QString &takcd1, int aRow, qint64 &fix, qint64 &ser);
    enum class BlockTake { Taken, NeedsLock, Failed };
    BlockTake takeFromBlockInUse(const QString &takcde, const QString &takcd1, int aRow, qint64 &fix,
                                 qint64 &ser);
    BlockTake failBlockTake(const TXDataset &q);
    bool lockWaitTimedOut() const;
    bool failCounter(const QString &message, const QString &detail);
    void releaseLockAfterFailure();
    bool takeTableLock(TXDataset &lock, const QString &lockSql);
    void notifyInformation(const QString &text);

    QString m_counterError;
    // FIXNUM of the block last taken from, per TAKCDE/TAKCD1.
    QHash<QString, qint64> m_blockInUse;
};

// The process-wide data module.
extern TfKDM *fKDM;
