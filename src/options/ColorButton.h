#pragma once
// A captionless push button drawn in its back colour; the colour is the setting.

#include <QPushButton>

namespace yoruka::options {

class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    quint32 color() const { return m_color; } // 0x00BBGGRR
    void setColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_color = 0xFFFFFF;
};

} // namespace yoruka::options
