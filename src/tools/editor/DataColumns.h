#pragma once
// Names of the data columns Data(1..150) for the stop table. Data(1..40) are
// the fares; of the extra columns Data(41..150) the options may read two (the
// step sound code, chosen by "運賃データの … 列目のデータが、", and the value of
// an information digit, "データの … 列目の値を"), and the editor keeps each
// stop's fare section and kilometre post in two the options do not offer by
// default (Data 148 and 150).

#include "board/OptionSource.h"

#include <QString>

#include <cstdint>

namespace yoruka::editor {

// The columns a route uses by convention (the sample route's step sounds are
// in Data(41)); the options may choose others, see dataColumnName.
constexpr int kStepSoundColumn = 41;
constexpr int kInfoValueColumn = 42;
// The fare section of each stop (FareSections.h): 1, 2, ..., 0 for none.
constexpr int kFareSectionColumn = 148;
// The kilometre post of each stop, in tenths of a kilometre (0..3276.7 km).
constexpr int kKilometreColumn = 150;
constexpr int kTenthsPerKilometre = 10;

// "運賃 3" for Data(1..40); "効果音 (1〜3)" for the step sound column,
// "情報用数字の値" for the information digit's value column, "運賃区間" for
// kFareSectionColumn, "キロ程 (0.1 km)" for kKilometreColumn, "Data 57" for
// any other. Given options, the step
// sound and information value columns are the ones they choose (when above
// 40; otherwise the conventional ones); without, the conventional ones.
QString dataColumnName(int dataIndex, const board::OptionSource *options = nullptr);

// True for the columns that have a name of their own (the extra columns the
// table shows before the others are asked for).
bool isNamedColumn(int dataIndex, const board::OptionSource *options = nullptr);

// "12.3" from 123 tenths, and back: "12.3" and "12" are read, false and a
// Japanese message for text that is not 0..3276.7 with at most one decimal.
QString kilometreText(std::int16_t tenths);
bool parseKilometres(const QString &text, std::int16_t &tenths, QString *error = nullptr);

} // namespace yoruka::editor
