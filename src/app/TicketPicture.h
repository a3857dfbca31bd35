#pragma once
// The ticket picture of the control panel, ticketPicture: a white picture
// that keeps what was drawn on it and repaints it itself. A right click opens
// its menu, whose one item copies the picture to the clipboard.

#include <QImage>
#include <QWidget>

class QAction;
class QMenu;

namespace yoruka::app {

class TicketPicture : public QWidget
{
    Q_OBJECT

public:
    explicit TicketPicture(QWidget *parent = nullptr);

    // The drawing surface, as large as the widget; refresh() shows changes.
    // It is made when first asked for: until then the picture is all white.
    QImage &surface();
    const QImage &surface() const;
    void refresh() { update(); }

    // Sets the picture's size; what was drawn keeps its place, new parts are white.
    void resizePicture(int width, int height);

    QMenu *MnuHide() const { return m_menu; }
    QAction *MnuHideCopy() const { return m_copy; }

    // MnuHideCopy: the clipboard is emptied, then gets the picture.
    void copyToClipboard();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QSize m_size;             // of the picture, also before its surface is made
    mutable QImage m_surface; // null until first asked for
    QMenu *m_menu = nullptr;
    QAction *m_copy = nullptr;
};

} // namespace yoruka::app
