#pragma once
// A horizontal scroll bar whose high value is at the left end and low value at
// the right, as the control panel's scroll sliders run. Qt's own inverted
// appearance draws that way but pages the wrong way on a trough click, so the
// bar runs naturally inside and the value is mirrored here.

#include <QWidget>

class QScrollBar;

namespace yoruka::widgets {

class ReversedScrollBar : public QWidget
{
    Q_OBJECT

public:
    // Left end `high`, right end `low`.
    ReversedScrollBar(int high, int low, QWidget *parent = nullptr);

    int value() const;
    void setValue(int value);
    int leftEnd() const { return m_high; }
    int rightEnd() const { return m_low; }

    QScrollBar *bar() const { return m_bar; }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int mirrored(int v) const { return m_low + m_high - v; }

    int m_high;
    int m_low;
    QScrollBar *m_bar;
};

} // namespace yoruka::widgets
