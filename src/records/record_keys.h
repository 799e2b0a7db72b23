// The settings keys the records keep, beside the games' own (their rows of the games table) and
// the diary's: the counts of the room, the all-time totals, the stickers earned. Each count is an
// int that stops at the largest int, as the games' play counters do.
#pragma once
#include <string>

namespace recordkeys {

inline constexpr const char* kCareSinceDay = "Tibos_CareSinceDay";  // the day of the first start (days from 1970-01-01)
inline constexpr const char* kFedCounter = "Tibos_FedCounter";      // foods and drinks given
inline constexpr const char* kShowerCounter = "Tibos_ShowerCounter";
inline constexpr const char* kTickleCounter = "Tibos_TickleCounter";
inline constexpr const char* kTouchMeAllTime = "TouchMe_AllTimeMoney";  // every game's points added up
inline constexpr const char* kSpiderDropAllTime = "SpiderDrop_AllTimePoints";
inline constexpr const char* kSwipeMeAllTime = "SwipeMe_AllTimePoints";
inline constexpr const char* kSwipeMeMostBursts = "SwipeMe_MostBursts";        // the most faces burst in one game
inline constexpr const char* kRescueMeHighestLevel = "RescueMe_HighestLevel";  // the highest level ever reached
inline constexpr const char* kRescueMeTopScore = "RescueMe_TopScore";          // the best score of any game

// The key counting how often one tray item was given: "Tibos_Ate_apple", "Tibos_Drank_milk2".
std::string givenKey(const std::string& itemFile, bool drink);
// The key of an earned sticker ("Sticker_first_touchme"): the day it was earned.
std::string stickerKey(const std::string& id);

}  // namespace recordkeys
