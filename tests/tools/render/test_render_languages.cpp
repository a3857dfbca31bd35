// yoruka-render with a route's stop names in other languages: --language draws
// that language's name, and without the option (or the names) the picture is
// the one it always was.
#include "common/fare_file_fixture.h"
#include "settings/ExtraSettings.h"
#include "tools/render/RenderCommand.h"
#include "tools/render/RenderOptions.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class RenderLanguages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const std::vector<board::testing::RawRecord> stops = {board::testing::stopRecord(1, QStringLiteral("市役所前")),
                                                              board::testing::stopRecord(2)};
        writeFile(folder.filePath("7.hy3"), board::testing::fareFileBytes(2, stops));
        o.dataFolder = folder.path();
        o.route = QStringLiteral("7");
        o.section = QStringLiteral("1");
    }
    void addNames()
    {
        writeFile(folder.filePath("7.names.csv"), "stop,language,name,generated\r\n1,en,City Hall,0\r\n"
                                                  "1,ko,시청앞,0\r\n1,zh-Hans,市政府前,0\r\n");
    }
    QByteArray picture(const QString &name, const QString &language = {})
    {
        render::RenderOptions run = o;
        run.language = language;
        run.out = folder.filePath(name);
        EXPECT_EQ(render::runRender(run), 0) << name.toStdString();
        return readAll(run.out);
    }

    QTemporaryDir folder;
    render::RenderOptions o;
};

} // namespace

TEST_F(RenderLanguages, EachLanguageDrawsItsOwnNameAndJapaneseIsThePictureItWas)
{
    const QByteArray before = picture("before.png");
    addNames();
    EXPECT_EQ(picture("names-present.png"), before);
    EXPECT_EQ(picture("ja.png", "ja"), before);
    QList<QByteArray> seen{before};
    for (const char *language : {"en", "ko", "zh-Hans"}) {
        const QByteArray drawn = picture(QStringLiteral("%1.png").arg(language), language);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_FALSE(seen.contains(drawn)) << language;
        seen << drawn;
    }
    // A language the stop has no name in shows the Japanese one.
    EXPECT_EQ(picture("zh-Hant.png", "zh-Hant"), before);
}

TEST_F(RenderLanguages, TheOptionSwitchedOffInTheSettingsChangesNoPixel)
{
    addNames();
    const QByteArray builtIn = picture("built-in.png");
    // A settings file of the built-in values beside an extra settings file
    // that names languages but leaves the turns off.
    o.settingsSource = tools::SettingsSource::Named;
    o.settingsFile = folder.filePath("yoruka.in4");
    writeFile(folder.filePath("yoruka-extra.ini"), "[panel]\nlanguages-in-turn=false\nlanguages=en,ko\n");
    ASSERT_TRUE(QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/etc/xdg/yoruka/yoruka.in4"), o.settingsFile))
        << "no default settings file in the build";
    o.dataFolder = folder.path(); // --data wins over the file's folder
    EXPECT_EQ(picture("off.png"), builtIn);
    // The same file with the turns on: the first turn is the Japanese name too.
    writeFile(folder.filePath("yoruka-extra.ini"), "[panel]\nlanguages-in-turn=true\nlanguages=en,ko\n");
    EXPECT_EQ(picture("on.png"), builtIn);
    writeFile(folder.filePath("yoruka-extra.ini"), "[panel]\nlanguages-in-turn=false\nlanguages=en,ko\n");
    EXPECT_EQ(readAll(folder.filePath("yoruka-extra.ini")),
              QByteArray("[panel]\nlanguages-in-turn=false\nlanguages=en,ko\n"));
}

TEST(RenderLanguageOption, TakesTheKnownLanguagesOnly)
{
    const auto parse = [](const char *language) {
        return render::parseRenderArguments(
            {"--route", "7", "--section", "1", "--out", "x.png", "--language", language});
    };
    for (const char *known : {"ja", "en", "zh-Hans", "zh-Hant", "ko"}) {
        const render::RenderParse parsed = parse(known);
        ASSERT_TRUE(parsed.options) << known;
        EXPECT_EQ(parsed.options->language, known);
    }
    for (const char *unknown : {"", "fr", "zh", "EN"})
        EXPECT_FALSE(parse(unknown).options) << unknown;
}
