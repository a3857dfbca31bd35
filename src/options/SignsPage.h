#pragma once
// The options page of the destination signs window: which signs it shows and
// how they stand, how their texts move, and whether a route without a signs
// file has the window too. A view of settings::ExtraSettings, written through
// on every change, showing every change of it.

#include <QObject>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace yoruka::settings {
class ExtraSettings;
}

namespace yoruka::options {

class SignsPage : public QObject
{
    Q_OBJECT
public:
    // Builds the controls into the page's layout; extra must outlive the page.
    SignsPage(QWidget *dialog, QVBoxLayout *page, settings::ExtraSettings &extra);

    // Shows the settings' values in the controls.
    void show();

private:
    void writeShown();

    settings::ExtraSettings &m_extra;
    std::array<QCheckBox *, 3> m_shown{}; // in the order of ExtraSettings::signNames()
    QRadioButton *m_stacked = nullptr;
    QRadioButton *m_sideBySide = nullptr;
    QSpinBox *m_speed = nullptr;
    QDoubleSpinBox *m_hold = nullptr;
    QCheckBox *m_alternates = nullptr;
    QDoubleSpinBox *m_page = nullptr;
    QCheckBox *m_always = nullptr;
    bool m_showing = false;
};

} // namespace yoruka::options
