// The ticket plugin reader and the ticket drawing: any bytes are refused or
// give a plugin of a sane size, and drawing it over any stop never writes
// outside the ticket's picture.
#include "fuzz_check.h"

#include "ticket/TicketPlugin.h"
#include "ticket/TicketRenderer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

using namespace yoruka::ticket;

namespace {

// Drawing text needs the fonts of a GUI application; one without a display.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz-ticket_plugin";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > std::size_t(kMaxPluginBytes))
        return 0;
    const PluginRead read = parseTicketPlugin(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read.plugin) {
        FUZZ_CHECK(!read.why.isEmpty());
        return 0;
    }
    const PluginInfo &info = read.plugin->info;
    FUZZ_CHECK(info.PreviewWidth >= 1 && info.PreviewWidth <= kMaxTicketSide);
    FUZZ_CHECK(info.PreviewHeight >= 1 && info.PreviewHeight <= kMaxTicketSide);

    ensureApplication();
    // The picture inside a frame of a known colour: nothing may touch the frame.
    constexpr int kMargin = 4;
    const QRgb frame = qRgb(1, 2, 3);
    QImage outer(info.PreviewWidth + 2 * kMargin, info.PreviewHeight + 2 * kMargin, QImage::Format_RGB32);
    outer.fill(frame);
    QImage ticket(outer.bits() + (kMargin * outer.width() + kMargin) * 4, info.PreviewWidth, info.PreviewHeight,
                  outer.bytesPerLine(), QImage::Format_RGB32);
    TicketInputs inputs;
    inputs.stopName = QStringLiteral("本町三丁目");
    inputs.date = QStringLiteral("2009/03/05");
    inputs.time = QStringLiteral("12:34:56");
    inputs.route = 12;
    inputs.ticketNumber = 3;
    inputs.stopIndex = 3;
    inputs.companyIndex = read.plugin->companies.isEmpty() ? -1 : 0;
    drawTicket(ticket, *read.plugin, inputs);
    for (int y = 0; y < outer.height(); ++y) {
        for (int x = 0; x < outer.width(); ++x) {
            const bool inside = x >= kMargin && y >= kMargin && x < kMargin + info.PreviewWidth
                                && y < kMargin + info.PreviewHeight;
            if (!inside)
                FUZZ_CHECK(outer.pixel(x, y) == frame);
        }
    }
    return 0;
}
