#pragma once
// Which player a sound file goes to is decided by its name alone: the last
// three characters, blanks stripped, in any letter case.
#include <QString>

namespace yoruka::sound {

enum class SoundType { None, Wave, Midi };

SoundType soundTypeOf(const QString &path);

} // namespace yoruka::sound
