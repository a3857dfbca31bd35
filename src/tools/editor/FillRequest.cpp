/*
 * Stores fill requests as compact JSON in an INI file and reads them back. remember writes a
 * request under the route's key and under a shared "last" key; remembered tries them in the same
 * order. Both reach the route's entry through routeKey, and encode and decode must agree on the
 * JSON names, or stored requests are no longer found.
 */
#include "tools/editor/FillRequest.h"

#include "tools/editor/IniDraft.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrl>

namespace yoruka::editor {

namespace {

const QString kGroup = QStringLiteral("fillTool");
const QString kLastKey = QStringLiteral("last");

// A settings key cannot hold '/': the path percent-encoded.
QString routeKey(const QString &routePath)
{
    // Made absolute first, so a relative and a full path to the same file give the same key.
    return QStringLiteral("route_")
           + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(routePath).absoluteFilePath()));
}

QJsonArray intArray(const std::vector<int> &values)
{
    QJsonArray array;
    for (const int v : values)
        array.append(v);
    return array;
}

QByteArray encode(const FillRequest &request)
{
    QJsonArray bands;
    // Each band is a pair of distance in tenths and fare: up to 3 km for 170 becomes [30,170].
    for (const DistanceBand &band : request.bands)
        bands.append(QJsonArray{band.upToTenths, band.fare});
    return QJsonDocument(QJsonObject{{QStringLiteral("kind"), int(request.kind)},
                                     {QStringLiteral("flat"), request.flatFare},
                                     {QStringLiteral("sections"), intArray(request.sectionFares)},
                                     {QStringLiteral("bands"), bands}})
        .toJson(QJsonDocument::Compact);
}

std::optional<FillRequest> decode(const QByteArray &bytes)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // Unreadable JSON gives an empty object, and a missing kind gives -1, so both are refused by
    // the range check below, as is an empty value from the store.
    const int kind = o.value(QStringLiteral("kind")).toInt(-1);
    if (kind < int(FillRequest::Kind::Flat) || kind > int(FillRequest::Kind::Distance))
        return std::nullopt;
    FillRequest request;
    request.kind = FillRequest::Kind(kind);
    request.flatFare = o.value(QStringLiteral("flat")).toInt();
    for (const QJsonValue v : o.value(QStringLiteral("sections")).toArray())
        request.sectionFares.push_back(v.toInt());
    for (const QJsonValue v : o.value(QStringLiteral("bands")).toArray()) {
        const QJsonArray band = v.toArray();
        // An entry that is not a pair is skipped; the rest of the scale is still used.
        if (band.size() == 2)
            request.bands.push_back({band[0].toInt(), band[1].toInt()});
    }
    // A scale the dialog could not show is no memory of one.
    if (request.sectionFares.empty() || request.bands.empty())
        return std::nullopt;
    return request;
}

} // namespace

FillMemory::FillMemory(const QString &folder)
{
    m_path = editorIniPath(folder, QStringLiteral("editor-fill.ini"));
}

std::optional<FillRequest> FillMemory::remembered(const QString &routePath) const
{
    QSettings store(m_path, QSettings::IniFormat);
    store.beginGroup(kGroup);
    std::optional<FillRequest> request;
    if (!routePath.isEmpty())
        request = decode(store.value(routeKey(routePath)).toByteArray());
    // Also taken when the route has an entry that does not decode, not only when it has none.
    if (!request)
        request = decode(store.value(kLastKey).toByteArray());
    return request;
}

void FillMemory::remember(const QString &routePath, const FillRequest &request)
{
    writeIniThroughDraft(m_path, IniDraftStart::FromFile, [&](QSettings &store) {
        store.beginGroup(kGroup);
        const QByteArray bytes = encode(request);
        // A route without a path has no key of its own, so its request is kept only as the last
        // one.
        if (!routePath.isEmpty())
            store.setValue(routeKey(routePath), bytes);
        store.setValue(kLastKey, bytes);
        store.endGroup();
    });
}

} // namespace yoruka::editor
