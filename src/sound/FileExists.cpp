/*
 * Reduces the outcome of board::inspectFile to a plain yes or no.
 */
#include "sound/FileExists.h"

#include "board/MatchedFile.h"

namespace yoruka::sound {

bool FileExists(const QString &path)
{
    return board::inspectFile(path).ok();
}

}  // namespace yoruka::sound
