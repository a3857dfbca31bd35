#include "tools/shared/ToolTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace yoruka::tools {

namespace {

void install(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installToolTranslation(QCoreApplication &app)
{
    installToolTranslation(app, QLocale::system());
}

void installToolTranslation(QCoreApplication &app, const QLocale &locale)
{
    // bin/../share/yoruka/translations, in the build folder as when installed.
    const QString folder
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../" YORUKA_TRANSLATIONS_FROM_BIN));
    install(app, locale, QStringLiteral("yoruka-tools"), folder);
    // Qt's own texts the tools pass on, such as why a file cannot be opened.
    install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace yoruka::tools
