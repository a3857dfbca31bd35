#pragma once
// The options page of the stop names in other languages and the English
// announcement: a view of settings::ExtraSettings, written through on every
// change, showing every change of it.

#include <QObject>

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace yoruka::settings {
class ExtraSettings;
}

namespace yoruka::options {

class LanguagesPage : public QObject
{
    Q_OBJECT
public:
    // Builds the controls into the page's layout; extra must outlive the page.
    LanguagesPage(QWidget *dialog, QVBoxLayout *page, settings::ExtraSettings &extra);

    // Shows the settings' values in the controls.
    void show();

private:
    void writeOrder();
    void move(int by);

    settings::ExtraSettings &m_extra;
    QCheckBox *m_inTurn = nullptr;
    QListWidget *m_order = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QSpinBox *m_dwell = nullptr;
    QCheckBox *m_englishAfter = nullptr;
    bool m_showing = false;
};

} // namespace yoruka::options
