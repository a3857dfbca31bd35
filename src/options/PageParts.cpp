/*
 * Makes the labels, buttons, lists and rows that the options pages place in their layouts, and
 * sets how a hidden widget counts in them.
 */
#include "options/PageParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>

namespace yoruka::options::page_parts {

QString indexed(const char *name, int i)
{
    return QString::fromLatin1(name) + u'_' + QString::number(i);
}

QLabel *text(const QString &caption, QWidget *parent)
{
    return new QLabel(caption, parent);
}

QLabel *note(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton *dots(const QString &name, QWidget *parent)
{
    auto *button = named(new QPushButton(QStringLiteral("..."), parent), name);
    button->setFixedWidth(30);
    return button;
}

QComboBox *dropDown(int width, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setMaxVisibleItems(15);
    // A width of 0 or less leaves the list at its natural size.
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

void keepRoomWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // sizePolicy() hands out a copy, so the flag takes effect only once it is set back.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch)
{
    // Made without a parent: the caller must add it to another layout or a widget, which then owns
    // it.
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

} // namespace yoruka::options::page_parts
