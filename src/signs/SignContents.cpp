/*
 * Picks the texts for a stop: the stage in force is looked up, then its via line is split into
 * names. Out of service, the stages are not consulted at all.
 */
#include "signs/SignContents.h"

namespace yoruka::signs {

QStringList SignStage::viaStops() const
{
    QStringList stops;
    // Empty and blank parts vanish, so "A・ ・B" gives A and B.
    for (const QString &stop : via.split(u'・', Qt::SkipEmptyParts)) {
        const QString trimmed = stop.trimmed();
        if (!trimmed.isEmpty())
            stops << trimmed;
    }
    return stops;
}

const SignStage &SignContents::stageAt(int stop) const
{
    // Static, because a reference to it may be returned when there are no stages.
    static const SignStage none;
    const SignStage *shown = stages.empty() ? &none : &stages.front();
    for (const SignStage &stage : stages) {
        // The last match wins, which relies on ascending order: stages from 1, 5 and 9 give the
        // second at stop 7. A stop before the first stage gets the first.
        if (stage.fromStop <= stop)
            shown = &stage;
    }
    return *shown;
}

SignFace signFaceAt(const SignContents &contents, int stop, SignService service)
{
    SignFace face;
    if (service == SignService::OutOfService) {
        face.outOfService = true;
        face.destination = contents.outOfService;
        face.dark = contents.outOfService.isEmpty();
        return face;
    }
    const SignStage &stage = contents.stageAt(stop);
    face.number = contents.number;
    face.destination = stage.destination;
    face.via = stage.viaStops();
    face.dark = face.number.isEmpty() && face.destination.isEmpty() && face.via.isEmpty();
    return face;
}

SignContents defaultSignContents(const QString &routeText, const QString &lastStopName)
{
    SignContents contents;
    contents.number = routeText;
    contents.stages.push_back({1, lastStopName.trimmed(), {}});
    return contents;
}

} // namespace yoruka::signs
