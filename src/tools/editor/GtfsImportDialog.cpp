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
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yoruka::editor {

namespace {

constexpr int kPatternRole = Qt::UserRole + 1;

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
    m_tree->setHeaderLabels({QStringLiteral("系統・運行パターン"), QStringLiteral("停留所数"), QStringLiteral("便数")});
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setStretchLastSection(false);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &GtfsImportDialog::updateOk);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (chosenPattern())
            accept();
    });

    m_status = new QLabel(QStringLiteral("GTFSフィード（zipファイルかフォルダー）を指定してください。"), this);
    m_status->setObjectName(QStringLiteral("gtfsStatus"));
    m_status->setWordWrap(true);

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
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    resize(640, 480);
}

void GtfsImportDialog::browse()
{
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
    m_path->setText(path);
    m_tree->clear();
    m_patterns.clear();
    m_feed = {};
    updateOk();
    QString error;
    const bool loaded = readFeedShowingProgress(this, path, m_feed, error);
    if (!loaded) {
        m_status->setText(QStringLiteral("読み込めませんでした：") + error);
        return false;
    }
    const std::vector<GtfsRouteEntry> routes = m_feed.routes();
    for (const GtfsRouteEntry &route : routes) {
        auto *routeItem = new QTreeWidgetItem(m_tree, {route.label});
        routeItem->setFlags(routeItem->flags() & ~Qt::ItemIsSelectable);
        for (GtfsPatternEntry &entry : m_feed.patterns(route.route)) {
            auto *item = new QTreeWidgetItem(routeItem, {entry.label, QString::number(entry.pattern.stops.size()),
                                                         QString::number(entry.pattern.tripCount)});
            item->setData(0, kPatternRole, qulonglong(m_patterns.size()));
            m_patterns.push_back(std::move(entry));
        }
        routeItem->setExpanded(true);
    }
    m_status->setText(QStringLiteral("%1 系統、%2 の運行パターン。取り込むパターンを選んでください。")
                          .arg(routes.size())
                          .arg(m_patterns.size()));
    if (QTreeWidgetItem *first = m_tree->topLevelItemCount() > 0 ? m_tree->topLevelItem(0)->child(0) : nullptr)
        m_tree->setCurrentItem(first);
    m_tree->setFocus();
    return true;
}

std::optional<gtfs::TripPattern> GtfsImportDialog::chosenPattern() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!item || !item->data(0, kPatternRole).isValid())
        return std::nullopt;
    const std::size_t i = item->data(0, kPatternRole).toULongLong();
    if (i >= m_patterns.size())
        return std::nullopt;
    return m_patterns[i].pattern;
}

QString GtfsImportDialog::feedPath() const
{
    return m_path->text();
}

void GtfsImportDialog::updateOk()
{
    m_ok->setEnabled(chosenPattern().has_value());
}

} // namespace yoruka::editor
