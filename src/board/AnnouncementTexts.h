#pragma once
// The texts a route's voice tape speaks, one per stop, as a Japanese route bus
// says them: at the first stop a welcome naming where the bus goes and the
// stop, then "次は、…です。" for each stop, and for the last "次は、終点、…です。".

#include <QString>
#include <QStringList>

namespace yoruka::board {

// "ご乗車ありがとうございます。このバスは温泉行きです。"
QString welcomeText(const QString &destination);
// "次は、本町です。"
QString nextStopText(const QString &stop);
// "次は、終点、温泉です。"
QString lastStopText(const QString &stop);

// A destination as signs and feeds give it ("温泉行", "温泉行き", "温泉ゆき")
// without its "行き", so that the welcome does not say it twice.
QString destinationName(const QString &headsign);

// The announcements of a route whose stops are spoken as given: the first
// stop's welcome and name, then each stop's, the last as the terminal. An
// empty destination names the last stop. One stop gives one announcement.
QStringList routeAnnouncements(const QStringList &spokenStops, const QString &destination = {});

} // namespace yoruka::board
