/*
 * Turns the result of a search for Open JTalk into one translated sentence: a clause for each
 * missing part, in the order of the search's list, joined by semicolons and followed by what it
 * means for the trip.
 */
#include "tools/video/MissingSpeechNote.h"

#include <QCoreApplication>
#include <QStringList>

namespace yoruka::video {
namespace {

QString missingPart(sound::OpenJTalkPart part, const sound::OpenJTalkSetup &places)
{
    const QString package = QString::fromLatin1(sound::openJTalkPackage(part));
    switch (part) {
    case sound::OpenJTalkPart::Program:
        return QCoreApplication::translate("VideoTool", "open_jtalk is not on the PATH (package %1)").arg(package);
    case sound::OpenJTalkPart::Dictionary:
        // Both values go in with a single arg() call, so a "%2" inside the path would not be taken
        // for the package's place.
        return QCoreApplication::translate("VideoTool", "Open JTalk's dictionary %1 is missing (package %2)")
            .arg(places.dictionary, package);
    case sound::OpenJTalkPart::Voice:
        return QCoreApplication::translate("VideoTool",
                                           "Open JTalk's voice %1 is missing (package %2, in Debian's contrib section)")
            .arg(places.voice, package);
    }
    // Reached only by a value outside the three cases, as each of them returns.
    return {};
}

} // namespace

QString missingSpeechNote(const sound::OpenJTalkSearch &search)
{
    QStringList parts;
    for (const sound::OpenJTalkPart part : search.missing)
        parts.append(missingPart(part, search.places));
    if (parts.isEmpty()) // found since the engine looked: it could not be used all the same
        parts.append(QCoreApplication::translate("VideoTool", "Open JTalk cannot be used"));
    return QCoreApplication::translate("VideoTool", "%1: the announcements are silent").arg(parts.join(u"; "));
}

} // namespace yoruka::video
