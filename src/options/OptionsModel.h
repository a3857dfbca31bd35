#pragma once
// The options themselves, without a widget: one value per row of the option
// table, starting as the table says, read and written by the option's id.
// Logic reads them through board::OptionSource at the moment of use, the
// settings transfer and the options dialog through the accessors; the
// dialog's controls are a view of them and write every change straight back.
// optionChanged(id) follows every change of an option, from whichever side
// it comes.

#include "board/OptionSource.h"
#include "settings/OptionTable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace yoruka::options {

using settings::OptionId;

// What a line edit keeps of a text it is given.
inline constexpr int kLineEditMaxLength = 32767;

class OptionsModel : public QObject, public board::OptionSource
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;
    static constexpr int kSoundPageCount = 2; // 0: before announcements, 1: stepping

    explicit OptionsModel(QObject *parent = nullptr);

    // Check boxes and option buttons: checked or selected. Selecting an
    // option button clears the others of its exclusive group; clearing a
    // selected one leaves its group with none (as the settings file may ask).
    bool isSet(OptionId id) const { return m_numbers[std::size_t(id)] != 0; }
    void set(OptionId id, bool on);
    // Lists: 0-based choice, -1 none; false, and nothing changed, for a
    // choice outside the list.
    int choice(OptionId id) const { return m_numbers[std::size_t(id)]; }
    bool setChoice(OptionId id, int index);
    // Colours, 0x00BBGGRR; the high byte is dropped.
    quint32 colour(OptionId id) const { return quint32(m_numbers[std::size_t(id)]); }
    void setColour(OptionId id, quint32 bgr);
    // Texts keep what a line edit keeps; the fixed date is kept whole.
    QString text(OptionId id) const { return m_texts[std::size_t(id)]; }
    void setText(OptionId id, const QString &text);

    // The page shown and the sound sub-page in front; nothing for one that is not there.
    int currentPage() const { return m_page; }
    void setCurrentPage(int page);
    int soundPage() const { return m_soundPage; }
    void setSoundPage(int page);

    // What the ticket page shows of the loaded plugin: its properties and comment.
    QStringList pluginProperties() const { return m_pluginProperties; }
    void setPluginProperties(const QStringList &lines);
    QString pluginComment() const { return m_pluginComment; }
    void setPluginComment(const QString &comment);

    // The custom-colour table of the colour picker, kept for the settings file.
    std::array<quint32, 17> &customColours() { return m_customColours; }
    const std::array<quint32, 17> &customColours() const { return m_customColours; }

    // board::OptionSource
    QString fareDataFolder() const override { return text(OptionId::FareDataFolder); }
    QString announcementFolder() const override { return text(OptionId::AnnouncementFolder); }
    QString soundPath(int index) const override;
    bool stepSoundAlways() const override { return isSet(OptionId::StepSoundAlwaysTheSame); }
    int stepSoundColumn() const override { return choice(OptionId::StepSoundColumn) + 1; }
    bool stepSoundSynchronous() const override { return isSet(OptionId::StepSoundSynchronous); }
    bool preAnnouncementAlways() const override { return isSet(OptionId::PreAnnouncementSoundAlwaysTheSame); }
    bool preAnnouncementSynchronous() const override { return isSet(OptionId::PreAnnouncementSynchronous); }
    board::InfoDigit positionDigit() const override { return digit(OptionId::PositionShown, OptionId::PositionCell); }
    bool positionFromZero() const override { return isSet(OptionId::PositionFromZero); }
    board::InfoDigit ticketNumberDigit() const override
    {
        return digit(OptionId::TicketNumberShown, OptionId::TicketNumberCell);
    }
    board::InfoDigit routeNumberDigit() const override
    {
        return digit(OptionId::RouteNumberShown, OptionId::RouteNumberCell);
    }
    board::InfoDigit dataValueDigit() const override
    {
        return digit(OptionId::DataValueShown, OptionId::DataValueCell);
    }
    int dataValueColumn() const override { return choice(OptionId::DataValueColumn) + 1; }
    int tsugiwaChoice() const override { return choice(OptionId::PrefixMode); }
    bool ticketPreviewUsed() const override { return isSet(OptionId::TicketPreviewUsed); }
    QString ticketPluginPath() const override { return text(OptionId::TicketPlugin); }
    board::TicketDateMode ticketDateMode() const override;
    QString fixedTicketDate() const override { return text(OptionId::FixedTicketDate); }

signals:
    void optionChanged(yoruka::settings::OptionId id);
    void pageChanged();       // the page or the sound sub-page
    void pluginTextChanged(); // the plugin's properties or comment

private:
    board::InfoDigit digit(OptionId shown, OptionId cell) const { return {isSet(shown), choice(cell)}; }
    void assign(OptionId id, qint32 value);
    void assign(OptionId id, const QString &value);

    std::array<qint32, settings::kOptionCount> m_numbers{};
    std::array<QString, settings::kOptionCount> m_texts;
    int m_page = 0;
    int m_soundPage = 1;
    QStringList m_pluginProperties;
    QString m_pluginComment;
    std::array<quint32, 17> m_customColours{};
};

// The option of the sound box the logic names by number: 0 route setting,
// 1 reset, 3..6 before announcements, 7..10 stepping; none for 2 and past the boxes.
std::optional<OptionId> soundBoxOption(int index);

} // namespace yoruka::options
