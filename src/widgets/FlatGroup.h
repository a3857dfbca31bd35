#pragma once
// A group frame of the control panel: a flat background below a thin grey
// line 7 pixels from the top, and the caption over the line at the left,
// drawn without a style sheet.

#include <QColor>
#include <QGroupBox>

namespace yoruka::widgets {

class FlatGroup : public QGroupBox
{
    Q_OBJECT
public:
    FlatGroup(const QString &title, const QColor &back, const QColor &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back;
    QColor m_text;
};

} // namespace yoruka::widgets
