// The check of stop names in other languages against the fonts the panel
// draws them in: a table of what a font holds, and the system's fonts.

#include "tools/editor/PanelFonts.h"
#include "tools/editor/RouteChecks.h"

#include "tools/editor/FareFill.h"
#include "tools/editor/editor_fixture.h"
#include "widgets/StopNameFaces.h"
#include "widgets/StopNameLanguages.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <map>

namespace yoruka::editor {
namespace {

// Fonts that hold the characters listed for their language.
class ListedFonts : public GlyphCoverage
{
public:
    std::map<QString, std::pair<QString, QString>> fonts; // language → family, its characters

    bool knows(QStringView language) const override { return fonts.count(language.toString()) > 0; }
    QString family(QStringView language) const override { return fonts.at(language.toString()).first; }
    bool canDraw(QStringView language, char32_t c) const override
    {
        return fonts.at(language.toString()).second.contains(QString::fromUcs4(&c, 1));
    }
};

RouteContent namedRoute()
{
    RouteContent route = testing::numberedRoute(3);
    const auto fares = fillUniform(route.stops, 200);
    for (int k = 0; k < 3; ++k)
        std::copy(fares->at(std::size_t(k)).begin(), fares->at(std::size_t(k)).end(),
                  route.stops[std::size_t(k)].row.data.begin());
    setNameIn(route.stops[0], QStringLiteral("en"), QStringLiteral("Ekimae"));
    setNameIn(route.stops[1], QStringLiteral("en"), QStringLiteral("Café"));
    setNameIn(route.stops[1], QStringLiteral("ko"), QStringLiteral("시청"));
    setNameIn(route.stops[2], QStringLiteral("zh-Hans"), QStringLiteral("终点站"));
    setNameIn(route.stops[2], QStringLiteral("fr"), QStringLiteral("Terminus"));
    setNameIn(route.stops[2], QStringLiteral("ko"), QStringLiteral("종점"));
    return route;
}

TEST(RouteChecksFonts, NamesAFontCannotDrawAreFoundAtTheirCell)
{
    ListedFonts fonts;
    fonts.fonts[QStringLiteral("en")] = {QStringLiteral("Dots"), QStringLiteral("CEaefikm")}; // no é
    fonts.fonts[QStringLiteral("ko")] = {QString(), QString()};                               // no font at all
    fonts.fonts[QStringLiteral("zh-Hans")] = {QStringLiteral("Han"), QStringLiteral("终站")};
    // fr is drawn in no font the panel knows: not checked.
    const std::vector<Finding> findings = checkRoute(namedRoute(), fonts);
    struct Expected
    {
        int row;
        int column;
        QString says;
    };
    // The names a font lacks characters of, stop by stop; then each language no font draws, once.
    const Expected expected[] = {
        {1, languageField(0),
         QStringLiteral("停留所 2 の英語名「Café」: 「é」は表示器のフォント Dots で表示できません")},
        {2, languageField(1), QStringLiteral("「点」は表示器のフォント Han で表示できません")},
        {1, languageField(3),
         QStringLiteral("韓国語名（停留所 2 ほか 1 件）: 表示器でこの言語を表示できるフォントがありません")},
    };
    ASSERT_EQ(findings.size(), std::size(expected));
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].severity, Severity::Warning) << i;
        EXPECT_EQ(findings[i].tab, EditorTab::Stops) << i;
        EXPECT_EQ(findings[i].row, expected[i].row) << i;
        EXPECT_EQ(findings[i].column, expected[i].column) << i;
        EXPECT_TRUE(findings[i].message.contains(expected[i].says)) << findings[i].message.toStdString();
    }
}

TEST(RouteChecksFonts, WithoutKnownFontsNothingMoreIsChecked)
{
    EXPECT_EQ(checkRoute(namedRoute(), PanelFonts()), checkRoute(namedRoute()));
}

// The system's fonts: a Latin family holds Latin letters and no Hangul.
TEST(RouteChecksFonts, TheSystemsFontsAreAskedCharacterByCharacter)
{
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    ASSERT_FALSE(families.isEmpty());
    const QStringList latin{families.contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans")
                                                                             : families.first()};
    PanelFonts fonts;
    fonts.setFamily(QStringLiteral("en"), latin.first());
    EXPECT_TRUE(fonts.knows(QStringLiteral("en")));
    EXPECT_FALSE(fonts.knows(QStringLiteral("ko")));
    EXPECT_TRUE(fonts.canDraw(QStringLiteral("en"), U'A'));
    EXPECT_FALSE(fonts.canDraw(QStringLiteral("en"), U'\uD55C')) << latin.first().toStdString(); // 한
    fonts.setFamily(QStringLiteral("ko"), QString());
    EXPECT_FALSE(fonts.canDraw(QStringLiteral("ko"), U'A'));
    // The system's own choice names a family for each of the panel's languages it can draw.
    const PanelFonts system = PanelFonts::ofSystem([&](const QString &) { return latin.first(); });
    for (const QString &language : board::kStopNameLanguages)
        EXPECT_TRUE(system.knows(language)) << language.toStdString();
    EXPECT_EQ(system.family(QStringLiteral("en")), latin.first());
}

// The check asks the very families the panel draws each language in, and a
// family that is not installed draws nothing (Qt would put another in its place).
TEST(RouteChecksFonts, TheFontsAreThoseThePanelDrawsWith)
{
    const PanelFonts panel = PanelFonts::ofSystem([](const QString &l) { return widgets::languageFamily(l); });
    for (const QString &language : board::kStopNameLanguages)
        EXPECT_EQ(panel.family(language), widgets::dotFaceFamily(widgets::languageDotFace(language)))
            << language.toStdString();
    EXPECT_EQ(panel.family(QStringLiteral("ko")), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(panel.family(QStringLiteral("en")), QStringLiteral("IPAGothic"));
    EXPECT_TRUE(panel.canDraw(QStringLiteral("ko"), U'\uC2DC')); // 시

    PanelFonts missing;
    missing.setFamily(QStringLiteral("en"), QStringLiteral("No Such Family Here"));
    EXPECT_TRUE(missing.knows(QStringLiteral("en")));
    EXPECT_TRUE(missing.family(QStringLiteral("en")).isEmpty());
    EXPECT_FALSE(missing.canDraw(QStringLiteral("en"), U'A'));
    RouteContent route = testing::numberedRoute(2);
    setNameIn(route.stops[0], QStringLiteral("en"), QStringLiteral("Ekimae"));
    const std::vector<Finding> findings = checkRoute(route, missing);
    ASSERT_FALSE(findings.empty());
    EXPECT_TRUE(findings.back().message.contains(QStringLiteral("表示できるフォントがありません")))
        << findings.back().message.toStdString();
}

} // namespace
} // namespace yoruka::editor
