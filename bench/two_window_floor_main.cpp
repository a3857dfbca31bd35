// The floor of the start-up and idle memory figures: the least a Qt program
// pays to show what yoruka shows at start, built by the same CMake with the
// same flags. Two windows of the sizes and kinds of yoruka's, a frameless
// panel of 668 × 335 and a tool window of 353 × 173 with a title, each
// showing a line of text in every font yoruka's first paint uses: IPAPGothic
// at 9 and 12 points, and bold at 8, 9, 11 and 12 points (ticket-number
// labels, captions, keys and entry digits).
//
//   two-window-floor      show both, print "painted" once both are painted
#include "PaintedProbe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QFont face(int pointSize, bool bold)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

QLabel *text(QWidget *parent, const QString &caption, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint);
    panel.setFixedSize(668, 335);
    text(&panel, QStringLiteral("1 2 3 4 5 6 7 8 9 10"), QRect(10, 100, 400, 24), face(12, false));

    QWidget console(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    console.setWindowTitle(QStringLiteral("集中操作盤"));
    console.setFixedSize(353, 173);
    text(&console, QStringLiteral("ｽｸﾛｰﾙ速度"), QRect(8, 4, 160, 18), face(9, false));
    text(&console, QStringLiteral("系統 区間"), QRect(8, 24, 160, 22), face(12, true));
    text(&console, QStringLiteral("1 2 3 4 5 6 7 8 9 0"), QRect(8, 48, 200, 20), face(11, true));
    text(&console, QStringLiteral("訂正"), QRect(8, 70, 80, 16), face(8, true));
    auto *button = new QPushButton(QStringLiteral("リセット"), &console);
    button->setFont(face(9, true));
    button->setGeometry(8, 90, 80, 26);

    panel.show();
    console.show();
    PaintedProbe probe({&panel, &console});
    return app.exec();
}
