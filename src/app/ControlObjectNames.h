#pragma once
// The Qt object names of the control panel's controls: the unit's own names
// for them (docs/glossary.md), which tests and accessibility tools look up.
// Every other control of the panel is named where it is made, from the same
// unit names with its index ("Option4_0", "HScroll1_1").

#include <QString>

namespace yoruka::app::controlObjectName {

inline const QString displayClear = QStringLiteral("Check1");
inline const QString lateNight = QStringLiteral("Check2");
inline const QString settingsButton = QStringLiteral("Command4");
inline const QString versionButton = QStringLiteral("Command8");
inline const QString previewToggle = QStringLiteral("Check4");
inline const QString companyList = QStringLiteral("Combo1");

} // namespace yoruka::app::controlObjectName
