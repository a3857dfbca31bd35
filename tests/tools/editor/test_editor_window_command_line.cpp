// How the editor is started: empty, on a fare data file, or on a folder and a route.
#include "tools/editor/EditorCommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;
using Kind = EditorStart::Kind;

namespace {

// Runs readEditorCommandLine over a table of command lines and checks what start each one gives. A
// LineCase is one row: the test puts a real temporary folder into its arguments, parses them, and
// compares the kind, then just the fields that have a meaning for that kind. A new case needs only
// a new row in the list at the end.
struct LineCase
{
    const char *name;
    QStringList arguments; // "DIR" stands for an existing folder
    Kind kind;
    int route;
    QString messagePart; // of a fault
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LineCase; a
// failing case is then printed by its name.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditorLine : public ::testing::TestWithParam<LineCase>
{
protected:
    // Made anew for each case. No files are put in it, so the rows of kind File show that a path
    // is accepted by its name without the file being there.
    QTemporaryDir dir;
};

TEST_P(EditorLine, IsReadAsTheToolsReadTheirs)
{
    ASSERT_TRUE(dir.isValid());
    QStringList arguments;
    // Taken by value because replace() changes the string in place. The match is case-sensitive,
    // so "--data" is untouched while "DIR/12.hy3" becomes the folder's path followed by "/12.hy3".
    for (QString a : GetParam().arguments)
        arguments << a.replace(QStringLiteral("DIR"), dir.path());
    const EditorStart start = readEditorCommandLine(arguments);
    EXPECT_EQ(start.kind, GetParam().kind) << start.message.toStdString();
    // Other kinds carry no route or folder to compare, so the 0 in their rows is just a filler.
    if (GetParam().kind == Kind::File || GetParam().kind == Kind::Route) {
        EXPECT_EQ(start.route, GetParam().route);
        if (GetParam().kind == Kind::File) {
            EXPECT_EQ(QFileInfo(start.file).absolutePath(), start.folder);
        }
        // Canonical paths, as the temporary folder may be reached through a symbolic link and the
        // two spellings could then differ.
        EXPECT_EQ(QDir(start.folder).canonicalPath(), QDir(dir.path()).canonicalPath());
    }
    if (GetParam().kind == Kind::Fault) {
        EXPECT_TRUE(start.message.contains(GetParam().messagePart)) << start.message.toStdString();
    }
}

// Leading zeros and letter case do not matter: "0030.HY3" gives route 30. An announcement file
// starts as a Route, not a File, and "--help" wins over the unknown option after it. The first
// field becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, EditorLine,
    ::testing::Values(LineCase{"nothing", {}, Kind::Empty, 0, {}}, LineCase{"file", {"DIR/12.hy3"}, Kind::File, 12, {}},
                      LineCase{"file_upper_case", {"DIR/0030.HY3"}, Kind::File, 30, {}},
                      LineCase{"announcement_file", {"DIR/12tp.csv"}, Kind::Route, 12, {}},
                      LineCase{"announcement_file_upper_case", {"DIR/0030TP.CSV"}, Kind::Route, 30, {}},
                      LineCase{"file_not_hy3", {"DIR/12.csv"}, Kind::Fault, 0, "12.csv"},
                      LineCase{"data_and_route", {"--data", "DIR", "--route", "7"}, Kind::Route, 7, {}},
                      LineCase{"route_without_data", {"--route", "7"}, Kind::Fault, 0, "--data"},
                      LineCase{"data_without_route", {"--data", "DIR"}, Kind::Fault, 0, "--route"},
                      LineCase{"route_not_digits", {"--data", "DIR", "--route", "1a"}, Kind::Fault, 0, "1a"},
                      LineCase{"route_too_large", {"--data", "DIR", "--route", "123456"}, Kind::Fault, 0, "123456"},
                      LineCase{"missing_folder", {"--data", "DIR/none", "--route", "1"}, Kind::Fault, 0, "none"},
                      LineCase{
                          "file_and_route", {"DIR/1.hy3", "--data", "DIR", "--route", "1"}, Kind::Fault, 0, "together"},
                      LineCase{"two_files", {"DIR/1.hy3", "DIR/2.hy3"}, Kind::Fault, 0, "2.hy3"},
                      LineCase{"unknown_option", {"--late"}, Kind::Fault, 0, "--late"},
                      LineCase{"value_missing", {"--data"}, Kind::Fault, 0, "--data needs a value"},
                      LineCase{"help_first", {"--help", "--late"}, Kind::Help, 0, {}},
                      LineCase{"version", {"--version"}, Kind::Version, 0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
