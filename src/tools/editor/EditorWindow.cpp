/*
 * Ties the route document to the editor's tabs, panel preview, checks and menus. Edits go to the
 * document through the models or its own methods, and its signals bring title, preview,
 * destination boxes and checks up to date. Saving runs through saveTo, which settles overwriting
 * and check errors before it writes. A numbered route not yet on disk is held in m_pendingFolder
 * and m_pendingRoute until a save or another route clears them. The simulator is given files on
 * disk, so a changed route is saved or copied first.
 */
#include "tools/editor/EditorWindow.h"

#include "companion/FileDialog.h"
#include "companion/JapaneseUi.h"
#include "files/MatchedFile.h"
#include "tools/editor/AnnouncementsModel.h"
#include "tools/editor/ChecksPanel.h"
#include "tools/editor/DataColumns.h"
#include "tools/editor/EditorPage.h"
#include "tools/editor/FareSections.h"
#include "tools/editor/FareTriangleModel.h"
#include "tools/editor/FeedTaskProgress.h"
#include "tools/editor/FillToolDialog.h"
#include "tools/editor/GtfsImportDialog.h"
#include "tools/editor/PanelFonts.h"
#include "tools/editor/PanelPreview.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RecoveryKeeper.h"
#include "tools/editor/RecoveryStore.h"
#include "tools/editor/RouteContent.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/SaveAsDialog.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/SignsPage.h"
#include "tools/editor/SimulatorLauncher.h"
#include "tools/editor/SpeechPreview.h"
#include "tools/editor/StopsTableModel.h"
#include "tools/editor/UnwritableMark.h"
#include "widgets/StopNameLanguages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace yoruka::editor {

namespace {

const QString kTitle = QStringLiteral("ヨルカ 路線エディタ");

// The values are the positions buildTabs adds the pages at, so the order there must not change
// without these. The destination tab, at index 3, has no name here and takes the default branch
// wherever the current tab is switched on.
enum TabIndex { StopsTab = 0, FaresTab = 1, AnnouncementsTab = 2 };

QAction *menuAction(QMenu *menu, const QString &text, const QString &name, const QKeySequence &keys = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

} // namespace

// The order of the steps counts. The tabs make buttons from the actions, and the menus use the
// actions, the late-night box and the sheets, so buildActions comes first and buildMenus last of
// the three. The document is connected when every widget its signals update is there, and the
// first preview, title and checks are made by hand because no signal has come yet.
EditorWindow::EditorWindow(QWidget *parent)
    : QMainWindow(parent), m_document(std::make_unique<RouteDocument>()), m_recent(std::make_unique<RecentFiles>()),
      m_speech(std::make_unique<SpeechPreview>())
{
    setObjectName(QStringLiteral("editorWindow"));
    m_launcher = new SimulatorLauncher(this);
    buildActions();
    buildTabs();
    buildMenus();
    connectDocument();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    previewAll();
    updateTitle();
    runChecks();
    resize(1280, 760);
    // The keyboard starts in the stop table.
    m_stopsView->setFocus();
}

EditorWindow::~EditorWindow()
{
    // The views and their models read the document, a member, which would be
    // gone before the widget's own end hides and deletes them: they go first.
    hide();
    // The document's end clears its undo stack, which is no giving up of
    // changes: the recovery copy stays.
    delete m_recovery;
    // The keeper goes while the document it was given is still whole, so it does not see the undo
    // stack being emptied. The views then let go of their models, which read the same document.
    m_recovery = nullptr;
    m_stopsView->setModel(nullptr);
    m_faresView->setModel(nullptr);
    m_announcementsView->setModel(nullptr);
}

// Takes the place of the list made in the constructor. Null is allowed: each use of m_recent in
// this class tests it first, and without a list nothing is remembered.
void EditorWindow::setRecentFiles(std::unique_ptr<RecentFiles> recent)
{
    m_recent = std::move(recent);
}

// Null is allowed here too; listening then does nothing, and the places that stop the speech test
// for it.
void EditorWindow::setSpeechPreview(std::unique_ptr<SpeechPreview> speech)
{
    m_speech = std::move(speech);
}

// ---- building -----------------------------------------------------------

QAction *EditorWindow::newAction(const QString &text, const QString &name, const QKeySequence &keys)
{
    // The window owns the action, but its shortcut works only once the action has been added to a
    // widget, which buildMenus sees to.
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

void EditorWindow::buildActions()
{
    // Alt, as the moves: Ctrl+Insert copies and Ctrl+Shift+Insert pastes on X11.
    QAction *insert = newAction(QStringLiteral("停留所を挿入(&I)"), QStringLiteral("insertStop"),
                                QKeySequence(Qt::ALT | Qt::Key_Insert));
    QAction *append = newAction(QStringLiteral("末尾に停留所を追加(&B)"), QStringLiteral("appendStop"),
                                QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Insert));
    QAction *remove = newAction(QStringLiteral("停留所を削除(&D)"), QStringLiteral("removeStops"),
                                QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QAction *up = newAction(QStringLiteral("上へ移す(&U)"), QStringLiteral("moveStopUp"),
                            QKeySequence(Qt::ALT | Qt::Key_Up));
    QAction *down = newAction(QStringLiteral("下へ移す(&W)"), QStringLiteral("moveStopDown"),
                              QKeySequence(Qt::ALT | Qt::Key_Down));
    QAction *renumber = newAction(QStringLiteral("整理券番号を振り直す(&N)"), QStringLiteral("renumberTickets"));
    connect(insert, &QAction::triggered, this, [this] { insertStop(false); });
    connect(append, &QAction::triggered, this, [this] { insertStop(true); });
    connect(remove, &QAction::triggered, this, &EditorWindow::removeStops);
    connect(up, &QAction::triggered, this, [this] { moveStop(-1); });
    connect(down, &QAction::triggered, this, [this] { moveStop(+1); });
    connect(renumber, &QAction::triggered, this, [this] { m_document->renumberTickets(); });
    // The stop tab makes its buttons in this order, and buildMenus puts the last action after a
    // separator, so renumbering has to stay at the end.
    m_stopActions = {insert, append, remove, up, down, renumber};
    // Kept out of m_stopActions, so it stands in the menu and gets no button above the stop table.
    m_romanise = newAction(QStringLiteral("英語名を読みから作る(&E)"), QStringLiteral("romaniseEnglishNames"));
    connect(m_romanise, &QAction::triggered, this, &EditorWindow::romaniseEnglishNames);

    m_fillTool = newAction(QStringLiteral("運賃の一括入力(&B)..."), QStringLiteral("fillTool"),
                           QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(m_fillTool, &QAction::triggered, this, &EditorWindow::openFillTool);

    QAction *listen = newAction(QStringLiteral("試聴(&P)"), QStringLiteral("listen"),
                                QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *stop = newAction(QStringLiteral("試聴を止める(&T)"), QStringLiteral("stopListening"),
                              QKeySequence(Qt::CTRL | Qt::Key_Period));
    QAction *regenerate = newAction(QStringLiteral("すべて読みから作り直す(&R)"),
                                    QStringLiteral("regenerateAnnouncements"));
    connect(listen, &QAction::triggered, this, &EditorWindow::listen);
    // The speech object is looked up when the action runs, not captured, because setSpeechPreview
    // may have replaced it since.
    connect(stop, &QAction::triggered, this, [this] {
        if (m_speech)
            m_speech->stop();
    });
    connect(regenerate, &QAction::triggered, this, [this] { m_document->regenerateAnnouncements(); });
    // Regenerating is last for the same reason as renumbering above: the menu sets the last action
    // apart.
    m_tapeActions = {listen, stop, regenerate};
}

void EditorWindow::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("editorTabs"));
    // The pages are added in the order of TabIndex. The change of tab is connected further down,
    // after all of them are in, because the first page added already makes the tab widget signal a
    // change, and the Edit menu that the handler rebuilds does not exist yet.
    m_tabs->addTab(buildStopsTab(), QStringLiteral("停留所(&1)"));
    m_tabs->addTab(buildFaresTab(), QStringLiteral("運賃表(&2)"));
    m_tabs->addTab(buildAnnouncementsTab(), QStringLiteral("放送(&3)"));
    m_signsPage = new SignsPage(*m_document, this);
    m_tabs->addTab(m_signsPage, QStringLiteral("行先(&4)"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("editorSplitter"));
    splitter->addWidget(m_tabs);
    splitter->addWidget(buildPreviewColumn());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // The tables get the room; the panel keeps its own shape beside them.
    splitter->setSizes({780, 480});
    setCentralWidget(splitter);

    m_checks = new ChecksPanel(this);
    auto *dock = new QDockWidget(QStringLiteral("チェック"), this);
    dock->setObjectName(QStringLiteral("checksDock"));
    // Without dock features the panel cannot be closed, floated or moved, so the findings stay in
    // view and no menu entry is needed to bring them back.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(m_checks);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    resizeDocks({dock}, {130}, Qt::Vertical);
    connect(m_checks, &ChecksPanel::jumpTo, this, &EditorWindow::jumpTo);

    // Each tab has a current cell of its own, so a change of tab may mean another stop in the
    // preview, and the Edit menu has to offer the actions of the sheet now shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        followSelection();
        rebuildEditMenu();
    });
    for (SheetView *view : {m_stopsView, m_faresView, m_announcementsView}) {
        connect(view, &SheetView::refused, this, [this](const QString &why) {
            // Remembered so that the next edit that works can tell whether the status bar still
            // shows this refusal.
            m_shownRefusal = why;
            statusBar()->showMessage(why);
        });
        connect(view, &SheetView::noted, this, [this](const QString &note) { statusBar()->showMessage(note); });
        // A refusal would otherwise stay on as if it were about the edit that worked.
        connect(view, &SheetView::edited, this, [this] {
            // Compared with the text now shown, so a newer message, such as one about a save, is
            // not wiped by an edit that follows it.
            if (!m_shownRefusal.isEmpty() && statusBar()->currentMessage() == m_shownRefusal)
                statusBar()->clearMessage();
            m_shownRefusal.clear();
        });
    }
}

QWidget *EditorWindow::buildStopsTab()
{
    auto *page = new EditorPage(QStringLiteral("stopsTab"), this);
    m_stopsModel = new StopsTableModel(*m_document, this);
    m_stopsView = new SheetView(page);
    m_stopsView->setObjectName(QStringLiteral("stopsTable"));
    m_stopsView->setModel(m_stopsModel);
    // One delegate serves both the name and the reading column. The view owns it as its parent,
    // since setting a column delegate does not pass ownership.
    auto *names = new UnwritableMarkDelegate(m_stopsView);
    m_stopsView->setItemDelegateForColumn(StopsTableModel::kNameColumn, names);
    m_stopsView->setItemDelegateForColumn(StopsTableModel::kReadingColumn, names);
    // A reset of the model (open, import) gives the header its defaults again.
    const auto widths = [this] {
        m_stopsView->setColumnWidth(StopsTableModel::kNameColumn, 200);
        m_stopsView->setColumnWidth(StopsTableModel::kReadingColumn, 200);
        // Null on the first call, as the menu action is made later in buildMenus, which hides the
        // columns itself at its end. From then on a reset puts back the choice ticked in the menu.
        if (m_extraColumns)
            showExtraColumns(m_extraColumns->isChecked());
    };
    widths();
    // Connected after the view was given the model, so the view has handled the reset and rebuilt
    // its header before the widths and hidden columns are set again.
    connect(m_stopsModel, &QAbstractItemModel::modelReset, this, widths);
    // The selection model exists only once setModel has run, and a new model would bring a new
    // one, so this connection belongs after it.
    connect(m_stopsView->selectionModel(), &QItemSelectionModel::currentChanged, this, &EditorWindow::followSelection);

    page->addButtons(m_stopActions);
    page->addSheet(m_stopsView);
    return page;
}

QWidget *EditorWindow::buildFaresTab()
{
    auto *page = new EditorPage(QStringLiteral("faresTab"), this);
    m_faresModel = new FareTriangleModel(*m_document, this);
    m_faresView = new SheetView(page);
    m_faresView->setObjectName(QStringLiteral("fareTriangle"));
    m_faresView->setModel(m_faresModel);
    // A table copied with its stops down the side goes in turned round.
    m_faresView->offerTransposedPaste(true);
    // Narrow columns, as a cell holds a fare and there is one column a stop.
    m_faresView->horizontalHeader()->setDefaultSectionSize(64);
    // A stop's number first and its name cut at the end, rather than both ends
    // clipped; the whole name is the header's tooltip.
    m_faresView->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    m_faresView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_faresView->selectionModel(), &QItemSelectionModel::currentChanged, this, &EditorWindow::followSelection);
    // The page gets the same action object as the menu, so caption, tooltip and what it runs have
    // a single source.
    page->addButtons({m_fillTool});
    page->addText(
        QStringLiteral("行は乗った停留所の整理券番号、列は降りる停留所です。灰色はまだ整理券が出ていない欄です。"));
    page->addSheet(m_faresView);
    return page;
}

QWidget *EditorWindow::buildAnnouncementsTab()
{
    auto *page = new EditorPage(QStringLiteral("announcementsTab"), this);
    m_announcementsModel = new AnnouncementsModel(*m_document, this);
    m_announcementsView = new SheetView(page);
    m_announcementsView->setObjectName(QStringLiteral("announcementsTable"));
    m_announcementsView->setModel(m_announcementsModel);
    m_announcementsView->setItemDelegateForColumn(AnnouncementsModel::TextColumn,
                                                  new UnwritableMarkDelegate(m_announcementsView));
    // Both text columns share the width that the flag columns leave over.
    m_announcementsView->horizontalHeader()->setSectionResizeMode(AnnouncementsModel::TextColumn, QHeaderView::Stretch);
    m_announcementsView->horizontalHeader()->setSectionResizeMode(AnnouncementsModel::EnglishColumn,
                                                                  QHeaderView::Stretch);
    // The sheet's own actions and "英語で放送しない" on the right button.
    auto *japaneseOnly = new QAction(QStringLiteral("英語で放送しない(&J)"), m_announcementsView);
    japaneseOnly->setObjectName(QStringLiteral("japaneseOnly"));
    connect(japaneseOnly, &QAction::triggered, this, [this] {
        // A row comes once for each of its selected cells, so the list may repeat a row. With
        // nothing selected the current cell's row is taken; with no current cell either the list
        // stays empty.
        std::vector<int> rows;
        for (const QModelIndex &index : m_announcementsView->selectionModel()->selectedIndexes())
            rows.push_back(index.row());
        if (rows.empty() && m_announcementsView->currentIndex().isValid())
            rows.push_back(m_announcementsView->currentIndex().row());
        m_announcementsModel->sayJapaneseOnly(rows);
    });
    m_announcementsView->addAction(japaneseOnly);
    // With this policy the right button lists whatever actions the view holds, so adding the
    // action to the view is all it takes to put it in the menu.
    m_announcementsView->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_announcementsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EditorWindow::followSelection);

    auto *destinationLabel = new QLabel(QStringLiteral("行き先(&D)："), page);
    m_destination = new QLineEdit(page);
    m_destination->setObjectName(QStringLiteral("destination"));
    m_destination->setPlaceholderText(QStringLiteral("空なら終点の名前"));
    m_destination->setToolTip(QStringLiteral("最初の停留所の放送「…行きです」で言う行き先"));
    destinationLabel->setBuddy(m_destination);
    connect(m_destination, &QLineEdit::textChanged, m_destination, [this] { markUnwritable(*m_destination); });
    // The signal comes on Enter and again when the box loses the focus, also when nothing was
    // typed. The comparison keeps such calls from reaching the document as edits.
    connect(m_destination, &QLineEdit::editingFinished, this, [this] {
        if (m_destination->text() != m_document->destination())
            m_document->setDestination(m_destination->text());
    });

    auto *readingLabel = new QLabel(QStringLiteral("読み(&Y)："), page);
    m_destinationReading = new QLineEdit(page);
    m_destinationReading->setObjectName(QStringLiteral("destinationReading"));
    m_destinationReading->setToolTip(QStringLiteral("「…行きです」で実際に言う読み（かな）。空なら停留所の読み"));
    readingLabel->setBuddy(m_destinationReading);
    connect(m_destinationReading, &QLineEdit::textChanged, m_destinationReading,
            [this] { markUnwritable(*m_destinationReading); });
    // Guarded in the same way as the destination: a mere pass through the box sets nothing.
    connect(m_destinationReading, &QLineEdit::editingFinished, this, [this] {
        if (m_destinationReading->text() != m_document->destinationReading())
            m_document->setDestinationReading(m_destinationReading->text());
    });

    auto *row = new QHBoxLayout;
    row->addWidget(destinationLabel);
    row->addWidget(m_destination, 1);
    row->addWidget(readingLabel);
    row->addWidget(m_destinationReading, 1);
    page->addRow(row, m_destination);
    page->addButtons(m_tapeActions);
    page->addSheet(m_announcementsView);
    return page;
}

QWidget *EditorWindow::buildPreviewColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("previewColumn"));
    m_preview = new PanelPreview(column);
    m_preview->setObjectName(QStringLiteral("panelPreview"));
    m_previewCaption = new QLabel(column);
    m_previewCaption->setObjectName(QStringLiteral("previewCaption"));
    m_lateNight = new QCheckBox(QStringLiteral("深夜料金(&L)"), column);
    m_lateNight->setObjectName(QStringLiteral("lateNight"));
    // The check box is what drives the preview; the action in the view menu goes through the box.
    connect(m_lateNight, &QCheckBox::toggled, this, [this](bool on) { m_preview->setLateNight(on); });
    auto *layout = new QVBoxLayout(column);
    layout->addWidget(m_previewCaption);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_lateNight);
    layout->addStretch();
    return column;
}

void EditorWindow::buildMenus()
{
    // ファイル
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    connect(menuAction(file, QStringLiteral("新規(&N)"), QStringLiteral("newRoute"), QKeySequence::New),
            &QAction::triggered, this, &EditorWindow::newRoute);
    connect(menuAction(file, QStringLiteral("開く(&O)..."), QStringLiteral("openRoute"), QKeySequence::Open),
            &QAction::triggered, this, &EditorWindow::openDialog);
    m_recentMenu = file->addMenu(QStringLiteral("最近使ったファイル(&R)"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // Filled each time the menu opens, so files added or removed since the last time need no
    // update of their own.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::rebuildRecentMenu);
    file->addSeparator();
    connect(menuAction(file, QStringLiteral("上書き保存(&S)"), QStringLiteral("saveRoute"), QKeySequence::Save),
            &QAction::triggered, this, &EditorWindow::save);
    connect(menuAction(file, QStringLiteral("名前を付けて保存(&A)..."), QStringLiteral("saveRouteAs"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &EditorWindow::saveAs);
    file->addSeparator();
    connect(menuAction(file, QStringLiteral("CSVを取り込む(&I)..."), QStringLiteral("importCsv")), &QAction::triggered,
            this, &EditorWindow::importCsv);
    connect(menuAction(file, QStringLiteral("GTFSから取り込む(&G)..."), QStringLiteral("importGtfs")),
            &QAction::triggered, this, &EditorWindow::importGtfs);
    connect(menuAction(file, QStringLiteral("CSVに書き出す(&E)..."), QStringLiteral("exportCsv")), &QAction::triggered,
            this, &EditorWindow::exportCsv);
    file->addSeparator();
    connect(menuAction(file, QStringLiteral("シミュレータで試す(&T)"), QStringLiteral("tryInSimulator"),
                       QKeySequence(Qt::Key_F5)),
            &QAction::triggered, this, &EditorWindow::tryInSimulator);
    connect(menuAction(file, QStringLiteral("選んだ停留所から試す(&M)"), QStringLiteral("tryFromSelectedStop"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F5)),
            &QAction::triggered, this, &EditorWindow::tryFromSelectedStop);
    file->addSeparator();
    connect(menuAction(file, QStringLiteral("終了(&X)"), QStringLiteral("quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);

    // 編集: undo and redo, then the sheet actions of the tab shown.
    m_editMenu = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    m_editMenu->setObjectName(QStringLiteral("editMenu"));
    // Qt keeps these two actions enabled, disabled and captioned by the stack's state, with the
    // given text before the name of the step. They belong to the document's one stack, so undo
    // covers the edits of every tab that go through it.
    m_undo = m_document->undoStack()->createUndoAction(this, QStringLiteral("元に戻す"));
    m_undo->setObjectName(QStringLiteral("undo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = m_document->undoStack()->createRedoAction(this, QStringLiteral("やり直す"));
    m_redo->setObjectName(QStringLiteral("redo"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Added to the window itself as well, so their shortcuts do not hang on the Edit menu, which
    // is emptied and refilled at each change of tab.
    addAction(m_undo);
    addAction(m_redo);
    addAction(m_fillTool);
    rebuildEditMenu();

    // 停留所: the last action after a separator.
    QMenu *stops = menuBar()->addMenu(QStringLiteral("停留所(&S)"));
    stops->setObjectName(QStringLiteral("stopsMenu"));
    // All but the last, which follows after the separator. With six actions, mid(0, 5) takes
    // insert to move down and leaves renumbering.
    stops->addActions(m_stopActions.mid(0, m_stopActions.size() - 1));
    stops->addSeparator();
    stops->addAction(m_stopActions.last());
    stops->addAction(m_romanise);

    // 放送: the same.
    QMenu *tape = menuBar()->addMenu(QStringLiteral("放送(&A)"));
    tape->setObjectName(QStringLiteral("announcementsMenu"));
    tape->addActions(m_tapeActions.mid(0, m_tapeActions.size() - 1));
    tape->addSeparator();
    tape->addAction(m_tapeActions.last());

    // 表示
    QMenu *view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    view->setObjectName(QStringLiteral("viewMenu"));
    m_extraColumns = menuAction(view, QStringLiteral("追加の列 Data41〜150 をすべて表示(&X)"),
                                QStringLiteral("showExtraColumns"));
    m_extraColumns->setCheckable(true);
    connect(m_extraColumns, &QAction::toggled, this, &EditorWindow::showExtraColumns);
    m_languageColumns = menuAction(view, QStringLiteral("他言語の停留所名を表示(&N)"),
                                   QStringLiteral("showLanguageColumns"));
    m_languageColumns->setCheckable(true);
    // Passes on the state of the other tick, because showExtraColumns sets both groups of columns
    // at once and would otherwise hide the extra ones here.
    connect(m_languageColumns, &QAction::toggled, this,
            [this] { showExtraColumns(m_extraColumns && m_extraColumns->isChecked()); });
    QAction *lateNight = menuAction(view, QStringLiteral("深夜料金(&L)"), QStringLiteral("lateNightAction"));
    lateNight->setCheckable(true);
    // The box and the action set each other. This does not go round for ever: ticking the box sets
    // the action, the action sets the box to the state it already has, and a set that changes
    // nothing sends no signal.
    connect(lateNight, &QAction::toggled, m_lateNight, &QCheckBox::setChecked);
    connect(m_lateNight, &QCheckBox::toggled, lateNight, &QAction::setChecked);
    view->addSeparator();
    const QStringList tabNames{QStringLiteral("停留所(&1)"), QStringLiteral("運賃表(&2)"), QStringLiteral("放送(&3)")};
    for (int i = 0; i < tabNames.size(); ++i) {
        // i is at once the tab's index, the digit of the shortcut less one and the suffix of the
        // object name: i = 1 gives Ctrl+2, "showTab2" and the fare table.
        QAction *show = menuAction(view, tabNames[i], QStringLiteral("showTab%1").arg(i + 1),
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
        connect(show, &QAction::triggered, this, [this, i] {
            // The tab is changed first, because currentSheet goes by the tab shown.
            m_tabs->setCurrentIndex(i);
            currentSheet()->setFocus();
        });
    }
    QAction *toChecks = menuAction(view, QStringLiteral("チェック欄へ(&K)"), QStringLiteral("focusChecks"),
                                   QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(toChecks, &QAction::triggered, this, [this] { m_checks->list()->setFocus(); });
    QAction *check = menuAction(view, QStringLiteral("チェックし直す(&C)"), QStringLiteral("runChecks"));
    connect(check, &QAction::triggered, this, &EditorWindow::runChecks);
    // Sets the first state by hand: the ticks start off, so neither of them has sent a signal yet.
    showExtraColumns(false);
}

void EditorWindow::rebuildEditMenu()
{
    // Clearing a menu deletes the actions that the menu owns. Undo, redo and the fill tool belong
    // to the window and so outlive it; an action made with the menu as its parent would not.
    m_editMenu->clear();
    m_editMenu->addAction(m_undo);
    m_editMenu->addAction(m_redo);
    m_editMenu->addSeparator();
    SheetView *sheet = currentSheet();
    m_editMenu->addAction(sheet->copyAction());
    m_editMenu->addAction(sheet->pasteAction());
    m_editMenu->addAction(sheet->pasteTransposedAction());
    m_editMenu->addAction(sheet->blankAction());
    m_editMenu->addAction(sheet->fillDownAction());
    m_editMenu->addAction(sheet->fillRightAction());
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_fillTool);
}

void EditorWindow::connectDocument()
{
    RouteDocument *doc = m_document.get();
    connect(doc, &RouteDocument::cleanChanged, this, &EditorWindow::updateTitle);
    connect(doc, &RouteDocument::fileChanged, this, &EditorWindow::updateTitle);
    // The index moves on a new step as well as on undo and redo, so one connection covers all
    // three.
    connect(doc->undoStack(), &QUndoStack::indexChanged, this, &EditorWindow::scheduleChecks);
    // After a reset everything may differ, so the whole route goes to the preview again instead of
    // single stops.
    connect(doc, &RouteDocument::documentReset, this, [this] {
        showDestination();
        previewAll();
        scheduleChecks();
        updateTitle();
    });
    // The preview gets the stops that changed, one by one; a change of the
    // stops themselves gives it the whole route again.
    connect(doc, &RouteDocument::stopsChanged, this,
            [this](int firstStop, int lastStop, int, int) { previewStops(firstStop, lastStop); });
    // The lambda drops the arguments: inserting, removing or moving shifts the numbers of other
    // stops too, so resending a range would leave the preview wrong beyond it.
    for (auto signal : {&RouteDocument::stopsInserted, &RouteDocument::stopsRemoved, &RouteDocument::stopMoved})
        connect(doc, signal, this, [this] { previewAll(); });
    connect(doc, &RouteDocument::announcementsChanged, this, &EditorWindow::showDestination);
    connect(doc, &RouteDocument::stopsChanged, this, [this](int, int, int firstField, int) {
        if (firstField <= ReadingField)
            showDestination();
    });
}

void EditorWindow::showDestination()
{
    // A box being typed in is left alone, as setting its text would throw away what has not yet
    // been handed over. The same holds for the reading.
    if (!m_destination->hasFocus())
        m_destination->setText(m_document->destination());
    if (!m_destinationReading->hasFocus())
        m_destinationReading->setText(m_document->destinationReading());
    // An empty reading is the stops' one: shown greyed, as what is said.
    const QString taken = defaultDestinationReading(m_document->content());
    m_destinationReading->setPlaceholderText(taken.isEmpty() ? QStringLiteral("空なら行き先のまま") : taken);
}

// ---- the preview --------------------------------------------------------

int EditorWindow::selectedStop() const
{
    // Stops count from 0, and -1 means a route without stops. In the fare table the column is the
    // stop and the row a ticket number, so the column is read there; in the announcements the
    // record is first traced to its stop. The other tabs use the row of the stop table.
    const int stops = m_document->stopCount();
    if (stops == 0)
        return -1;
    int stop = 0;
    switch (m_tabs->currentIndex()) {
    case FaresTab:
        stop = m_faresView->currentIndex().isValid() ? m_faresView->currentIndex().column() : 0;
        break;
    case AnnouncementsTab:
        // A record shows the stop it belongs to (a notice, the stop before it).
        stop = m_announcementsView->currentIndex().isValid()
                   ? stopOfRecord(m_document->content(), m_announcementsView->currentIndex().row())
                   : 0;
        break;
    default:
        stop = m_stopsView->currentIndex().isValid() ? m_stopsView->currentIndex().row() : 0;
        break;
    }
    // Brings the index within the route, whatever the current cell said: with 5 stops a 7 becomes
    // 4. std::clamp needs the upper bound not below the lower, which the return for no stops makes
    // sure of.
    return std::clamp(stop, 0, stops - 1);
}

// Runs at each change of cell or tab. The caption is set every time, but the panel is told only
// when the stop differs from m_previewStop, so moving along one row does not set the panel again.
void EditorWindow::followSelection()
{
    const int stop = selectedStop();
    if (stop < 0) {
        m_previewCaption->setText(QStringLiteral("停留所がありません"));
        m_previewStop = -1;
        return;
    }
    m_previewCaption->setText(
        QStringLiteral("%1 番目の停留所「%2」").arg(stop + 1).arg(m_document->stop(stop).row.StopName));
    if (stop != m_previewStop) {
        m_previewStop = stop;
        // The panel counts stops from 1 and the document from 0.
        m_preview->setStop(stop + 1);
    }
}

void EditorWindow::previewAll()
{
    m_preview->setRows(fareRows(m_document->content()));
    // Forgetting the stop makes followSelection set it again. Otherwise an unchanged number, say
    // stop 0 before and after opening another route, would be taken as nothing new.
    m_previewStop = -1;
    followSelection();
}

void EditorWindow::previewStops(int first, int last)
{
    // Both ends are held within the route, and rows go over counted from 1: stops 2 to 4 become
    // rows 3 to 5.
    for (int stop = std::max(first, 0); stop <= last && stop < m_document->stopCount(); ++stop)
        m_preview->setRow(stop + 1, m_document->stop(stop).row);
    // The name in the caption may be among the changes, and followSelection does not run when the
    // current cell stays where it is.
    if (m_previewStop >= first && m_previewStop <= last)
        m_previewCaption->setText(QStringLiteral("%1 番目の停留所「%2」")
                                      .arg(m_previewStop + 1)
                                      .arg(m_document->stop(m_previewStop).row.StopName));
}

// ---- questions and messages ---------------------------------------------

QMessageBox::StandardButton EditorWindow::ask(QMessageBox &box)
{
    companion::setJapaneseButtonTexts(box);
    // A hook, when set, gives the answer in place of the user, and the box is not run. For that to
    // cover every question, message boxes have to go through here rather than call exec
    // themselves.
    if (m_questionHook)
        return m_questionHook(box);
    return QMessageBox::StandardButton(box.exec());
}

void EditorWindow::showError(const QString &title, const QString &text)
{
    // Goes through ask, so a question hook gets the error boxes too and can tell them by their
    // object name.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("errorBox"));
    ask(box);
}

// True means the caller may go on and let the current route go. "Yes" hands on the result of save,
// so a failed save or a cancelled save dialog holds the caller back just as "Cancel" does.
bool EditorWindow::maybeSave()
{
    if (m_document->isClean())
        return true;
    QMessageBox box(QMessageBox::Question, kTitle, QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveQuestion"));
    box.setInformativeText(QStringLiteral("この路線には保存していない変更があります。"));
    box.setDefaultButton(QMessageBox::Yes);
    switch (ask(box)) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // Ending on a signal keeps the recovery copy for the next start.
    if (!m_endingBySignal) {
        // The event has to be ignored to keep the window open; returning alone would not do.
        if (!maybeSave()) {
            event->ignore();
            return;
        }
        // Reached when the route is saved or the user gave its changes up, so there is nothing
        // left to restore at the next start. It must not run before the question, or "Cancel"
        // would leave an edited route without its copy.
        if (m_recovery)
            m_recovery->discard();
    }
    if (m_speech)
        m_speech->stop();
    event->accept();
}

// ---- recovery copies ----------------------------------------------------

void EditorWindow::keepRecoveryCopies(const QString &folder)
{
    // The old keeper goes before its store is replaced, because it was handed a reference to that
    // store.
    delete m_recovery;
    m_recoveryStore = std::make_unique<RecoveryStore>(folder);
    m_recovery = new RecoveryKeeper(*m_document, *m_recoveryStore, this);
    // Asked through a function rather than set once, since the pending folder and route change as
    // routes are opened and saved. A route of -1 is passed as an empty number, which restore reads
    // as none.
    m_recovery->setTargetSource([this] {
        return RecoveryKeeper::Target{m_pendingFolder,
                                      m_pendingRoute >= 0 ? QString::number(m_pendingRoute) : QString()};
    });
    connect(m_recovery, &RecoveryKeeper::writeFailed, this, [this](const QString &error) {
        statusBar()->showMessage(QStringLiteral("復元用の控えを書けません：%1").arg(error));
    });
}

void EditorWindow::offerRecovery()
{
    // Without keepRecoveryCopies there is no store and nothing to offer. The two are set together,
    // so m_recovery can be used below without a test.
    if (!m_recoveryStore)
        return;
    QStringList setAside;
    std::vector<LeftCopy> left = m_recoveryStore->takeLeftCopies(&setAside);
    if (!setAside.isEmpty())
        statusBar()->showMessage(QStringLiteral("読めない復元用の控えを %1 に移しました")
                                     .arg(QDir::toNativeSeparators(setAside.join(QStringLiteral("、")))));
    // The copies are asked about one after the other. "No" drops one and goes on to the next,
    // while "Yes" ends the loop, as the window holds a single route; the copies after it are
    // neither shown nor discarded.
    for (LeftCopy &copy : left) {
        QMessageBox box(QMessageBox::Question, kTitle,
                        QStringLiteral("前回保存されなかった変更があります。復元しますか？"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("recoveryQuestion"));
        // Names the route by what the copy knows: the fare data file it came from, else the path
        // it was to be saved at, marked as new, else just a new route.
        const QString file = !copy.copy.farePath.isEmpty() ? QDir::toNativeSeparators(copy.copy.farePath)
                             : !copy.copy.routeNumber.isEmpty()
                                 ? QDir::toNativeSeparators(fareSavePath(copy.copy.folder, copy.copy.routeNumber))
                                       + QStringLiteral("（新規）")
                                 : QStringLiteral("新しい路線");
        box.setInformativeText(QStringLiteral("%1（%2 の時点、停留所 %3）")
                                   .arg(file, QLocale().toString(copy.copy.written.toLocalTime(), QLocale::ShortFormat))
                                   .arg(copy.copy.content.stops.size()));
        box.setDefaultButton(QMessageBox::Yes);
        switch (ask(box)) {
        case QMessageBox::Yes:
            // The new copy is written at once and the old one discarded only if that worked, so
            // there is a copy on disk at every moment.
            restore(copy.copy);
            // Kept as this editor's own copy before the old one goes.
            if (m_recovery->writeNow())
                RecoveryStore::discard(copy);
            return;
        case QMessageBox::No:
            RecoveryStore::discard(copy);
            break;
        default:
            // Not answered (the program is ending): offered again next time.
            return;
        }
    }
}

void EditorWindow::restore(const RecoveryCopy &copy)
{
    const QString text = QStringLiteral("復元");
    // Opening comes last in the condition, so a file that is there but does not open falls to the
    // other branch, and the content is restored either way.
    if (!copy.isNew && QFileInfo::exists(copy.farePath) && m_document->open(copy.farePath)) {
        // Undo goes back to the file as it is on disk.
        m_pendingFolder.clear();
        m_pendingRoute = -1;
        // Laid over the opened file as a step of its own, so the route counts as changed and a
        // save goes back to that file.
        m_document->replaceContent(copy.content, text);
    } else {
        // A route not saved yet, or a file that is gone: saved where it was to be.
        m_document->newDocument();
        m_document->replaceContent(copy.content, text);
        m_document->undoStack()->clear();
        // An emptied stack counts as clean. Taking the clean state back keeps the restored route
        // marked as changed, so closing the window still asks about saving it.
        m_document->undoStack()->resetClean();
        bool numbered = false;
        // An empty or unreadable number leaves numbered false. Folder and route are then both
        // dropped, because save uses them as a pair.
        const int route = copy.routeNumber.toInt(&numbered);
        m_pendingFolder = numbered ? copy.folder : QString();
        m_pendingRoute = numbered ? route : -1;
    }
    updateTitle();
    m_tabs->setCurrentIndex(StopsTab);
    m_stopsView->setCurrentIndex(m_stopsModel->index(0, StopsTableModel::kNameColumn));
    m_stopsView->setFocus();
    statusBar()->showMessage(QStringLiteral("前回保存されなかった変更を復元しました"));
}

void EditorWindow::endBySignal()
{
    // Set before anything else, so that a close event that follows neither asks about saving nor
    // discards the copy written here.
    m_endingBySignal = true;
    // Having no keeper counts as success, since there was no copy to write; the exit status is 1
    // only when a write was tried and failed.
    const bool kept = !m_recovery || m_recovery->writeNow();
    if (m_speech)
        m_speech->stop();
    // Every event loop ends, a dialog's too; a copy not written is a failure.
    QCoreApplication::exit(kept ? 0 : 1);
}

// ---- files --------------------------------------------------------------

void EditorWindow::updateTitle()
{
    // The document's own file comes first, then the place a new route is to be saved at, then a
    // plain "new route".
    QString name = QStringLiteral("新しい路線");
    if (m_document->hasFile())
        name = QDir::toNativeSeparators(m_document->farePath());
    else if (!m_pendingFolder.isEmpty() && m_pendingRoute >= 0)
        name = QDir::toNativeSeparators(fareSavePath(m_pendingFolder, QString::number(m_pendingRoute)))
               + QStringLiteral("（新規）");
    // Qt shows its mark for unsaved changes at the [*] in the title. Without it setWindowModified
    // below would have no place to show the mark.
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, kTitle));
    setWindowModified(!m_document->isClean());
}

void EditorWindow::newRoute()
{
    if (!maybeSave())
        return;
    // The pending place is cleared afterwards, since startEmpty leaves it alone; otherwise the new
    // route would be saved under the number of the one before.
    startEmpty();
    m_pendingFolder.clear();
    m_pendingRoute = -1;
    updateTitle();
}

void EditorWindow::startEmpty()
{
    // Two empty stops to type into; not an edit of its own.
    m_document->newDocument();
    m_document->insertStops(0, 2);
    // Drops the insertion from the stack, so undo cannot take the two stops away and the fresh
    // route does not count as changed.
    m_document->undoStack()->clear();
    m_tabs->setCurrentIndex(StopsTab);
    m_stopsView->setCurrentIndex(m_stopsModel->index(0, StopsTableModel::kNameColumn));
    m_stopsView->setFocus();
}

// Replaces the route in the window without asking, so a caller with a user at hand runs maybeSave
// first, as the open dialog and the recent files do. A failure is shown here; the result tells the
// caller whether the route was opened.
bool EditorWindow::openFile(const QString &farePath)
{
    QString error;
    QString problem;
    // Announcements that cannot be read to the end do not fail the opening: the records read are
    // kept and the trouble comes back in problem. Only error belongs to a false result.
    if (!m_document->open(farePath, &error, BrokenAnnouncements::KeepReadable, &problem)) {
        showError(QStringLiteral("開けません"), error);
        // An entry leaves the list when its file is gone. One that is there but cannot be opened
        // stays, as it may open another time.
        if (m_recent && !QFileInfo::exists(farePath))
            m_recent->remove(farePath);
        return false;
    }
    m_pendingFolder.clear();
    m_pendingRoute = -1;
    // The document's own path is remembered, rather than the argument as it was typed.
    if (m_recent)
        m_recent->add(m_document->farePath());
    m_tabs->setCurrentIndex(StopsTab);
    m_stopsView->setCurrentIndex(m_stopsModel->index(0, StopsTableModel::kNameColumn));
    m_stopsView->setFocus();
    statusBar()->showMessage(QStringLiteral("%1 を開きました（停留所 %2）")
                                 .arg(QDir::toNativeSeparators(m_document->farePath()))
                                 .arg(m_document->stopCount()));
    // Asked last, with the route already open, because "No" works on the document and the question
    // tells how many records were read.
    if (!problem.isEmpty())
        offerAnnouncementRepair(problem);
    return true;
}

void EditorWindow::offerAnnouncementRepair(const QString &problem)
{
    QMessageBox box(QMessageBox::Warning, kTitle, QStringLiteral("放送のファイルを最後まで読めませんでした。"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("announcementRepairQuestion"));
    box.setInformativeText(QStringLiteral("%1\n\n読めた %2 件のレコードを「放送」に出しました。このまま直しますか？\n"
                                          "「いいえ」で、放送を停留所の読みから作り直します（元に戻せます）。保存すると"
                                          "放送のファイルを書き直します。")
                               .arg(problem)
                               .arg(m_document->announcementCount()));
    box.setDefaultButton(QMessageBox::Yes);
    // Only an explicit "No" rebuilds the texts; any other answer keeps the records that were read.
    // Either way the announcement tab comes up, to show what there is to look over.
    if (ask(box) == QMessageBox::No)
        m_document->regenerateAnnouncements();
    m_tabs->setCurrentIndex(AnnouncementsTab);
}

bool EditorWindow::openRoute(const QString &folder, int route)
{
    const QString path = fareSavePath(folder, QString::number(route));
    // The file found may be named otherwise than the path built here, so found.path is what gets
    // opened.
    const files::MatchedFile found = files::matchFileName(path);
    if (found.ok())
        return openFile(found.path);
    // A route not made yet: an empty one, saved there.
    startEmpty();
    // Set after startEmpty. From here on save writes to this place without a dialog, and the title
    // shows it as new.
    m_pendingFolder = folder;
    m_pendingRoute = route;
    updateTitle();
    statusBar()->showMessage(QStringLiteral("%1 はまだありません。保存するとこのフォルダーに作ります。")
                                 .arg(QDir::toNativeSeparators(path)));
    return true;
}

void EditorWindow::openDialog()
{
    if (!maybeSave())
        return;
    const QString initial = m_document->hasFile() ? m_document->folder() : QDir::currentPath();
    // The filter is a list of label and pattern, each ended by a zero character, with one more
    // zero to end the list. An empty result means the dialog was left without a choice.
    const QString file = companion::Nr3FileDlg(
        this, 0, QStringLiteral("運賃データ(*.hy3)") + QChar(0) + QStringLiteral("*.hy3;*.HY3") + QChar(0) + QChar(0),
        initial, QStringLiteral("路線を開く"));
    if (!file.isEmpty())
        openFile(file);
}

void EditorWindow::rebuildRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = m_recent ? m_recent->files() : QStringList();
    if (files.isEmpty()) {
        m_recentMenu->addAction(QStringLiteral("（なし）"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        // A copy of its own for the lambda, which runs after this list is gone.
        const QString file = files[i];
        QAction *action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(file)));
        action->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, file] {
            // Opening the file may change the recent files, but the menu is not touched until it
            // is next shown.
            if (maybeSave())
                openFile(file);
        });
    }
    m_recentMenu->addSeparator();
    connect(m_recentMenu->addAction(QStringLiteral("一覧を消す(&C)")), &QAction::triggered, this, [this] {
        if (m_recent)
            m_recent->clear();
    });
}

bool EditorWindow::save()
{
    if (!m_document->hasFile()) {
        // Needs both the folder and a number from 0 up; with either missing the user is asked for
        // them. False from save means that nothing was written, be it by choice or by failure.
        if (!m_pendingFolder.isEmpty() && m_pendingRoute >= 0)
            return saveTo(m_pendingFolder, m_pendingRoute);
        return saveAs();
    }
    // The document's own folder and number, which saveTo recognises as the same route and so does
    // not ask about replacing.
    return saveTo(m_document->folder(), m_document->routeNumber().toInt());
}

bool EditorWindow::saveAs()
{
    SaveAsDialog dialog(this);
    if (m_document->hasFile()) {
        dialog.setFolder(m_document->folder());
        dialog.setRoute(m_document->routeNumber().toInt());
    } else if (!m_pendingFolder.isEmpty()) {
        dialog.setFolder(m_pendingFolder);
        // A pending route of -1, meaning none, would be no number to start from, so the dialog
        // begins at 1.
        dialog.setRoute(std::max(m_pendingRoute, 1));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return saveAsRoute(dialog.folder(), dialog.route());
}

bool EditorWindow::saveAsRoute(const QString &folder, int route)
{
    // No place for the error is passed, so a failure is shown in a box by saveTo.
    return saveTo(folder, route);
}

bool EditorWindow::mayReplace(const QString &folder, int route)
{
    // Both files are looked for, since a save writes both: a folder with 12tp.csv but no 12.hy3
    // still leads to the question, with that one file listed.
    QStringList there;
    for (const QString &path :
         {fareSavePath(folder, QString::number(route)), announcementSavePath(folder, QString::number(route))}) {
        if (QFileInfo::exists(path))
            there << QDir::toNativeSeparators(path);
    }
    if (there.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Question, kTitle, QStringLiteral("上書きしますか？"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("overwriteQuestion"));
    box.setInformativeText(QStringLiteral("系統 %1 のファイルがもうあります。保存すると置き換わります。\n%2")
                               .arg(route)
                               .arg(there.join(u'\n')));
    // "No" is the default, so a hasty Enter replaces nothing.
    box.setDefaultButton(QMessageBox::No);
    return ask(box) == QMessageBox::Yes;
}

// Each question comes before the write, and a "No" to any of them returns false with failure left
// as it was. An error of the write itself goes into failure when it is given, and into a box
// otherwise. A caller can thus tell a refusal, with an empty text, from a file that could not be
// written.
bool EditorWindow::saveTo(const QString &folder, int route, QString *failure)
{
    // Folders are compared as QDir, so two spellings of one path, with or without a final slash,
    // count as the same.
    const bool same = m_document->hasFile() && QDir(folder) == QDir(m_document->folder())
                      && route == m_document->routeNumber().toInt();
    // Another route's files are not replaced without asking.
    if (!same && !mayReplace(folder, route))
        return false;
    // The checks first: errors are shown and asked about, warnings only listed.
    runChecks();
    // The panel was brought up to date just before, without waiting for the scheduled run, so the
    // user can read the findings while deciding.
    const std::vector<Finding> findings = checkRoute(m_document->content());
    if (hasErrors(findings)) {
        const auto errors = std::count_if(findings.begin(), findings.end(),
                                          [](const Finding &f) { return f.severity == Severity::Error; });
        QMessageBox box(QMessageBox::Warning, kTitle,
                        QStringLiteral("チェックでエラーが %1 件見つかりました。それでも保存しますか？").arg(errors),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("checksQuestion"));
        box.setDefaultButton(QMessageBox::No);
        if (ask(box) != QMessageBox::Yes)
            return false;
    }
    QString error;
    // The document's own save is used for its own place; any other folder or number goes through
    // saveAs.
    const bool saved = same ? m_document->save(&error) : m_document->saveAs(folder, QString::number(route), &error);
    if (!saved) {
        if (failure)
            *failure = error;
        else
            showError(QStringLiteral("保存できません"), error);
        return false;
    }
    // The document has a file now, so the place that was kept for its first save has served.
    m_pendingFolder.clear();
    m_pendingRoute = -1;
    if (m_recent)
        m_recent->add(m_document->farePath());
    statusBar()->showMessage(QStringLiteral("%1 を保存しました").arg(QDir::toNativeSeparators(m_document->farePath())));
    return true;
}

void EditorWindow::importCsv()
{
    const QString file = companion::Nr3FileDlg(
        this, 0, QStringLiteral("CSV(*.csv)") + QChar(0) + QStringLiteral("*.csv;*.CSV") + QChar(0) + QChar(0),
        QDir::currentPath(), QStringLiteral("CSVを取り込む"));
    if (file.isEmpty())
        return;
    QString error;
    // The stop count in the message is read after the import, so it is the count of the route as
    // it now stands.
    if (!m_document->importCsv(file, &error))
        showError(QStringLiteral("取り込めません"), error);
    else
        statusBar()->showMessage(QStringLiteral("%1 を取り込みました（停留所 %2）")
                                     .arg(QDir::toNativeSeparators(file))
                                     .arg(m_document->stopCount()));
}

void EditorWindow::importGtfs()
{
    GtfsImportDialog dialog(this);
    if (m_document->hasFile())
        dialog.setRouteNumber(m_document->routeNumber().toInt());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<gtfs::TripPattern> pattern = dialog.chosenPattern();
    if (!pattern)
        return;
    // A large fare table takes a while: the import runs behind a progress dialog.
    FeedTask task;
    // The feed comes from the dialog, which therefore has to stay alive until the task has ended,
    // though it is no longer shown.
    task.importPattern(dialog.feed(), *pattern);
    // False for a stop by the user as well as for a failure, and only the failure needs a message.
    // The document is touched after this point, so an import broken off leaves the route
    // unchanged.
    if (!waitShowingProgress(task, this, QStringLiteral("GTFS から取り込んでいます…"))) {
        if (!task.wasStopped())
            showError(QStringLiteral("取り込めません"), task.error());
        return;
    }
    m_document->replaceWithGtfsRoute(task.route());
    const QStringList &warnings = task.warnings();
    showDestination();
    // Warnings take the place of the count, because the status bar holds one message and they are
    // what the user has to look into.
    statusBar()->showMessage(warnings.isEmpty()
                                 ? QStringLiteral("GTFSから停留所 %1 を取り込みました").arg(m_document->stopCount())
                                 : warnings.join(QStringLiteral(" / ")));
}

void EditorWindow::exportCsv()
{
    QFileDialog dialog(this, QStringLiteral("CSVに書き出す"), QDir::currentPath(), QStringLiteral("CSV (*.csv)"));
    dialog.setObjectName(QStringLiteral("exportCsvDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Set before the button texts, which are put on Qt's own widgets; a platform dialog would not
    // show them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    companion::setJapaneseButtonTexts(dialog);
    // Suggests the route number as the name: route 12 starts with "12.csv".
    if (m_document->hasFile())
        dialog.selectFile(m_document->routeNumber() + QStringLiteral(".csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // Code page 932, as yoruka-data dump writes it and spreadsheets on a Japanese desktop read it.
    if (!m_document->exportCsv(dialog.selectedFiles().first(), board::CsvEncoding::Cp932, &error))
        showError(QStringLiteral("書き出せません"), error);
    else
        statusBar()->showMessage(
            QStringLiteral("%1 に書き出しました").arg(QDir::toNativeSeparators(dialog.selectedFiles().first())));
}

// ---- edits --------------------------------------------------------------

SheetView *EditorWindow::currentSheet() const
{
    // Any tab without a case of its own gives the stop table, so the result is never null and
    // callers need no test.
    switch (m_tabs->currentIndex()) {
    case FaresTab:
        return m_faresView;
    case AnnouncementsTab:
        return m_announcementsView;
    default:
        return m_stopsView;
    }
}

void EditorWindow::insertStop(bool atEnd)
{
    // Before the current stop; at the end when asked or none is chosen.
    const QModelIndex current = m_stopsView->currentIndex();
    // With the cell in row 2 of 5 stops, the new stop becomes row 2 and the old one row 3; at the
    // end it becomes row 5. The result serves below as the row to select.
    const int before = current.isValid() && !atEnd ? current.row() : m_document->stopCount();
    if (!m_document->insertStops(before)) {
        statusBar()->showMessage(QStringLiteral("停留所は 301 までです。"));
        return;
    }
    m_tabs->setCurrentIndex(StopsTab);
    // The new stop alone is chosen, whatever keys are held: the rows chosen
    // before moved down with the insertion and must not be deleted with it.
    m_stopsView->selectionModel()->setCurrentIndex(m_stopsModel->index(before, StopsTableModel::kNameColumn),
                                                   QItemSelectionModel::ClearAndSelect);
    m_stopsView->setFocus();
}

void EditorWindow::removeStops()
{
    QList<int> rows;
    for (const QModelIndex &i : m_stopsView->selectionModel()->selectedIndexes())
        rows << i.row();
    if (rows.isEmpty() && m_stopsView->currentIndex().isValid())
        rows << m_stopsView->currentIndex().row();
    if (rows.isEmpty())
        return;
    // Selected cells may repeat a row and come in any order, so only the lowest and highest row
    // are taken: cells in rows 3, 2, 3 and 4 remove stops 2 to 4 in one call.
    const int first = *std::min_element(rows.begin(), rows.end());
    const int last = *std::max_element(rows.begin(), rows.end());
    m_document->removeStops(first, last);
    // The cursor goes to the stop that moved up into the gap, or to the last one when the end was
    // removed: taking 3 and 4 out of 5 stops leaves 3, and min(3, 2) selects row 2. With no stops
    // left there is no row to select.
    if (m_document->stopCount() > 0)
        m_stopsView->setCurrentIndex(
            m_stopsModel->index(std::min(first, m_document->stopCount() - 1), StopsTableModel::kNameColumn));
}

void EditorWindow::moveStop(int delta)
{
    const QModelIndex current = m_stopsView->currentIndex();
    if (!current.isValid())
        return;
    // delta is -1 or +1 from the two actions. The first stop cannot go up nor the last one down;
    // the key then does nothing.
    const int to = current.row() + delta;
    if (to < 0 || to >= m_document->stopCount() || !m_document->moveStop(current.row(), delta))
        return;
    // The cursor follows the stop in the same column, so pressing the key again carries the same
    // stop on.
    m_stopsView->setCurrentIndex(m_stopsModel->index(to, current.column()));
}

void EditorWindow::showExtraColumns(bool on)
{
    for (int column = StopsTableModel::kFirstExtraColumn; column < StopsTableModel::kFirstLanguageColumn; ++column) {
        const int i = StopsTableModel::dataIndexOfColumn(column);
        // Columns with a name of their own stay visible whatever the tick says. No options are
        // passed, so these are the conventional ones: Data 41, 42, 148 and 150.
        m_stopsView->setColumnHidden(column, !on && !isNamedColumn(i));
    }
    const bool languages = m_languageColumns && m_languageColumns->isChecked();
    for (int column = StopsTableModel::kFirstLanguageColumn; column < m_stopsModel->columnCount(); ++column)
        m_stopsView->setColumnHidden(column, !languages);
}

void EditorWindow::romaniseEnglishNames()
{
    const int made = m_document->romaniseEnglishNames();
    // Brings the language columns into view, so that the names just made can be seen; this happens
    // also when none could be made.
    if (m_languageColumns)
        m_languageColumns->setChecked(true);
    statusBar()->showMessage(made > 0 ? QStringLiteral("英語名を %1 件、読みから作りました。").arg(made)
                                      : QStringLiteral("読みから作れる英語名はありませんでした。"),
                             5000);
}

// Passes the request to the document method for its kind and returns whether the table was filled.
// On false the error has been shown already, so callers just stop.
bool EditorWindow::fill(const FillRequest &request)
{
    QString error;
    bool done = false;
    switch (request.kind) {
    case FillRequest::Kind::Flat:
        done = m_document->fillUniform(request.flatFare, &error);
        break;
    case FillRequest::Kind::Sections:
        // Boundaries in the request go first, as they bring new sections with them. Without them
        // the sections stored with the stops are used, and only a route that has none falls to
        // fillBySections.
        if (request.setsBoundaries)
            done = m_document->fillBySectionBoundaries(request.boundaries, request.sectionFares, &error);
        else if (hasFareSections(m_document->content().stops))
            done = m_document->fillByStopStretches(request.sectionFares, &error);
        else
            done = m_document->fillBySections(request.sectionFares, &error);
        break;
    case FillRequest::Kind::Distance:
        done = m_document->fillByDistance(request.bands, &error);
        break;
    }
    if (!done)
        showError(QStringLiteral("運賃の一括入力"), error);
    return done;
}

void EditorWindow::openFillTool()
{
    FillToolDialog dialog(this);
    // The memory of the scales is kept beside the recent files.
    FillMemory memory(m_recent ? QFileInfo(m_recent->storePath()).path() : QString());
    // Looked up by the route's path; a route with nothing remembered starts from the dialog's own
    // defaults.
    FillRequest start = memory.remembered(m_document->farePath()).value_or(dialog.request());
    // The route's own fare sections, to be seen and changed.
    start.setsBoundaries = hasFareSections(m_document->content().stops);
    // Overwrites whatever boundaries were remembered: the stops may have been edited since, and
    // the dialog has to show the sections as they are now.
    start.boundaries = start.setsBoundaries ? boundariesOf(m_document->content().stops) : std::vector<int>{};
    dialog.setRequest(start);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FillRequest request = dialog.request();
    if (!fill(request))
        return;
    // Remembered only after the fill worked, so a scale that was refused does not come back as the
    // next suggestion.
    memory.remember(m_document->farePath(), request);
    m_tabs->setCurrentIndex(FaresTab);
}

// ---- checks -------------------------------------------------------------

void EditorWindow::scheduleChecks()
{
    // Many signals come with one edit: the checks run once, when they are over.
    if (m_checksPending)
        return;
    m_checksPending = true;
    // A zero timer fires once control is back in the event loop, after the signals of the running
    // edit. The flag is cleared before the checks run, so a change made from then on can schedule
    // a new run.
    QTimer::singleShot(0, this, [this] {
        m_checksPending = false;
        runChecks();
    });
}

void EditorWindow::runChecks()
{
    // The fonts are looked up once: the checks run at every edit.
    if (!m_panelFonts)
        m_panelFonts = std::make_unique<PanelFonts>(
            PanelFonts::ofSystem([](const QString &language) { return widgets::languageFamily(language); }));
    // The fonts were looked up at the first run and are kept for the life of the window, so a font
    // installed meanwhile does not count until the editor is started again.
    m_checks->setFindings(checkRoute(m_document->content(), *m_panelFonts));
}

// Row and column mean different things in each tab: a stop and a field, a fare row and a stop, or
// a record. Each case turns them into an index of its own model and brings its tab up; the common
// end then moves the cursor.
void EditorWindow::jumpTo(EditorTab tab, int row, int column)
{
    SheetView *view = nullptr;
    QModelIndex index;
    switch (tab) {
    case EditorTab::Stops: {
        const int shown = StopsTableModel::columnOfField(column);
        if (shown < 0) {
            // A fare of the stop: its cell of the fare table.
            const int dataIndex = dataIndexOfField(column);
            // The axes change places here: the stop was the row of the finding and becomes the
            // column of the fare table, while the fare's data index gives the row. The second call
            // takes the Fares case and goes no deeper.
            if (dataIndex >= 1 && dataIndex <= kTriangleRows)
                return jumpTo(EditorTab::Fares, rowOfDataIndex(dataIndex), row);
            index = m_stopsModel->index(row, StopsTableModel::kNameColumn);
        } else {
            // A hidden column cannot take the cursor in view, so it is shown by ticking its menu
            // action. Unhiding it directly would leave the menu at odds with the table.
            if (m_stopsView->isColumnHidden(shown))
                (shown >= StopsTableModel::kFirstLanguageColumn ? m_languageColumns : m_extraColumns)->setChecked(true);
            index = m_stopsModel->index(row, shown);
        }
        view = m_stopsView;
        m_tabs->setCurrentIndex(StopsTab);
        break;
    }
    case EditorTab::Fares:
        view = m_faresView;
        index = m_faresModel->index(row, column);
        m_tabs->setCurrentIndex(FaresTab);
        break;
    case EditorTab::Announcements:
        view = m_announcementsView;
        index = m_announcementsModel->index(row, AnnouncementsModel::TextColumn);
        m_tabs->setCurrentIndex(AnnouncementsTab);
        break;
    }
    // A finding may point at a row that no longer exists, if its line is used before the checks
    // have run again; the cursor then stays where it was.
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    view->setFocus();
}

// ---- 試聴 and the simulator ---------------------------------------------

void EditorWindow::listen()
{
    if (m_document->announcementCount() == 0 || !m_speech)
        return;
    int record = selectedStop();
    // In the announcement tab the current row is the record itself, which may be a notice that
    // shares its stop with another record.
    if (m_tabs->currentIndex() == AnnouncementsTab && m_announcementsView->currentIndex().isValid())
        record = m_announcementsView->currentIndex().row();
    // selectedStop gives -1 for a route without stops, and there may be fewer records than stops:
    // with 10 records a 12 becomes 9. The return above makes sure that there is at least one.
    record = std::clamp(record, 0, m_document->announcementCount() - 1);
    QString why;
    if (m_speech->speak(m_document->announcementText(record), m_document->englishText(record), &why))
        statusBar()->showMessage(QStringLiteral("試聴：%1").arg(m_document->announcementText(record)));
    else
        statusBar()->showMessage(why);
}

void EditorWindow::tryInSimulator()
{
    tryInSimulatorFrom(0);
}

void EditorWindow::tryFromSelectedStop()
{
    // -1, for a route without stops, becomes 0, the same start as tryInSimulator.
    tryInSimulatorFrom(std::max(0, selectedStop()));
}

// The simulator is started with a folder and a route number, so what is in the editor has to be on
// disk first. A clean route is launched as it is, one without a file is saved like any other, and
// a changed one is saved in place or, where that fails, written to a temporary folder.
void EditorWindow::tryInSimulatorFrom(int stop)
{
    if (m_document->hasFile() && m_document->isClean()) {
        launchSimulator(m_document->folder(), m_document->routeNumber(), stop);
        return;
    }
    if (!m_document->hasFile()) {
        // Folder and number are read after the save, which is what gives the document its file.
        if (save())
            launchSimulator(m_document->folder(), m_document->routeNumber(), stop);
        return;
    }
    QString why;
    // Passing why keeps saveTo from showing the write error, because a copy is tried first; it is
    // told below only if the copy fails too.
    if (saveTo(m_document->folder(), m_document->routeNumber().toInt(), &why)) {
        launchSimulator(m_document->folder(), m_document->routeNumber(), stop);
        return;
    }
    if (why.isEmpty())
        return; // the user chose not to save
    // Not writable in place (an installed sample, say): ride a copy.
    auto copy = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("yoruka-editor-XXXXXX")));
    QString error;
    if (!copy->isValid() || !m_document->saveCopy(copy->path(), m_document->routeNumber(), &error)) {
        // An empty error means that the copy was not even begun, as the temporary folder could not
        // be made; the folder's own error is given then.
        showError(QStringLiteral("シミュレータで試す"), QStringLiteral("%1\n一時フォルダーにも書けません。%2")
                                                            .arg(why, error.isEmpty() ? copy->errorString() : error));
        return;
    }
    const QString folder = copy->path();
    // QTemporaryDir deletes its folder when it is destroyed, while the simulator still needs the
    // files, so the copies are kept by the window. The path was taken before, as the pointer is
    // empty after the move.
    m_trialCopies.push_back(std::move(copy));
    // Set after the launch, so that it replaces the message launchSimulator leaves in the status
    // bar.
    if (launchSimulator(folder, m_document->routeNumber(), stop))
        statusBar()->showMessage(QStringLiteral("この場所には保存できないため、一時フォルダー %1 の写しで試しています")
                                     .arg(QDir::toNativeSeparators(folder)));
}

// Sections count from 1, stops from 0. With 10 stops, stop 3 starts section 4, but the last stop,
// 9, would give 10 and is held at 9. With one stop or none the section is 1. The tape position is
// looked up for the stop the section came out at, so both start at the same place.
bool EditorWindow::launchSimulator(const QString &folder, const QString &route, int stop)
{
    // A section needs a later stop to go to; the tape goes with the display.
    const int section = std::clamp(stop + 1, 1, std::max(1, m_document->stopCount() - 1));
    const int tape = tapePositionAtStop(m_document->content(), section - 1);
    QString error;
    // The hook, when set, stands in for the launcher with the same arguments, so no process need
    // be started.
    const bool started = m_launchHook ? m_launchHook(folder, route.toInt(), section, tape, &error)
                                      : m_launcher->launch(folder, route.toInt(), section, tape, &error);
    if (!started) {
        showError(QStringLiteral("シミュレータで試す"), error);
        return false;
    }
    // A tape position of 0 is left out of the message.
    statusBar()->showMessage(
        tape > 0 ? QStringLiteral("ヨルカを系統 %1、区間 %2、放送 %3 で起動しました").arg(route).arg(section).arg(tape)
                 : QStringLiteral("ヨルカを系統 %1、区間 %2 で起動しました").arg(route).arg(section));
    return true;
}

} // namespace yoruka::editor
