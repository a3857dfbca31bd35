#include "companion/ColorDialog.h"

#include <QColorDialog>

namespace yoruka::companion {

QColor colorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}

int Nr3ChooseColor(QWidget *owner, quint32 &colour, std::array<quint32, 17> &custColors)
{
    // Qt keeps custom colours for the whole process; load the caller's table
    // before each pick so that the table, not Qt, is the one record of them.
    for (int i = 0; i < ColorDialogCustomSlots; ++i)
        QColorDialog::setCustomColor(i, colorFromBgr(custColors[std::size_t(i)]));

    QColorDialog dlg(colorFromBgr(colour), owner);
    dlg.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dlg.exec() != QDialog::Accepted)
        return 0;

    colour = bgrFromColor(dlg.selectedColor());
    for (int i = 0; i < ColorDialogCustomSlots; ++i)
        custColors[std::size_t(i)] = bgrFromColor(QColorDialog::customColor(i));
    return 1;
}

} // namespace yoruka::companion
