#pragma once
// The fonts the fare panel draws a stop's name in, one a language, and
// whether they hold a character: what the checks ask of a name in another
// language. Qt Gui only (QFontDatabase, QRawFont); a QGuiApplication must run.

#include "tools/editor/RouteChecks.h"

#include <QHash>
#include <QRawFont>
#include <QString>
#include <functional>

namespace yoruka::editor {

class PanelFonts : public GlyphCoverage
{
public:
    // No language known: nothing is checked.
    PanelFonts() = default;

    // The family the panel draws a language in (the panel's own answer,
    // widgets::languageFamily, given by the caller, which may link the
    // panel's widgets).
    using FamilyOf = std::function<QString(const QString &language)>;

    // The panel's fonts for each language a route's names are given in, as
    // installed here: a family that is not installed draws nothing.
    static PanelFonts ofSystem(const FamilyOf &familyOf);

    // The language is drawn in the family (empty, or a family that is not
    // installed: no font can draw it, and family() is empty).
    void setFamily(const QString &language, const QString &family);

    bool knows(QStringView language) const override;
    QString family(QStringView language) const override;
    bool canDraw(QStringView language, char32_t c) const override;

private:
    struct Face
    {
        QString family;
        QRawFont raw;
    };
    QHash<QString, Face> m_faces;
};

} // namespace yoruka::editor
