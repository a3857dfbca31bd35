#pragma once
// "GTFSから取り込む": a feed (zip or folder) read with the GTFS library, its
// routes with their trip patterns in a tree; the pattern chosen is imported
// into the open route.

#include "gtfs/TripPatterns.h"
#include "tools/editor/GtfsChoice.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace yoruka::editor {

class GtfsImportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GtfsImportDialog(QWidget *parent = nullptr);

    // Reads the feed and lists it; false with the reason shown in the dialog.
    bool loadFeed(const QString &path);

    const GtfsFeed &feed() const { return m_feed; }
    // The pattern chosen in the tree, if any.
    std::optional<gtfs::TripPattern> chosenPattern() const;
    QString feedPath() const;

    QTreeWidget *tree() const { return m_tree; }

private:
    void browse();
    void updateOk();

    QLineEdit *m_path = nullptr;
    QLabel *m_status = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_ok = nullptr;
    GtfsFeed m_feed;
    std::vector<GtfsPatternEntry> m_patterns;
};

} // namespace yoruka::editor
