#pragma once
// The fare panel's backlight: the panel picture and ticket-label colour of
// each state (0 OFF, 1 ON1, 2 ON2), the built-in picture or the user's own as
// the options say.

#include "options/ApplyTargets.h"

#include <QImage>

#include <array>
#include <functional>

class QWidget;

namespace yoruka::options {
class OptionsModel;
}

namespace yoruka::app {

class FarePanelWindow;

class PanelBacklight : public options::BacklightTarget
{
public:
    // `selected` tells the state chosen on the console; `messageParent` the
    // window a picture's error box belongs to (null: none).
    PanelBacklight(FarePanelWindow &panel, const options::OptionsModel &options, std::function<int()> selected,
                   std::function<QWidget *()> messageParent);

    // The built-in picture, the same for all three states.
    void setBuiltInPicture(const QImage &picture) { m_builtIn.fill(picture); }
    const QImage &builtInPicture(int state) const;

    void selectBacklight(int index) override;
    int selectedBacklight() const override { return m_selected(); }

private:
    FarePanelWindow &m_panel;
    const options::OptionsModel &m_options;
    std::function<int()> m_selected;
    std::function<QWidget *()> m_messageParent;
    std::array<QImage, 3> m_builtIn;
};

} // namespace yoruka::app
