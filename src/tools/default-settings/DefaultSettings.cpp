#include "tools/default-settings/DefaultSettings.h"

#include "app/PanelSession.h"
#include "app/PanelSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace yoruka::defaultsettings {

settings::SettingsRecords withSampleSounds(settings::SettingsRecords r, const QString &soundFolder)
{
    const QDir folder(soundFolder);
    const QString chime1 = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("chime1.wav")));
    const QString chime2 = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("chime2.wav")));
    using settings::OptionId;
    settings::StoredOptions &s = r.Options;
    // Pre-announcement sounds 「1」「2」「3」, chosen by the announcement data's flag:
    // the sample route marks its main stops with 2, the terminus with 3.
    s.text(OptionId::PreAnnouncementSoundFor1) = chime1;
    s.text(OptionId::PreAnnouncementSoundFor2) = chime2;
    s.text(OptionId::PreAnnouncementSoundFor3) = chime2;
    s.number(OptionId::PreAnnouncementSoundAlwaysTheSame) = 0;
    s.number(OptionId::PreAnnouncementSoundByFlag) = -1;
    // The stepping sound, always the same.
    s.text(OptionId::StepSound) = chime1;
    s.number(OptionId::StepSoundAlwaysTheSame) = -1;
    s.number(OptionId::StepSoundByColumn) = 0;

    r.CtrlData.Left = r.CtrlData.Top = kNoPlace;
    r.Form.Left = r.Form.Top = kNoPlace;
    s.text(OptionId::FixedTicketDate).clear();
    return r;
}

settings::SettingsError writeDefaultSettings(const QString &file, const QString &soundFolder)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return settings::SettingsError::make(settings::SettingsError::kPathAccess, scratch.path());
    const QString firstStartFile = scratch.filePath(QStringLiteral("first-start.in4"));

    // The values a first start saves, as the simulator's own session holds them.
    settings::SettingsRecords r;
    {
        app::PanelSession::Setup setup;
        setup.controlPanel = true;
        // No message boxes at build time: a failed save is returned below.
        setup.messageSink = [](const QString &) {};
        app::PanelSession session(std::move(setup));
        session.start();
        app::PanelSettings settings(session);
        settings.setFile(firstStartFile);
        const settings::SettingsError saved = settings.save();
        if (!saved.ok())
            return saved;
    }
    const settings::SettingsRead read = settings::readSettingsFile(firstStartFile);
    if (!read.error.ok())
        return read.error;
    const settings::SettingsParse parse = settings::parseSettings(read.bytes, r);
    if (!parse.error.ok())
        return parse.error;
    return settings::writeSettingsFile(file, settings::encodeSettings(withSampleSounds(r, soundFolder)));
}

} // namespace yoruka::defaultsettings
