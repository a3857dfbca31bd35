#pragma once
// The fare panel's ticket-number labels as widgets: their look, and the
// writing of the captions that board/TicketLabels.h works out.

#include "board/TicketLabels.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QWidget;

namespace yoruka::options {

// The faces standing in for the digit font of the labels and for the
// proportional Gothic face of the "no ticket" words. The proportional face's
// full-width digits keep a number as compact as a digit font prints it (the
// fixed-pitch face spaces "１２" into two ideograph cells), and it is the face
// the control panel prints in: the panels' first paint needs no second face.
inline const QString kTicketDigitFamily = QStringLiteral("IPAPGothic");
inline const QString kTicketWordFamily = QStringLiteral("IPAPGothic");
inline constexpr int kTicketLabelPointSize = 12;

// lblSeiriNum(0..40); index 0 is the placeholder and never written.
using TicketLabelArray = std::array<QLabel *, board::kTicketLabelCount + 1>;

// The labels' digit face at their size.
QFont ticketLabelFont();

// White, centred, transparent, in the digit face; hidden until the options show
// it. A face or colour the label already takes from its window is not set again.
void styleTicketLabel(QLabel &label);
void setTicketLabelTextColor(QLabel &label, quint32 bgr);

struct TicketLabelError
{
    int code = 0;
    QString description;
};

// Writes captions and label 1's face in ascending order; stops at the first
// failure (a missing label), keeping what was written before it.
std::optional<TicketLabelError> applyTicketLabels(const board::TicketLabelCaptions &captions,
                                                  const TicketLabelArray &labels);

// SeirikenNumSet on the labels, with the "エラー！" box on failure.
void SeirikenNumSet(const TicketLabelArray &labels, int style, int leadingZero, QWidget *messageParent);

// The critical "エラー！" box of a failed label write.
void showTicketError(QWidget *parent, const TicketLabelError &error);

} // namespace yoruka::options
