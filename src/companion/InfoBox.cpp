/*
 * Shows a text in a modal box built on the stack, so the box and its children are gone when the
 * call returns.
 */
#include "companion/InfoBox.h"

#include "companion/JapaneseUi.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace yoruka::companion {

void Call_dlg110(QWidget *owner, int kind, const QString &text)
{
    Q_UNUSED(kind);
    QDialog box(owner);
    box.setWindowTitle(QStringLiteral("バージョン情報"));
    auto *layout = new QVBoxLayout(&box);
    QString shown = text;
    // Line ends become plain "\n" so that no CR LF pair reaches the label; trimmed() then drops
    // blank space round the whole text.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto *label = new QLabel(shown.trimmed(), &box);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    yoruka::companion::setJapaneseButtonTexts(*buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

} // namespace yoruka::companion
