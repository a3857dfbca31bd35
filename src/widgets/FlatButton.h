#pragma once
// A push button of the control panel: a flat face in one colour, an edge and
// a caption, each given per state (pressed, checked, disabled) by a small
// look table rather than a style sheet, which would give each button a style
// of its own to parse and polish.

#include <QColor>
#include <QPushButton>

#include <optional>
#include <vector>

class QPainter;

namespace yoruka::widgets {

struct FlatEdge
{
    enum Style { Solid, Inset, Outset };
    int width = 1;
    QColor colour;
    Style style = Solid;
};

// What a state changes; what it leaves unset stays as before.
struct FlatLayer
{
    enum State { Normal, Pressed, Checked, Disabled };
    State state = Normal;
    std::optional<QColor> face;
    std::optional<QColor> text;
    std::optional<FlatEdge> edge;
};

struct FlatFace
{
    QColor face;
    QColor text;
    FlatEdge edge;
};

// Layers apply in order, each where its state holds; the first is Normal.
struct FlatLook
{
    std::vector<FlatLayer> layers;
    FlatFace resolve(bool pressed, bool checked, bool enabled) const;
};

// Paints an edge inside r, as a CSS border of that width, colour and style.
void drawFlatEdges(QPainter &painter, const QRect &r, const FlatEdge &edge);

// The keys: `face` with black captions and a thin dark edge, darker while
// pressed and dimmed while locked.
FlatLook keyLook(const QColor &face);

class FlatButton : public QPushButton
{
    Q_OBJECT
public:
    FlatButton(const QString &text, FlatLook look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FlatLook m_look;
};

} // namespace yoruka::widgets
