// Shows the options dialog on one page, for looking at its layout:
//   yoruka-options-pages [page 0..5] [sub-page 0..1] [--all]
// --all ticks the boxes that reveal the hidden groups.
#include "companion/JapaneseUi.h"
#include "options/OptionsDialog.h"
#include "tools/shared/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {
const char kUsage[] = "usage: yoruka-options-pages [PAGE 0..5] [SUB-PAGE 0..1] [--all]\n";
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    yoruka::companion::installJapaneseUi(app);
    const QString kAll = QStringLiteral("all");
    QCommandLineParser parser;
    yoruka::tools::addHelpAndVersion(parser);
    parser.addOption(QCommandLineOption(kAll));
    const yoruka::tools::ParsedLine line = yoruka::tools::parseCommandLine(parser, app.arguments().mid(1), 2);
    if (line.request == yoruka::tools::LineRequest::Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.request == yoruka::tools::LineRequest::Version) {
        std::fputs("yoruka-options-pages " YORUKA_VERSION "\n", stdout);
        return 0;
    }
    if (line.request != yoruka::tools::LineRequest::Run) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QStringList pages = parser.positionalArguments();
    using yoruka::options::OptionId;
    yoruka::options::OptionsDialog dlg;
    if (pages.size() > 0)
        dlg.model().setCurrentPage(pages[0].toInt());
    if (pages.size() > 1)
        dlg.model().setSoundPage(pages[1].toInt());
    if (parser.isSet(kAll)) {
        for (OptionId id : {OptionId::PicturesPerState, OptionId::TicketPreviewUsed, OptionId::PositionShown,
                            OptionId::TicketNumberShown, OptionId::RouteNumberShown, OptionId::DataValueShown})
            dlg.model().set(id, true);
    }
    dlg.move(10, 10);
    dlg.show();
    return app.exec();
}
