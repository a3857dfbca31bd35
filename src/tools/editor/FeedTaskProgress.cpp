#include "tools/editor/FeedTaskProgress.h"

#include <QEventLoop>
#include <QProgressDialog>

namespace yoruka::editor {
namespace {

constexpr int kShownAfterMs = 400; // a quick feed reads without a dialog flashing up
constexpr int kBarSteps = 1000;

} // namespace

bool waitShowingProgress(FeedTask &task, QWidget *parent, const QString &label)
{
    if (!task.isRunning())
        return task.succeeded();
    QProgressDialog dialog(label, QStringLiteral("取消"), 0, 0, parent);
    dialog.setObjectName(QStringLiteral("feedProgress"));
    dialog.setWindowTitle(QStringLiteral("GTFS"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kShownAfterMs);
    // Only the task ends the wait: a cancel asks it to stop.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &task, &FeedTask::stop);
    QObject::connect(&task, &FeedTask::progressChanged, &dialog, [&dialog](qint64 done, qint64 total) {
        if (total <= 0 || dialog.wasCanceled())
            return; // the bar keeps moving without a measure
        dialog.setMaximum(kBarSteps);
        dialog.setValue(int(qMin<qint64>(kBarSteps, done * kBarSteps / total)));
    });
    QEventLoop loop;
    QObject::connect(&task, &FeedTask::finished, &loop, &QEventLoop::quit);
    dialog.setValue(0);
    loop.exec();
    return task.succeeded();
}

bool readFeedShowingProgress(QWidget *parent, const QString &path, GtfsFeed &feed, QString &error)
{
    FeedTask task;
    task.readFeed(path);
    if (!waitShowingProgress(task, parent, QStringLiteral("GTFS を読み込んでいます…"))) {
        error = task.error();
        return false;
    }
    feed = task.takeFeed();
    return true;
}

} // namespace yoruka::editor
