// What the player is told when progress cannot be kept: one sentence for each kind of trouble
// the settings store meets, shown once per run as a notice.
#pragma once
#include <string>

namespace eng {
struct StoreTrouble;
}

// The sentence for a trouble ("" for none).
std::string storageNoticeText(const eng::StoreTrouble& trouble);
// Tells the player of the store's trouble in a notice: at once when it is already known (the
// first scene), else when it comes.
void tellStorageTrouble();
