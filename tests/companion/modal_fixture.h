#pragma once
// Answers the next modal dialog from inside its own event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace yoruka::companion::test {

// Runs `answer` on the active modal dialog of type D once it is shown; it
// retries a few times so that the dialog has time to open.
template<class D>
void answerNextModal(std::function<void(D &)> answer, int triesLeft = 50)
{
    QTimer::singleShot(10, qApp, [answer, triesLeft] {
        if (auto *dlg = qobject_cast<D *>(QApplication::activeModalWidget())) {
            answer(*dlg);
            return;
        }
        if (triesLeft > 0)
            answerNextModal<D>(answer, triesLeft - 1);
    });
}

} // namespace yoruka::companion::test
