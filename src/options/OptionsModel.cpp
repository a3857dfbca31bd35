/*
 * Keeps the option values in two arrays indexed by OptionId, one for numbers and one for texts.
 * The setters look up the option's row in kOptionTable and hand the value to assign, which stores
 * it and emits optionChanged only if it differs. The page numbers and plugin texts work the same
 * way with signals of their own, so setting an unchanged value causes no signal.
 */
#include "options/OptionsModel.h"

#include <QDate>

namespace yoruka::options {

using settings::ButtonGroup;
using settings::FieldKind;
using settings::kOptionTable;
using settings::optionRow;

OptionsModel::OptionsModel(QObject *parent) : QObject(parent)
{
    for (const settings::OptionRow &tableRow : kOptionTable)
        m_numbers[std::size_t(tableRow.id)] = tableRow.initial;
    // Written directly, so no signal is emitted; the other texts start empty.
    m_texts[std::size_t(OptionId::FixedTicketDate)] = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

void OptionsModel::assign(OptionId id, qint32 value)
{
    qint32 &field = m_numbers[std::size_t(id)];
    if (field == value)
        return;
    field = value;
    emit optionChanged(id);
}

void OptionsModel::assign(OptionId id, const QString &value)
{
    QString &field = m_texts[std::size_t(id)];
    if (field == value)
        return;
    field = value;
    emit optionChanged(id);
}

// Turning on an Option first clears the others of its group: with A on, set(B, true) signals A,
// then B, so listeners briefly see none set but not both. Turning one off selects no replacement.
void OptionsModel::set(OptionId id, bool on)
{
    const settings::OptionRow &tableRow = optionRow(id);
    Q_ASSERT(tableRow.kind == FieldKind::Check || tableRow.kind == FieldKind::Option);
    if (on && tableRow.kind == FieldKind::Option) {
        // The group's buttons are the table's neighbours of the same group.
        for (const settings::OptionRow &other : kOptionTable)
            if (other.group == tableRow.group && other.id != id)
                assign(other.id, 0);
    }
    assign(id, on ? 1 : 0);
}

bool OptionsModel::setChoice(OptionId id, int index)
{
    const settings::OptionRow &tableRow = optionRow(id);
    Q_ASSERT(tableRow.kind == FieldKind::Choice);
    // Besides the real entries, -1 is accepted: with 3 choices, -1 to 2 pass and 3 is refused,
    // leaving the old value.
    if (index < -1 || index >= tableRow.choices)
        return false;
    assign(id, index);
    return true;
}

void OptionsModel::setColour(OptionId id, quint32 bgr)
{
    Q_ASSERT(optionRow(id).kind == FieldKind::Colour);
    // Keeps the low 24 bits, so 0xFF0080FF is stored as 0x0080FF and the signed field cannot turn
    // negative.
    assign(id, qint32(bgr & 0xFFFFFF));
}

void OptionsModel::setText(OptionId id, const QString &text)
{
    const FieldKind kind = optionRow(id).kind;
    Q_ASSERT(settings::holdsText(kind));
    assign(id, kind == FieldKind::Date ? text : text.left(kLineEditMaxLength));
}

void OptionsModel::setCurrentPage(int page)
{
    if (page < 0 || page >= kPageCount || page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void OptionsModel::setSoundPage(int page)
{
    if (page < 0 || page >= kSoundPageCount || page == m_soundPage)
        return;
    m_soundPage = page;
    // Shares its signal with setCurrentPage, so a receiver cannot tell which of the two numbers
    // changed.
    emit pageChanged();
}

void OptionsModel::setPluginProperties(const QStringList &lines)
{
    if (lines == m_pluginProperties)
        return;
    m_pluginProperties = lines;
    emit pluginTextChanged();
}

void OptionsModel::setPluginComment(const QString &comment)
{
    if (comment == m_pluginComment)
        return;
    m_pluginComment = comment;
    emit pluginTextChanged();
}

QString OptionsModel::soundPath(int index) const
{
    const std::optional<OptionId> box = soundBoxOption(index);
    return box ? text(*box) : QString();
}

board::TicketDateMode OptionsModel::ticketDateMode() const
{
    // Without a selected button the ticket carries the fixed date.
    if (isSet(OptionId::TicketDateAtPrint))
        return board::TicketDateMode::SystemAtPrint;
    if (isSet(OptionId::TicketDateAtRouteSetting))
        return board::TicketDateMode::SystemAtRouteSetting;
    return board::TicketDateMode::Fixed;
}

std::optional<OptionId> soundBoxOption(int index)
{
    // The position is the box number, so the filler at 2 must stay: it keeps 3 at
    // PreAnnouncementSound and 10 at StepSoundFor3. The check below rejects 2 before the filler is
    // read.
    static constexpr std::array<OptionId, 11> boxes{
        OptionId::RouteSettingSound,
        OptionId::ResetSound,
        OptionId::RouteSettingSound, // box 2 is not there
        OptionId::PreAnnouncementSound,
        OptionId::PreAnnouncementSoundFor1,
        OptionId::PreAnnouncementSoundFor2,
        OptionId::PreAnnouncementSoundFor3,
        OptionId::StepSound,
        OptionId::StepSoundFor1,
        OptionId::StepSoundFor2,
        OptionId::StepSoundFor3,
    };
    if (index < 0 || index >= int(boxes.size()) || index == 2)
        return std::nullopt;
    return boxes[std::size_t(index)];
}

} // namespace yoruka::options
