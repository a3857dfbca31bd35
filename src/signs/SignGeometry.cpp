/*
 * Looks up rows of kSignGeometries by kind or by exact, case-sensitive name; an unknown kind gives
 * the first row, an unknown name gives nothing.
 */
#include "signs/SignGeometry.h"

namespace yoruka::signs {

const SignGeometry &signGeometry(SignKind kind)
{
    for (const SignGeometry &g : kSignGeometries) {
        if (g.kind == kind)
            return g;
    }
    return kSignGeometries.front();
}

std::optional<SignKind> signKindNamed(const QString &name)
{
    for (const SignGeometry &g : kSignGeometries) {
        if (name == QLatin1String(g.name))
            return g.kind;
    }
    return std::nullopt;
}

} // namespace yoruka::signs
