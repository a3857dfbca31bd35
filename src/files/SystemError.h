#pragma once
// The system's reason for a failed file operation, in the words of the
// program's translation where it has them.

#include <QString>

namespace yoruka::files {

// strerror(number), or its translation (context "SystemError") when one is
// installed: a plain system has no glibc locale but C, so strerror alone
// would stay English under any language.
QString systemErrorText(int number);

// A reason as Qt's file classes give it (strerror's words) in the words of
// systemErrorText; any other text as it is.
QString translatedSystemText(const QString &text);

} // namespace yoruka::files
