#include "tools/shared/ToolTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace yoruka::tools {

namespace {

// bin/../share/yoruka/translations, in the build folder as when installed.
QString translationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../" YORUKA_TRANSLATIONS_FROM_BIN));
}

void install(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installToolTranslation(QCoreApplication &app)
{
    install(app, QStringLiteral("yoruka-tools"), translationsFolder());
    // Qt's own texts the tools pass on, such as why a file cannot be opened.
    install(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator *installJapaneseToolTranslation(QCoreApplication &app, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("yoruka-tools_ja"), folder.isEmpty() ? translationsFolder() : folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace yoruka::tools
