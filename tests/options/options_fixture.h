/*
 * Lets a test run the options code without real panels or dialogs and then inspect what happened.
 * Setters of both panel interfaces append to one shared list, so the order of calls across the two
 * panels is kept, and a test reads it back by operation or as a sequence of steps. For dialogs, a
 * test fills in the answers, passes on the callbacks from make(), and afterwards looks at the
 * prompts and colours they logged. Those callbacks point back into the ScriptedDialogs object,
 * which must outlive them and stay at the same address.
 */
#pragma once
// Test doubles for the options dialog: a fare panel and control panel that
// record what applying the options writes, and companion dialogs that answer at once.

#include "options/ApplyTargets.h"
#include "options/CompanionDialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace yoruka::options::test {

struct RecordedCall
{
    QString what;  // the operation, e.g. "setDegitColors"
    int index = 0; // label, cell or clock index; 0 where none
    // The arguments in call order, without the index kept above. 64 bits hold both int and quint32
    // unchanged, so colour 0xFFFFFFFF stays 4294967295 and does not turn into -1; a bool becomes 0
    // or 1.
    std::vector<qint64> values;
};

class RecordingPanels : public FarePanelTarget, public BacklightTarget
{
public:
    std::vector<RecordedCall> calls;
    // Preset by the test; selectBacklight() records its call but does not change this.
    int backlight = 0;

    void setTicketLabelVisible(int label, bool visible) override { add("setTicketLabelVisible", label, {visible}); }
    void SeirikenNumSet(int style, int leadingZero) override { add("SeirikenNumSet", 0, {style, leadingZero}); }
    void setTicketLabelColor(int label, quint32 colour) override { add("setTicketLabelColor", label, {colour}); }
    void setDegitColors(int cell, quint32 back, quint32 base, quint32 fore) override
    {
        add("setDegitColors", cell, {back, base, fore});
    }
    void setTimeDegitColors(int index, quint32 back, quint32 base, quint32 fore) override
    {
        add("setTimeDegitColors", index, {back, base, fore});
    }
    void setChimeiBackColor(quint32 colour) override { add("setChimeiBackColor", 0, {colour}); }
    void setChimeiForeColor(quint32 colour) override { add("setChimeiForeColor", 0, {colour}); }
    void setChimeiFontMode(int mode) override { add("setChimeiFontMode", 0, {mode}); }
    void setChimeiFontBold(bool bold) override { add("setChimeiFontBold", 0, {bold}); }
    void setChimeiTsugiwaMode(int mode) override { add("setChimeiTsugiwaMode", 0, {mode}); }
    void setChimeiTsugiwaColor(quint32 colour) override { add("setChimeiTsugiwaColor", 0, {colour}); }
    void setChimeiTsugiwaFontMode(int mode) override { add("setChimeiTsugiwaFontMode", 0, {mode}); }
    void setChimeiTsugiwaBold(bool bold) override { add("setChimeiTsugiwaBold", 0, {bold}); }

    int selectedBacklight() const override { return backlight; }
    // Logged as "Option4_Click", the name to pass to of(); the chosen index is in values, while
    // the index field stays 0.
    void selectBacklight(int index) override { add("Option4_Click", 0, {index}); }

    // The calls of one operation, in order.
    std::vector<RecordedCall> of(const QString &what) const
    {
        // Copies, so the result stays as it is when more calls are recorded.
        std::vector<RecordedCall> out;
        for (const RecordedCall &c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    // The operations in call order, runs of the same one counted once.
    QStringList steps() const
    {
        QStringList out;
        // Only neighbours are merged, whatever their index: calls A, A, B, A give A, B, A, so a
        // return to an earlier operation still shows.
        for (const RecordedCall &c : calls)
            if (out.isEmpty() || out.last() != c.what)
                out << c.what;
        return out;
    }

private:
    void add(const char *what, int index, std::vector<qint64> values)
    {
        calls.push_back({QString::fromLatin1(what), index, std::move(values)});
    }
};

// Companion dialogs answering with preset results, keeping what they were asked.
struct ScriptedDialogs
{
    QString folderAnswer;
    QString fileAnswer;
    std::optional<quint32> colourAnswer;    // empty: cancel
    // Has no effect unless colourAnswer is set too.
    std::optional<quint32> custColourWrite; // written to entry 0 on confirm
    std::optional<QDate> dateAnswer;        // empty: cancel

    QStringList folderPrompts;
    QStringList fileTitles;
    QStringList fileFilters;
    std::vector<quint32> coloursOffered;
    QStringList openedFolders;

    CompanionDialogs make()
    {
        CompanionDialogs d;
        // Answers are read when the callback runs, so a test can change them between two dialogs
        // after calling make().
        d.folder = [this](QWidget *, const QString &prompt) {
            folderPrompts << prompt;
            return folderAnswer;
        };
        d.file = [this](QWidget *, int, const QString &filter, const QString &, const QString &title) {
            fileFilters << filter;
            fileTitles << title;
            return fileAnswer;
        };
        d.color = [this](QWidget *, quint32 &colour, std::array<quint32, 17> &cust) {
            // Logged before the answer overwrites it, and on cancel too, so this is the colour the
            // caller passed in.
            coloursOffered.push_back(colour);
            // Cancel returns 0 and leaves both the colour and the custom colours as they were.
            if (!colourAnswer)
                return 0;
            colour = *colourAnswer;
            if (custColourWrite)
                cust[0] = *custColourWrite;
            return 1;
        };
        d.openFolder = [this](const QString &folder) { openedFolders << folder; };
        d.date = [this](QWidget *, companion::DateTimeRecord &record) {
            if (!dateAnswer)
                return 0;
            // Only the date parts are written; anything else in the record keeps the caller's
            // values.
            record.year = std::int16_t(dateAnswer->year());
            record.month = std::int16_t(dateAnswer->month());
            record.day = std::int16_t(dateAnswer->day());
            return 1;
        };
        return d;
    }
};

} // namespace yoruka::options::test
