#pragma once
// The route being edited, as one document: its stops, the fare triangle over
// them, the announcement records and the destination signs, with every edit made through the
// document's undo stack. The editor's item models and the preview read it
// and follow its signals; none of them change it but through these calls.
//
// Coordinates: stops and records are 0-based; stop fields are StopField
// (dataField(i) for Data i); triangle cells are QPoint/QRect with x = stop
// (the column) and y = triangle row (ticket - 1), see FareTriangle.h.

#include "board/FareCsv.h"
#include "gtfs/TripPatterns.h"
#include "tools/editor/FareFill.h"
#include "tools/editor/FareRows.h"
#include "tools/editor/FareTriangle.h"
#include "tools/editor/RouteContent.h"
#include "tools/editor/RouteFiles.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUndoStack>
#include <QVariant>

#include <optional>
#include <vector>

namespace yoruka::editor {

class GtfsFeed;

class RouteDocument : public QObject
{
    Q_OBJECT
public:
    explicit RouteDocument(QObject *parent = nullptr);
    ~RouteDocument() override;

    // ---- reading -------------------------------------------------------
    const RouteContent &content() const { return m_content; }
    int stopCount() const { return int(m_content.stops.size()); }
    const Stop &stop(int index) const { return m_content.stops[std::size_t(index)]; }
    // Name, reading and the names in other languages (languageField(i)) as
    // QString, ticket number and Data as int; invalid outside the stops or
    // fields.
    QVariant stopField(int stop, int field) const;
    // Data(row + 1) of the stop.
    std::int16_t fare(int row, int stop) const;
    // The cell is issued (a stop before it issues the row's ticket).
    bool isIssued(int row, int stop) const { return m_issued.issued(row, stop); }
    const IssuedTickets &issuedTickets() const { return m_issued; }
    // Kilometre post of the stop in tenths of a km (Data(kKilometreColumn)).
    std::int16_t kilometreTenths(int stop) const;

    int announcementCount() const { return int(m_content.announcements.size()); }
    const Announcement &announcement(int index) const { return m_content.announcements[std::size_t(index)]; }
    // The text the record speaks (generated while it follows the reading).
    QString announcementText(int index) const;
    QString destination() const { return m_content.destination; }
    // The English announcement the record speaks after the Japanese one
    // (RouteContent.h): given, else made; empty for none.
    QString englishText(int index) const;
    // True while the record's English is the one made from its Japanese text.
    bool englishIsMade(int index) const;
    QString destinationReading() const { return m_content.destinationReading; }
    // The route's destination signs: its own, else the ones made from its
    // number and last stop (RouteContent.h).
    signs::SignContents signContents() const;
    bool hasOwnSigns() const { return m_content.signs.has_value(); }

    // ---- file ----------------------------------------------------------
    // An empty document: no stops, no records, no file, the undo stack cleared.
    void newDocument();
    // Opens a fare data file and its announcement file (RouteFiles.h). On
    // success the document is replaced and the undo stack cleared; it is clean
    // unless the announcement file was missing (the generated records are not
    // on disk yet). On failure the document is untouched.
    // An announcement file that cannot be read through refuses the route, or
    // (`broken`) gives the records that could be read or the defaults, with
    // what is wrong in *problem; the document is then not clean.
    bool open(const QString &farePath, QString *error = nullptr,
              BrokenAnnouncements broken = BrokenAnnouncements::Refuse, QString *problem = nullptr);
    // Saves to the current folder and route number; false without one.
    bool save(QString *error = nullptr);
    // Saves to another folder / route number, which become the current ones.
    bool saveAs(const QString &folder, const QString &routeNumber, QString *error = nullptr);
    // Writes the route's two files into another folder, the document's own
    // file and saved state staying as they are.
    bool saveCopy(const QString &folder, const QString &routeNumber, QString *error = nullptr) const;
    bool hasFile() const { return !m_routeNumber.isEmpty(); }
    QString folder() const { return m_folder; }
    QString routeNumber() const { return m_routeNumber; }
    // The fare data file the document saves to (empty without one).
    QString farePath() const;

    // ---- undo and the saved state -------------------------------------
    QUndoStack *undoStack() { return &m_undo; }
    // True while the document is what was last opened or saved.
    bool isClean() const { return m_undo.isClean(); }

    // ---- stops (each one undoable step) --------------------------------
    // Sets one field: name, reading and the names in other languages take
    // text (a line end becomes a blank; a name in another language is kept
    // without blanks at its ends, typed: not generated, and empty takes it
    // away), ticket number and Data take an int -32768..32767 (or text that
    // parses as one). false and a Japanese message for a value refused.
    // Consecutive sets of the same field of the same stop merge into one
    // step (typing into a cell).
    bool setStopField(int stop, int field, const QVariant &value, QString *error = nullptr);
    // The names of stops 0..names.size() - 1 (a line end becomes a blank),
    // one step; names past the last stop are left out.
    void setStopNames(const QStringList &names);
    // Inserts `count` empty stops before `before` (stopCount() appends), and
    // a default record each at the same place when the records reach that
    // far. false when it would give more than 301 stops.
    // Insert, remove and move are one step each and keep the tickets
    // numbered (renumberTickets) when they were numbered before; among the
    // operator's own tickets a new stop issues none (0). A stop is a row and
    // a column of the triangle: both come, go and move with it, and every
    // other fare stays with its pair of stops.
    bool insertStops(int before, int count = 1);
    // Removes stops first..last, and their records.
    bool removeStops(int first, int last);
    // Moves a stop one place up (-1) or down (+1), its record with it.
    bool moveStop(int stop, int delta);
    // Stop k issues ticket k, stops from 40 on ticket 40.
    void renumberTickets();

    // ---- the fare triangle (each one undoable step) --------------------
    // One cell; text through parseFare. Merges like setStopField.
    bool setFare(int row, int stop, const QString &text, QString *error = nullptr);
    // The cells of the rectangle (clipped to the triangle).
    FareBlock fareBlock(const QRect &cells) const;
    QString copyFares(const QRect &cells) const { return fareBlockToText(fareBlock(cells)); }
    // Pastes a block with its top left at `at`; what falls outside the
    // triangle is left out (false when nothing is left). A block of one cell pasted over a selection
    // larger than it fills the selection (give the selection as `target`).
    bool pasteFares(const QPoint &at, const FareBlock &block, const QRect &target = {});
    bool pasteFares(const QPoint &at, const QString &text, QString *error = nullptr, const QRect &target = {});
    // Blanks (0) the cells.
    void clearFares(const QRect &cells);
    // Copies the top row of the rectangle into the rows below / the left
    // column into the columns to its right.
    void fillDown(const QRect &cells);
    void fillRight(const QRect &cells);

    // ---- fill tools (each one undoable step, FareFill.h) ---------------
    bool fillUniform(int fare, QString *error = nullptr);
    // 区間制: by the stops' fare sections (FareSections.h) when the route has
    // them, else each stretch between two stops a section (FareFill.h).
    bool fillBySections(const std::vector<int> &scale, QString *error = nullptr);
    // The fare sections set from their boundaries (the 1-based stops a new
    // section begins at), then 区間制 by them: one step; a refusal of either
    // changes nothing.
    bool fillBySectionBoundaries(const std::vector<int> &boundaries, const std::vector<int> &scale,
                                 QString *error = nullptr);
    bool setFareSectionBoundaries(const std::vector<int> &boundaries, QString *error = nullptr);
    // 区間制 with each stretch between two stops a section, the route's fare
    // sections taken away: one step.
    bool fillByStopStretches(const std::vector<int> &scale, QString *error = nullptr);
    bool fillByDistance(const std::vector<DistanceBand> &bands, QString *error = nullptr);

    // ---- announcements (each one undoable step) ------------------------
    // Hand-edited text: the record no longer follows the reading.
    // Consecutive sets of the same record's text merge.
    void setAnnouncementText(int index, const QString &text);
    void setAnnouncementFlags(int index, std::int16_t advanceFlag, std::int16_t soundFlag);
    // Makes the record follow its stop's reading again (its text generated).
    void followReading(int index);
    // The record's English announcement given (one line; an empty text: none
    // in English), or with nullopt made from the Japanese again. Consecutive
    // sets of the same record's English merge.
    void setEnglishText(int index, const std::optional<QString> &text);
    // Every record made anew from the readings, one per stop; the English
    // texts given stay with the records that remain.
    void regenerateAnnouncements();
    void setDestination(const QString &destination);
    // What the welcome says for the destination; empty: taken from the stops.
    void setDestinationReading(const QString &reading);

    // ---- destination signs (each one undoable step) ----------------------
    // Signs the signs file can hold become the route's own (saved with it
    // from then on); false, nothing changed and the reason otherwise. Sets
    // of the same `part` (what is typed into, >= 0; -1 for a step of its
    // own) merge. Inserting, removing and moving stops carries the changes
    // from a stop on with their stops (SignStops.h) in the same step.
    bool setSigns(const signs::SignContents &contents, int part = -1, QString *error = nullptr);

    // ---- names in other languages (board/StopNames) ---------------------
    // Stop fields languageField(i) read and set them (setStopField). One
    // step: each stop's English name made from its name and reading
    // (board/Romanisation), where it has none or a generated one; the number
    // of names made.
    int romaniseEnglishNames();

    // ---- import / export (an import is one undoable step) --------------
    // The route of a fare CSV (UTF-8 or code page 932) replaces the stops;
    // the records become the defaults.
    bool importCsv(const QString &path, QString *error = nullptr);
    bool exportCsv(const QString &path, board::CsvEncoding encoding, QString *error = nullptr) const;
    // A pattern of a feed replaces the document (readings included).
    bool importGtfs(const GtfsFeed &feed, const gtfs::TripPattern &pattern, QString *error = nullptr,
                    QStringList *warnings = nullptr);
    // A route imported from a feed (GtfsFeed::importPattern) replaces the document.
    void replaceWithGtfsRoute(const RouteContent &route);
    // Any content replaces the document as one step named `text`; a content
    // without signs of its own keeps the route's.
    void replaceContent(const RouteContent &content, const QString &text);

signals:
    // As QAbstractItemModel's begin/end pairs want them. A stop's columns
    // of the triangle come and go with it.
    void stopsAboutToBeInserted(int first, int last);
    void stopsInserted(int first, int last);
    void stopsAboutToBeRemoved(int first, int last);
    void stopsRemoved(int first, int last);
    // One stop from `from` to the adjacent place `to` (to = from ± 1).
    void stopAboutToBeMoved(int from, int to);
    void stopMoved(int from, int to);
    // Fields firstField..lastField of stops firstStop..lastStop changed.
    void stopsChanged(int firstStop, int lastStop, int firstField, int lastField);
    // Triangle cells changed (values, or whether they are issued).
    void fareCellsChanged(const QRect &cells);
    // The number of records changed: read them all again.
    void announcementsAboutToBeReset();
    void announcementsReset();
    // Text or flags of records first..last changed (a name, reading or the
    // destination changes the texts of the records following the readings).
    void announcementsChanged(int first, int last);
    // Everything changed (new, open, an import, its undo).
    void documentAboutToBeReset();
    void documentReset();
    // The destination signs changed (not sent for a reset).
    void signsChanged();
    // Folder or route number changed.
    void fileChanged();
    // From the undo stack.
    void cleanChanged(bool clean);

private:
    // Only the undo commands change the document.
    template<typename Place>
    friend class SetValueCommand;
    friend class StopsCommand;
    friend class MoveStopCommand;

    // The places a SetValueCommand sets: current() reads the value there,
    // apply() writes it and sends the signals the item models need.
    struct StopFieldAt
    {
        int stop;
        int field;
        bool operator==(const StopFieldAt &) const = default;
    };
    struct LanguageNamesAt // a stop's names in other languages
    {
        int stop;
        int field; // the language typed into, for the models
        bool operator==(const LanguageNamesAt &) const = default;
    };
    struct FareCellsAt
    {
        QRect cells;
        bool operator==(const FareCellsAt &) const = default;
    };
    struct AnnouncementAt
    {
        int index;
        bool operator==(const AnnouncementAt &) const = default;
    };
    struct EveryName // each stop's name
    {
        bool operator==(const EveryName &) const = default;
    };
    struct EveryTicket // each stop's ticket number
    {
        bool operator==(const EveryTicket &) const = default;
    };
    struct EveryFare // Data(1..40) of each stop
    {
        bool operator==(const EveryFare &) const = default;
    };
    struct EveryAnnouncement
    {
        bool operator==(const EveryAnnouncement &) const = default;
    };
    struct EveryFareSection // Data(kFareSectionColumn) of each stop
    {
        bool operator==(const EveryFareSection &) const = default;
    };
    struct EveryLanguageName // each stop's names in other languages
    {
        bool operator==(const EveryLanguageName &) const = default;
    };
    struct Destination // its name, or its reading
    {
        bool reading = false;
        bool operator==(const Destination &) const = default;
    };
    struct SignsAt
    {
        int part; // what was typed into, for merging
        bool operator==(const SignsAt &) const = default;
    };
    struct WholeContent
    {
        bool operator==(const WholeContent &) const = default;
    };

    QVariant current(StopFieldAt place) const { return stopField(place.stop, place.field); }
    FareBlock current(FareCellsAt place) const { return fareBlock(place.cells); }
    std::vector<LanguageName> current(LanguageNamesAt place) const { return stop(place.stop).languageNames; }
    Announcement current(AnnouncementAt place) const { return announcement(place.index); }
    std::vector<QString> current(EveryName) const;
    std::vector<std::int16_t> current(EveryTicket) const;
    std::vector<FareCells> current(EveryFare) const;
    std::vector<Announcement> current(EveryAnnouncement) const { return m_content.announcements; }
    std::vector<std::int16_t> current(EveryFareSection) const;
    std::vector<std::vector<LanguageName>> current(EveryLanguageName) const;
    QString current(Destination place) const
    {
        return place.reading ? m_content.destinationReading : m_content.destination;
    }
    std::optional<signs::SignContents> current(SignsAt) const { return m_content.signs; }
    RouteContent current(WholeContent) const { return m_content; }

    void apply(StopFieldAt place, const QVariant &value);
    void apply(FareCellsAt place, const FareBlock &block);
    void apply(LanguageNamesAt place, const std::vector<LanguageName> &names);
    void apply(AnnouncementAt place, const Announcement &record);
    void apply(EveryName, const std::vector<QString> &names);
    void apply(EveryTicket, const std::vector<std::int16_t> &tickets);
    void apply(EveryFare, const std::vector<FareCells> &fares);
    void apply(EveryAnnouncement, const std::vector<Announcement> &records);
    void apply(EveryFareSection, const std::vector<std::int16_t> &sections);
    void apply(EveryLanguageName, const std::vector<std::vector<LanguageName>> &names);
    void apply(Destination place, const QString &text);
    void apply(SignsAt, const std::optional<signs::SignContents> &contents);
    void apply(WholeContent, const RouteContent &content);
    void applyInsert(int before, const std::vector<Stop> &stops, const std::vector<Announcement> &records,
                     int recordAt);
    void applyRemove(int first, int last, int recordFirst, int recordLast);
    void applyMove(int from, int to);

    // Pushes a SetValueCommand unless it would change nothing.
    template<typename Place, typename Value>
    void set(Place place, Value value, const QString &text, int mergeId = -1);
    void setCells(const QRect &cells, const FareBlock &block, const QString &text);
    // Copies the first row (down) or column of the cells over the others.
    void copyFirstLine(const QRect &cells, bool down, const QString &text);
    // A fill tool's fares as one step; false with the tool's refusal.
    bool fillWith(std::optional<std::vector<FareCells>> fares, const QString &text);
    // After the stop list changed: each triangle row goes with the stop that
    // issues its ticket (FareRows.h), and the tickets are numbered again when
    // they were numbered before.
    void keepFaresWithStops(const StopListChange &change, bool numbered);
    // The same for the signs' changes from a stop on, when the route has signs.
    void keepSignsWithStops(const std::vector<int> &wasStop);
    // After the stop list changed at its head: the first record is spoken at
    // the first stop, so it keeps the advance flag the first record had (the
    // welcome does not step the display); the record that left the first
    // place, now at `formerFirst` (-1: gone), takes `formerFirstFlag`.
    void keepFirstRecordFlag(std::int16_t firstFlag, int formerFirst, std::int16_t formerFirstFlag);
    void rebuildIssued();
    void announceFollowing();

    RouteContent m_content;
    IssuedTickets m_issued;
    QUndoStack m_undo;
    QString m_folder;
    QString m_routeNumber;
};

} // namespace yoruka::editor
