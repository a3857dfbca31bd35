/*
 * Decides what a backlight state shows and loads the user's picture when the plan asks for one.
 * planBacklight only chooses; with UserFile its plan carries a path fit for loadPanelPicture,
 * whose error number in turn fits pictureErrorMessage. These numbers are the only link between
 * loading and the message text, so a change to one side must be matched on the other.
 */
#include "panel/Backlight.h"

#include "files/MatchedFile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>

namespace yoruka::panel {

BacklightPlan planBacklight(int index, const BacklightOptions &options,
                            const std::function<bool(const QString &)> &fileExists)
{
    BacklightPlan plan;
    // An index outside 0..2 takes the nearest state: -1 uses slot 0, 5 uses slot 2.
    const auto i = std::size_t(std::clamp(index, 0, 2));
    plan.labelColour = options.labelColour[i];
    // Unless both switches are on, the plan keeps its defaults, BuiltIn and an empty path, and
    // fileExists is not asked.
    if (options.perState && options.userPanel[i]) {
        plan.path = options.panelPath[i];
        plan.source = fileExists(plan.path) ? PictureSource::UserFile : PictureSource::Unchanged;
    }
    return plan;
}

PictureLoad loadPanelPicture(const QString &path)
{
    PictureLoad result;
    QFile file;
    const files::MatchedFile opened = files::openRegularFile(path, file);
    switch (opened.state) {
    case files::FileState::Regular:
        break;
    case files::FileState::Missing:
    case files::FileState::FolderMissing:
        result.errorNumber = 53;
        return result;
    case files::FileState::Failed:
        result.errorNumber = opened.errorNumber == EIO ? 57 : 75;
        return result;
    default: // a folder, FIFO or device at the name, or no access
        result.errorNumber = 75;
        return result;
    }
    QImageReader reader(&file);
    // The content alone picks the decoder, so a PNG named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    result.image = reader.read();
    if (!result.image.isNull())
        return result;
    // Device trouble during decoding counts as unreadable (75); an unknown format or damaged data
    // falls to 481.
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError:
        result.errorNumber = 75;
        break;
    default:
        result.errorNumber = 481;
        break;
    }
    return result;
}

QString pictureErrorMessage(int errorNumber)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("エラーです。") + crlf + crlf + QStringLiteral("エラーコード：")
                   + QString::number(errorNumber);
    // A number without a case keeps just the heading and the code.
    switch (errorNumber) {
    case 7:
    case 28:
    case 51:
        text += QStringLiteral("　内部的なエラーです。") + crlf
                + QStringLiteral("お手数ですが、このエラーの番号と内容を販売元までお知らせください。") + crlf
                + QStringLiteral("エラー場所：frmCtl.Option4_Click()");
        break;
    case 53:
    case 75:
    case 76:
        text += QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
        break;
    case 57:
    case 68:
        text += QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
        break;
    case 481:
        text += QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
        break;
    default:
        break;
    }
    return text;
}

} // namespace yoruka::panel
