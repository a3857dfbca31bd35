#pragma once

#include <QString>

namespace yoruka::companion {

// The name of the operating system this runs on.
QString GetOsInfo();

} // namespace yoruka::companion
