#include "tools/editor/PanelFonts.h"

#include "board/StopNames.h"

#include <QFont>
#include <QFontDatabase>

namespace yoruka::editor {

PanelFonts PanelFonts::ofSystem(const FamilyOf &familyOf)
{
    PanelFonts fonts;
    for (const QString &language : board::kStopNameLanguages)
        fonts.setFamily(language, familyOf(language));
    return fonts;
}

void PanelFonts::setFamily(const QString &language, const QString &family)
{
    // A family that is not installed: Qt would draw another one in its place.
    Face face{QFontDatabase::hasFamily(family) ? family : QString(), {}};
    if (!face.family.isEmpty()) {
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
