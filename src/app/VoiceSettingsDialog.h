#pragma once
// "音声の調節": the speech engine's own dialog (speed, pitch, volume, voice
// file, and "試聴" to hear them). Its values belong to the user's speech
// settings, not to the program's settings file; they apply to the next
// utterance.

#include "sound/OpenJTalk.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;

namespace yoruka::sound {
class OpenJTalkEngine;
}

namespace yoruka::app {

class VoiceSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    VoiceSettingsDialog(sound::OpenJTalkEngine &engine, const QString &title, QWidget *owner);

    sound::SpeechSettings values() const;
    void setValues(const sound::SpeechSettings &settings);

    // "試聴": the sample sentence with the values as they stand in the dialog.
    void listen();
    // OK: a voice file that does not exist is refused with a message; otherwise
    // the values go to the engine and are kept for the next run.
    void accept() override;
    // Cancel: the engine gets back the values it had before "試聴".
    void reject() override;

    static QString sampleSentence();

private:
    void chooseVoiceFile();
    bool voiceFileUsable() const;

    sound::OpenJTalkEngine &m_engine;
    const sound::SpeechSettings m_before;
    QDoubleSpinBox *m_speed = nullptr;
    QDoubleSpinBox *m_pitch = nullptr;
    QDoubleSpinBox *m_volume = nullptr;
    QLineEdit *m_voiceFile = nullptr;
};

} // namespace yoruka::app
