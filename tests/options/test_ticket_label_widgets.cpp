// Applying the caption rules to 40 real labels.
#include "options/TicketLabelWidgets.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace yoruka::options;

namespace {

// Forty styled labels in an array of 41 slots, so that the index is the ticket number; slot 0
// stays null. The owned array keeps the widgets alive, so a test may null an entry of labels
// without destroying the widget.
class TicketLabelWidgets : public ::testing::Test
{
protected:
    TicketLabelWidgets()
    {
        labels[0] = nullptr;
        for (int i = 1; i <= 40; ++i) {
            owned[std::size_t(i)] = std::make_unique<QLabel>();
            labels[std::size_t(i)] = owned[std::size_t(i)].get();
            styleTicketLabel(*labels[std::size_t(i)]);
        }
    }
    QString text(int i) const { return labels[std::size_t(i)]->text(); }
    QString family(int i) const { return labels[std::size_t(i)]->font().family(); }

    std::array<std::unique_ptr<QLabel>, 41> owned;
    TicketLabelArray labels{};
};

} // namespace

TEST_F(TicketLabelWidgets, WordStyleThenStyleZeroRestoresTheDigitFace)
{
    // A false result means no error. Style 6 gives label 1 words, which need the other face; the
    // later call with 0 must then set both the caption and the face back on the same widget.
    ASSERT_FALSE(applyTicketLabels(yoruka::board::SeirikenNumSet(6, 0), labels));
    EXPECT_EQ(text(1), QStringLiteral("券なし"));
    EXPECT_EQ(family(1), kTicketWordFamily);
    EXPECT_EQ(labels[1]->font().pointSize(), kTicketLabelPointSize) << "only the face changes";
    EXPECT_EQ(family(2), kTicketDigitFamily);

    ASSERT_FALSE(applyTicketLabels(yoruka::board::SeirikenNumSet(0, 0), labels));
    EXPECT_EQ(text(1), QStringLiteral("１"));
    EXPECT_EQ(family(1), kTicketDigitFamily);
    EXPECT_EQ(text(40), QStringLiteral("４０"));
}

TEST_F(TicketLabelWidgets, NoStyleKeepsTheCaptions)
{
    applyTicketLabels(yoruka::board::SeirikenNumSet(3, 1), labels);
    // -1 writes nothing, so the captions checked below, な し and ０２, are those of the call above
    // with 3 and 1.
    applyTicketLabels(yoruka::board::SeirikenNumSet(-1, 0), labels);
    EXPECT_EQ(text(1), QStringLiteral("な し"));
    EXPECT_EQ(family(1), kTicketDigitFamily);
    EXPECT_EQ(text(2), QStringLiteral("０２"));
}

TEST_F(TicketLabelWidgets, AMissingLabelStopsTheWriteAndKeepsWhatWasWritten)
{
    // Labels are written in ascending order: 19 is done before the null slot is met, and 21 is
    // still empty as constructed.
    labels[20] = nullptr;
    const auto error = applyTicketLabels(yoruka::board::SeirikenNumSet(0, 0), labels);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 91);
    EXPECT_FALSE(error->description.isEmpty());
    EXPECT_EQ(text(19), QStringLiteral("１９"));
    EXPECT_EQ(text(21), QString());
}

TEST_F(TicketLabelWidgets, LabelsAreWhiteCentredAndHidden)
{
    const QLabel &label = *labels[1];
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label.isHidden());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The colour number holds red in its low byte, so 0x0000FF comes out as (255, 0, 0).
    setTicketLabelTextColor(*labels[1], 0x0000FF);
    EXPECT_EQ(labels[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(TicketLabelWidgets, TheDigitFaceCarriesFullWidthDigits)
{
    const QFontMetrics metrics(labels[1]->font());
    for (QChar c : QStringLiteral("０１２３４５６７８９なし無券"))
        EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("４０")), 52) << "two digits fit a label";
}
