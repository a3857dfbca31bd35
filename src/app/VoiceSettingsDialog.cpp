/*
 * Lets the user try speech settings on the live engine and then keep or drop them. The constructor
 * copies the engine's settings and fills the fields from that copy. Listening and OK both read the
 * fields back and hand them to the engine, but only OK saves them; cancelling puts the copy back.
 * A voice file that is not found stops listening and OK before the engine is touched.
 */
#include "app/VoiceSettingsDialog.h"

#include "companion/FileDialog.h"
#include "sound/OpenJTalkEngine.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace yoruka::app {

namespace {
QDoubleSpinBox *spin(QWidget *parent, double lo, double hi, double step, int decimals, const QString &name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lo, hi);
    box->setSingleStep(step);
    // Also rounds the range set above to this many places.
    box->setDecimals(decimals);
    return box;
}
} // namespace

VoiceSettingsDialog::VoiceSettingsDialog(sound::OpenJTalkEngine &engine, const QString &title, QWidget *owner)
    : QDialog(owner), m_engine(engine), m_before(engine.settings())
{
    setWindowTitle(title);
    using S = sound::SpeechSettings;
    m_speed = spin(this, S::kMinSpeed, S::kMaxSpeed, 0.05, 2, QStringLiteral("speed"));
    m_pitch = spin(this, S::kMinHalfTones, S::kMaxHalfTones, 0.5, 1, QStringLiteral("pitch"));
    m_volume = spin(this, S::kMinVolumeDb, S::kMaxVolumeDb, 1, 1, QStringLiteral("volume"));
    m_voiceFile = new QLineEdit(this);
    m_voiceFile->setObjectName(QStringLiteral("voiceFile"));
    // Seen only while the field is empty, when the standard voice applies.
    m_voiceFile->setPlaceholderText(engine.setup().voice);
    m_voiceFile->setMinimumWidth(320);
    auto *browse = new QPushButton(QStringLiteral("参照..."), this);
    connect(browse, &QPushButton::clicked, this, &VoiceSettingsDialog::chooseVoiceFile);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_voiceFile, 1);
    fileRow->addWidget(browse);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("話す速さ（倍）："), m_speed);
    form->addRow(QStringLiteral("声の高さ（半音）："), m_pitch);
    form->addRow(QStringLiteral("音量（dB）："), m_volume);
    form->addRow(QStringLiteral("声のファイル（空欄は標準の声）："), fileRow);

    auto *listenButton = new QPushButton(QStringLiteral("試聴"), this);
    listenButton->setObjectName(QStringLiteral("listen"));
    connect(listenButton, &QPushButton::clicked, this, &VoiceSettingsDialog::listen);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Japanese whatever the locale.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // ActionRole neither accepts nor rejects, so the dialog stays open while listening.
    buttons->addButton(listenButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &VoiceSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &VoiceSettingsDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Comes last because it writes to all four fields.
    setValues(m_before);
}

QString VoiceSettingsDialog::sampleSentence()
{
    return QStringLiteral("次は、本町三丁目です。お降りの方は、お近くのボタンでお知らせください。");
}

sound::SpeechSettings VoiceSettingsDialog::values() const
{
    sound::SpeechSettings s;
    s.speed = m_speed->value();
    s.halfTones = m_pitch->value();
    s.volumeDb = m_volume->value();
    s.voiceFile = m_voiceFile->text().trimmed();
    return s;
}

void VoiceSettingsDialog::setValues(const sound::SpeechSettings &settings)
{
    // The boxes also round: a speed of 1.234, if in range, becomes 1.23, and values() returns that
    // even when the field is untouched.
    const sound::SpeechSettings s = settings.clamped();
    m_speed->setValue(s.speed);
    m_pitch->setValue(s.halfTones);
    m_volume->setValue(s.volumeDb);
    m_voiceFile->setText(s.voiceFile);
}

bool VoiceSettingsDialog::voiceFileUsable() const
{
    // Trimmed as in values(), so the path tested is the path the engine gets. A folder does not
    // pass.
    const QString path = m_voiceFile->text().trimmed();
    return path.isEmpty() || QFileInfo(path).isFile();
}

void VoiceSettingsDialog::chooseVoiceFile()
{
    // The filter is a caption and a pattern, each ended by a null character, with one more null to
    // end the list.
    const QString chosen = companion::Nr3FileDlg(this, 0,
                                                 QStringLiteral("HTS voice(*.htsvoice)") + QChar(0)
                                                     + QStringLiteral("*.htsvoice") + QChar(0) + QChar(0),
                                                 m_voiceFile->text(), QStringLiteral("声のファイルを選んでください"));
    if (!chosen.isEmpty())
        m_voiceFile->setText(chosen);
}

void VoiceSettingsDialog::listen()
{
    if (!voiceFileUsable()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("声のファイルが見つかりません。"));
        return;
    }
    // Set before speak(), since the values apply to the next utterance; stop() also comes before
    // it, so that it does not act on the new sample.
    m_engine.setSettings(values());
    m_engine.stop();
    m_engine.speak(sampleSentence());
}

void VoiceSettingsDialog::accept()
{
    if (!voiceFileUsable()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("声のファイルが見つかりません。"));
        return;
    }
    const sound::SpeechSettings s = values();
    // Applied before saving, so that a failed save still leaves the values in use for this run;
    // the dialog closes either way.
    m_engine.setSettings(s);
    if (!sound::saveSpeechSettings(s))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("音声の設定を保存できませんでした。この設定は今回だけ使われます。"));
    QDialog::accept();
}

void VoiceSettingsDialog::reject()
{
    // Escape and the close box come here too. The copy is given back whole, not the clamped and
    // rounded field values.
    m_engine.setSettings(m_before);
    QDialog::reject();
}

} // namespace yoruka::app
