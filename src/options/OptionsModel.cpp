/*
 * Keeps the option values and tells listeners when one changes. A setter first brings its input
 * into the stored form (text cut, colour masked, choice checked, button group worked out) and then
 * hands it to assign, the one place here that writes a field and emits changed(). Setting a value
 * that is already there is silent.
 */
#include "options/OptionsModel.h"

#include "options/OptionLists.h"

#include <stdexcept>

namespace yoruka::options {

namespace {

QString lineEditText(const QString &text)
{
    return text.left(kLineEditMaxLength);
}

// Guards the plain [] access in the sound accessors: it refuses indexes outside 0 to 10 and the
// unused box 2.
bool soundBox(int i)
{
    return i >= 0 && i < OptionsModel::kSoundCount && i != OptionsModel::kUnusedSound;
}

// The buttons of `buttons` after selecting or clearing button i.
template<std::size_t N, std::size_t G, std::size_t K>
std::array<bool, N> grouped(std::array<bool, N> buttons, const std::array<std::array<int, G>, K> &groups, int i,
                            bool selected)
{
    // Works on the by-value copy, so the field still holds its old state when assign compares the
    // two, and a change of several buttons gives one signal. With Option2 at true, false, true,
    // false, selecting 1 gives false, true, true, false.
    setGroupedOption(buttons, groups, i, selected);
    return buttons;
}

} // namespace

OptionsModel::OptionsModel(QObject *parent) : QObject(parent) {}

template<class T>
void OptionsModel::assign(T &field, const T &value)
{
    // Ends the round trip when a view writes back the value it has just been given.
    if (field == value)
        return;
    field = value;
    // Emitted after the write, so a directly connected slot already reads the new value.
    emit changed();
}

bool OptionsModel::assignChoice(int &field, int index, int count)
{
    // The check runs on a copy, because setListChoice would write the field without a signal. With
    // a count of 5, choices -1 to 4 pass; choosing the current one again returns true but emits
    // nothing.
    int choice = field;
    if (!setListChoice(choice, index, count))
        return false;
    assign(field, choice);
    return true;
}

void OptionsModel::setOption1(int page)
{
    // Pages outside 0 to 5 are ignored, whereas a wrong Option5 index throws.
    if (page >= 0 && page < kPageCount)
        assign(m_values.page, page);
}

bool OptionsModel::Option5(int i) const
{
    // The two buttons are kept as one page number, so there is no array whose at() would check the
    // index.
    if (i < 0 || i > 1)
        throw std::out_of_range("Option5 index");
    return m_values.soundPage == i;
}

void OptionsModel::setOption5(int i)
{
    if (i < 0 || i > 1)
        throw std::out_of_range("Option5 index");
    assign(m_values.soundPage, i);
}

void OptionsModel::setText2(int i, const QString &text)
{
    // at() throws on a bad index before anything is changed.
    assign(m_values.Text2.at(std::size_t(i)), lineEditText(text));
}

void OptionsModel::setCheck1(bool checked)
{
    assign(m_values.Check1, checked);
}

void OptionsModel::setCommand5Color(int i, quint32 bgr)
{
    // Masking before the comparison means that 0xFF112233 equals a stored 0x112233 and is no
    // change.
    assign(m_values.Command5.at(std::size_t(i)), bgr & 0xFFFFFF);
}

bool OptionsModel::setCombo2(int index)
{
    // The limit comes from the list itself: twelve styles allow -1 to 11.
    return assignChoice(m_values.Combo2, index, int(ticketStyleEntries().size()));
}

void OptionsModel::setCheck2(bool checked)
{
    assign(m_values.Check2, checked);
}

void OptionsModel::setOption3(int i, bool selected)
{
    // Selecting 1 clears only 0, its partner in the pair; the other three pairs keep their state.
    assign(m_values.Option3, grouped(m_values.Option3, kOption3Pairs, i, selected));
}

void OptionsModel::setTxtSelectPanel(int i, const QString &text)
{
    assign(m_values.txtSelectPanel.at(std::size_t(i)), lineEditText(text));
}

void OptionsModel::setCommand8Color(int i, quint32 bgr)
{
    assign(m_values.Command8.at(std::size_t(i)), bgr & 0xFFFFFF);
}

void OptionsModel::setCheck3(int i, bool checked)
{
    assign(m_values.Check3.at(std::size_t(i)), checked);
}

bool OptionsModel::setCombo4(int i, int index)
{
    int &field = m_values.Combo4.at(std::size_t(i));
    // Box 4 chooses a data column out of 150, the others a cell out of 40.
    return assignChoice(field, index, i == 4 ? kColumnListSize : kCellListSize);
}

void OptionsModel::setCommand9Color(int i, quint32 bgr)
{
    assign(m_values.Command9.at(std::size_t(i)), bgr & 0xFFFFFF);
}

bool OptionsModel::setCombo3(int index)
{
    return assignChoice(m_values.Combo3, index, int(chimeiFontEntries().size()));
}

void OptionsModel::setCheck4(bool checked)
{
    assign(m_values.Check4, checked);
}

bool OptionsModel::setCombo6(int index)
{
    return assignChoice(m_values.Combo6, index, int(tsugiwaModeEntries().size()));
}

bool OptionsModel::setCombo5(int index)
{
    return assignChoice(m_values.Combo5, index, int(tsugiwaFontEntries().size()));
}

void OptionsModel::setCheck5(bool checked)
{
    assign(m_values.Check5, checked);
}

QString OptionsModel::txtSelectSound(int i) const
{
    return soundBox(i) ? m_values.txtSelectSound[std::size_t(i)] : QString();
}

void OptionsModel::setTxtSelectSound(int i, const QString &text)
{
    if (soundBox(i))
        assign(m_values.txtSelectSound[std::size_t(i)], lineEditText(text));
}

void OptionsModel::setOption2(int i, bool selected)
{
    assign(m_values.Option2, grouped(m_values.Option2, kOption2Pairs, i, selected));
}

void OptionsModel::setOption6(int i, bool selected)
{
    // Both buttons form one group, so selecting either clears the other.
    assign(m_values.Option6, grouped(m_values.Option6, oneGroup<2>(), i, selected));
}

void OptionsModel::setOption7(int i, bool selected)
{
    assign(m_values.Option7, grouped(m_values.Option7, oneGroup<2>(), i, selected));
}

bool OptionsModel::setCombo1(int index)
{
    // The choice is 0-based; stepSoundColumn adds 1, so choice 0 is read as column 1.
    return assignChoice(m_values.Combo1, index, kColumnListSize);
}

void OptionsModel::setChkUseSeiriPrev(bool checked)
{
    assign(m_values.chkUseSeiriPrev, checked);
}

void OptionsModel::setTxtSeiriPlgDir(const QString &path)
{
    assign(m_values.txtSeiriPlgDir, lineEditText(path));
}

void OptionsModel::setOption4(int i, bool selected)
{
    // Clearing the selected button leaves all three off, which ticketDateMode treats like button
    // 2.
    assign(m_values.Option4, grouped(m_values.Option4, oneGroup<3>(), i, selected));
}

void OptionsModel::setLabel10(const QString &date)
{
    // The text is stored as given, neither cut to length nor checked as a date.
    assign(m_values.Label10, date);
}

void OptionsModel::setPluginProperties(const QStringList &lines)
{
    assign(m_values.pluginProperties, lines);
}

void OptionsModel::setPluginComment(const QString &comment)
{
    assign(m_values.pluginComment, comment);
}

board::TicketDateMode OptionsModel::ticketDateMode() const
{
    // Without a selected button the ticket carries the fixed date.
    if (Option4(0))
        return board::TicketDateMode::SystemAtPrint;
    if (Option4(1))
        return board::TicketDateMode::SystemAtRouteSetting;
    return board::TicketDateMode::Fixed;
}

} // namespace yoruka::options
