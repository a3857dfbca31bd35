// The editor takes the route numbers every program takes: on its command
// line, as a fare data file's name, and when it saves.

#include "tools/editor/EditorCommandLine.h"
#include "tools/editor/RouteDocument.h"

#include "common/route_number_cases.h"
#include "tools/editor/editor_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// A negative value in the shared table marks a text that is no route number. The command line, the
// file name and the save must agree on each case.
TEST(EditorRouteNumbers, AreTheRouteNumbersEveryProgramTakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : yoruka::testing::kRouteNumberCases) {
        const QString text = yoruka::testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        const EditorStart start = readEditorCommandLine(
            {QStringLiteral("--data"), dir.path(), QStringLiteral("--route"), text});
        EXPECT_EQ(start.kind == EditorStart::Kind::Route, c.value >= 0) << start.message.toStdString();
        if (c.value >= 0) {
            EXPECT_EQ(start.route, c.value);
        }
        // Only the path is judged here; this case's file has not been saved yet.
        EXPECT_EQ(routeOfFareFile(dir.filePath(text + QStringLiteral(".hy3"))), c.value);

        RouteDocument document;
        document.replaceContent(yoruka::editor::testing::numberedRoute(2), QStringLiteral("start"));
        QString error;
        EXPECT_EQ(document.saveAs(dir.path(), text, &error), c.value >= 0) << error.toStdString();
        if (c.value >= 0) {
            // The document and its files take the number written out from the value, not the text
            // as it was typed, so two spellings of one number cannot end up as two routes.
            EXPECT_EQ(document.routeNumber(), QString::number(c.value));
            EXPECT_TRUE(QDir(dir.path()).exists(QString::number(c.value) + QStringLiteral("tp.csv")));
        } else {
            // A refused number must come with a message for the user.
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

} // namespace
} // namespace yoruka::editor
