/*
 * Joins the board's state to the sign texts: made-up signs are filled in first and replaced only
 * if the route's file loads, so there is something to show even after a refusal.
 */
#include "signs/RouteSigns.h"

#include "board/RouteNumber.h"
#include "signs/SignFile.h"

namespace yoruka::signs {

RouteSigns routeSigns(const QString &fareFolder, const board::FareBoardState &state)
{
    RouteSigns signs;
    const int last = state.RowCount;
    // The row count doubles as the 1-based number of the last row; outside the table the name
    // stays empty.
    const QString lastStop = last >= 1 && last <= board::kFareRows ? state.table.row(last).StopName : QString();
    signs.contents = defaultSignContents(board::routeText(state.RouteDigits), lastStop);
    SignContents read;
    switch (readSignFile(signFilePath(fareFolder, state.RouteDigits), read, signs.error)) {
    case SignFileRead::Loaded:
        signs.contents = read;
        signs.fromFile = true;
        break;
    case SignFileRead::Missing:
    case SignFileRead::Refused:
        break;
    }
    return signs;
}

int shownStop(const board::FareBoardState &state)
{
    return state.CurrentRow + 1;
}

SignFace boardSignFace(const SignContents &contents, const board::FareBoardState &state, bool displayCleared)
{
    // Without rows there is no route to announce, so the sign counts as out of service.
    const bool noRoute = state.RowCount == 0;
    return signFaceAt(contents, shownStop(state),
                      displayCleared || noRoute ? SignService::OutOfService : SignService::InService);
}

} // namespace yoruka::signs
