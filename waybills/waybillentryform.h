#pragma once

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/tsuperform.h"
#include "platform/kdmtransaction.h"
#include "platform/result.h"
#include "platform/serialnumber.h"

#include <optional>

class QButtonGroup;
class TRemoteDBDatabase;
class TXDataset;
class QGroupBox;
class QRadioButton;

namespace waybills {

// The form the waybill entry screens share: a search area SA, the input area
// MR over L111, the list grd in DG and the bar CA. The screens declare their
// own edits into the members below and call connectEntryHandlers() once; the
// zip popups, the telephone formatting, the sender look-up, the address check
// against the zip, wf_Input_Chk, the receiver refinement, cancel and the area
// moves are here.
class WaybillEntryForm : public TSuperForm
{
    Q_OBJECT
public:
    WaybillEntryForm(const QString &formId, const QString &caption);

    void wf_Find_CA() override;
    void wf_Cancel_CA() override;
    void wf_Print_CA() override {}

    // The list; each screen's own.
    virtual void wf_Display() = 0;
    // Every check runs and shows its message; false when any failed.
    virtual bool wf_Input_Chk();
    // The address holds the zip's place names (J701).
    bool wf_compare_add(const QString &zip, const QString &address);
    // The receiver address through the refinement service, then the zip's
    // form and the J707 surcharges; false (after its message) stops the save.
    // takcde: the customer's courier, for the service-area test of a refusal.
    bool refineReceiver(const QString &takcde, bool checkZipForm = true);
    // The J707 surcharges of a zip into AIRAMT_MR and DOOAMT_MR.
    void applySurcharges(const QString &zip);

    TkcNavigator *CA = nullptr;
    TkcPanel *SA = nullptr;
    TkcCalEdit *ADDDAT_SA = nullptr;
    TkcCalEdit *ADDDA1_SA = nullptr;
    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *KORNME_SA = nullptr;

    TkcPanel *MR = nullptr;
    TkcPopEdit *CUSCDE_MR = nullptr;
    TkcEdit *CUSNME_MR = nullptr;
    TkcCalEdit *ADDDAT_MR = nullptr;
    TkcEdit *MEMNME_MR = nullptr;
    TkcPopEdit *OWNZIP_MR = nullptr;
    TkcEdit *OWNAD1_MR = nullptr;
    TkcEdit *OWNAD2_MR = nullptr;
    TkcEdit *OWNADD_MR = nullptr;
    TkcEdit *OWNTEL_MR = nullptr;
    TkcEdit *MODTEL_MR = nullptr;
    TkcEdit *SNDNME_MR = nullptr;
    TkcPopEdit *SNDZIP_MR = nullptr;
    TkcEdit *SNDAD1_MR = nullptr;
    TkcEdit *SNDADD_MR = nullptr;
    TkcEdit *SNDTEL_MR = nullptr;
    TkcEdit *SNDMOD_MR = nullptr;
    TkcNumEdit *AIRAMT_MR = nullptr;
    TkcNumEdit *DOOAMT_MR = nullptr;
    TkcEdit *DUNCDE_MR = nullptr;
    TkcNumEdit *ADMCHH_MR = nullptr;
    TkcNumEdit *ADMSER_MR = nullptr;
    TkcEdit *ITMLST_MR = nullptr;
    TkcEdit *ADMEMO_MR = nullptr;
    TkcNumEdit *ORDQTY_MR = nullptr;
    TkcNumEdit *ITMAMT_MR = nullptr;
    TkcPopEdit *WIPGBN_MR = nullptr;
    TkcEdit *WIPGBNDSC_MR = nullptr;
    TkcPopEdit *AIRGBN_MR = nullptr;
    TkcEdit *AIRGBNDSC_MR = nullptr;
    TkcPopEdit *DOOGBN_MR = nullptr;
    TkcEdit *DOOGBNDSC_MR = nullptr;
    TkcEdit *ENTCDE_MR = nullptr;
    TkcEdit *ENTTME_MR = nullptr;
    TkcEdit *PIKCHK_MR = nullptr;
    TkcCalEdit *GIPDAT_MR = nullptr;
    TkcEdit *BUNRUU_MR = nullptr;
    TkcEdit *TAKCDE_MR = nullptr;
    TkcEdit *INNEND_MR = nullptr;
    TkcEdit *CHLEND_MR = nullptr;
    TkcEdit *CHLEN1_MR = nullptr;
    TkcEdit *CHLEN2_MR = nullptr;
    TkcEdit *CHLEN3_MR = nullptr;
    TkcEdit *HANCDE_MR = nullptr;

    TkcPanel *DG = nullptr;
    TktGrid *grd = nullptr;

    // "일반" item 0, "착지변경" item 1.
    QGroupBox *RG_GUBUN = nullptr;
    QButtonGroup *RG_GUBUNGroup = nullptr;
    int gubunIndex() const;
    void setGubunIndex(int index); // -1: no choice

protected:
    // The common start: area mode, areas cleared, today's dates, the agency.
    void initCommon();
    // The search's first date is given (else its message); a first date after the last one moves the last.
    bool searchDatesGiven(QWidget *focus);
    // The list from its select over :FROM to :TO (the search dates, the last padded) and :SABUNN
    // (the agency); its first row in MR. The rows loaded, -1 after the error's message.
    int loadList(const QString &sql, const QVariantHash &params = {});
    // The bar CA and the search area SA over L111.
    void declareBarAndSearch(TButtonSet buttons, int searchColumns);
    // The date range ADDDAT_SA to ADDDA1_SA on a search area.
    void declareDateRange(TkcPanel *area, const QString &title);
    // The input area's customer, sender, receiver, items, fee and fare rows.
    void declareParties();
    // The required customer CUSCDE_MR over the active customers, its name
    // CUSNME_MR beside it, at place in MR.
    void declareCustomer(const QString &title, const framework::areas::FieldPlace &place = {});
    // The required fare class WIPGBN_MR (J104 'C-010'), its name WIPGBNDSC_MR beside it, in MR.
    void declareFareClass(const QString &title);
    // The columns written with the row and never shown.
    void declareHiddenFields();
    // ADMCHH_MR, ADMSER_MR, AIRAMT_MR and DOOAMT_MR: hidden numbers in MR.
    void declareHiddenNumbers();
    // The list in DG, linked to MR; withPrior: with the prior waybill's column.
    void declareList(bool withPrior);
    // The list's select with the joins that name the codes, before its WHERE.
    static QString listSelect();
    // The courier settings of the customer into the session (none: emptied).
    static void reloadCourierSettings(const QString &cuscde);
    // The fee's rules, each with its message; false: refused.
    bool feeAccepted();
    // The pickup date lies in a closed month (after its message), or the month could not be read.
    bool monthClosed(QWidget *focusOnFailure);
    // The receiver telephone's separators as dashes, the whole addresses.
    void joinAddresses();
    // The prior waybill of number read into q (INNEND among its columns) is
    // there and was collected; else its message with the focus on edit, and
    // an empty number starts a new entry instead.
    bool priorCollected(TXDataset &q, const QString &number, QWidget *edit);
    // The courier code of the customer in CUSCDE_MR; false when the read failed.
    bool customerCourier(QString *takcde);
    // The customer's day held for its next ADMSER (before the transaction), and
    // the serial read into ADMSER_MR (inside it).
    platform::Result<> lockSerial(std::optional<platform::SerialLock> &lock);
    platform::Result<> takeSerial();
    // What a write holds while it runs: an insert the customer's day (for its
    // serial), taken first, then the transaction on the data module's connection.
    struct WriteHold
    {
        std::optional<platform::SerialLock> lock;
        std::optional<KdmTransaction> tx;
    };
    // What refused a write that changed nothing; the screen says so.
    enum class Refused { No, NumberTaken, PriorHasFollowUp };
    // Takes both for a write; the reason when it could not.
    platform::Result<> beginWrite(WriteHold &hold, bool inserting);
    // The transaction has begun, else its reason.
    static platform::Result<> begun(const KdmTransaction &tx);
    // The commit; else the database's reason.
    static platform::Result<> committed(KdmTransaction &tx);
    // The follow-up a prior waybill names, when that waybill exists (else
    // empty), read under a lock on the prior's row inside the save's
    // transaction: another window's follow-up is seen once it committed.
    platform::Result<QString> followUpOf(const QString &prior);
    // The progress row of DUNCDE_MR, then the commit.
    platform::Result<> commitWithProgress(KdmTransaction &tx);
    // Deletes the master area's waybill with its companion rows (and the link
    // of the prior that names it), all or nothing.
    platform::Result<> deleteWithCompanions();
    // Who entered the row and when.
    void stampEntry();
    // The sorting letter and courier of the session's courier code.
    void setSortingClass();
    static platform::Result<> exec(TRemoteDBDatabase *db, const QString &sql,
                                   const QVariantHash &params = {});
    // The master area's changed values, each guarded by its value as read; a
    // value another user changed first fails with sql::conflictText().
    platform::Result<> updateMaster();

    // After the screen declared its edits.
    void connectEntryHandlers();
    // The sender name is required too (the unregistered and return screens).
    bool m_senderNameRequired = false;

    // An information message with OK, then the focus on the edit.
    void info(const QString &text, QWidget *focus = nullptr);
    // The number is another waybill's already: the duplicate warning, the focus on the number.
    void refuseTakenNumber();
    // A confirmation with the single button Yes.
    void confirm(const QString &text, const QString &caption, QWidget *focus = nullptr);
    bool ask(const QString &text, const QString &caption);

    bool inBrowse() const;
    bool editing() const; // smEdit or smInsert
    // MR's values are the saved ones now: kept as the prior values, not dirty.
    void keepSaved();

    // Steps started by a field left or a command run one at a time: a message
    // they show moves the focus, which must not start them again.
    class Busy
    {
    public:
        explicit Busy(WaybillEntryForm *form) : m_form(form), m_entered(!form->m_busy)
        {
            form->m_busy = true;
        }
        ~Busy()
        {
            if (m_entered)
                m_form->m_busy = false;
        }
        explicit operator bool() const { return m_entered; }
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        WaybillEntryForm *m_form;
        bool m_entered;
    };
    // A save may go on: not in browse, no step running (busy then holds the
    // screen) and every check passed.
    bool saveMayStart(std::optional<Busy> &busy);

    void SNDNME_MRExit();
    virtual void SNDAD1_MRExit();
    void CUSCDE_MREnter();
    void SAEnter();
    void grdEnter();
    // The zip search into a zip and its address lines; without a second line
    // the detail follows the address on the first.
    void zipPopup(TkcPopEdit *zip, TkcEdit *address1, TkcEdit *address2);
    void formatTelephonesOnEnter();
    // A click on the print mark column of a browsed list turns the row's mark.
    void grdClickCell(int col);

private:
    bool m_busy = false;
};

} // namespace waybills
