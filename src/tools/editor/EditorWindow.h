#pragma once
// The route editor's window: the three tabs 停留所, 運賃表 and 放送 over one
// route document, the real fare panel beside them following the selected stop
// and every edit, the checks below, and the menus that reach every action
// by keyboard.

#include "tools/editor/PanelFonts.h"
#include "tools/editor/RouteChecks.h"

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace yoruka::editor {

class AnnouncementsModel;
class ChecksPanel;
class FareTriangleModel;
class PanelPreview;
class RecentFiles;
class RecoveryKeeper;
class RecoveryStore;
class RouteDocument;
class SheetView;
class SignsPage;
class SimulatorLauncher;
class SpeechPreview;
class StopsTableModel;
struct FillRequest;
struct RecoveryCopy;

class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Answers a question box instead of showing it (tests); the box is made
    // and filled as it would be shown.
    using QuestionHook = std::function<QMessageBox::StandardButton(QMessageBox &)>;
    // Starts the simulator instead of SimulatorLauncher (tests).
    using LaunchHook = std::function<bool(const QString &folder, int route, int section, int tape, QString *error)>;

    explicit EditorWindow(QWidget *parent = nullptr);
    ~EditorWindow() override;

    RouteDocument &document() { return *m_document; }

    // A new route of two empty stops, after asking about unsaved changes.
    void newRoute();
    // Opens a route's fare data file (and its announcement file); a failure is shown.
    bool openFile(const QString &farePath);
    // Opens route N of the folder; a route not there yet starts empty, to be saved there.
    bool openRoute(const QString &folder, int route);

    bool save();
    bool saveAs();
    // 名前を付けて保存 as route N of the folder (what the dialog gives): when
    // that is not the route's own file and files of it are there, asks
    // 「上書きしますか？」 naming them first.
    bool saveAsRoute(const QString &folder, int route);
    // Asks "保存しますか？" when there are unsaved changes: true when the
    // window may go on (saved, or the changes given up), false on Cancel.
    bool maybeSave();

    // Edits of the fare table by a fill tool, as the dialog gives them.
    bool fill(const FillRequest &request);
    void runChecks();
    void jumpTo(EditorTab tab, int row, int column);
    // 試聴 of the record at the current row of 放送.
    void listen();
    // シミュレータで試す: an unchanged route is ridden where it is; a changed
    // one is saved first, or ridden from a copy in a temporary folder when
    // it cannot be saved in place. The ride starts at section 1 with the tape
    // before its first record.
    void tryInSimulator();
    // The same from the selected stop, with the tape at the record that
    // brings the display there (tapePositionAtStop).
    void tryFromSelectedStop();

    // The stop shown on the preview (0-based; -1 with no stops).
    int selectedStop() const;

    // Keeps a copy of unsaved changes in `folder` (RecoveryStore) from now on.
    void keepRecoveryCopies(const QString &folder);
    // Asks about each copy an editor that is gone left: Yes opens it as an
    // unsaved document bound to its file, No removes it.
    void offerRecovery();
    // A signal ends the program: the copy is written, nothing is asked.
    void endBySignal();
    RecoveryKeeper *recoveryKeeper() const { return m_recovery; }

    void setQuestionHook(QuestionHook hook) { m_questionHook = std::move(hook); }
    void setLaunchHook(LaunchHook hook) { m_launchHook = std::move(hook); }
    void setRecentFiles(std::unique_ptr<RecentFiles> recent);
    void setSpeechPreview(std::unique_ptr<SpeechPreview> speech);

    QTabWidget *tabs() const { return m_tabs; }
    SheetView *stopsView() const { return m_stopsView; }
    SheetView *faresView() const { return m_faresView; }
    SheetView *announcementsView() const { return m_announcementsView; }
    StopsTableModel *stopsModel() const { return m_stopsModel; }
    FareTriangleModel *faresModel() const { return m_faresModel; }
    AnnouncementsModel *announcementsModel() const { return m_announcementsModel; }
    PanelPreview *preview() const { return m_preview; }
    ChecksPanel *checks() const { return m_checks; }
    // The 行先 tab and the destination signs it edits.
    SignsPage *signsPage() const { return m_signsPage; }
    QAction *extraColumnsAction() const { return m_extraColumns; }
    QAction *languageColumnsAction() const { return m_languageColumns; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *newAction(const QString &text, const QString &name, const QKeySequence &keys = {});
    void buildActions();
    void buildTabs();
    void buildMenus();
    void connectDocument();
    // The destination and its reading as the document has them.
    void showDestination();
    QWidget *buildStopsTab();
    QWidget *buildFaresTab();
    QWidget *buildAnnouncementsTab();
    QWidget *buildPreviewColumn();

    QMessageBox::StandardButton ask(QMessageBox &box);
    void showError(const QString &title, const QString &text);
    void openDialog();
    void rebuildRecentMenu();
    void rebuildEditMenu();
    void importCsv();
    void importGtfs();
    void exportCsv();
    void openFillTool();
    void insertStop(bool atEnd);
    void startEmpty();
    void removeStops();
    void moveStop(int delta);
    void showExtraColumns(bool on);
    void romaniseEnglishNames();
    void updateTitle();
    void scheduleChecks();
    void followSelection();
    void previewAll();
    void previewStops(int first, int last);
    SheetView *currentSheet() const;
    // With `failure`, a failed write is not shown but given there (empty
    // when the user answered no to a question).
    bool saveTo(const QString &folder, int route, QString *failure = nullptr);
    void restore(const RecoveryCopy &copy);
    // Rides from stop `stop` (0-based).
    void tryInSimulatorFrom(int stop);
    bool launchSimulator(const QString &folder, const QString &route, int stop);
    // True when route N of the folder has no files yet, or the user lets them be replaced.
    bool mayReplace(const QString &folder, int route);
    // After a route opened with a broken announcement file: says what is
    // wrong and offers the records read or records made anew.
    void offerAnnouncementRepair(const QString &problem);

    std::unique_ptr<RouteDocument> m_document;
    std::unique_ptr<RecentFiles> m_recent;
    std::unique_ptr<SpeechPreview> m_speech;
    std::unique_ptr<RecoveryStore> m_recoveryStore;
    RecoveryKeeper *m_recovery = nullptr;
    bool m_endingBySignal = false;
    SimulatorLauncher *m_launcher = nullptr;
    QuestionHook m_questionHook;
    LaunchHook m_launchHook;
    // The copies ridden in the simulator when the route could not be saved
    // in place; removed with the window.
    std::vector<std::unique_ptr<QTemporaryDir>> m_trialCopies;

    QTabWidget *m_tabs = nullptr;
    SheetView *m_stopsView = nullptr;
    SheetView *m_faresView = nullptr;
    SheetView *m_announcementsView = nullptr;
    StopsTableModel *m_stopsModel = nullptr;
    FareTriangleModel *m_faresModel = nullptr;
    AnnouncementsModel *m_announcementsModel = nullptr;
    QLineEdit *m_destination = nullptr;
    QLineEdit *m_destinationReading = nullptr;
    PanelPreview *m_preview = nullptr;
    QCheckBox *m_lateNight = nullptr;
    QLabel *m_previewCaption = nullptr;
    ChecksPanel *m_checks = nullptr;
    SignsPage *m_signsPage = nullptr;

    QMenu *m_recentMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_fillTool = nullptr;
    // The actions of the stops and announcements tabs, in their menus' order;
    // the last comes after a separator.
    QList<QAction *> m_stopActions;
    QList<QAction *> m_tapeActions;
    QAction *m_extraColumns = nullptr;
    QAction *m_languageColumns = nullptr;
    QAction *m_romanise = nullptr;
    std::unique_ptr<PanelFonts> m_panelFonts;
    // The sheet refusal the status bar shows, cleared by the next edit that works.
    QString m_shownRefusal;

    // Where a route given on the command line but not there yet is saved.
    QString m_pendingFolder;
    int m_pendingRoute = -1;
    bool m_checksPending = false;
    int m_previewStop = -1;
};

} // namespace yoruka::editor
