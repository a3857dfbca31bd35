#pragma once
// "GTFSから取り込む": a feed (zip or folder) read with the GTFS library, its
// routes with their trip patterns in a tree, one row per pattern with the
// facts and the number yoruka-data gtfs-list gives it; a pattern that cannot
// be imported is shown with its reason and cannot be chosen. Under the tree,
// what the feed's faults left out (file, line, what was not used). The
// pattern chosen is imported into the open route.

#include "gtfs/TripPatterns.h"
#include "tools/editor/GtfsChoice.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace yoruka::editor {

class GtfsImportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GtfsImportDialog(QWidget *parent = nullptr);

    // Reads the feed and lists it; false with the reason shown in the dialog.
    bool loadFeed(const QString &path);

    // The 系統 of the open route, which the chosen pattern becomes: the
    // status then names the pattern as the import summary does. 0: none yet.
    void setRouteNumber(int number);

    const GtfsFeed &feed() const { return m_feed; }
    // The pattern chosen in the tree, if any.
    std::optional<gtfs::TripPattern> chosenPattern() const;
    QString feedPath() const;

    QTreeWidget *tree() const { return m_tree; }
    QListWidget *warningList() const { return m_warnings; }
    QLabel *status() const { return m_status; }

    // The columns of a pattern's row.
    enum Column {
        NumberColumn,
        DirectionColumn,
        EndsColumn,
        StopsColumn,
        TripsColumn,
        FaresMissingColumn,
        NoteColumn,
        ColumnCount
    };

private:
    void browse();
    void updateOk();
    void showWarnings(const QStringList &warnings);
    const GtfsPatternEntry *chosenEntry() const;

    QLineEdit *m_path = nullptr;
    QLabel *m_status = nullptr;
    QTreeWidget *m_tree = nullptr;
    QToolButton *m_warningsToggle = nullptr;
    QListWidget *m_warnings = nullptr;
    QPushButton *m_ok = nullptr;
    QString m_summary; // the feed's counts, once it is read
    int m_routeNumber = 0;
    GtfsFeed m_feed;
    std::vector<GtfsPatternEntry> m_patterns;
};

} // namespace yoruka::editor
