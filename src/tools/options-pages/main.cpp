// Shows the options dialog on one page, for looking at its layout:
//   yoruka-options-pages [page 0..5] [sub-page 0..1] [--all]
// --all ticks the boxes that reveal the hidden groups.
#include "companion/JapaneseUi.h"
#include "options/frmOption.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    yoruka::companion::installJapaneseUi(app);
    const QStringList args = app.arguments();
    yoruka::options::frmOption dlg;
    if (args.size() > 1)
        dlg.model().setOption1(args[1].toInt());
    if (args.size() > 2 && !args[2].startsWith(u'-'))
        dlg.model().setOption5(args[2].toInt());
    if (args.contains(QStringLiteral("--all"))) {
        dlg.model().setOption3(1, true);
        dlg.model().setChkUseSeiriPrev(true);
        for (int i = 0; i < 4; ++i)
            dlg.model().setCheck3(i, true);
    }
    dlg.move(10, 10);
    dlg.show();
    return app.exec();
}
