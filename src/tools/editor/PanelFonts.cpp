#include "tools/editor/PanelFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace yoruka::editor {

namespace {

// The writing systems the panel's other languages are drawn in.
struct LanguageSystem
{
    const char *language;
    QFontDatabase::WritingSystem system;
};
constexpr LanguageSystem kSystems[] = {
    {"zh-Hans", QFontDatabase::SimplifiedChinese},
    {"zh-Hant", QFontDatabase::TraditionalChinese},
    {"ko", QFontDatabase::Korean},
};

} // namespace

PanelFonts PanelFonts::ofSystem(const QString &latinFamily)
{
    PanelFonts fonts;
    fonts.setFamily(QStringLiteral("en"), latinFamily);
    for (const LanguageSystem &s : kSystems) {
        const QStringList families = QFontDatabase::families(s.system);
        fonts.setFamily(QString::fromLatin1(s.language), families.value(0));
    }
    return fonts;
}

void PanelFonts::setFamily(const QString &language, const QString &family)
{
    Face face{family, {}};
    if (!family.isEmpty()) {
        QFont font(family);
        // Only the family: a fallback face would hide what the family lacks.
        font.setStyleStrategy(QFont::NoFontMerging);
        face.raw = QRawFont::fromFont(font);
    }
    m_faces.insert(language, face);
}

bool PanelFonts::knows(QStringView language) const
{
    return m_faces.contains(language.toString());
}

QString PanelFonts::family(QStringView language) const
{
    return m_faces.value(language.toString()).family;
}

bool PanelFonts::canDraw(QStringView language, char32_t c) const
{
    const auto found = m_faces.constFind(language.toString());
    if (found == m_faces.constEnd() || !found->raw.isValid())
        return false;
    // A blank draws nothing in any face.
    if (c == U' ')
        return true;
    return found->raw.supportsCharacter(c);
}

} // namespace yoruka::editor
