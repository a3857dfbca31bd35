#pragma once
// Buttons whose caption wraps onto several lines, as the tall page buttons
// and the long option captions of the dialog need. text() stays the caption.

#include <QPushButton>
#include <QRadioButton>

namespace yoruka::options {

class WrapPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapPushButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class WrapRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrapRadioButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    int textLeft() const;
};

} // namespace yoruka::options
