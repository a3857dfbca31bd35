/*
 * Presses keys on a keypad and checks the two texts they fill, first on a bare Keypad and then
 * through a board that reports to a recording view. The table cases press their keys in order and
 * compare both labels and the target only at the end. The board cases read the view's log, which
 * also shows the order of sounds and label changes.
 */
#include "board/Keypad.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

constexpr int S = Keypad::kSystemKey;
constexpr int K = Keypad::kSectionKey;

struct KeypadCase
{
    const char *what;
    std::vector<int> keys;
    const char *route;
    const char *section;
    // 0 while digits go to the section label, -1 while they go to the route label. A new keypad
    // starts at 0.
    int target;
};

// GoogleTest finds this by argument lookup and prints the case's description when it fails.
void PrintTo(const KeypadCase &c, std::ostream *os)
{
    *os << c.what;
}

class KeypadSequence : public ::testing::TestWithParam<KeypadCase>
{
};

TEST_P(KeypadSequence, FillsTheLabels)
{
    const KeypadCase &c = GetParam();
    Keypad keypad;
    for (int key : c.keys)
        keypad.press(key);
    EXPECT_EQ(keypad.routeLabel(), QString(c.route));
    EXPECT_EQ(keypad.sectionLabel(), QString(c.section));
    EXPECT_EQ(keypad.KeypadTarget(), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadSequence,
    ::testing::Values(KeypadCase{"digits after start go to the section", {1, 2}, "", "12", 0},
                      KeypadCase{"route keeps five digits", {S, 1, 2, 3, 4, 5, 6}, "12345", "", -1},
                      KeypadCase{"section keeps three digits", {K, 9, 9, 9, 9}, "", "999", 0},
                      KeypadCase{"系統 empties the route only", {S, 4, 2, K, 7, S}, "", "7", -1},
                      KeypadCase{"区間 empties the section only", {3, S, 4, K}, "4", "", 0},
                      KeypadCase{"leading zeros are kept", {S, 0, 0, 1, 2, K, 0, 5}, "0012", "05", 0},
                      KeypadCase{"keys outside the pad do nothing", {12, -1, 1}, "", "1", 0}));

TEST(Keypad, ReportsWhichLabelChanged)
{
    Keypad keypad;
    // press() returns 2 when the section label changed, 0 for the route label and -1 when neither
    // did.
    EXPECT_EQ(keypad.press(1), 2);
    EXPECT_EQ(keypad.press(S), 0);
    EXPECT_EQ(keypad.press(5), 0);
    // One 5 is in already, so four more fill the route's five places.
    for (int i = 0; i < 4; ++i)
        keypad.press(5);
    EXPECT_EQ(keypad.press(5), -1); // sixth route digit
    EXPECT_EQ(keypad.press(K), 2);
}

using KeypadOnBoard = BoardFixture;

TEST_F(KeypadOnBoard, EveryKeyPlaysTheKeySoundFirstEvenWhenIgnored)
{
    board.pressKey(S);
    for (int d = 1; d <= 6; ++d)
        board.pressKey(d);
    EXPECT_EQ(view.label0, "12345");
    EXPECT_EQ(view.calls("playSound").size(), 7);
    for (const QString &call : view.calls("playSound"))
        EXPECT_EQ(call, "playSound sound1.wav S1 async 0");
    // The ignored sixth digit played its sound and changed no label.
    EXPECT_EQ(view.log.last(), "playSound sound1.wav S1 async 0");
    // The log ends with the fifth digit's label, then the sixth digit's sound.
    EXPECT_EQ(view.log.at(view.log.size() - 2), "setKeypadLabel 0 12345");
}

TEST_F(KeypadOnBoard, TypedDigitsStayAfterAReset)
{
    writeRoute("3", numberedStops(4));
    resetFromKeypad("3", "2");
    EXPECT_EQ(board.keypad().routeLabel(), "3");
    EXPECT_EQ(board.keypad().sectionLabel(), "2");
    EXPECT_EQ(board.state().RouteDigits, "3");
    EXPECT_EQ(board.state().SectionNumber, 2);
}

} // namespace
