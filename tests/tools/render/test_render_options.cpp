/*
 * Checks how parseRenderArguments turns a list of argument strings into one result, which holds
 * filled options, a help or version flag, or an error text. The single tests read the options back
 * and pin the cases that look faulty but are accepted: empty entries, and help or version on an
 * incomplete line. The parameterized suite holds the refusals, where the options must be unset and
 * the error must have text. Nothing is drawn or written, so the file names in the arguments need
 * not exist.
 */
#include "tools/render/RenderOptions.h"

#include <gtest/gtest.h>

using yoruka::render::parseRenderArguments;

namespace {

// Turns the literals into the list the parser takes. They are read as UTF-8, and an empty literal
// stays in the list as an empty entry, which the empty section test relies on.
QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *a : list)
        out << QString::fromUtf8(a);
    return out;
}

TEST(RenderOptions, ReadsAFullCommandLine)
{
    const auto parse = parseRenderArguments(
        args({"--data", "fares", "--route", "00012", "--section", "5", "--forward", "3", "--back", "1", "--late-night",
              "--clear", "--scroll-ms", "2500", "--out", "p.png", "--ctl-out", "c.png"}));
    // A fatal check, because the next line dereferences the options; on a refusal the parser's own
    // error text is printed instead.
    ASSERT_TRUE(parse.options) << parse.error.toStdString();
    const auto &o = *parse.options;
    EXPECT_EQ(o.dataFolder, QStringLiteral("fares"));
    EXPECT_EQ(o.route, QStringLiteral("00012")); // as typed, zeros kept
    EXPECT_EQ(o.section, QStringLiteral("5"));
    EXPECT_EQ(o.forward, 3);
    EXPECT_EQ(o.back, 1);
    EXPECT_TRUE(o.lateNight);
    EXPECT_TRUE(o.clear);
    EXPECT_EQ(o.scrollMs, 2500);
    EXPECT_EQ(o.out, QStringLiteral("p.png"));
    EXPECT_EQ(o.ctlOut, QStringLiteral("c.png"));
}

TEST(RenderOptions, ReadsTheTicketPreviewOptions)
{
    const auto parse = parseRenderArguments(
        args({"--route", "12", "--section", "1", "--out", "p.png", "--ticket-plugin", "full.4SP", "--company", "2",
              "--ticket-out", "t.png"}));
    ASSERT_TRUE(parse.options) << parse.error.toStdString();
    EXPECT_EQ(parse.options->ticketPlugin, QStringLiteral("full.4SP"));
    EXPECT_EQ(parse.options->company, 2);
    EXPECT_EQ(parse.options->ticketOut, QStringLiteral("t.png"));
    const auto plain = parseRenderArguments(args({"--route", "12", "--section", "1", "--out", "p.png"}));
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->company); // no company chosen
}

TEST(RenderOptions, AnEmptySectionIsAnEntryToo)
{
    // An empty value counts as given. Leaving the option out altogether is what gets refused, as
    // the first two rows of the table below show.
    const auto parse = parseRenderArguments(args({"--route", "", "--section", "", "--out", "p.png"}));
    ASSERT_TRUE(parse.options);
    EXPECT_TRUE(parse.options->route.isEmpty());
}

TEST(RenderOptions, HelpIsNoError)
{
    // There is neither a section nor an output here, so this line would be refused without --help.
    // The request for help has to win over the check for required options.
    const auto parse = parseRenderArguments(args({"--route", "1", "--help"}));
    EXPECT_TRUE(parse.help);
    EXPECT_TRUE(parse.error.isEmpty());
}

TEST(RenderOptions, VersionIsNoErrorAndNamesTheProgram)
{
    // The trailing --route lacks its value, but --version stands before it and decides first, so
    // the fault is never reported.
    const auto parse = parseRenderArguments(args({"--version", "--route"}));
    EXPECT_TRUE(parse.version);
    EXPECT_FALSE(parse.options);
    EXPECT_TRUE(parse.error.isEmpty());
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(yoruka::render::renderVersion(), QStringLiteral("yoruka-render " YORUKA_VERSION "\n"));
}

class RenderOptionsRefused : public ::testing::TestWithParam<std::vector<const char *>>
{
};

TEST_P(RenderOptionsRefused, SaysWhatIsWrong)
{
    QStringList list;
    for (const char *a : GetParam())
        list << QString::fromUtf8(a);
    const auto parse = parseRenderArguments(list);
    EXPECT_FALSE(parse.options);
    EXPECT_FALSE(parse.error.isEmpty());
}

// Each row has one thing missing or wrong, so that a refusal can be put down to that rule. A
// company or a ticket output is refused without a ticket plugin, and frames need both a rate and a
// length. Only the presence of an error is checked, not its words.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderOptionsRefused,
    ::testing::Values(std::vector<const char *>{"--section", "1", "--out", "p.png"},              // no route
                      std::vector<const char *>{"--route", "12", "--out", "p.png"},               // no section
                      std::vector<const char *>{"--route", "12", "--section", "1"},               // no output
                      std::vector<const char *>{"--route", "1a", "--section", "1", "--out", "p"}, // not digits
                      std::vector<const char *>{"--route", "12", "--section", "1", "--forward", "-1", "--out", "p"},
                      std::vector<const char *>{"--route", "12", "--section", "1", "--out"},         // missing value
                      std::vector<const char *>{"--route", "12", "--section", "1", "--frames", "d"}, // no fps/seconds
                      std::vector<const char *>{"--route", "12", "--section", "1", "--out", "p", "--bogus"},
                      std::vector<const char *>{"--route", "12", "--section", "1", "--out", "p", "--company", "1"},
                      std::vector<const char *>{"--route", "12", "--section", "1", "--out", "p", "--ticket-out", "t"},
                      std::vector<const char *>{"--route", "12", "--section", "1", "--out", "p", "--ticket-plugin",
                                                "f.4SP", "--company", "-1"}));

} // namespace
