#include "app/StoredPanelPicture.h"

#include "panel/BuiltInPanelPicture.h"

#include <QResource>

namespace yoruka::app {

QImage storedPanelPicture()
{
    constexpr int bytesPerLine = panel::kPanelPictureWidth * 4;
    const QResource stored(QStringLiteral(":/yoruka/builtin-panel.rgb32"));
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression
        || stored.size() != qint64(bytesPerLine) * panel::kPanelPictureHeight)
        return panel::builtInPanelPicture();
    // The image reads the resource's bytes where they lie; painting on it
    // would copy them first.
    return QImage(stored.data(), panel::kPanelPictureWidth, panel::kPanelPictureHeight, bytesPerLine,
                  QImage::Format_RGB32);
}

} // namespace yoruka::app
