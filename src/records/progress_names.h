// The names the records screen gives the progress files it writes into the player's documents
// folder ("florbin-progress-2026-12-22-1.json"), and which of a folder's files it reads back.
#pragma once
#include <string>
#include <vector>

// The name of the n-th progress file of a day ("YYYY-MM-DD").
std::string progressFileName(const std::string& day, int n);
// The newest of the progress files among `names` (a later day, then a higher number); "" when
// none is one.
std::string newestProgressFile(const std::vector<std::string>& names);
