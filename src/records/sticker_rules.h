// The stickers play earns: each a row of plain data (its picture, its one-line name and rule, and
// the number of the record it is earned on), decided on a PlayRecord alone. A sticker is earned
// once and never taken away; which ones a record newly earns is a plain function too.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "records/play_record.h"

// The number of a record a sticker's rule looks at.
enum class Measure {
  TouchMeGames,
  SpiderDropGames,
  SwipeMeGames,
  RescueMeGames,
  TouchMeBest,
  SpiderDropBest,
  SwipeMeBest,
  RescueMeLevel,
  SwipeMeBursts,
  DiaryRun,
  FoodKindsLeft,  // tray foods never given (0 once every one was)
  DrinkKindsLeft,
  Fed,
  Showers,
  Tickles,
  CareDays,
};

struct Sticker {
  const char* id;    // its settings key's end ("Sticker_<id>") and its picture's name
  const char* name;  // one line: "First Touch"
  const char* rule;  // one line: how it is earned
  Measure measure;
  double atLeast;  // earned once the measure reaches this (for a "...Left" measure: at most)
};

// Every sticker, in the order the records screen shows them.
const std::vector<Sticker>& stickers();
// The picture of a sticker: "records/stickers/<id>.png".
std::string stickerPicture(const Sticker& sticker);
// The record's number for a measure.
double measureOf(const PlayRecord& record, Measure measure);
// Whether the record earns the sticker.
bool earns(const PlayRecord& record, const Sticker& sticker);
// The stickers the record earns that are not among `earned` yet (by id), in table order.
std::vector<const Sticker*> newlyEarned(const PlayRecord& record, const std::set<std::string>& earned);
