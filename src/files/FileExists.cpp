/*
 * Answers through inspectFile, so symbolic links are followed and nothing is opened.
 */
#include "files/FileExists.h"

#include "files/MatchedFile.h"

namespace yoruka::files {

bool FileExists(const QString &path)
{
    return inspectFile(path).ok();
}

} // namespace yoruka::files
