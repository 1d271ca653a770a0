// The spellings under which a template's choices may name a tuning value,
// shared by the import (value to choice) and the export (choice to value).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/broadcast/BroadcastList.h"

namespace tavrenol::broadcast_detail {

using Names = std::vector<std::string_view>;

// Lower case without blanks and separators: "Two thirds" and "two-thirds",
// "8 MHz" and "8MHz" compare equal.
std::string Folded(std::string_view s);
// True when the choice text's label is one of names (folded).
bool LabelIs(std::string_view choiceText, const Names& names);

Names FecNames(std::string_view fec);
Names ModulationNames(std::string_view modulation);
Names PolarizationNames(char polarization);
Names SystemNames(DeliverySystem system);
Names BandwidthNames(std::uint32_t hz);
Names TransmissionNames(std::string_view mode);
Names GuardNames(std::string_view guard);
Names HierarchyNames(std::string_view hierarchy);
Names SwitchNames(std::string_view onOffAuto);  // pilot, inversion
Names RollOffNames(std::string_view rollOff);
Names VideoTypeNames(int streamType);
Names AudioTypeNames(const BroadcastAudio& audio);

// Every neutral spelling the readers give, for the way back.
inline constexpr std::string_view kFecValues[] = {"1/2", "2/3",  "3/4", "5/6", "7/8",  "8/9", "3/5",
                                                  "4/5", "9/10", "6/7", "2/5", "AUTO", "NONE"};
inline constexpr std::string_view kModulationValues[] = {"QPSK",   "8PSK",  "16APSK", "32APSK",
                                                         "QAM16",  "QAM32", "QAM64",  "QAM128",
                                                         "QAM256", "VSB8",  "VSB16",  "AUTO"};
inline constexpr std::string_view kTransmissionValues[] = {"1K", "2K", "4K", "8K", "16K", "32K", "AUTO"};
inline constexpr std::string_view kGuardValues[] = {"1/4",   "1/8",    "1/16",   "1/32",
                                                    "1/128", "19/128", "19/256", "AUTO"};
inline constexpr std::string_view kHierarchyValues[] = {"NONE", "1", "2", "4", "AUTO"};
inline constexpr std::string_view kSwitchValues[] = {"ON", "OFF", "AUTO"};
inline constexpr std::string_view kRollOffValues[] = {"35", "25", "20", "AUTO"};

}  // namespace tavrenol::broadcast_detail
