#pragma once
// The fonts the fare panel draws a stop's name in, one a language, and
// whether they hold a character: what the checks ask of a name in another
// language. Qt Gui only (QFontDatabase, QRawFont); a QGuiApplication must run.

#include "tools/editor/RouteChecks.h"

#include <QHash>
#include <QRawFont>
#include <QString>

namespace yoruka::editor {

class PanelFonts : public GlyphCoverage
{
public:
    // No language known: nothing is checked.
    PanelFonts() = default;

    // The panel's fonts on this system: English in `latinFamily` (the face
    // the panel prints half-width text in), Chinese and Korean in the first
    // family the font database gives for their writing system (none when
    // no installed font covers it).
    static PanelFonts ofSystem(const QString &latinFamily);

    // The language is drawn in the family (empty: no font can draw it).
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
