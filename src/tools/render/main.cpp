// yoruka-render: draws the fare panel of a route state to PNG without a window.
#include "companion/JapaneseUi.h"
#include "tools/render/RenderCommand.h"
#include "tools/render/RenderOptions.h"
#include "tools/shared/RunSettings.h"
#include "tools/shared/ToolParse.h"
#include "tools/shared/ToolStart.h"

#include <QApplication>

// Runs one render and returns its result as the exit code. Parsing happens inside runTool's
// callback, when the application already exists. A line that yields options goes on to runRender;
// any other is answered with the help, the version or the usage error.
int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QApplication>(
        argc, argv, tools::ToolStart::Headless,
        [](QApplication &, const QStringList &arguments) {
            const render::RenderParse parse = render::parseRenderArguments(arguments);
            if (parse.options) {
                // A copy, because parse is const and chooseRunSettings writes settingsFile into
                // the options.
                render::RenderOptions options = *parse.options;
                tools::chooseRunSettings(options, QStringLiteral("yoruka-render"));
                return render::runRender(options);
            }
            return commandline::print(tools::answerFor(render::RenderCommandLine(), parse));
        },
        [](QCoreApplication &app) { companion::installJapaneseUi(app); });
}
