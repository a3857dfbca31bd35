#include "companion/ColorDialog.h"
#include "color/BgrColor.h"
#include "companion/JapaneseUi.h"

#include <QColorDialog>

namespace yoruka::companion {

int Nr3ChooseColor(QWidget *owner, quint32 &colour, std::array<quint32, 17> &custColors)
{
    // Qt keeps custom colours for the whole process; load the caller's table
    // before each pick so that the table, not Qt, is the one record of them.
    for (int i = 0; i < kColorDialogCustomSlots; ++i)
        QColorDialog::setCustomColor(i, color::qColorFromBgr(custColors[std::size_t(i)]));

    QColorDialog dlg(color::qColorFromBgr(colour), owner);
    dlg.setOption(QColorDialog::DontUseNativeDialog, true);
    setJapaneseButtonTexts(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return 0;

    colour = color::bgrFromQColor(dlg.selectedColor());
    for (int i = 0; i < kColorDialogCustomSlots; ++i)
        custColors[std::size_t(i)] = color::bgrFromQColor(QColorDialog::customColor(i));
    return 1;
}

} // namespace yoruka::companion
