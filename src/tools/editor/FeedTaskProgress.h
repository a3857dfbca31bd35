#pragma once
// A feed task waited for behind a progress dialog: the windows keep painting
// while it runs, and 取消 stops it.

#include "tools/editor/FeedTask.h"

#include <QString>

class QWidget;

namespace yoruka::editor {

// Waits for the running task, showing label in a dialog over parent once it
// takes a moment; whether it succeeded.
bool waitShowingProgress(FeedTask &task, QWidget *parent, const QString &label);

// GtfsFeed::open behind the progress dialog: false and the reason, also when
// stopped (feed then stays as it was).
bool readFeedShowingProgress(QWidget *parent, const QString &path, GtfsFeed &feed, QString &error);

} // namespace yoruka::editor
