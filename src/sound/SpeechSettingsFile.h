#pragma once
// The speech settings in the form the simulator keeps them for the user
// (~/.config/yoruka/speech.ini), read from any file of that form, so that a
// command can speak with settings it names instead of the user's own.
#include "sound/OpenJTalk.h"

#include <QString>

namespace yoruka::sound {

// The user's speech settings file: yoruka/speech.ini in the per-user configuration folder.
QString userSpeechSettingsPath();

struct SpeechSettingsFile
{
    enum class Outcome { Read, Unreadable, BadValue, NoVoiceFile };
    Outcome outcome = Outcome::Read;
    QString what;            // BadValue: the key and its text; NoVoiceFile: the voice file named
    SpeechSettings settings; // Read: the values, each brought into its range
};

// The group [speech] with the numbers speed, halfTones and volumeDb and the
// voice voiceFile (an .htsvoice; a relative name is taken from the file's
// folder); a key left out keeps its default. Stricter than the user's own
// file is read: a value that is no number, or a voice file that is not
// there, is refused rather than replaced by a default.
SpeechSettingsFile readSpeechSettingsFile(const QString &path);

} // namespace yoruka::sound
