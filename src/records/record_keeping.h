// Keeping the records as the player plays: the room's counts (each food and drink given, the
// showers, the tickles, the first start), SwipeMe's bursts of a game, and the stickers a count
// newly earns, each stored once with its notice and its trace line (sticker "<name>").
#pragma once
#include <set>
#include <string>

#include <vector>

#include "records/play_record.h"
#include "records/progress_format.h"

namespace records {

// Today as a day number (days from 1970-01-01), by the runtime's clock.
int today();
// The keys and tray items a record is read from.
const RecordSources& recordSources();
// The player's record as the settings store holds it now.
PlayRecord currentRecord();
// What a set of store values holds, for the player to see before an import replaces it:
// "12 games, 3 stickers, 20 diary days".
std::string progressSummary(const std::vector<ProgressEntry>& entries);
// The ids of the stickers the store holds as earned.
std::set<std::string> earnedStickers();

// A tray item reached Tibos's mouth (its picture file, as the pickers name it).
void noteItemGiven(const std::string& itemFile, bool drink);
void noteShower();
void noteTickle();
// Keeps today as the day Tibos came into the player's care, unless a day is kept already.
void noteCareStart();
// SwipeMe: a game starts, a face bursts; the result takes the game's bursts (and starts again at 0).
void startSwipeMeGame();
void noteSwipeMeBurst();
int takeSwipeMeBursts();

// Stores every sticker the record now earns that was not earned yet, each with a notice and a
// trace line. Stickers earned stay earned, whatever the counts say later.
void awardStickers();

}  // namespace records
