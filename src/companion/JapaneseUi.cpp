#include "companion/JapaneseUi.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

namespace yoruka::companion {

namespace {
const QString kTranslatorName = QStringLiteral("yoruka-qtbase-ja");
}

QString qtJapaneseTranslationFile()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
}

bool installJapaneseUi(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (app.findChild<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(qtJapaneseTranslationFile())) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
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
