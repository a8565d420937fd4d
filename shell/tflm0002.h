#pragma once

#include "framework/mainform.h"
#include "tnodedata.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMdiArea;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TControlToolBar;
class TfPasswdForm;
class TbizTimer;

// The main form: the MDI frame window of the program, alive for the whole run.
// After the login it builds the program tree from the catalogue J130 and the
// user's grants J131 (with the user's own menu "나의 프로그램" from the
// registry as its first node), fills the status bar, opens the notice board,
// loads the day's waybill search history, shows the newest notice once and
// starts the idle lock. Screens open as its MDI children, one window per
// screen, each with a button on the window bar "fConBar". The framework
// reaches it through framework::MainForm.
class TfLM0002 : public QMainWindow, public framework::MainForm
{
    Q_OBJECT
    Q_INTERFACES(framework::MainForm)
public:
    explicit TfLM0002(QWidget *parent = nullptr);
    ~TfLM0002() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    TControlToolBar *fConBar() const { return m_conBar; }

    // framework::MainForm
    TControlToolBar *windowBar() const override { return m_conBar; }
    void openScreen(QWidget *screen) override;
    QList<QWidget *> openScreens() const override;
    void activateScreen(QWidget *screen) override;
    void showStatus(const QString &text, bool busy) override;
    void hideProgramList() override;
    QAction *browserAction() const override { return nullptr; } // this main form has no start page
    QWidget *openProgram(const QString &programId, const QString &caption) override;
    QWidget *openTracking(const QString &duncde, QWidget *owner) override;
    void wf_AddDuncde(const QString &aDUNCDE) override;

    // The 16 x 16 close mark drawn at the right end of every screen button.
    static QPixmap closeMark();

    // Runs the login dialog modally, before the main form shows; false when
    // it refused or was closed, and the program must end.
    bool runLogin(const QStringList &arguments);
    // The show sequence after the login, once the form is shown: the idle
    // timer, the tree, the status bar, the notice board as the first screen,
    // the day's search history and the newest notice.
    void startSession();
    // Locks the idle session: disconnects the database, notes the time in
    // "lastjuptime" and shows the lock screen until the login password is
    // typed again. False when the user ended the program there (the
    // application is then told to quit).
    bool lockSession();

    // The program tree. (Re)builds it from the catalogue and the user's
    // grants, with the own menu as its first node; always true.
    bool wf_Make_TreeView(QWidget *aForm = nullptr);
    void TVDblClick();
    // Opens the screen of a tree node: aName "Tf" + program id.
    QWidget *wf_Show_Program(const QString &aName, const TNodeData *aData);
    // Opens a screen that is not taken from the tree.
    QWidget *wf_Show_Program_Default(const QString &aName, const QString &aPROIDD, const QString &aCaption);
    // Notes that a screen window was opened; nothing depends on it.
    void wf_MenuAdd(QWidget *aForm, const QString &pgid);
    // Loads today's history file into the search list.
    void wf_LoadDuncde();
    // Enter in the quick search box.
    void EdtDuncdeSearch();
    // The idle timer's tick: locks after the idle time without input.
    void wf_BizTimer();
    // The tool button "우편번호검색": the zip-code search, free-standing.
    void tb_postfindClick();
    // The tool button "SMS": the bulk sending screen, modal, for staff and super users.
    void tb_smsClick();

    // The own menu (the tree's popup menu and drag and drop).
    void mi_AddClick();
    void mi_DelClick();
    void mi_GroupClick();
    void mi_RenameClick();
    void mi_UpClick();
    void mi_DownClick();
    void N1Click();
    // Writes the own menu to the registry key MyMenu.
    void wf_Write_Registry();
    // Dropping the selected node on target; false when nothing happened.
    bool TVDragDrop(QTreeWidgetItem *target);
    // Whether a drop over target is offered.
    bool TVDragOver(QTreeWidgetItem *target) const;

    // The node's data, or null.
    static TNodeData *nodeData(const QTreeWidgetItem *node);
    // The node's image and selected image in the image list.
    static std::pair<int, int> nodeImages(const QTreeWidgetItem *node);
    // The own menu's node "나의 프로그램"; null before the tree is built.
    QTreeWidgetItem *myMenuNode() const;

    // The date the history file is named after (today; tests move it).
    std::function<QDate()> historyDate = [] { return QDate::currentDate(); };
    // Seconds without input before the lock (the installation's
    // MainForm/IdleLockSeconds, 3600 when unset).
    int idleLockSeconds() const;

    QWidget *TR = nullptr;         // the tree panel, left
    QSplitter *Splitter = nullptr; // between the tree panel and the screens
    QTreeWidget *TV = nullptr;     // the program tree
    QListWidget *LV = nullptr;     // hidden list of a node's children; never shown
    QStatusBar *KStBar = nullptr;  // five panels (KStPanels) and the status text
    QList<QLabel *> KStPanels;
    QComboBox *EdtDuncde = nullptr; // quick waybill search and the day's history
    QToolButton *tb_toolbar = nullptr;
    QToolButton *tb_postfind = nullptr;
    QToolButton *tb_help = nullptr;
    QToolButton *tb_board = nullptr;
    QToolButton *tb_sms = nullptr;
    QToolButton *tb_close = nullptr;
    QMenu *PopMenu = nullptr;
    TbizTimer *BizTimer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct OpenRequest
    {
        QString key;     // the class looked up: eight characters of "Tf" + id
        QString hint;    // the window's program id
        QString caption; // empty: the screen's own
        bool colourBar = false;
        bool printerHint = false;
    };
    QWidget *showProgram(const OpenRequest &request);
    QWidget *findOpen(const std::function<bool(const QString &hint)> &matches) const;
    void screenOpened(QWidget *screen);
    // A screen that is a window of its own (framework::isPlainWindow): shown
    // centred on the screen, above the main form, without a window-bar button.
    void openPlainWindow(QWidget *screen);
    void programMissing(bool printerHint);
    bool smallScreen() const;

    void buildTopBar();
    void buildStatusBar();
    void buildPopupMenu();
    void fillStatusPanels();
    void showNewestNotice();
    void loadImageList();
    QIcon nodeIcon(int image, int selected) const;
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &caption, TNodeData *data, int image,
                             int selected);
    TNodeData *newNodeData(const TNodeData &values);
    void wf_Read_Registry();
    QTreeWidgetItem *findByNodeCode(const QString &code) const;
    QTreeWidgetItem *findByProgramId(const QString &programId) const;
    bool inMyMenu(const QTreeWidgetItem *node) const;
    bool alreadyInMyMenu(const TNodeData *data) const;
    void startCaptionEdit(QTreeWidgetItem *node);
    void groupCaptionEdited(QTreeWidgetItem *node);
    void captionEditClosed();
    static QIcon blankIcon();

    QMdiArea *m_mdiArea = nullptr;
    TControlToolBar *m_conBar = nullptr;
    QLabel *m_statusText = nullptr;
    QProgressBar *m_busy = nullptr;
    TfPasswdForm *m_lockScreen = nullptr; // kept until the program ends
    QList<QPixmap> m_images;              // the tree's image list
    std::vector<std::unique_ptr<TNodeData>> m_nodeData;
    bool m_shown = false;
    bool m_filling = false;
    QTreeWidgetItem *m_editing = nullptr; // the node whose caption is being edited
};
