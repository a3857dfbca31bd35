#pragma once
// The small pieces the options dialog's pages are made of.

#include <QString>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace yoruka::options::page_parts {

// "name_i", the object name of the i-th of a row of controls.
QString indexed(const char *name, int i);

template<class W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Every widget is made with the dialog as its parent, so that it has the
// dialog's face from the start: a widget made without one would first be
// measured in the default face and then be given the dialog's anew when a
// layout takes it, each a font lookup.
QLabel *text(const QString &caption, QWidget *parent);
QLabel *note(const QString &caption, QWidget *parent); // wraps
QPushButton *dots(const QString &name, QWidget *parent);
QComboBox *dropDown(int width, QWidget *parent);
// Keeps the room of a group that hides, so the page does not jump.
void keepRoomWhenHidden(QWidget *widget);
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch = true);

} // namespace yoruka::options::page_parts
