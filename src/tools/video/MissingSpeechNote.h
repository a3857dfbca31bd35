#pragma once
// The note printed when the tape cannot speak: which part of Open JTalk is
// missing, where it was looked for, and the package that holds it.

#include "sound/OpenJTalk.h"

#include <QString>

namespace yoruka::video {

// "Open JTalk's voice /usr/share/... is missing (package hts-voice-...,
// in Debian's contrib section): the announcements are silent"; one clause
// per missing part.
QString missingSpeechNote(const sound::OpenJTalkSearch &search);

} // namespace yoruka::video
