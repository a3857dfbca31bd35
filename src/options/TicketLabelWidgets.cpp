#include "options/TicketLabelWidgets.h"
#include "color/BgrColor.h"

#include "companion/ColorDialog.h"

#include <QLabel>
#include <QMessageBox>

namespace yoruka::options {

namespace {

constexpr int kObjectNotSet = 91;

TicketLabelError missingLabel()
{
    return {kObjectNotSet, QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。")};
}

} // namespace

QFont ticketLabelFont()
{
    QFont face(kTicketDigitFamily);
    face.setPointSize(kTicketLabelPointSize);
    face.setStyleStrategy(QFont::PreferNoShaping); // numbers and a word: no shaping needed
    return face;
}

void styleTicketLabel(QLabel &label)
{
    // Setting a font resolves it afresh and sends change events.
    const QFont face = ticketLabelFont();
    if (label.font() != face)
        label.setFont(face);
    label.setAlignment(Qt::AlignCenter);
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setAutoFillBackground(false);
    setTicketLabelTextColor(label, 0xFFFFFF);
    label.hide();
}

void setTicketLabelTextColor(QLabel &label, quint32 bgr)
{
    // Setting a palette resolves it afresh and sends change events: a colour
    // the label already has, set or taken from its window, is left as it is.
    const QColor wanted = color::qColorFromBgr(bgr);
    QPalette palette = label.palette();
    bool shown = true;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shown = shown && palette.color(group, QPalette::WindowText) == wanted;
    if (shown)
        return;
    palette.setColor(QPalette::WindowText, wanted);
    label.setPalette(palette);
}

std::optional<TicketLabelError> applyTicketLabels(const board::TicketLabelCaptions &captions,
                                                  const TicketLabelArray &labels)
{
    for (int i = 1; i <= board::kTicketLabelCount; ++i) {
        QLabel *label = labels[std::size_t(i)];
        if (!label)
            return missingLabel();
        if (i == 1) {
            // Only the face changes; the size stays as designed.
            QFont face = label->font();
            face.setFamily(captions.label1Font == board::TicketLabelFont::Digit ? kTicketDigitFamily
                                                                                : kTicketWordFamily);
            label->setFont(face);
        }
        if (const std::optional<QString> &text = captions.captions[std::size_t(i)])
            label->setText(*text);
    }
    return std::nullopt;
}

void SeirikenNumSet(const TicketLabelArray &labels, int style, int leadingZero, QWidget *messageParent)
{
    if (const auto error = applyTicketLabels(board::SeirikenNumSet(style, leadingZero), labels))
        showTicketError(messageParent, *error);
}

void showTicketError(QWidget *parent, const TicketLabelError &error)
{
    QMessageBox::critical(parent, QStringLiteral("エラー！"), board::seirikenErrorText(error.code, error.description),
                          QMessageBox::Ok);
}

} // namespace yoruka::options
