/*
 * Carries state between a running panel session and its settings file. load() lays the parsed file
 * over records from collect(), then pushes them out in stages: cells and stop name, options,
 * control panel, window place, and a last full apply. write() encodes what collect() returns, and
 * save() adds the message on failure. Both directions use the session's control panel, so the
 * session must be started with one.
 */
#include "app/PanelSettings.h"

#include "app/ControlPanel.h"
#include "app/FarePanelWindow.h"
#include "app/PanelBacklight.h"
#include "app/PanelSession.h"
#include "app/SettingsTransfer.h"
#include "app/TicketPreview.h"
#include "options/ApplyOptions.h"
#include "options/OptionsModel.h"
#include "settings/ExtraSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "widgets/SegmentDisplay.h"

#include <QFileInfo>

namespace yoruka::app {

namespace {
// The fare data and announcement folders.
constexpr options::OptionId kDataFolders[2] = {options::OptionId::FareDataFolder,
                                               options::OptionId::AnnouncementFolder};
} // namespace

void PanelSettings::useDataFolderForThisRun(const QString &folder)
{
    options::OptionsModel &options = m_session.options();
    // Only the first call records the user's folders. On a second call the options may already
    // hold the first run folder, which would then be taken for the user's own.
    if (m_runDataFolder.isEmpty()) {
        for (std::size_t i = 0; i < 2; ++i)
            m_userDataFolders[i] = options.text(kDataFolders[i]);
    }
    m_runDataFolder = folder;
    for (options::OptionId id : kDataFolders)
        options.setText(id, folder);
}

settings::SettingsError PanelSettings::loadReadOnly(const QString &file)
{
    const QString kept = m_file;
    // load() and loadExtras() both work from m_file, so it is swapped for the call and put back
    // whether or not the load succeeded.
    m_file = file;
    const settings::SettingsError error = load();
    m_file = kept;
    return error;
}

void PanelSettings::loadExtras()
{
    // Beside the user's file; while there is none, beside the defaults read instead.
    QString path = settings::extraSettingsFileBeside(m_file);
    if (!m_defaultFile.isEmpty() && !QFileInfo::exists(m_file))
        path = settings::extraSettingsFileBeside(m_defaultFile);
    QString error;
    // A failure here is shown but does not stop the settings file from being read.
    if (!m_session.extraSettings().read(path, error))
        m_session.showMessage(error);
}

settings::SettingsError PanelSettings::load()
{
    loadExtras();
    settings::SettingsRead read = settings::readSettingsFile(m_file);
    // Only a missing file leads to the defaults. One that exists but cannot be read is reported
    // below instead of being hidden by them.
    if (read.error.noFile() && !m_defaultFile.isEmpty())
        read = settings::readSettingsFile(m_defaultFile);
    // Returned without fail(), so no message appears; the extra settings have been read by now all
    // the same.
    if (read.error.noFile())
        return read.error;
    const auto fail = [this](const settings::SettingsError &error) {
        m_session.showMessage(settings::settingsErrorMessage(error));
        return error;
    };
    if (!read.error.ok())
        return fail(read.error);

    // Start from what the session holds, so that the fields of a file that
    // ends early keep their start-up values.
    settings::SettingsRecords r = collect();
    // Parsing writes only into the local records, so a file refused here leaves the panel, options
    // and console untouched.
    const settings::SettingsParse parse = settings::parseSettings(read.bytes, r);
    if (!parse.error.ok())
        return fail(parse.error);

    // The cells: digit settings, the three colours, and blank.
    FarePanelWindow &panel = m_session.farePanel();
    using settings::OptionId;
    const settings::StoredOptions &o = r.Options;
    const auto colour = [&o](OptionId id) { return quint32(o.number(id)); };
    const quint32 back = colour(OptionId::DigitBackColour), base = colour(OptionId::DigitUnlitColour),
                  fore = colour(OptionId::DigitLitColour);
    // Cells count from 1 in both the panel and the records, so slot 0 of r.Cells is not used.
    for (int i = 1; i <= settings::kCellCount; ++i) {
        widgets::SegmentDisplay *cell = panel.fareCell(i);
        const settings::DegitCellInfo &info = r.Cells[std::size_t(i)];
        cell->setZeroMode(info.ZeroMode);
        cell->setShift(info.Shift);
        cell->setFillZero(info.FillZero);
        panel.setDegitColors(i, back, base, fore);
        cell->setValue(widgets::SegmentValue(QStringLiteral(" ")));
    }
    for (int i = 0; i <= 1; ++i)
        panel.setTimeDegitColors(i, back, base, fore);

    panel.setChimeiBackColor(colour(OptionId::StopNameBackColour));
    panel.setChimeiForeColor(colour(OptionId::StopNameTextColour));
    panel.setChimeiTsugiwaMode(o.number(OptionId::PrefixMode));
    panel.setChimeiTsugiwaColor(colour(OptionId::PrefixColour));
    panel.setChimeiTsugiwaBold(o.number(OptionId::PrefixBold) != 0);
    panel.setChimeiTsugiwaFontMode(o.number(OptionId::PrefixFont));

    options::OptionsModel &options = m_session.options();
    // collect() casts these colours to qint32 and this casts them back, keeping all 32 bits:
    // 0xFFFFFFFF is stored as -1 and returns as 0xFFFFFFFF.
    for (std::size_t i = 0; i < r.CustColors.size(); ++i)
        options.customColours()[i] = quint32(r.CustColors[i]);

    settings::SettingsError error = applyStoredOptions(options, r.Options, m_session.backlight(),
                                                       m_session.ticketPreview());
    if (!error.ok())
        return fail(error);
    ControlPanel &ctl = m_session.controlPanel();
    // Tests the stored position, not the present one, and runs the callback before the position is
    // applied.
    if (m_controlPanelPlaced && positionShowsOnScreen(ctl, r.CtrlData.Left, r.CtrlData.Top))
        m_controlPanelPlaced();
    error = applyStoredControlPanel(ctl, m_session.fareBoard(), r.CtrlData);
    if (!error.ok())
        return fail(error);
    applyStoredFarePanelPlace(panel, r.Form);
    // Comes last, when the options and the control panel both hold the loaded values; a failure
    // above returns before reaching it.
    options::applyOptions(options, &panel, &m_session.backlight());
    return {};
}

settings::SettingsRecords PanelSettings::collect() const
{
    settings::SettingsRecords r;
    FarePanelWindow &panel = m_session.farePanel();
    for (int i = 1; i <= settings::kCellCount; ++i) {
        const widgets::SegmentDisplay *cell = panel.fareCell(i);
        r.Cells[std::size_t(i)] = {cell->Shift(), cell->ZeroMode(), cell->FillZero()};
    }
    options::OptionsModel &options = m_session.options();
    r.Options = storedOptions(options);
    if (!m_runDataFolder.isEmpty()) {
        for (std::size_t i = 0; i < 2; ++i) {
            // Each folder is judged alone. With run folder R, a fare data folder still equal to R
            // is written as the user's own, while an announcement folder changed to X is written
            // as X. Choosing R itself counts as no change.
            if (r.Options.text(kDataFolders[i]) == m_runDataFolder)
                r.Options.text(kDataFolders[i]) = m_userDataFolders[i];
        }
    }
    r.CtrlData = storedControlPanel(m_session.controlPanel());
    r.Form = storedFarePanelPlace(panel);
    for (std::size_t i = 0; i < r.CustColors.size(); ++i)
        r.CustColors[i] = qint32(options.customColours()[i]);
    return r;
}

settings::SettingsError PanelSettings::save()
{
    const settings::SettingsError error = write();
    if (!error.ok())
        m_session.showMessage(settings::settingsErrorMessage(error));
    return error;
}

settings::SettingsError PanelSettings::write()
{
    // With no file set this counts as success, and the extra settings are not written either.
    if (m_file.isEmpty())
        return {};
    const settings::SettingsError error = settings::writeSettingsFile(m_file, settings::encodeSettings(collect()),
                                                                      m_beforeReplace);
    if (!error.ok())
        return error;
    QString why;
    // Written second, so a failure of the settings file leaves the extra settings file alone. A
    // failure here is returned as a device I/O error carrying its own text.
    if (!m_session.extraSettings().writeIfChanged(settings::extraSettingsFileBeside(m_file), why))
        return settings::SettingsError::make(settings::SettingsError::kDeviceIo, why);
    return {};
}

} // namespace yoruka::app
