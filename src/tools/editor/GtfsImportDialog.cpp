/*
 * Lets the user read a GTFS feed and pick one of its trip patterns. loadFeed() reads into a
 * separate feed, then rebuilds the tree, the stored patterns and the warnings from it; a pattern's
 * row carries an index into the stored patterns. chosenEntry() turns the current row back into a
 * pattern through that index, and the OK button, the status text and chosenPattern() rest on its
 * answer. m_summary is empty until a feed has been listed, which tells updateOk() to leave the
 * status text alone.
 */
#include "tools/editor/GtfsImportDialog.h"

#include "companion/FileDialog.h"
#include "companion/JapaneseUi.h"
#include "tools/editor/FeedTaskProgress.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace yoruka::editor {

namespace {

// Holds a row's index into m_patterns, on column 0. Route rows and the placeholder for a route
// without patterns leave it unset.
constexpr int kPatternRole = Qt::UserRole + 1;

QString directionName(int direction)
{
    return direction == 0 ? QStringLiteral("往路") : direction == 1 ? QStringLiteral("復路") : QStringLiteral("—");
}

// A row the user sees but cannot choose: a route, or a pattern that cannot be imported.
void makeUnchoosable(QTreeWidgetItem &item)
{
    item.setFlags(item.flags() & ~Qt::ItemIsSelectable);
}

} // namespace

GtfsImportDialog::GtfsImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gtfsImportDialog"));
    setWindowTitle(QStringLiteral("GTFSから取り込む"));

    auto *pathLabel = new QLabel(QStringLiteral("フィード(&F)："), this);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("gtfsPath"));
    pathLabel->setBuddy(m_path);
    auto *browse = new QPushButton(QStringLiteral("参照(&B)..."), this);
    browse->setObjectName(QStringLiteral("gtfsBrowse"));
    auto *read = new QPushButton(QStringLiteral("読み込む(&L)"), this);
    read->setObjectName(QStringLiteral("gtfsRead"));
    connect(browse, &QPushButton::clicked, this, &GtfsImportDialog::browse);
    connect(read, &QPushButton::clicked, this, [this] { loadFeed(m_path->text()); });
    connect(m_path, &QLineEdit::returnPressed, this, [this] { loadFeed(m_path->text()); });

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("gtfsPatterns"));
    m_tree->setColumnCount(ColumnCount);
    // The labels must stay in the order of the Column enum, since rows are filled by position and
    // aligned by its values.
    m_tree->setHeaderLabels({QStringLiteral("路線・運行パターン"), QStringLiteral("方向"), QStringLiteral("区間"),
                             QStringLiteral("停留所"), QStringLiteral("便"), QStringLiteral("運賃なし"),
                             QStringLiteral("種別・行き先・取り込めない理由")});
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(NoteColumn, QHeaderView::Stretch);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &GtfsImportDialog::updateOk);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        // Double-clicking a route row makes no choice, so the dialog stays open.
        if (chosenPattern())
            accept();
    });

    m_warningsToggle = new QToolButton(this);
    m_warningsToggle->setObjectName(QStringLiteral("gtfsWarningsToggle"));
    m_warningsToggle->setCheckable(true);
    // Checked before the toggled signal is connected, because the handler uses m_warnings, which
    // does not exist yet.
    m_warningsToggle->setChecked(true);
    m_warningsToggle->setArrowType(Qt::DownArrow);
    m_warningsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_warningsToggle->setAutoRaise(true);
    m_warnings = new QListWidget(this);
    m_warnings->setObjectName(QStringLiteral("gtfsWarnings"));
    m_warnings->setWordWrap(true);
    connect(m_warningsToggle, &QToolButton::toggled, this, [this](bool shown) {
        m_warnings->setVisible(shown);
        m_warningsToggle->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    });
    // Hides both warning widgets until a feed has something to report.
    showWarnings({});

    m_status = new QLabel(QStringLiteral("GTFSフィード（zipファイルかフォルダー）を指定してください。"), this);
    m_status->setObjectName(QStringLiteral("gtfsStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    companion::setJapaneseButtonTexts(*buttons);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("取り込む"));
    m_ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    pathRow->addWidget(read);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_warningsToggle);
    layout->addWidget(m_warnings);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    resize(860, 560);
}

void GtfsImportDialog::browse()
{
    // The filter is a label and a pattern, each ended by a null character, with one more null
    // closing the list. It offers zip files; a folder can be typed into the path field.
    const QString file = companion::Nr3FileDlg(
        this, 0, QStringLiteral("GTFSフィード(*.zip)") + QChar(0) + QStringLiteral("*.zip") + QChar(0) + QChar(0),
        m_path->text(), QStringLiteral("GTFSフィードを開く"));
    if (file.isEmpty())
        return;
    m_path->setText(file);
    loadFeed(file);
}

bool GtfsImportDialog::loadFeed(const QString &path)
{
    // The listing shown stays until another feed is read in full: a read
    // cancelled or failed leaves the choice and the feed it came from.
    const QString shownPath = m_path->text();
    m_path->setText(path);
    GtfsFeed read;
    QString error;
    if (!readFeedShowingProgress(this, path, read, error)) {
        if (!m_summary.isEmpty())
            m_path->setText(shownPath);
        m_status->setText(QStringLiteral("読み込めませんでした：") + error);
        return false;
    }
    // Rows go together with the patterns they index, and the summary is emptied before updateOk(),
    // which then only disables the OK button and does not write the old feed's counts.
    m_tree->clear();
    m_patterns.clear();
    m_feed = std::move(read);
    m_summary.clear();
    showWarnings({});
    updateOk();
    const std::vector<GtfsRouteEntry> routes = m_feed.routes();
    int importable = 0;
    QTreeWidgetItem *first = nullptr;
    for (const GtfsRouteEntry &route : routes) {
        auto *routeItem = new QTreeWidgetItem(m_tree, {route.label});
        makeUnchoosable(*routeItem);
        // Spanning takes effect only on an item already in a tree, which the parent given to the
        // constructor ensures.
        routeItem->setFirstColumnSpanned(true);
        QFont bold = routeItem->font(0);
        bold.setBold(true);
        routeItem->setFont(0, bold);
        if (!route.refusal.isEmpty()) {
            // Both values go in through one arg() call, so a percent sign in the route's label is
            // not taken for a placeholder.
            routeItem->setText(0, QStringLiteral("%1　— 取り込めません：%2").arg(route.label, route.refusal));
            routeItem->setToolTip(0, route.refusal);
        }
        std::vector<GtfsPatternEntry> patterns = m_feed.patterns(route.route);
        if (patterns.empty()) {
            auto *none = new QTreeWidgetItem(routeItem, {QStringLiteral("（時刻のある便はありません）")});
            none->setFirstColumnSpanned(true);
            // With no flags the row is neither enabled nor selectable.
            none->setFlags(Qt::NoItemFlags);
        }
        // Not const, because the entry is moved into m_patterns at the end of the loop body. The
        // reference f points into it, so everything that reads f must come before that move.
        for (GtfsPatternEntry &entry : patterns) {
            const gtfs::PatternFacts &f = entry.facts;
            const QString note = entry.importable() ? f.label : QStringLiteral("取り込めません：") + f.refusal;
            auto *item = new QTreeWidgetItem(
                routeItem, {QStringLiteral("運行パターン %1").arg(f.number), directionName(f.pattern.direction), f.ends,
                            QString::number(f.pattern.stops.size()), QString::number(f.pattern.tripCount),
                            entry.importable() ? QString::number(f.faresMissing) : QString(), note});
            for (int c : {StopsColumn, TripsColumn, FaresMissingColumn})
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // The data tool's own line for the pattern, in the tools' language.
            const QString line = gtfs::patternListingLine(f);
            for (int c = 0; c < ColumnCount; ++c)
                item->setToolTip(c, entry.importable() ? line : line + u'\n' + note);
            // The size before the push_back below is the index this entry will get. If the first
            // route has two patterns, they get 0 and 1, and the next route's first pattern gets 2.
            item->setData(0, kPatternRole, qulonglong(m_patterns.size()));
            if (entry.importable()) {
                ++importable;
                if (!first)
                    first = item;
            } else {
                makeUnchoosable(*item);
                item->setDisabled(true);
            }
            m_patterns.push_back(std::move(entry));
        }
        routeItem->setExpanded(true);
    }
    showWarnings(m_feed.warnings());
    const QString counts = QStringLiteral("%1 系統、%2 の運行パターン").arg(routes.size()).arg(m_patterns.size());
    // With 5 patterns of which 4 can be imported, the second form reports 5 - 4 = 1 that cannot.
    m_summary = importable == int(m_patterns.size())
                    ? counts + QStringLiteral("。取り込むパターンを選んでください。")
                    : counts
                          + QStringLiteral("（うち %1 は取り込めません）。取り込むパターンを選んでください。")
                                .arg(int(m_patterns.size()) - importable);
    m_status->setText(m_summary);
    // Making the row current runs updateOk(), which enables the OK button and adds the chosen
    // pattern to the status. m_summary must therefore be set by now. If no pattern can be
    // imported, the plain summary stays.
    if (first)
        m_tree->setCurrentItem(first);
    m_tree->setFocus();
    return true;
}

void GtfsImportDialog::showWarnings(const QStringList &warnings)
{
    m_warnings->clear();
    m_warnings->addItems(warnings);
    m_warningsToggle->setText(
        QStringLiteral("警告 %1 件：フィードの誤りのため、次のものを使わずに読みました").arg(warnings.size()));
    m_warningsToggle->setVisible(!warnings.isEmpty());
    // As tall as its lines, up to five; more scroll.
    const int rows = std::min(int(warnings.size()), 5);
    int height = 2 * m_warnings->frameWidth();
    for (int i = 0; i < rows; ++i)
        height += m_warnings->sizeHintForRow(i);
    // Never lower than one line of text, even when the rows add up to less. Eight warnings give
    // the height of the first five rows.
    m_warnings->setFixedHeight(std::max(height, 2 * m_warnings->frameWidth() + m_warnings->fontMetrics().height()));
    // A list the user folded away stays folded when the next feed brings warnings.
    m_warnings->setVisible(!warnings.isEmpty() && m_warningsToggle->isChecked());
}

// The pointer is into m_patterns, so it holds only until the next successful loadFeed() clears
// them.
const GtfsPatternEntry *GtfsImportDialog::chosenEntry() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // An unset role would convert to 0 and pass for the first pattern, so it is ruled out before
    // the conversion.
    if (!item || !item->data(0, kPatternRole).isValid())
        return nullptr;
    const std::size_t i = item->data(0, kPatternRole).toULongLong();
    // A row that cannot be selected can still be the current one, so importability is checked here
    // too.
    if (i >= m_patterns.size() || !m_patterns[i].importable())
        return nullptr;
    return &m_patterns[i];
}

// Returns a copy that outlives a reload, but its route index counts into the feed it was listed
// from, so use it with feed() before another is read.
std::optional<gtfs::TripPattern> GtfsImportDialog::chosenPattern() const
{
    const GtfsPatternEntry *entry = chosenEntry();
    if (!entry)
        return std::nullopt;
    return entry->facts.pattern;
}

QString GtfsImportDialog::feedPath() const
{
    return m_path->text();
}

void GtfsImportDialog::updateOk()
{
    const GtfsPatternEntry *entry = chosenEntry();
    m_ok->setEnabled(entry != nullptr);
    // No feed is listed yet, or one is just being replaced: the text shown stays.
    if (m_summary.isEmpty())
        return;
    if (!entry) {
        m_status->setText(m_summary);
        return;
    }
    // The chosen pattern as yoruka-data lists it: as the route it becomes, or as gtfs-list does.
    m_status->setText(m_summary + QStringLiteral("\n選択中：")
                      + (m_routeNumber > 0 ? gtfs::importedPatternLine(m_routeNumber, entry->facts)
                                           : gtfs::patternListingLine(entry->facts)));
}

void GtfsImportDialog::setRouteNumber(int number)
{
    // Rewrites the status at once if a pattern is already chosen.
    m_routeNumber = number;
    updateOk();
}

} // namespace yoruka::editor
