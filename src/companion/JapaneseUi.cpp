#include "companion/JapaneseUi.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace yoruka::companion {

namespace {

const QString kTranslatorName = QStringLiteral("yoruka-qtbase-ja");

// Texts of the file pickers that Qt's Japanese file leaves in English (the
// type column of folders, drives and links).
class MissingQtJapanese : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static constexpr struct
        {
            const char *context;
            const char *source;
            const char16_t *text;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", u"フォルダー"},
            {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
            {"QAbstractFileIconProvider", "Shortcut", u"ショートカット"},
            {"QAbstractFileIconProvider", "File", u"ファイル"},
        };
        for (const auto &t : texts) {
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf16(t.text);
        }
        return QString();
    }
};

} // namespace

QString qtJapaneseTranslationFile()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
}

bool installJapaneseUi(QCoreApplication &app)
{
    // Window titles reach the window system also in the character set of the
    // C library's locale; under a C locale the Japanese ones would arrive
    // garbled, so characters are taken as UTF-8 whatever the locale says.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (app.findChild<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(qtJapaneseTranslationFile())) {
        delete translator;
        return false;
    }
    // The one installed last is asked first; it answers only its few texts.
    return QCoreApplication::installTranslator(translator)
           && QCoreApplication::installTranslator(new MissingQtJapanese(translator));
}

void setJapaneseButtonTexts(QDialogButtonBox &box)
{
    static constexpr struct
    {
        QDialogButtonBox::StandardButton button;
        const char16_t *text;
    } captions[] = {
        {QDialogButtonBox::Yes, u"はい(&Y)"},
        {QDialogButtonBox::No, u"いいえ(&N)"},
        {QDialogButtonBox::Cancel, u"キャンセル"},
        {QDialogButtonBox::Ok, u"OK"},
    };
    for (const auto &c : captions) {
        if (QPushButton *button = box.button(c.button))
            button->setText(QString::fromUtf16(c.text));
    }
}

void setJapaneseButtonTexts(QWidget &dialog)
{
    for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>())
        setJapaneseButtonTexts(*box);
}

} // namespace yoruka::companion
