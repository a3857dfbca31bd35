// yoruka-options-pages: shows the options dialog on one page, for looking at
// its layout. --all ticks the boxes that reveal the hidden groups.
#include "commandline/CommandLine.h"
#include "companion/JapaneseUi.h"
#include "options/OptionsDialog.h"
#include "tools/shared/ToolTranslation.h"

#include <QApplication>
#include <QPushButton>

#include <iterator>

int main(int argc, char **argv)
{
    using namespace yoruka;
    // It shows its window: no headless start.
    QApplication app(argc, argv);
    companion::installJapaneseUi(app);
    tools::installToolTranslation(app);
    // The translators are installed above this point because translate() looks each text up at the
    // moment of the call. Help built earlier would stay in the source language.
    commandline::ProgramHelp help;
    help.usage = QCoreApplication::translate("OptionsPagesTool",
                                             "Usage: yoruka-options-pages [PAGE] [SUB-PAGE] [--all]\n");
    help.description = QCoreApplication::translate("OptionsPagesTool", "Shows the options dialog on one page.\n");
    commandline::CommandLine line(QStringLiteral("yoruka-options-pages"), help);
    line.addArgument(QStringLiteral("PAGE"),
                     QCoreApplication::translate("OptionsPagesTool", "the page, 0 to 7 (6: 多言語表示, 7: 行先表示器)"),
                     false);
    line.addArgument(QStringLiteral("SUB-PAGE"),
                     QCoreApplication::translate("OptionsPagesTool", "the sub-page, 0 or 1"), false);
    const QString kAll = QStringLiteral("all");
    line.addOption(
        {kAll, QCoreApplication::translate("OptionsPagesTool", "tick the boxes that reveal the hidden groups")});
    // QApplication has already taken its own options, such as -platform, out of arguments(), and
    // mid(1) drops the program name. An answer is printed and ends the run before the dialog is
    // made.
    if (const auto answer = line.readOrAnswer(app.arguments().mid(1)))
        return commandline::print(*answer);
    const QStringList pages = line.parser().positionalArguments();
    using options::OptionId;
    options::OptionsDialog dlg;
    // toInt() gives 0 for a word that is no number, so such a PAGE selects page 0 instead of being
    // refused. SUB-PAGE below is read the same way.
    if (pages.size() > 0)
        dlg.model().setCurrentPage(pages[0].toInt());
    if (pages.size() > 1)
        dlg.model().setSoundPage(pages[1].toInt());
    if (line.parser().isSet(kAll)) {
        for (OptionId id : {OptionId::PicturesPerState, OptionId::TicketPreviewUsed, OptionId::PositionShown,
                            OptionId::TicketNumberShown, OptionId::RouteNumberShown, OptionId::DataValueShown})
            dlg.model().set(id, true);
    }
    dlg.move(10, 10);
    dlg.show();
    // The pages of this system's own are no pages of the options model.
    const int ownPage = pages.isEmpty() ? -1 : pages[0].toInt() - options::OptionsDialog::kPageCount;
    // The order of the names must follow the page numbers in the help: with kPageCount at 6, PAGE
    // 6 gives index 0 (languages) and PAGE 7 gives index 1 (signs).
    const QString ownButtons[] = {QStringLiteral("languagesPageButton"), QStringLiteral("signsPageButton")};
    // Without a PAGE the index is -1 and nothing is clicked; a number past the last name is passed
    // over too. The button is found by its object name, so renaming it in the dialog would leave
    // this step without effect and without a message.
    if (ownPage >= 0 && ownPage < int(std::size(ownButtons)))
        if (auto *button = dlg.findChild<QPushButton *>(ownButtons[ownPage]))
            button->click();
    return app.exec();
}
