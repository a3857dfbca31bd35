#pragma once
// The signs of the route a fare board has set: read from the route's signs
// file in the fare data folder, else made from its last stop and its number,
// and the face they show at the stop the board shows.

#include "board/FareTable.h"
#include "signs/SignContents.h"

#include <QString>

namespace yoruka::signs {

struct RouteSigns
{
    SignContents contents;
    bool fromFile = false;
    QString error; // why a file there was refused (the signs are then made)
};

// fareFolder ends in its separator or is empty.
RouteSigns routeSigns(const QString &fareFolder, const board::FareBoardState &state);

// The stop the board shows (1-based), and the face there; a cleared display
// shows the out-of-service text.
int shownStop(const board::FareBoardState &state);
SignFace boardSignFace(const SignContents &contents, const board::FareBoardState &state, bool displayCleared);

} // namespace yoruka::signs
